# Empty dependencies file for zyrak_graphics.
# This may be replaced when dependencies are built.
