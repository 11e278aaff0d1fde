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



MsgDivisionBegin BETANET Privil . BETANET

Msgarea B01
        ACS       Privil
        Desc      Beta talk
        Path      D:\MSG\BTALK
        Origin    9:999/2 9:999/2 Beta Example Mailbox
        Tag       BETA.TALK
        Style     Squish Echo Pub HiBit
End Msgarea

Msgarea B02
        ACS       Sysop
        Desc      Beta sysops only
        Path      D:\MSG\BSYSOP
        Origin    9:999/2 9:999/2 Beta Example Mailbox
        Tag       BETA.SYSOP
        Style     Squish Echo Pub HiBit
End Msgarea

MsgDivisionEnd
