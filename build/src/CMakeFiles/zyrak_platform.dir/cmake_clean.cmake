file(REMOVE_RECURSE
  "CMakeFiles/zyrak_platform.dir/platform/cp865.cpp.o"
  "CMakeFiles/zyrak_platform.dir/platform/cp865.cpp.o.d"
  "CMakeFiles/zyrak_platform.dir/platform/headless/headless_backend.cpp.o"
  "CMakeFiles/zyrak_platform.dir/platform/headless/headless_backend.cpp.o.d"
  "libzyrak_platform.a"
  "libzyrak_platform.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zyrak_platform.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
