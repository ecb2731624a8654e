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

# The same sources give the same bytes, whatever the folder, time, time zone,
# locale or umask: every file and folder gets fixed modes here, and cpack
# takes every time stamp from SOURCE_DATE_EPOCH, which its project script
# sets to the last commit's time unless one is given.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack-project.cmake)
set(CPACK_WYSZUKIWANIE_SOURCE_DIR ${PROJECT_SOURCE_DIR})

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
  # The Polish text in UTF-8 with a byte-order mark, which Notepad reads as
  # UTF-8 on every Windows the program runs on, whatever the system's code
  # page; Windows-1250 would show right only where that is the code page.
  string(ASCII 239 187 191 bom)
  file(READ ${PROJECT_SOURCE_DIR}/packaging/CZYTAJ-windows.txt text)
  string(REPLACE "\n" "\r\n" text "${text}")
  string(REPLACE "@VERSION@" "${PROJECT_VERSION}" text "${text}")
  file(WRITE ${PROJECT_BINARY_DIR}/CZYTAJ.txt "${bom}${text}")
  install(FILES ${PROJECT_BINARY_DIR}/CZYTAJ.txt DESTINATION .)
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

  # The Polish manual page, which man shows in a Polish locale.
  configure_file(packaging/wyszukiwanie.pl.1.in ${doc}/pl/wyszukiwanie.1 @ONLY)
  add_custom_command(
    OUTPUT ${doc}/pl/wyszukiwanie.1.gz
    COMMAND ${GZIP} -9nc ${doc}/pl/wyszukiwanie.1 > ${doc}/pl/wyszukiwanie.1.gz
    DEPENDS ${doc}/pl/wyszukiwanie.1
    VERBATIM)
  add_custom_target(documents-pl ALL DEPENDS ${doc}/pl/wyszukiwanie.1.gz)
  add_dependencies(documents documents-pl)
  install(FILES ${doc}/pl/wyszukiwanie.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/pl/man1)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What only the Debian package holds, added once its files are staged.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/deb-only.cmake)
set(CPACK_PACKAGE_DESCRIPTION
    "A small console program that takes real numbers up to a closing zero,
reports how many it stored, asks for a whole number and a range of
positions, searches that range in order and reports the position found or
that the number is not there, then waits for a key. Its messages are in
Polish. It reads standard input and writes standard output only, so
scripts can pipe millions of numbers through it.")
include(CPack)

# The whole release, made by the target release: the Windows zips, cross-built
# and packed by CPack in trees of their own; the source archive, exactly the
# tracked files of the last commit; then the Debian package and SHA256SUMS.
# cpack runs with a fixed umask and time zone, which the archives' modes and
# the zips' DOS times would otherwise carry from whoever runs it.
option(WYSZUKIWANIE_RELEASE "Make the whole release with the target release (needs MinGW-w64 and git)" OFF)
if(WYSZUKIWANIE_RELEASE)
  set(fixed sh -c "umask 022 && TZ=UTC0 LC_ALL=C exec \"$@\"" fixed)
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
      COMMAND ${fixed} ${CMAKE_CPACK_COMMAND} --config <BINARY_DIR>/CPackConfig.cmake -B ${PROJECT_BINARY_DIR}
      BUILD_ALWAYS ON
      EXCLUDE_FROM_ALL ON
      INSTALL_COMMAND "")
  endforeach()

  find_package(Git)
  if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    set(tar ${PROJECT_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}.tar)
    add_custom_target(source-archive
      COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} -c tar.umask=0022 archive --format=tar
              --prefix=${PROJECT_NAME}-${PROJECT_VERSION}/ -o ${tar} HEAD
      COMMAND ${GZIP} -9nf ${tar}
      VERBATIM)
  else()
    message(WARNING "No source archive in this release: it is made from a git checkout, with git")
    add_custom_target(source-archive)
  endif()

  add_custom_target(release
    COMMAND ${fixed} ${CMAKE_CPACK_COMMAND} --config ${PROJECT_BINARY_DIR}/CPackConfig.cmake -B ${PROJECT_BINARY_DIR}
    COMMAND ${CMAKE_COMMAND} -DDIR=${PROJECT_BINARY_DIR} -DNAME=${PROJECT_NAME} -DVERSION=${PROJECT_VERSION}
            -P ${PROJECT_SOURCE_DIR}/cmake/checksums.cmake
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    VERBATIM)
  add_dependencies(release wyszukiwanie documents source-archive windows-x86-zip windows-x64-zip)
endif()
