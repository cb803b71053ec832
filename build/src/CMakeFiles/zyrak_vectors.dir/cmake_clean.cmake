file(REMOVE_RECURSE
  "CMakeFiles/zyrak_vectors.dir/vectors/placeholder.cpp.o"
  "CMakeFiles/zyrak_vectors.dir/vectors/placeholder.cpp.o.d"
  "libzyrak_vectors.a"
  "libzyrak_vectors.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zyrak_vectors.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
