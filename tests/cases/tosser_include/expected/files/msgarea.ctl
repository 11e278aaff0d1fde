% This list was created by TARVELO @VERSION@ - echomail area list converter



MsgDivisionBegin FidoNet Normal . FidoNet

Msgarea F01
        ACS       Normal
        Desc      Deutsche Fido-Diskussion
        Path      /msg/fido/ger
        Origin    2:2426/1200 2:2426/1200 Example Mailbox
        Tag       FIDO.GER
        Style     Squish Echo Pub 
End Msgarea

Msgarea F02
        ACS       Normal
        Desc      Nur fuer Sysops
        Path      /msg/fido/sysop
        Origin    2:2426/1201 2:2426/1201 Example Mailbox
        Tag       FIDO.SYSOP
        Style     Squish Echo Pub 
End Msgarea

Msgarea F03
        ACS       Normal
        Desc      Ein altes Echo
        Path      /msg/fido/old.new
        Origin    2:2426/1200 2:2426/1200 Example Mailbox
        Tag       FIDO.OLD
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd



MsgDivisionBegin Lokal Normal . Lokal

Msgarea L01
        ACS       Normal
        Desc      Neues aus der Box
        Path      /msg/local/info2
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, lokal
        Tag       LOCAL.INFO
        Style     Squish Echo Pub 
End Msgarea

Msgarea L02
        ACS       Normal
        Desc      Nachrichten
        Path      /msg/local/news
        Origin    2:2426/1202 2:2426/1202 Example Mailbox, lokal
        Tag       LOCAL.NEWS
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
