% This list was created by TARVELO @VERSION@ - echomail area list converter



MsgDivisionBegin AmigaNet Normal . AmigaNet

Msgarea F01
        ACS       Normal
        Desc      Deutsche Fido-Diskussion
        Path      /var/max/msg/fido/ger
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Amiga corner
        Tag       FIDO.GER
        Style     Squish Echo Pub 
End Msgarea

Msgarea F02
        ACS       Normal
        Desc      Technik
        Path      /var/max/msg/fido/tech
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Amiga corner
        Tag       FIDO.TECH
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
