# Empty dependencies file for zyrak.
# This may be replaced when dependencies are built.
