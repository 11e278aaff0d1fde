% This list was created by TARVELO @VERSION@ - echomail area list converter



MsgDivisionBegin FidoNet Normal . FidoNet

Msgarea F01
        ACS       Normal
        Desc      Deutsche Fido-Diskussion
        Path      /var/fido/msg/fido.ger
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Musterstadt
        Tag       FIDO.GER
        Style     Squish Echo Pub 
End Msgarea

Msgarea F02
        ACS       Normal
        Desc      Nur fuer Sysops
        Path      /var/fido/msg/fido.sysop
        Origin    2:2426/1200.1 2:2426/1200.1 Example Mailbox, Musterstadt
        Tag       FIDO.SYSOP
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd



MsgDivisionBegin Lokal Normal . Lokal

Msgarea L01
        ACS       Normal
        Desc      Neues aus der Box
        Path      /var/fido/msg/local.info
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, lokal
        Tag       LOCAL.INFO
        Style     *.MSG Echo Pub 
End Msgarea

MsgDivisionEnd
