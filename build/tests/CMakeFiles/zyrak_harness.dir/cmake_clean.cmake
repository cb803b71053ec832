file(REMOVE_RECURSE
  "CMakeFiles/zyrak_harness.dir/harness/screen_test.cpp.o"
  "CMakeFiles/zyrak_harness.dir/harness/screen_test.cpp.o.d"
  "libzyrak_harness.a"
  "libzyrak_harness.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zyrak_harness.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
