
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/platform/cp865.cpp" "src/CMakeFiles/zyrak_platform.dir/platform/cp865.cpp.o" "gcc" "src/CMakeFiles/zyrak_platform.dir/platform/cp865.cpp.o.d"
  "/work/main/src/platform/headless/headless_backend.cpp" "src/CMakeFiles/zyrak_platform.dir/platform/headless/headless_backend.cpp.o" "gcc" "src/CMakeFiles/zyrak_platform.dir/platform/headless/headless_backend.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
