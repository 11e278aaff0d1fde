% This list was created by TARVELO 0.7a - echomail area list converter



MsgDivisionBegin OriginNet Normal . OriginNet

Msgarea O01
        ACS       Normal
        Desc      Deutsche Diskussion
        Path      /var/max/msg/origin/ger
        Origin    2:2426/1200 2:2426/1200 Net
        Tag       ORIGIN.GER
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
