# The documents check refuses documents broken on purpose, and takes sound
# additions: a copy of the documents in WORK with CASE's change, checked by
# documents.cmake, must fail and say why, or for a sound change pass.
#   cmake -DCASE=case -DWORK=dir -DSOURCE=. -DVERSION=... -DPROGRAM=... -DSCREEN=... -DLIMITS=...
#         [-DGROFF=groff -DPRECONV=preconv] -P documents-refuses.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/source/packaging")
foreach(name IN ITEMS README.md README.pl.md CMakePresets.json)
  file(COPY "${SOURCE}/${name}" DESTINATION "${WORK}/source")
endforeach()
file(GLOB documents "${SOURCE}/packaging/*.txt" "${SOURCE}/packaging/*.1.in")
file(COPY ${documents} DESTINATION "${WORK}/source/packaging")

# Adds text at the end of a copied document.
function(append name text)
  file(APPEND "${WORK}/source/${name}" "${text}")
endfunction()

set(manual OFF)
if(CASE STREQUAL "message-missing")
  # The English page without the message of the last answer's rest.
  set(manual ON)
  file(STRINGS "${WORK}/source/packaging/wyszukiwanie.1.in" lines)
  list(FILTER lines EXCLUDE REGEX "nie jest odpowiedzia na zadne pytanie")
  list(JOIN lines "\n" text)
  file(WRITE "${WORK}/source/packaging/wyszukiwanie.1.in" "${text}\n")
  set(reason "wyszukiwanie.1 does not state:.*nie jest odpowiedzia na zadne pytanie")
elseif(CASE STREQUAL "groff-warning")
  set(manual ON)
  append(packaging/wyszukiwanie.pl.1.in ".XY\n")
  set(reason "wyszukiwanie.pl.1 does not format cleanly")
elseif(CASE STREQUAL "other-version")
  append(README.md "\nGet wyszukiwanie_0.9.9_amd64.deb.\n")
  set(reason "README.md does not state:.*it names 0.9.9")
elseif(CASE STREQUAL "no-such-workflow")
  append(README.pl.md "\n    cmake --workflow --preset testy\n")
  set(reason "README.pl.md gives commands that cannot run:.*no workflow preset testy")
elseif(CASE STREQUAL "hidden-preset")
  append(README.md "\n    cmake --preset=hardened\n")
  set(reason "no configure preset hardened")
elseif(CASE STREQUAL "message-misquoted")
  append(packaging/CZYTAJ-windows.txt "\n    wyszukiwanie: element \"x\" nie jest liczba i konczy liste\n")
  set(reason "CZYTAJ-windows.txt quotes what the program does not write on standard error")
elseif(CASE STREQUAL "sound-additions")
  # A quoted message, fenced, and commands of each kind, all as they are.
  string(CONCAT text "\n```\n$ wyszukiwanie < plik.txt\nwyszukiwanie: element \"x\" w \"3x\" nie jest liczba i "
                     "konczy liste (zapisanych liczb: 2); reszta wiersza zostala pominieta\n```\n"
                     "Run `cmake --preset test`, `cmake --build --preset test`, `ctest --preset test`, "
                     "`cmake --workflow --preset package` and wyszukiwanie ${VERSION}; or run cmake --preset all.\n")
  append(README.md "${text}")
  set(reason "")
else()
  message(FATAL_ERROR "no such case: ${CASE}")
endif()

if(manual AND (NOT GROFF OR NOT PRECONV))
  message("skipped: the manual pages: no groff or preconv (Debian package groff-base)")
  return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${WORK}/source -DVERSION=${VERSION} -DPROGRAM=${PROGRAM}
                        -DSCREEN=${SCREEN} -DLIMITS=${LIMITS} -DWORK=${WORK}/work -DGROFF=${GROFF}
                        -DPRECONV=${PRECONV} -P ${CMAKE_CURRENT_LIST_DIR}/documents.cmake
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX REPLACE "\n *" " " said "${output}")
if(reason STREQUAL "")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "refused, though sound (${CASE}):\n${output}")
  endif()
  message("taken, as it should be: ${CASE}")
elseif(status EQUAL 0)
  message(FATAL_ERROR "accepted, though broken (${CASE}):\n${output}")
elseif(NOT said MATCHES "${reason}")
  message(FATAL_ERROR "refused, but without saying \"${reason}\" (${CASE}):\n${output}")
else()
  message("refused, as it should be: ${CASE}")
endif()
