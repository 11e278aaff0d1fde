% This list was created by TARVELO @VERSION@ - echomail area list converter



MsgDivisionBegin AmigaNet Normal . AmigaNet

Msgarea A01
        ACS       Normal
        Desc      Amiga talk
        Path      /var/max/msg/amy/talk
        Origin    1:114/40 was our old node number 1:114/40 was our old node number Example Mailbox, Amiga corner
        Tag       AMY.TALK
        Style     Squish Echo Pub 
End Msgarea

Msgarea A02
        ACS       Normal
        Desc      Amiga programming
        Path      /var/max/msg/amy/prog
        Origin    1:114/40 was our old node number 1:114/40 was our old node number Example Mailbox, Amiga corner
        Tag       AMY.PROG
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd



MsgDivisionBegin FidoNet Normal . FidoNet

Msgarea F01
        ACS       Normal
        Desc      Deutsche Fido-Diskussion
        Path      /var/max/msg/fido/ger
        Origin    1:114/40 was our old node number 1:114/40 was our old node number Example Mailbox, Musterstadt
        Tag       FIDO.GER
        Style     Squish Echo Pub 
End Msgarea

Msgarea F02
        ACS       Normal
        Desc      Technik
        Path      /var/max/msg/fido/tech
        Origin    1:114/40 was our old node number 1:114/40 was our old node number Example Mailbox, Musterstadt
        Tag       FIDO.TECH
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
