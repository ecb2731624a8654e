# What a release holds and how CPack packs it: on Linux a Debian package of
# the program, its manual page and its documents; on Windows a zip of the
# program, a README for Windows users and the licence; and the sources as
# tracked. The package preset also cross-builds both Windows zips.
include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The wyszukiwanie developers")
set(CPACK_PACKAGE_CONTACT "The wyszukiwanie developers <wyszukiwanie@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sequential search of a list of real numbers, in Polish")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES "/build/" "/\\\\.git/")

if(WIN32)
  install(TARGETS wyszukiwanie RUNTIME DESTINATION .)
  # Notepad of older Windows shows only CRLF line ends as line ends.
  file(READ ${PROJECT_SOURCE_DIR}/packaging/README-windows.txt text)
  string(REPLACE "\n" "\r\n" text "${text}")
  string(REPLACE "@VERSION@" "${PROJECT_VERSION}" text "${text}")
  file(WRITE ${PROJECT_BINARY_DIR}/README.txt "${text}")
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE text)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${PROJECT_BINARY_DIR}/LICENSE.txt "${text}")
  install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-windows-x86)
  else()
    set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-windows-x64)
  endif()
  set(CPACK_GENERATOR ZIP)
  set(CPACK_STRIP_FILES ON)
  include(CPack)
  return()
endif()

install(TARGETS wyszukiwanie RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(CMAKE_OBJCOPY)
  # The compilers' version notes serve nobody at run time; Debian's own
  # packages drop them too.
  install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/wyszukiwanie\")")
endif()
# Built with -D_FORTIFY_SOURCE=2 in the package preset, yet every call that
# glibc could check has a length that the compiler proves safe, so no checking
# variant is ever called and the check cannot tell.
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME wyszukiwanie)

# Debian wants the manual page and the changelog compressed, and no time
# stamp in them, so that a rebuild gives the same bytes.
find_program(GZIP gzip)
if(GZIP)
  set(doc ${PROJECT_BINARY_DIR}/doc)
  configure_file(packaging/wyszukiwanie.1.in ${doc}/wyszukiwanie.1 @ONLY)
  add_custom_command(
    OUTPUT ${doc}/wyszukiwanie.1.gz ${doc}/changelog.gz
    COMMAND ${GZIP} -9nc ${doc}/wyszukiwanie.1 > ${doc}/wyszukiwanie.1.gz
    COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${doc}/changelog.gz
    DEPENDS ${doc}/wyszukiwanie.1 packaging/changelog
    VERBATIM)
  add_custom_target(documents ALL DEPENDS ${doc}/wyszukiwanie.1.gz ${doc}/changelog.gz)
  install(FILES ${doc}/wyszukiwanie.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${doc}/changelog.gz packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION
    "A small console program that takes real numbers up to a closing zero,
reports how many it stored, asks for a whole number and a range of
positions, searches that range in order and reports the position found or
that the number is not there, then waits for a key. Its messages are in
Polish. It reads standard input and writes standard output only, so
scripts can pipe millions of numbers through it.")
include(CPack)

# The Windows zips, cross-built and packed by CPack in trees of their own.
option(WYSZUKIWANIE_WINDOWS_ZIPS "Build the Windows zips too (needs MinGW-w64)" OFF)
if(WYSZUKIWANIE_WINDOWS_ZIPS)
  include(ExternalProject)
  foreach(target IN ITEMS x86:i686-w64-mingw32 x64:x86_64-w64-mingw32)
    string(REPLACE ":" ";" target "${target}")
    list(GET target 0 arch)
    list(GET target 1 triplet)
    ExternalProject_Add(windows-${arch}-zip
      SOURCE_DIR ${PROJECT_SOURCE_DIR}
      BINARY_DIR ${PROJECT_BINARY_DIR}/windows-${arch}
      CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64.cmake -DMINGW_TRIPLET=${triplet}
                 -DCMAKE_BUILD_TYPE=Release
      BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR>
      COMMAND ${CMAKE_CPACK_COMMAND} --config <BINARY_DIR>/CPackConfig.cmake -B ${PROJECT_BINARY_DIR}
      BUILD_ALWAYS ON
      INSTALL_COMMAND "")
  endforeach()
endif()
