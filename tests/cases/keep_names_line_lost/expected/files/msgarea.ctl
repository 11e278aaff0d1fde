% This list was created by TARVELO @VERSION@ - echomail area list converter



MsgDivisionBegin FidoNet Normal . FidoNet

Msgarea F01
        ACS       Normal
        Desc      Deutsche Fido-Diskussion
        Path      D:\MSG\FIDO\GER
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Musterstadt
        Tag       FIDO.GER
        Style     Squish Echo Pub 
End Msgarea

Msgarea F06
        ACS       Normal
        Desc      Nur fuer Sysops
        Path      D:\MSG\FIDO\SYSOP
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Musterstadt
        Tag       FIDO.SYSOP
        Style     Squish Echo Pub 
End Msgarea

Msgarea F05
        ACS       Normal
        Desc      Unix
        Path      D:\MSG\FIDO\UNIX
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Musterstadt
        Tag       FIDO.UNIX
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd



MsgDivisionBegin Lokal Normal . Lokal

Msgarea L01
        ACS       Normal
        Desc      Neues aus der Box
        Path      D:\MSG\LOCAL\INFO
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, lokal
        Tag       LOCAL.INFO
        Style     Squish Echo Pub 
End Msgarea

Msgarea L02
        ACS       Normal
        Desc      Lokales Geplauder
        Path      D:\MSG\LOCAL\TALK
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, lokal
        Tag       LOCAL.TALK
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
