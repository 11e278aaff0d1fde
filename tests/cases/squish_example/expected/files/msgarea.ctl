% This list was created by TARVELO @VERSION@ - echomail area list converter



MsgDivisionBegin FidoNet Fido . FidoNet

Msgarea F01
        ACS       Fido
        Desc      German
        Path      C:\MSG\FIDOGER
        Origin    2:240/5 2:240/5 
        Tag       FIDO.GER
        Style     Squish Echo Pub 
End Msgarea

Msgarea F02
        ACS       Fido
        Desc      German too
        Path      D:\MSG\FGERMAN
        Origin    2:240/1 2:240/1 
        Tag       FIDO.GERMAN
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd



MsgDivisionBegin Local Local . Local

Msgarea L01
        ACS       Local
        Desc      Local
        Path      C:\MSG\LOCAL2
        Origin    2:240/5 2:240/5 
        Tag       LOCAL
        Style     Squish Echo Pub 
End Msgarea

Msgarea L03
        ACS       Local
        Desc      A
        Path      C:\MSG\A
        Origin    2:240/1 2:240/1 
        Tag       A
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
