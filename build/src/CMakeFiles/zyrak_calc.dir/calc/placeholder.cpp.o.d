src/CMakeFiles/zyrak_calc.dir/calc/placeholder.cpp.o: \
 /work/main/src/calc/placeholder.cpp /usr/include/stdc-predef.h
