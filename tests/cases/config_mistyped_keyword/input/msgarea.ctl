% This list was created by TARVELO 0.7a - echomail area list converter
