% This list was created by TARVELO @VERSION@ - echomail area list converter



MsgDivisionBegin ALPHANET Normal . ALPHANET

Msgarea A01
        ACS       Normal
        Desc      Alpha talk
        Path      D:\MSG\ATALK
        Origin    9:999/1 9:999/1 Alpha Example Mailbox
        Tag       ALPHA.TALK
        Style     Squish Echo Pub 
End Msgarea

Msgarea A02
        ACS       Normal/F
        Desc      Alpha file news
        Path      D:\MSG\AFILES
        Origin    9:999/1 9:999/1 Alpha Example Mailbox
        Tag       ALPHA.FILES
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
