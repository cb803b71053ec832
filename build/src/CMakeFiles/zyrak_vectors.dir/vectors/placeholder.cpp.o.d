src/CMakeFiles/zyrak_vectors.dir/vectors/placeholder.cpp.o: \
 /work/main/src/vectors/placeholder.cpp /usr/include/stdc-predef.h
