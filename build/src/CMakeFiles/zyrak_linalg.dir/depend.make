# Empty dependencies file for zyrak_linalg.
# This may be replaced when dependencies are built.
