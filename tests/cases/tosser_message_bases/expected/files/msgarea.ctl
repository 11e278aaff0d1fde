% This list was created by TARVELO @VERSION@ - echomail area list converter



MsgDivisionBegin FidoNet Normal . FidoNet

Msgarea F01
        ACS       Normal
        Desc      Deutsche Fido-Diskussion
        Path      /var/msg/fido/ger
        Origin    2:2426/1200 2:2426/1200 Example Mailbox
        Tag       FIDO.GER
        Style     *.MSG Echo Pub HiBit
End Msgarea

Msgarea F02
        ACS       Normal
        Desc      Nur fuer Sysops
        Path      /var/msg/fido/sysop
        Origin    2:2426/1200.1 2:2426/1200.1 Example Mailbox
        Tag       FIDO.SYSOP
        Style     Squish Echo Pub HiBit
End Msgarea

Msgarea F03
        ACS       Normal
        Desc      Technik
        Path      /var/msg/fido/tech
        Origin    2:2426/1201 2:2426/1201 Example Mailbox
        Tag       FIDO.TECH
        Style     *.MSG Echo Pub HiBit
End Msgarea

MsgDivisionEnd



MsgDivisionBegin Lokal Normal . Lokal

Msgarea L01
        ACS       Normal
        Desc      Neues aus der Box
        Path      /var/msg/local/info2
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, lokal
        Tag       LOCAL.INFO
        Style     Squish Echo Pub 
End Msgarea

Msgarea L02
        ACS       Normal
        Desc      Nachrichten
        Path      /var/msg/local/news
        Origin    2:2426/1200.2 2:2426/1200.2 Example Mailbox, lokal
        Tag       LOCAL.NEWS
        Style     Squish Echo Pub 
End Msgarea

Msgarea L03
        ACS       Normal
        Desc      Fuer die Points
        Path      /var/msg/local/point
        Origin    2:2426/1200.3 2:2426/1200.3 Example Mailbox, lokal
        Tag       LOCAL.POINT
        Style     *.MSG Echo Pub 
End Msgarea

MsgDivisionEnd
