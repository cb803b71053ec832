# Empty dependencies file for zyrak_calc.
# This may be replaced when dependencies are built.
