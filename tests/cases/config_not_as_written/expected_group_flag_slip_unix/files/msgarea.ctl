% This list was created by TARVELO 0.7a - echomail area list converter



MsgDivisionBegin AmigaNet Normal . AmigaNet

Msgarea A01
        ACS       Normal
        Desc      Amiga talk
        Path      /var/max/msg/amy/talk
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Amiga corner
        Tag       AMY.TALK
        Style     Squish Echo Pub 
End Msgarea

Msgarea A02
        ACS       Normal
        Desc      Amiga programming
        Path      /var/max/msg/amy/prog
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Amiga corner
        Tag       AMY.PROG
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd



MsgDivisionBegin FidoNet Normal . FidoNet

Msgarea F01
        ACS       Normal
        Desc      Deutsche Fido-Diskussion
        Path      /var/max/msg/fido/ger
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Musterstadt
        Tag       FIDO.GER
        Style     Squish Echo Pub 
End Msgarea

Msgarea F02
        ACS       Normal
        Desc      Technik
        Path      /var/max/msg/fido/tech
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Musterstadt
        Tag       FIDO.TECH
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
