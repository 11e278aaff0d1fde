An old control file the run must leave as it is
