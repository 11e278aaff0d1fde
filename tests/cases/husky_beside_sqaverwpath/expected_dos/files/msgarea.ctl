% This list was created by TARVELO @VERSION@ - echomail area list converter



MsgDivisionBegin FidoNet Normal . FidoNet

Msgarea F01
        ACS       Normal
        Desc      Deutsche Fido-Diskussion
        Path      C:\FIDO\DOS\fidoger
        Origin    2:2426/1200 2:2426/1200 Example Mailbox
        Tag       FIDO.GER
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
