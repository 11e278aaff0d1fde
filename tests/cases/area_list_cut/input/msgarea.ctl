% This list was created by TARVELO 0.7a - echomail area list converter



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
        Desc      Nur fuer Sysops
        Path      /var/max/msg/fido/sysop
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Musterstadt
        Tag       FIDO.SYSOP
        Style     Squish Echo Pub 
End Msgarea

Msgarea F03
        ACS       Normal
        Desc      Technik
        Path      /var/max/msg/fido/tech
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Musterstadt
        Tag       FIDO.TECH
        Style     Squish Echo Pub 
End Msgarea

Msgarea F04
        ACS       Normal
        Desc      Modems
        Path      /var/max/msg/fido/modem
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Musterstadt
        Tag       FIDO.MODEM
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd



MsgDivisionBegin Lokal Normal . Lokal

Msgarea L01
        ACS       Normal
        Desc      Neues aus der Box
        Path      /var/max/msg/local/info
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, lokal
        Tag       LOCAL.INFO
        Style     Squish Echo Pub 
End Msgarea

Msgarea L02
        ACS       Normal
        Desc      Lokales Geplauder
        Path      /var/max/msg/local/talk
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, lokal
        Tag       LOCAL.TALK
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
