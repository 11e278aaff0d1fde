% This list was created by TARVELO @VERSION@ - echomail area list converter



MsgDivisionBegin FidoNet Normal . FidoNet

Msgarea F01
        ACS       Normal
        Desc      Deutsche Fido-Diskussion
        Path      /var/max/spool/msgbase/fido_ger
        Origin    2:2426/1200 2:2426/1200 Example Mailbox
        Tag       FIDO.GER
        Style     Squish Echo Pub 
End Msgarea

Msgarea F02
        ACS       Normal
        Desc      Nur fuer Sysops
        Path      /var/max/spool/msgbase/fido_sysop
        Origin    2:2426/1201 2:2426/1201 Example Mailbox
        Tag       FIDO.SYSOP
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd



MsgDivisionBegin Lokal Normal . Lokal

Msgarea L01
        ACS       Normal
        Desc      Neues aus der Box
        Path      /msg/local/info
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, lokal
        Tag       LOCAL.INFO
        Style     Squish Echo Pub 
End Msgarea

Msgarea L02
        ACS       Normal
        Desc      Nachrichten
        Path      /var/max/spool/msgbase/local_news
        Origin    2:2426/1202.3 2:2426/1202.3 Example Mailbox, lokal
        Tag       LOCAL.NEWS
        Style     *.MSG Echo Pub 
End Msgarea

MsgDivisionEnd
