% This list was created by TARVELO @VERSION@ - echomail area list converter



MsgDivisionBegin FidoNet Normal . FidoNet

Msgarea F01
        ACS       Normal
        Desc      Technik rund um Mailer und Tosser
        Path      /msg/fido/tech
        Origin    2:2426/1200 2:2426/1200 Example Mailbox
        Tag       FIDO.TECH
        Style     Squish Echo Pub 
End Msgarea

Msgarea F02
        ACS       Normal
        Desc      No description
        Path      /msg/fido/random
        Origin    2:2426/1200 2:2426/1200 Example Mailbox
        Tag       FIDO.RANDOM
        Style     Squish Echo Pub 
End Msgarea

Msgarea F03
        ACS       Normal/S
        Desc      Nur fuer Sysops
        Path      /msg/fido/sysop
        Origin    2:2426/1200 2:2426/1200 Example Mailbox
        Tag       FIDO.SYSOP
        Style     Squish Echo Pub 
End Msgarea

Msgarea F04
        ACS       Normal
        Desc      Deutsch
        Path      /msg/fido/ger
        Origin    2:2426/1200 2:2426/1200 Example Mailbox
        Tag       FIDO.GER
        Style     Squish Echo Pub 
End Msgarea

Msgarea F05
        ACS       Normal
        Desc      No description
        Path      /msg/fido/blank
        Origin    2:2426/1200 2:2426/1200 Example Mailbox
        Tag       FIDO.BLANK
        Style     Squish Echo Pub 
End Msgarea

Msgarea F06
        ACS       Normal
        Desc      No description
        Path      /msg/fido/noquote
        Origin    2:2426/1200 2:2426/1200 Example Mailbox
        Tag       FIDO.NOQUOTE
        Style     Squish Echo Pub 
End Msgarea

MsgDivisionEnd
