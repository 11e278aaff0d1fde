% This list was created by TARVELO @VERSION@ - echomail area list converter



MsgDivisionBegin DivisionA AcsA . DivisionA

Msgarea A01
        ACS       AcsA
        Desc      Area 1 of A
        Path      C:\MSG\A1
        Origin    2:240/1 2:240/1 Origin of A
        Tag       A.AREA1
        Style     Squish Echo Pub 
End Msgarea

Msgarea A02
        ACS       AcsA
        Desc      Area 2 of A
        Path      C:\MSG\A2
        Origin    2:240/1 2:240/1 Origin of A
        Tag       A.AREA2
        Style     Squish Echo Pub 
End Msgarea

Msgarea A03
        ACS       AcsA
        Desc      Area 3 of A
        Path      C:\MSG\A3
        Origin    2:240/1 2:240/1 Origin of A
        Tag       A.AREA3
        Style     Squish Echo Pub 
End Msgarea

Msgarea AB01
        ACS       AcsA
        Desc      Area 1 of AB
        Path      C:\MSG\AB1
        Origin    2:240/1 2:240/1 Origin of A
        Tag       AB.AREA1
        Style     Squish Echo Pub 
End Msgarea

Msgarea AB02
        ACS       AcsA
        Desc      Area 2 of AB
        Path      C:\MSG\AB2
        Origin    2:240/1 2:240/1 Origin of A
        Tag       AB.AREA2
        Style     Squish Echo Pub 
End Msgarea

Msgarea ABCD0
        ACS       AcsA
        Desc      Area 1 of ABCD
        Path      C:\MSG\ABCD1
        Origin    2:240/1 2:240/1 Origin of A
        Tag       ABCD.AREA1
        Style     Squish Echo Pub 
End Msgarea

Msgarea ABCD0
        ACS       AcsA
        Desc      Area 2 of ABCD
        Path      C:\MSG\ABCD2
        Origin    2:240/1 2:240/1 Origin of A
        Tag       ABCD.AREA2
        Style     Squish Echo Pub 
End Msgarea

Msgarea ABCD0
        ACS       AcsA
        Desc      Area 3 of ABCD
        Path      C:\MSG\ABCD3
        Origin    2:240/1 2:240/1 Origin of A
        Tag       ABCD.AREA3
        Style     Squish Echo Pub 
End Msgarea

Msgarea ABCD0
        ACS       AcsA
        Desc      Area 4 of ABCD
        Path      C:\MSG\ABCD4
        Origin    2:240/1 2:240/1 Origin of A
        Tag       ABCD.AREA4
        Style     Squish Echo Pub 
End Msgarea

Msgarea ABCD0
        ACS       AcsA
        Desc      Area 5 of ABCD
        Path      C:\MSG\ABCD5
        Origin    2:240/1 2:240/1 Origin of A
        Tag       ABCD.AREA5
        Style     Squish Echo Pub 
End Msgarea

Msgarea ABCD0
        ACS       AcsA
        Desc      Area 6 of ABCD
        Path      C:\MSG\ABCD6
        Origin    2:240/1 2:240/1 Origin of A
        Tag       ABCD.AREA6
        Style     Squish Echo Pub 
End Msgarea

Msgarea ABCD0
        ACS       AcsA
        Desc      Area 7 of ABCD
        Path      C:\MSG\ABCD7
        Origin    2:240/1 2:240/1 Origin of A
        Tag       ABCD.AREA7
        Style     Squish Echo Pub 
End Msgarea

Msgarea ABCD0
        ACS       AcsA
        Desc      Area 8 of ABCD
        Path      C:\MSG\ABCD8
        Origin    2:240/1 2:240/1 Origin of A
        Tag       ABCD.AREA8
        Style     Squish Echo Pub 
End Msgarea

Msgarea ABCD0
        ACS       AcsA
        Desc      Area 9 of ABCD
        Path      C:\MSG\ABCD9
        Origin    2:240/1 2:240/1 Origin of A
        Tag       ABCD.AREA9
        Style     Squish Echo Pub 
End Msgarea

Msgarea ABCD1
        ACS       AcsA
        Desc      Area 10 of ABCD
        Path      C:\MSG\ABCD10
        Origin    2:240/1 2:240/1 Origin of A
        Tag       ABCD.AREA10
        Style     Squish Echo Pub 
End Msgarea

Msgarea ABCDE
        ACS       AcsA
        Desc      Area 1 of ABCDE
        Path      C:\MSG\ABCDE1
        Origin    2:240/1 2:240/1 Origin of A
        Tag       ABCDE.AREA1
        Style     Squish Echo Pub 
End Msgarea

Msgarea ABCDE
        ACS       AcsA
        Desc      Area 2 of ABCDE
        Path      C:\MSG\ABCDE2
        Origin    2:240/1 2:240/1 Origin of A
        Tag       ABCDE.AREA2
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd



MsgDivisionBegin DivisionB AcsB . DivisionB

Msgarea B01
        ACS       AcsB
        Desc      Area 1 of B
        Path      C:\MSG\B1
        Origin    2:240/1 2:240/1 Origin of B
        Tag       B.AREA1
        Style     Squish Echo Pub 
End Msgarea

Msgarea B02
        ACS       AcsB
        Desc      Area 2 of B
        Path      C:\MSG\B2
        Origin    2:240/1 2:240/1 Origin of B
        Tag       B.AREA2
        Style     Squish Echo Pub 
End Msgarea

Msgarea B03
        ACS       AcsB
        Desc      Area 3 of B
        Path      C:\MSG\B3
        Origin    2:240/1 2:240/1 Origin of B
        Tag       B.AREA3
        Style     Squish Echo Pub 
End Msgarea

Msgarea B04
        ACS       AcsB
        Desc      Area 4 of B
        Path      C:\MSG\B4
        Origin    2:240/1 2:240/1 Origin of B
        Tag       B.AREA4
        Style     Squish Echo Pub 
End Msgarea

Msgarea B05
        ACS       AcsB
        Desc      Area 5 of B
        Path      C:\MSG\B5
        Origin    2:240/1 2:240/1 Origin of B
        Tag       B.AREA5
        Style     Squish Echo Pub 
End Msgarea

Msgarea B06
        ACS       AcsB
        Desc      Area 6 of B
        Path      C:\MSG\B6
        Origin    2:240/1 2:240/1 Origin of B
        Tag       B.AREA6
        Style     Squish Echo Pub 
End Msgarea

Msgarea B07
        ACS       AcsB
        Desc      Area 7 of B
        Path      C:\MSG\B7
        Origin    2:240/1 2:240/1 Origin of B
        Tag       B.AREA7
        Style     Squish Echo Pub 
End Msgarea

Msgarea B08
        ACS       AcsB
        Desc      Area 8 of B
        Path      C:\MSG\B8
        Origin    2:240/1 2:240/1 Origin of B
        Tag       B.AREA8
        Style     Squish Echo Pub 
End Msgarea

Msgarea B09
        ACS       AcsB
        Desc      Area 9 of B
        Path      C:\MSG\B9
        Origin    2:240/1 2:240/1 Origin of B
        Tag       B.AREA9
        Style     Squish Echo Pub 
End Msgarea

Msgarea B10
        ACS       AcsB
        Desc      Area 10 of B
        Path      C:\MSG\B10
        Origin    2:240/1 2:240/1 Origin of B
        Tag       B.AREA10
        Style     Squish Echo Pub 
End Msgarea

Msgarea B11
        ACS       AcsB
        Desc      Area 11 of B
        Path      C:\MSG\B11
        Origin    2:240/1 2:240/1 Origin of B
        Tag       B.AREA11
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
