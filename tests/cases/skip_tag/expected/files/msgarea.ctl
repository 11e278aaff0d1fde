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

Msgarea F04
        ACS       Normal
        Desc      Python
        Path      /var/max/msg/python
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Musterstadt
        Tag       PYTHON
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd



MsgDivisionBegin Region50 Normal . Region50

Msgarea R02
        ACS       Normal
        Desc      Region 50
        Path      /var/max/msg/r50/talk
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Region 50
        Tag       R50.TALK
        Style     Squish Echo Pub 
End Msgarea

Msgarea R03
        ACS       Normal
        Desc      Sysops des Netzes 500
        Path      /var/max/msg/r500/sysop
        Origin    2:2426/1200 2:2426/1200 Example Mailbox, Region 50
        Tag       R500.SYSOP
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
