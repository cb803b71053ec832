# Empty dependencies file for zyrak_vectors.
# This may be replaced when dependencies are built.
