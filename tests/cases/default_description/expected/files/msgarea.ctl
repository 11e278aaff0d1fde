% This list was created by TARVELO @VERSION@ - echomail area list converter



MsgDivisionBegin Allgemein Normal . Allgemein

Msgarea A01
        ACS       Normal
        Desc      Allgemeine Diskussion
        Path      C:\MSG\GERTALK
        Origin    2:240/1 2:240/1 Musterstadt DEFAULTDESC wird nicht gelesen
        Tag       GER.TALK
        Style     Squish Echo Pub 
End Msgarea

Msgarea A02
        ACS       Normal
        Desc      Noch ohne Beschreibung, siehe die Liste des Area-Managers unter /var/max
        Path      C:\MSG\GERNEW
        Origin    2:240/1 2:240/1 Musterstadt DEFAULTDESC wird nicht gelesen
        Tag       GER.NEW
        Style     Squish Echo Pub 
End Msgarea

Msgarea A03
        ACS       Normal
        Desc      Noch ohne Beschreibung, siehe die Liste des Area-Managers unter /var/max
        Path      C:\MSG\GERBLANK
        Origin    2:240/1 2:240/1 Musterstadt DEFAULTDESC wird nicht gelesen
        Tag       GER.BLANK
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
