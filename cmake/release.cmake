# What a release holds and how CPack packs it: on Linux a Debian package of
# the program, its manual pages and its documents; on Windows a zip of the
# program and its texts; and the sources as tracked. The package preset also
# cross-builds the Debian packages of the other machines and both Windows zips.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/hosts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/checkout.cmake)

# The manual pages, each as its source in packaging/ and where it goes under
# the manual's folder (the Polish one is what man shows in a Polish locale);
# the texts of the zips, each as its source and its name in the zip; and the
# manual pages as the zips carry them, rendered to text from the same sources
# (English in ASCII, Polish in UTF-8), so that Windows users read the same
# reference. The Polish texts are UTF-8 with a byte-order mark, which Notepad
# reads as UTF-8 on every Windows the program runs on, whatever the system's
# code page; Windows-1250 would show right only where that is the code page.
set(manual_pages wyszukiwanie.1.in=man1/wyszukiwanie.1 wyszukiwanie.pl.1.in=pl/man1/wyszukiwanie.1)
set(zip_texts packaging/README-windows.txt=README.txt packaging/CZYTAJ-windows.txt=CZYTAJ.txt=bom
              LICENSE=LICENSE.txt)
set(zip_manual_pages wyszukiwanie.1.in=MANUAL.txt=ascii wyszukiwanie.pl.1.in=PODRECZNIK.txt=utf8=bom)

# The version is set once, in project(). The Debian changelog's latest entry
# must be of that version; its date is the release's date, which the manual
# pages show and CHANGELOG.md must give too.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog entry LIMIT_COUNT 1 REGEX "^${PROJECT_NAME} \\(")
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog signature LIMIT_COUNT 1 REGEX "^ -- ")
string(REGEX MATCH "\\(([^)]*)\\)" entry "${entry}")
set(changelog_version "${CMAKE_MATCH_1}")
string(REGEX MATCH ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) " signature "${signature}")
set(day "${CMAKE_MATCH_1}")
set(year "${CMAKE_MATCH_3}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${CMAKE_MATCH_2}" month)
math(EXPR month "${month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" month "${month}")
string(REGEX REPLACE "^([0-9])$" "0\\1" day "${day}")
set(WYSZUKIWANIE_DATE "${year}-${month}-${day}")
option(WYSZUKIWANIE_RELEASE "Make the whole release with the target release (needs cross compilers and git)" OFF)
string(REPLACE "." "\\." version_pattern "${PROJECT_VERSION}")
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md heading REGEX "^## ${version_pattern} \\(${WYSZUKIWANIE_DATE}\\)$")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/changelog CHANGELOG.md)
if(NOT changelog_version STREQUAL PROJECT_VERSION OR NOT WYSZUKIWANIE_DATE MATCHES "^[0-9]+-[0-9][0-9]-[0-9][0-9]$"
   OR NOT heading)
  set(why "packaging/changelog's latest entry is of ${changelog_version} (${WYSZUKIWANIE_DATE}), and CHANGELOG.md \
must have the heading \"## ${PROJECT_VERSION} (${WYSZUKIWANIE_DATE})\"; the project is ${PROJECT_VERSION}")
  if(WYSZUKIWANIE_RELEASE)
    message(FATAL_ERROR "${why}")
  endif()
  message(WARNING "${why}")
endif()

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

# A text of the zip: CRLF line ends, which Notepad of older Windows alone
# shows as line ends, and a byte-order mark where ENTRY, its row of the lists above, ends in ";bom", so
# that Notepad reads UTF-8 whatever the system's code page.
function(install_zip_text name content entry)
  string(REPLACE "\n" "\r\n" content "${content}")
  set(mark "")
  if(entry MATCHES ";bom$")
    string(ASCII 239 187 191 mark)
  endif()
  file(WRITE ${PROJECT_BINARY_DIR}/zip/${name} "${mark}${content}")
  install(FILES ${PROJECT_BINARY_DIR}/zip/${name} DESTINATION .)
endfunction()

