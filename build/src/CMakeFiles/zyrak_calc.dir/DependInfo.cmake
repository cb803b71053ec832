
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/calc/placeholder.cpp" "src/CMakeFiles/zyrak_calc.dir/calc/placeholder.cpp.o" "gcc" "src/CMakeFiles/zyrak_calc.dir/calc/placeholder.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build/src/CMakeFiles/zyrak_input.dir/DependInfo.cmake"
  "/work/main/build/src/CMakeFiles/zyrak_shell.dir/DependInfo.cmake"
  "/work/main/build/src/CMakeFiles/zyrak_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
