# The maths' unit tables: every test file of these folders that runs no
# screen (screens need the harness's threads and its help file) and needs
# no back-end of the platform's. The web
# build runs them under node, the soft-extended build natively, both with
# Extended done in software.
function(zyrak_unit_table_sources out)
  set(sources "")
  foreach(folder calc linalg vectors graphics shell input)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*_test.cpp)
    foreach(test ${tests})
      file(READ ${test} text)
      if(NOT text MATCHES "ScreenTest|screen_test\\.h|screen_checks\\.h|help_checks\\.h|started_program\\.h|vector_screen_fixture\\.h|ShippedHelpFile|platform/headless/|platform/terminal/")
        list(APPEND sources ${test})
      endif()
    endforeach()
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The folders of shared test headers those files include.
set(ZYRAK_UNIT_TABLE_INCLUDES ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/harness
  ${CMAKE_SOURCE_DIR}/tests/calc ${CMAKE_SOURCE_DIR}/tests/linalg)