if(WIN32)
  install(TARGETS wyszukiwanie RUNTIME DESTINATION .)
  foreach(text IN LISTS zip_texts)
    string(REPLACE "=" ";" text "${text}")
    list(GET text 0 source)
    list(GET text 1 name)
    file(READ ${PROJECT_SOURCE_DIR}/${source} content)
    string(REPLACE "@VERSION@" "${PROJECT_VERSION}" content "${content}")
    install_zip_text(${name} "${content}" "${text}")
  endforeach()
  # The manual pages as man shows them, without its bold and underlining.
  # Without groff the program still builds, but no zip is packed.
  find_program(GROFF groff)
  find_program(PRECONV preconv)
  if(GROFF AND PRECONV)
    string(ASCII 8 backspace)
    string(ASCII 27 escape)
    foreach(page IN LISTS zip_manual_pages)
      string(REPLACE "=" ";" page "${page}")
      list(GET page 0 source)
      list(GET page 1 name)
      list(GET page 2 device)
      string(REGEX REPLACE "\\.in$" "" page_file "${source}")
      configure_file(packaging/${source} ${PROJECT_BINARY_DIR}/doc/${page_file} @ONLY)
      execute_process(COMMAND ${PRECONV} ${PROJECT_BINARY_DIR}/doc/${page_file}
                      COMMAND ${GROFF} -man -T${device} -P-cbou
                      OUTPUT_VARIABLE content ERROR_VARIABLE warnings RESULT_VARIABLE status)
      if(NOT status EQUAL 0 OR warnings OR content MATCHES "[${backspace}${escape}]")
        message(FATAL_ERROR "packaging/${source} does not render to plain text (${status}):\n${warnings}")
      endif()
      install_zip_text(${name} "${content}" "${page}")
    endforeach()
  else()
    set(why "the zip's manual pages are rendered by groff and preconv (Debian package groff-base)")
    message(WARNING "${why}: no zip can be packed")
    install(CODE "message(FATAL_ERROR \"${why}\")")
  endif()
  # Named after its host; a Windows build of no host of the table is plain windows.
  if(WYSZUKIWANIE_HOST)
    set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-${WYSZUKIWANIE_HOST})
  else()
    set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-windows)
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

# Debian wants the manual pages and the changelog compressed, and no time
# stamp in them, so that a rebuild gives the same bytes. Without gzip a plain
# install would go without them, unnoticed.
find_program(GZIP gzip REQUIRED)
set(doc ${PROJECT_BINARY_DIR}/doc)
set(documents ${doc}/changelog.gz)
add_custom_command(
  OUTPUT ${doc}/changelog.gz
  COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${doc}/changelog.gz
  DEPENDS packaging/changelog
  VERBATIM)
foreach(page IN LISTS manual_pages)
  string(REPLACE "=" ";" page "${page}")
  list(GET page 0 source)
  list(GET page 1 target)
  configure_file(packaging/${source} ${doc}/${target} @ONLY)
  get_filename_component(folder ${target} DIRECTORY)
  add_custom_command(
    OUTPUT ${doc}/${target}.gz
    COMMAND ${GZIP} -9nc ${doc}/${target} > ${doc}/${target}.gz
    DEPENDS ${doc}/${target}
    VERBATIM)
  list(APPEND documents ${doc}/${target}.gz)
  install(FILES ${doc}/${target}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${folder})
endforeach()
add_custom_target(documents ALL DEPENDS ${documents})
install(FILES ${doc}/changelog.gz packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(CMAKE_CROSSCOMPILING)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${HOST_${WYSZUKIWANIE_HOST}_PACKAGE})
  if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
    message(FATAL_ERROR "no Debian package for the host ${WYSZUKIWANIE_HOST} in cmake/hosts/table")
  endif()
  # Its dependencies come from the libraries the program needs, at pack time.
  set(CPACK_WYSZUKIWANIE_OBJDUMP ${CMAKE_OBJDUMP})
