file(REMOVE_RECURSE
  "../zyrak"
  "../zyrak.pdb"
  "CMakeFiles/zyrak.dir/main.cpp.o"
  "CMakeFiles/zyrak.dir/main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zyrak.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
