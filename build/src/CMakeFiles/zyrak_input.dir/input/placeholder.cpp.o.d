src/CMakeFiles/zyrak_input.dir/input/placeholder.cpp.o: \
 /work/main/src/input/placeholder.cpp /usr/include/stdc-predef.h
