src/CMakeFiles/zyrak_linalg.dir/linalg/placeholder.cpp.o: \
 /work/main/src/linalg/placeholder.cpp /usr/include/stdc-predef.h
