% This list was created by TARVELO @VERSION@ - echomail area list converter



MsgDivisionBegin Alles Normal . Alles

Msgarea A01
        ACS       Normal
        Desc      first area
        Path      /msg/one
        Origin    2:2426/1200 2:2426/1200 Example Mailbox
        Tag       A.ONE
        Style     Squish Echo Pub 
End Msgarea

Msgarea A02
        ACS       Normal
        Desc      second area
        Path      /msg/two
        Origin    2:2426/1200 2:2426/1200 Example Mailbox
        Tag       A.TWO
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
