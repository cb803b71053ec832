# One static library per source folder; every .cpp in the folder (and its
# subfolders) belongs to it, so adding a file needs no CMake edit.
function(zyrak_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# One test program per tests/ folder: every *_test.cpp in it.
function(zyrak_test_folder folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(zyrak_${folder}_tests ${sources})
  target_link_libraries(zyrak_${folder}_tests PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(zyrak_${folder}_tests PRIVATE
    ZYRAK_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ZYRAK_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(zyrak_${folder}_tests DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR} PROPERTIES LABELS ${folder})
endfunction()
