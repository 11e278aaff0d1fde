% The previous control file
