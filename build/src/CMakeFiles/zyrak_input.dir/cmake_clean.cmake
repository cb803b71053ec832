file(REMOVE_RECURSE
  "CMakeFiles/zyrak_input.dir/input/placeholder.cpp.o"
  "CMakeFiles/zyrak_input.dir/input/placeholder.cpp.o.d"
  "libzyrak_input.a"
  "libzyrak_input.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zyrak_input.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
