# Empty dependencies file for zyrak_platform.
# This may be replaced when dependencies are built.
