% This list was created by TARVELO @VERSION@ - echomail area list converter
