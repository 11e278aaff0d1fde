mkdir cfgdir
