file(REMOVE_RECURSE
  "CMakeFiles/zyrak_calc.dir/calc/placeholder.cpp.o"
  "CMakeFiles/zyrak_calc.dir/calc/placeholder.cpp.o.d"
  "libzyrak_calc.a"
  "libzyrak_calc.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zyrak_calc.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
