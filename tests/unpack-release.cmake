# Unpacks the release in RELEASE into INTO as a user would: the Debian package
# into a throwaway root, each zip and the source archive into a folder of its
# own; and checks what a user reads first in each zip.
# The source archive must hold exactly the files that git tracks in the
# commit of the source tree SOURCE.
#   cmake -DRELEASE=build/package -DINTO=unpacked -DVERSION=1.0.0 -DSOURCE=. -P unpack-release.cmake
file(REMOVE_RECURSE "${INTO}")
file(GLOB deb "${RELEASE}/wyszukiwanie_${VERSION}_*.deb")
if(NOT deb)
  message(FATAL_ERROR "no Debian package of ${VERSION} in ${RELEASE}")
endif()
file(MAKE_DIRECTORY "${INTO}/deb")
execute_process(COMMAND dpkg-deb -x ${deb} "${INTO}/deb" COMMAND_ERROR_IS_FATAL ANY)

foreach(arch IN ITEMS x86 x64)
  set(name wyszukiwanie-${VERSION}-windows-${arch})
  file(ARCHIVE_EXTRACT INPUT "${RELEASE}/${name}.zip" DESTINATION "${INTO}/windows-${arch}")
  foreach(file IN ITEMS wyszukiwanie.exe README.txt LICENSE.txt)
    if(NOT EXISTS "${INTO}/windows-${arch}/${name}/${file}")
      message(FATAL_ERROR "${name}.zip has no ${file}")
    endif()
  endforeach()
  file(READ "${INTO}/windows-${arch}/${name}/README.txt" readme HEX)
  string(REGEX MATCHALL "(..)" bytes "${readme}")
  set(previous "")
  foreach(byte IN LISTS bytes)
    if(byte STREQUAL "0a" AND NOT previous STREQUAL "0d")
      message(FATAL_ERROR "${name}.zip: README.txt has a line end without CR")
    endif()
    set(previous ${byte})
  endforeach()
endforeach()

file(ARCHIVE_EXTRACT INPUT "${RELEASE}/wyszukiwanie-${VERSION}.tar.gz" DESTINATION "${INTO}/source")
file(GLOB_RECURSE built "${INTO}/source/*/build/*" "${INTO}/source/*.o" "${INTO}/source/*.exe")
if(built)
  message(FATAL_ERROR "the source archive holds built files: ${built}")
endif()
execute_process(COMMAND git -C "${SOURCE}" ls-tree -r --name-only HEAD OUTPUT_VARIABLE tracked
                COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" tracked "${tracked}")
list(FILTER tracked EXCLUDE REGEX "^$")
file(GLOB_RECURSE archived RELATIVE "${INTO}/source/wyszukiwanie-${VERSION}" "${INTO}/source/wyszukiwanie-${VERSION}/*")
list(SORT tracked)
list(SORT archived)
if(NOT tracked STREQUAL archived)
  message(FATAL_ERROR "the source archive does not hold exactly the tracked files:\n"
                      "tracked: ${tracked}\narchived: ${archived}")
endif()
message(STATUS "unpacked the release ${VERSION} into ${INTO}")
