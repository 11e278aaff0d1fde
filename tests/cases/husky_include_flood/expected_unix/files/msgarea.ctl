% This list was created by TARVELO @VERSION@ - echomail area list converter



MsgDivisionBegin FidoNet Normal . FidoNet

Msgarea F01
        ACS       Normal
        Desc      First
        Path      /msg/first
        Origin    2:2426/1200 2:2426/1200 Example Mailbox
        Tag       FIDO.FIRST
        Style     Squish Echo Pub 
End Msgarea

Msgarea F02
        ACS       Normal
        Desc      Last
        Path      /msg/last
        Origin    2:2426/1200 2:2426/1200 Example Mailbox
        Tag       FIDO.LAST
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
