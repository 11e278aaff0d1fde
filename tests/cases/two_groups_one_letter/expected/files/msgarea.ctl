% This list was created by TARVELO @VERSION@ - echomail area list converter



MsgDivisionBegin FidoNet Normal . FidoNet

Msgarea F01
        ACS       Normal
        Desc      Deutsche Fido-Diskussion
        Path      /var/max/msg/fido/ger
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Musterstadt
        Tag       FIDO.GER
        Style     Squish Echo Pub 
End Msgarea

Msgarea FX01
        ACS       Normal
        Desc      Extra
        Path      /var/max/msg/fido/extra
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Musterstadt
        Tag       FIDO.EXTRA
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

MsgDivisionEnd
