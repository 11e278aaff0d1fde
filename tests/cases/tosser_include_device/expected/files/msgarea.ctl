The previous control file
