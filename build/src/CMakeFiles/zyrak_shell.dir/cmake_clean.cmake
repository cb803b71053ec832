file(REMOVE_RECURSE
  "CMakeFiles/zyrak_shell.dir/shell/console.cpp.o"
  "CMakeFiles/zyrak_shell.dir/shell/console.cpp.o.d"
  "libzyrak_shell.a"
  "libzyrak_shell.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zyrak_shell.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
