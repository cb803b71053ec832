file(REMOVE_RECURSE
  "CMakeFiles/zyrak_graphics.dir/graphics/placeholder.cpp.o"
  "CMakeFiles/zyrak_graphics.dir/graphics/placeholder.cpp.o.d"
  "libzyrak_graphics.a"
  "libzyrak_graphics.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zyrak_graphics.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
