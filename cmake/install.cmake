# What `cmake --install` puts in place and how `cpack -G DEB` packs it: the
# program, the window's module, its help file, the manual pages (English,
# and Danish under da/), the desktop entries with the icon, the licence and
# the changelog. The Debian source package (debian/) takes the same install
# and splits it into zyrak and zyrak-window; cpack makes one quick local
# package of it all.
include(GNUInstallDirs)

# Installing (and cpack) needs only what it installs built, not the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS zyrak RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET zyrak_window_module)
  install(TARGETS zyrak_window_module LIBRARY DESTINATION ${ZYRAK_MODULE_LIBDIR})
endif()
install(FILES ${ZYRAK_HELP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/zyrak)

# Every data/*.desktop is a desktop entry of its own; the main one,
# zyrak.desktop, starts the window, so it is there only where the window is
# built.
file(GLOB desktop_entries CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.desktop)
if(NOT TARGET zyrak_window_module)
  list(FILTER desktop_entries EXCLUDE REGEX "/zyrak\\.desktop$")
endif()
install(FILES ${desktop_entries} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/zyrak.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages and the changelog are installed compressed, without a time
# stamp in the gzip header, so that two builds give the same package.
set(packed ${CMAKE_BINARY_DIR}/packed)
set(packed_files)
function(zyrak_gzip source target)
  add_custom_command(OUTPUT ${packed}/${target}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packed}/da
    COMMAND gzip -9nc ${source} > ${packed}/${target}
    DEPENDS ${source} VERBATIM)
  set(packed_files ${packed_files} ${packed}/${target} PARENT_SCOPE)
endfunction()
# The manual pages get the main menu's entries from the menu tables.
set(man ${CMAKE_BINARY_DIR}/man)
foreach(page en:zyrak.1 da:da/zyrak.1)
  string(REPLACE ":" ";" page ${page})
  list(GET page 0 language)
  list(GET page 1 path)
  add_custom_command(OUTPUT ${man}/${path}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${man}/da
    COMMAND zyrak_make_menu_lists man ${language} ${CMAKE_SOURCE_DIR}/docs/man/${path} ${man}/${path}
    DEPENDS zyrak_make_menu_lists ${CMAKE_SOURCE_DIR}/docs/man/${path} VERBATIM)
endforeach()
zyrak_gzip(${man}/zyrak.1 zyrak.1.gz)
zyrak_gzip(${man}/da/zyrak.1 da/zyrak.1.gz)
zyrak_gzip(${CMAKE_SOURCE_DIR}/debian/changelog changelog.Debian.gz)
add_custom_target(zyrak_packed_docs ALL DEPENDS ${packed_files})
install(FILES ${packed}/zyrak.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packed}/da/zyrak.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/da/man1)
install(FILES ${packed}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The copyright file is Debian's, in its machine-readable form.
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The package's version and revision are the changelog's latest entry.
file(STRINGS ${CMAKE_SOURCE_DIR}/debian/changelog latest LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/debian/changelog)
if(NOT latest MATCHES "^zyrak \\(([^-]+)-([^)]+)\\)")
  message(FATAL_ERROR "debian/changelog: the first line is not 'zyrak (VERSION-REVISION) ...'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "debian/changelog is at version ${CMAKE_MATCH_1}, the project at ${PROJECT_VERSION}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})

set(ZYRAK_PACKAGE_MAINTAINER "The Zyrak developers <zyrak@example.org>"
  CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zyrak)
set(CPACK_PACKAGE_VENDOR "The Zyrak developers")
set(CPACK_PACKAGE_CONTACT ${ZYRAK_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION
  "Zyrak is a keyboard-driven mathematics program on an 80 x 25 colour text\n"
  "screen. Menus lead to calculators for plane and space vectors, linear\n"
  "algebra on up to 19 stored matrices, the quadratic equation, the roots,\n"
  "integral and derivative of a polynomial, interest and annuities, areas\n"
  "and volumes, plane geometry and discrete probability. Vectors and graphs\n"
  "are drawn as images in terminals with sixel, kitty or iTerm2 graphics and\n"
  "as symbol art elsewhere. F1 gives help for every screen.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Depends comes from the shared libraries the installed program links
# (dpkg-shlibdeps), so a library linked later is named without an edit here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the window reads at run time besides its libraries: the console
# font. (The window's module is in this one package, so SDL2 is among its
# Depends; the Debian source package keeps it apart.)
if(TARGET zyrak_window_module)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS console-data)
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)
