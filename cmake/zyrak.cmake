# Headers the build makes from data/ (tools/make_help_file.cpp).
set(ZYRAK_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

# One static library per source folder (a folder inside another is a
# library of its own); every .cpp in the folder belongs to it, so adding a
# file needs no CMake edit. Files named *_web.cpp belong to the web page
# alone, *_sdl.cpp to the window (which the page has not), *_zlib.cpp read
# compressed files (the page has no zlib): ZYRAK_LEFT_OUT. The page opens no
# window module either (platform/window_module.cpp).
if(EMSCRIPTEN)
  set(ZYRAK_LEFT_OUT "_sdl\\.cpp$|_zlib\\.cpp$|/platform/window_module\\.cpp$")
else()
  set(ZYRAK_LEFT_OUT "_web\\.cpp$")
endif()
function(zyrak_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "${ZYRAK_LEFT_OUT}")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${ZYRAK_GENERATED_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
  # The headers the build makes (the help topics' numbers) come first; the
  # maker itself links the platform library, whose folders need none of them.
  if(NOT folder MATCHES "^platform")
    add_dependencies(${name} zyrak_help_file)
  endif()
endfunction()

# Seconds one test may take before ctest fails it; generous enough for the
# sanitizer build, and far below a stalled CI run.
set(ZYRAK_TEST_TIMEOUT 60)

# A gtest program whose tests ctest runs one by one, labelled `label`.
function(zyrak_test_program name label sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  add_dependencies(${name} zyrak_help_file)  # the tests read the help file the build makes
  target_compile_definitions(${name} PRIVATE
    ZYRAK_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ZYRAK_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Test names are gtest's own (parameterised suites name their cases), not
  # gtest's print of each parameter.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR} PROPERTIES LABELS ${label} TIMEOUT ${ZYRAK_TEST_TIMEOUT})
endfunction()

# One test program per tests/ folder: every *_test.cpp in it but the
# *_sdl_test.cpp, which need SDL2.
function(zyrak_test_folder folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*_test.cpp)
  list(FILTER sources EXCLUDE REGEX "_sdl_test\\.cpp$")
  if(NOT sources)
    return()
  endif()
  zyrak_test_program(zyrak_${folder}_tests ${folder} "${sources}" ${ARGN})
endfunction()
