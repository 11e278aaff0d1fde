% This list was created by TARVELO 0.7a - echomail area list converter



MsgDivisionBegin FidoNet Normal . FidoNet

Msgarea F01
        ACS       Normal
        Desc      Deutsche Fido-Diskussion
        Path      D:\FIDO\MSG\fidoger
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Musterstadt
        Tag       FIDO.GER
        Style     Squish Echo Pub 
End Msgarea

Msgarea F02
        ACS       Normal
        Desc      Technik rund um Mailer
        Path      D:\FIDO\MSG\fidotech
        Origin    2:2426/1200.1 2:2426/1200.1 Example Mailbox, Musterstadt
        Tag       FIDO.TECH
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd



MsgDivisionBegin Lokal Normal . Lokal

Msgarea L01
        ACS       Normal
        Desc      Neues aus der Box
        Path      D:\FIDO\MSG\localinfo
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, lokal
        Tag       LOCAL.INFO
        Style     *.MSG Echo Pub 
End Msgarea

Msgarea L02
        ACS       Normal
        Desc      Nachrichten
        Path      D:\FIDO\MSG\localnews
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, lokal
        Tag       LOCAL.NEWS
        Style     *.MSG Echo Pub 
End Msgarea

MsgDivisionEnd



MsgDivisionBegin RuNet Normal . RuNet

Msgarea R01
        ACS       Normal
        Desc      Linux # auf Russisch
        Path      D:\FIDO\MSG\rulinux
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, RU
        Tag       RU.LINUX
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
