# Empty dependencies file for zyrak_shell.
# This may be replaced when dependencies are built.
