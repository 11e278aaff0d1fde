% MSGAREA.CTL: the message areas of the board, as the BBS came with them
%
% Area 1 takes the callers' comments to the sysop when they log off.

MsgArea 1
        ACS     Transient
        Desc    Comments to the sysop
        Style   Squish Local Pvt
        Path    spool/msgbase/comments
End MsgArea

MsgArea 2
        ACS     Demoted
        Desc    Public messages
        Style   Squish Local Pub Pvt
        Path    spool/msgbase/public
End MsgArea

MsgArea MUF
        ACS     Sysop
        Desc    FidoNet echo: MUFFIN
        Style   Squish Echo Pub
        Tag     MUFFIN
        Path    spool/msgbase/muffin
End MsgArea

MsgArea NET
        ACS     Sysop
        Desc    NetMail
        Path    spool/netmail
        Style   Net Pvt
End MsgArea
