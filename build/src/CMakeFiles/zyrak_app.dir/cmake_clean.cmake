file(REMOVE_RECURSE
  "CMakeFiles/zyrak_app.dir/app/run.cpp.o"
  "CMakeFiles/zyrak_app.dir/app/run.cpp.o.d"
  "libzyrak_app.a"
  "libzyrak_app.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zyrak_app.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
