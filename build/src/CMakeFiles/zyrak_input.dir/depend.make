# Empty dependencies file for zyrak_input.
# This may be replaced when dependencies are built.
