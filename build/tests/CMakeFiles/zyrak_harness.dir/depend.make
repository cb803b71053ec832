# Empty dependencies file for zyrak_harness.
# This may be replaced when dependencies are built.
