src/CMakeFiles/zyrak_graphics.dir/graphics/placeholder.cpp.o: \
 /work/main/src/graphics/placeholder.cpp /usr/include/stdc-predef.h
