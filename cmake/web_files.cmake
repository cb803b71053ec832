# The page's folder made whole after the program is linked (cmake -P, from
# cmake/web.cmake): the page's own files and the help file copied in, the
# service worker given the version of every file it keeps (a hash of them,
# so each build that changes one brings a new worker), and each file
# compressed beside itself as FILE.gz (gzip -9, no name or time, so an
# unchanged file compresses to the same bytes).
foreach(file ${PAGE_FILES} ${HELP_FILE})
  file(COPY ${file} DESTINATION ${WEB_DIR})
endforeach()
set(kept "")
foreach(name index.html page.js zyrak.js zyrak.wasm cp865-8x16.psf ZYRAK.HLP manifest.webmanifest zyrak.svg)
  file(SHA256 ${WEB_DIR}/${name} hash)
  string(APPEND kept "${name} ${hash}\n")
endforeach()
string(SHA256 version "${kept}")
string(SUBSTRING ${version} 0 16 ZYRAK_WEB_VERSION)
configure_file(${SERVICE_WORKER} ${WEB_DIR}/service-worker.js @ONLY)
file(GLOB files ${WEB_DIR}/*)
list(FILTER files EXCLUDE REGEX "\\.gz$")
foreach(file ${files})
  execute_process(COMMAND gzip -9 -n -k -f ${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${file} failed")
  endif()
endforeach()
