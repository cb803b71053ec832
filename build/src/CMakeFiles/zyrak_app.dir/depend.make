# Empty dependencies file for zyrak_app.
# This may be replaced when dependencies are built.
