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

Msgarea F03
        ACS       Normal
        Desc      Technik
        Path      D:\MSG\FIDO\TECH
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Musterstadt
        Tag       FIDO.TECH
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd



MsgDivisionBegin Lokal Normal . Lokal

Msgarea L02
        ACS       Normal
        Desc      Lokales Geplauder
        Path      D:\MSG\LOCAL\TALK
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, lokal
        Tag       LOCAL.TALK
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
