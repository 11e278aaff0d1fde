% This list was created by TARVELO 0.7a - echomail area list converter



MsgDivisionBegin Allgemein Normal . Allgemein

Msgarea A01
        ACS       Normal
        Desc      Allgemeine Diskussion
        Path      C:\MSG\GERTALK
        Origin    2:240/1 2:240/1 
        Tag       GER.TALK
        Style     Squish Echo Pub 
End Msgarea

Msgarea A02
        ACS       Normal/AB
        Desc      Nur fuer Sysops
        Path      C:\MSG\SYSOPS
        Origin    2:240/1 2:240/1 
        Tag       NET.SYSOPS
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd



MsgDivisionBegin Lokales Lokal . Lokales

Msgarea B01
        ACS       Privil
        Desc      Keine Beschreibung verfuegbar
        Path      C:\MSG\LOCREG
        Origin    2:240/1 2:240/1 
        Tag       LOCAL.REG
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