else()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
# What only the Debian package holds, added once its files are staged.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/deb-only.cmake)
set(CPACK_PACKAGE_DESCRIPTION
    "A small console program that takes real numbers up to a closing zero,
reports how many it stored, asks for a whole number and a range of
positions, searches that range in order and reports the position found or
that the number is not there, then waits for a key. Its messages are in
Polish. It reads its numbers and answers from standard input and writes
the dialogue alone to standard output, so scripts can pipe millions of
numbers through it; anything else it has to say, such as what it did with
input it could not use, goes to standard error, and the exit status is 0
only when nothing was said there. To size its store it also reads
/proc/meminfo and the files of its memory cgroups, and it leaves the
system a margin of free memory.")
include(CPack)

# The whole release, made by the target release: the Debian packages of the
# other machines and the Windows zips, cross-built and packed by CPack in trees
# of their own; the source archive, exactly the tracked files of the last
# commit; then the Debian package of this machine and SHA256SUMS.
# cpack runs with a fixed umask and time zone, which the archives' modes and
# the zips' DOS times would otherwise carry from whoever runs it.
# The source archive is the commit, the programs the working tree: a tree
# with uncommitted changes is refused, unless WYSZUKIWANIE_RELEASE_UNCOMMITTED
# says to go on, as the test build does to check the tree it tests.
option(WYSZUKIWANIE_RELEASE_UNCOMMITTED "Make the release from a tree with uncommitted changes (for the tests)" OFF)
if(WYSZUKIWANIE_RELEASE)
  find_package(Git)
  git_checkout("${GIT_EXECUTABLE}" ${PROJECT_SOURCE_DIR} checkout)

  set(fixed sh -c "umask 022 && TZ=UTC0 LC_ALL=C exec \"$@\"" fixed)
  set(release_steps "")
  if(checkout)
    set(status ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} status --porcelain --untracked-files=normal)
    execute_process(COMMAND ${status} OUTPUT_VARIABLE changes COMMAND_ERROR_IS_FATAL ANY)
    if(changes AND NOT WYSZUKIWANIE_RELEASE_UNCOMMITTED)
      message(FATAL_ERROR "uncommitted changes: the source archive would be the last commit, the programs this "
                          "tree. Commit or stash them first.\n${changes}")
    elseif(changes)
      message(WARNING "this release is made from uncommitted changes, which its source archive lacks:\n${changes}")
    endif()
    # Again when the release is made, as the tree may have changed since.
    if(WYSZUKIWANIE_RELEASE_UNCOMMITTED)
      set(then "echo \"warning: uncommitted changes, not in the source archive:\"; echo \"$changes\"")
    else()
      set(then "echo \"uncommitted changes: commit or stash them first\"; echo \"$changes\"; exit 1")
    endif()
    add_custom_target(committed
      COMMAND sh -c "changes=$(\"$@\") || exit 1; if [ -n \"$changes\" ]; then ${then}; fi" committed ${status}
      VERBATIM)
    list(APPEND release_steps committed)
  endif()

  include(ExternalProject)
  function(add_release_build name)
    ExternalProject_Add(${name}
      SOURCE_DIR ${PROJECT_SOURCE_DIR}
      BINARY_DIR ${PROJECT_BINARY_DIR}/${name}
      CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchain.cmake
                 -DWYSZUKIWANIE_HOST=${name} -DWYSZUKIWANIE_WERROR=${WYSZUKIWANIE_WERROR} ${ARGN}
      BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR>
      COMMAND ${fixed} ${CMAKE_CPACK_COMMAND} --config <BINARY_DIR>/CPackConfig.cmake -B ${PROJECT_BINARY_DIR}
      BUILD_ALWAYS ON
      EXCLUDE_FROM_ALL ON
      INSTALL_COMMAND "")
    if(TARGET committed)
      add_dependencies(${name} committed)
    endif()
    set(release_steps ${release_steps} ${name} PARENT_SCOPE)
  endfunction()
  # Each cross-built host of cmake/hosts/table, in a tree of its own named
  # after it; the Linux ones with this machine's hardening flags. Warnings are
  # errors where this build's are, as in CI's and the tests'.
  hosts_of(windows windows_hosts)
  hosts_of(linux linux_hosts)
  foreach(host IN LISTS windows_hosts)
    add_release_build(${host})
  endforeach()
  foreach(host IN LISTS linux_hosts)
    add_release_build(${host} -DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS} -DCMAKE_EXE_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS})
  endforeach()

  if(checkout)
    set(tar ${PROJECT_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}.tar)
    add_custom_target(source-archive
      COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} -c tar.umask=0022 archive --format=tar
              --prefix=${PROJECT_NAME}-${PROJECT_VERSION}/ -o ${tar} HEAD
      COMMAND ${GZIP} -9nf ${tar}
      VERBATIM)
    add_dependencies(source-archive committed)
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
  add_dependencies(release wyszukiwanie documents source-archive ${release_steps})
endif()
