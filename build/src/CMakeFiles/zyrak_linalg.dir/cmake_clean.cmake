file(REMOVE_RECURSE
  "CMakeFiles/zyrak_linalg.dir/linalg/placeholder.cpp.o"
  "CMakeFiles/zyrak_linalg.dir/linalg/placeholder.cpp.o.d"
  "libzyrak_linalg.a"
  "libzyrak_linalg.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zyrak_linalg.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
