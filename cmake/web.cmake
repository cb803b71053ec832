# The program as a web page (the web preset: Debian's emscripten): the same
# libraries built for WebAssembly, the web back-end, and one folder of static
# files, ${ZYRAK_WEB_DIR}: index.html with page.js, zyrak.js, zyrak.wasm, the
# console font (fetched before the program starts) with its copyright
# notice, the help file (fetched
# at the first F1), the manifest, the icon and the service worker, each also
# as a .gz for a server that sends precompressed files.

# Extended is Boost's 64-bit-significand float here; Debian's Boost is
# header-only for it, so the headers alone are put where the compiler looks
# (not all of /usr/include, which holds the system's C library).
find_path(ZYRAK_BOOST_ROOT boost/multiprecision/cpp_bin_float.hpp PATHS /usr/include
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/boost-headers)
file(CREATE_LINK ${ZYRAK_BOOST_ROOT}/boost ${CMAKE_BINARY_DIR}/boost-headers/boost SYMBOLIC)
target_include_directories(zyrak_shell SYSTEM PUBLIC ${CMAKE_BINARY_DIR}/boost-headers)

# The help file as the native build makes it, and the console font the
# window reads (decompressed: the page has no zlib).
set(ZYRAK_HELP_FILE ${CMAKE_SOURCE_DIR}/build/ZYRAK.HLP CACHE FILEPATH "The help file the page fetches (the native build's)")
set(ZYRAK_WEB_FONT /usr/share/consolefonts/cp865-8x16.psf.gz CACHE FILEPATH "The console font the page draws with")
set(ZYRAK_WEB_FONT_COPYRIGHT /usr/share/doc/console-data/copyright CACHE FILEPATH "The console font's copyright notice")
set(ZYRAK_WEB_DIR ${CMAKE_BINARY_DIR}/zyrak-web)

# The transcendental functions' rare hard cases, worked out in 512 bits,
# are built for size: a tenth of the page's program at -O2, seldom run.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/shell/extended_hard_cases.cpp PROPERTIES COMPILE_OPTIONS -Os)

add_executable(zyrak_web ${CMAKE_SOURCE_DIR}/src/web_main.cpp)
target_link_libraries(zyrak_web PRIVATE zyrak_app zyrak_platform_web)
set_target_properties(zyrak_web PROPERTIES OUTPUT_NAME zyrak SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${ZYRAK_WEB_DIR}
  LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/web_never_waits.txt)
# ASYNCIFY lets the screens block in their key reads while the page goes on;
# the page itself (web/index.html) fetches the files and starts the run.
# ASYNCIFY takes every function that may call through a pointer for one
# that may wait, and Boost's arithmetic does (its exceptions' objects): the
# functions named in cmake/web_never_waits.txt (Boost's, and the rounding
# of the transcendental functions, none of which calls back into the
# program) are left as they are, which keeps a tenth of the page's program
# out of its download and the arithmetic faster.
target_link_options(zyrak_web PRIVATE
  "SHELL:-sASYNCIFY_REMOVE=@${CMAKE_SOURCE_DIR}/cmake/web_never_waits.txt"
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
  -sEXPORTED_FUNCTIONS=_main,_zyrak_screen_text,_zyrak_screen_attributes,_zyrak_cursor,_zyrak_picture_shown,_zyrak_language,_zyrak_matrix_file,_zyrak_matrix_file_limit,_zyrak_frame_scale
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,addRunDependency,removeRunDependency)

add_custom_command(OUTPUT ${ZYRAK_WEB_DIR}/cp865-8x16.psf ${ZYRAK_WEB_DIR}/cp865-8x16.psf.copyright
  COMMAND gzip -dc ${ZYRAK_WEB_FONT} > ${ZYRAK_WEB_DIR}/cp865-8x16.psf
  COMMAND ${CMAKE_COMMAND} -E copy ${ZYRAK_WEB_FONT_COPYRIGHT} ${ZYRAK_WEB_DIR}/cp865-8x16.psf.copyright
  DEPENDS ${ZYRAK_WEB_FONT} ${ZYRAK_WEB_FONT_COPYRIGHT} VERBATIM)
add_custom_target(zyrak_web_font ALL DEPENDS ${ZYRAK_WEB_DIR}/cp865-8x16.psf ${ZYRAK_WEB_DIR}/cp865-8x16.psf.copyright)
add_dependencies(zyrak_web zyrak_web_font)

# The page's own files beside the program's, the service worker with the
# version of them all, and a precompressed .gz of each file for the server
# (cmake/web_files.cmake).
set(ZYRAK_WEB_PAGE_FILES ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/page.js
  ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest ${CMAKE_SOURCE_DIR}/data/zyrak.svg)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/zyrak-web.stamp
  COMMAND ${CMAKE_COMMAND} -DWEB_DIR=${ZYRAK_WEB_DIR} "-DPAGE_FILES=${ZYRAK_WEB_PAGE_FILES}"
    -DHELP_FILE=${ZYRAK_HELP_FILE} -DSERVICE_WORKER=${CMAKE_SOURCE_DIR}/web/service-worker.js
    -P ${CMAKE_SOURCE_DIR}/cmake/web_files.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/zyrak-web.stamp
  DEPENDS zyrak_web ${ZYRAK_WEB_PAGE_FILES} ${ZYRAK_HELP_FILE} ${CMAKE_SOURCE_DIR}/web/service-worker.js
    ${CMAKE_SOURCE_DIR}/cmake/web_files.cmake ${ZYRAK_WEB_DIR}/cp865-8x16.psf
  VERBATIM)
add_custom_target(zyrak_web_files ALL DEPENDS ${CMAKE_BINARY_DIR}/zyrak-web.stamp)

# The computations timed as the page runs them, in chromium and node (not
# part of the page's folder; make web-timings runs it).
add_executable(zyrak_web_timings EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/web_timings.cpp
  ${CMAKE_SOURCE_DIR}/bench/web_timings_frame.cpp)
target_link_libraries(zyrak_web_timings PRIVATE zyrak_app zyrak_platform_pixels)
target_link_options(zyrak_web_timings PRIVATE -sENVIRONMENT=web,node -sALLOW_MEMORY_GROWTH=1)

# The maths' unit tables for WebAssembly (tests/web/CMakeLists.txt).
if(EXISTS /usr/src/googletest/CMakeLists.txt)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/web ${CMAKE_BINARY_DIR}/tests-web)
endif()

# The digits of four screens as the page prints them, for the comparison with
# the terminal's (tests/web/same_digits.mjs; make test-web).
add_executable(zyrak_same_digits EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tests/web/same_digits.cpp)
target_link_libraries(zyrak_same_digits PRIVATE zyrak_calc zyrak_vectors)
target_link_options(zyrak_same_digits PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
  -sWASM_ASYNC_COMPILATION=0)
