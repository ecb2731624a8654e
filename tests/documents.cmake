# The manual pages are the reference: each, in its language, must state the
# facts that the program has: the version, the store's limits, the messages of
# the dialogue and of standard error, and the pause's prompt. A change there
# that leaves a manual page behind fails here.
# The other documents for users (the READMEs and the zips' texts) need state
# none of them, but what they do state must hold: a version they name is this
# one, a line of theirs that quotes standard error ("wyszukiwanie: ...") is a
# message the program writes, and each preset that the READMEs' commands name
# exists in CMakePresets.json.
# The manual pages are read as man shows them, and must format without a
# warning; without groff and preconv they are left out and the test shows as
# skipped.
# The facts come from the program itself, so that only a change of what it
# does fails here: the messages and the pause's prompt from two runs of it
# on a terminal (program_screen), the messages on standard error from runs
# on inputs that draw each kind, the limits from its own source compiled for
# 64-bit and 32-bit pointer differences (program_limits).
#   cmake -DSOURCE=. -DVERSION=1.1.0 -DPROGRAM=wyszukiwanie -DSCREEN=program_screen -DLIMITS=program_limits
#         -DWORK=dir [-DGROFF=groff -DPRECONV=preconv] -P documents.cmake
cmake_minimum_required(VERSION 3.25)

# The screen of a whole dialogue: the keys are the list, the answers, and a
# key for the pause.
function(screen_of keys out)
  execute_process(COMMAND ${SCREEN} ${PROGRAM} "${keys}" OUTPUT_VARIABLE screen ERROR_VARIABLE errors
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} on a terminal with the keys '${keys}' failed (${status}):\n${errors}${screen}")
  endif()
  set(${out} "${screen}" PARENT_SCOPE)
endfunction()

# Two numbers stored, the second found; then one not found.
screen_of("7 8 0 8 1 2\nx" found)
screen_of("7 8 0 5 1 2\nx" not_found)
# The messages come back to back, each from a capital letter, and the counts
# and positions are the only digits: those mark where one message ends. The
# pause's prompt is what follows the position; the key's line end ends it.
set(messages "")
set(prompt "")
foreach(screen IN ITEMS "${found}" "${not_found}")
  string(REGEX REPLACE "\r?\n$" "" screen "${screen}")
  string(REGEX REPLACE "([a-z])([A-Z])" "\\1;\\2" screen "${screen}")
  string(REGEX REPLACE "[0-9]+" ";" screen "${screen}")
  list(APPEND messages ${screen})
endforeach()
string(REGEX REPLACE "^.*[0-9]" "" prompt "${found}")
string(REGEX REPLACE "\r?\n$" "" prompt "${prompt}")
list(REMOVE_ITEM messages "" "${prompt}")
list(REMOVE_DUPLICATES messages)
if(NOT messages OR NOT prompt)
  message(FATAL_ERROR "the program's screens no longer split into its messages and the pause's prompt:\n"
                      "${found}\n${not_found}\nmessages: ${messages}\nprompt: ${prompt}")
endif()

# What the program says on standard error, with the arguments given, reading
# the file from and writing standard output to the file to, or nowhere; ';'
# in a message is kept as @S@, so that a list holds it.
set(said "")
function(standard_error_of from to)
  set(output OUTPUT_QUIET)
  if(to)
    set(output OUTPUT_FILE "${to}")
  endif()
  execute_process(COMMAND ${PROGRAM} ${ARGN} INPUT_FILE "${from}" ${output} ERROR_VARIABLE errors
                  RESULT_VARIABLE status)
  if(NOT status MATCHES "^[12]$" OR NOT errors MATCHES "^(wyszukiwanie: [^\n]*\n)+$")
    message(FATAL_ERROR "${PROGRAM} ${ARGN} < ${from} ended with ${status} after:\n${errors}")
  endif()
  string(REPLACE ";" "@S@" errors "${errors}")
  string(REGEX REPLACE "\n$" "" errors "${errors}")
  string(REPLACE "\n" ";" errors "${errors}")
  set(said ${said} ${errors} PARENT_SCOPE)
endfunction()

# An item of each kind that ends the list, the end of input before the zero
# and the answers missing, and answers of each kind, the last one's rest
# included.
foreach(input IN ITEMS "x" "3x" "7,5e3" "1.234,56" "1 234,56" "1," "1e999" "1e999x" "1" "1 0 x" "1 0 2.5" "1 0 99999999999"
                       "0x10" "4 7 0 7 1 2.5")
  file(WRITE "${WORK}/input" "${input}\n")
  standard_error_of("${WORK}/input" "")
endforeach()
# UTF-16 without its byte-order mark, whose hint the line that ends the list
# carries.
execute_process(COMMAND printf "1\\0 \\0002\\0 \\0000\\0" OUTPUT_FILE "${WORK}/input")
standard_error_of("${WORK}/input" "")
# The bad arguments; a directory that cannot be read and a full device, as
# Linux gives them, for the read and write errors.
file(WRITE "${WORK}/input" "1 0 1 1 1\n")
standard_error_of("${WORK}/input" "" plik.txt)
standard_error_of("${WORK}/input" "" a b)
standard_error_of("${WORK}" "")
if(EXISTS /dev/full)
  standard_error_of("${WORK}/input" /dev/full)
endif()

# Each message as a pattern of its fixed words: a quote stands for any
# quote or a placeholder word, a number for any number or N or M, and the
# reason that ends an error for any word.
set(stderr_messages "")
set(stderr_patterns "")
foreach(line IN LISTS said)
  string(REGEX REPLACE "^wyszukiwanie: " "" line "${line}")
  string(REGEX REPLACE "^(blad [a-z ]+): .*$" "\\1: @R@" pattern "${line}")
  string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "@Q@" pattern "${pattern}")
  string(REGEX REPLACE "-?[0-9][0-9.e]*" "@N@" pattern "${pattern}")
  string(REGEX REPLACE "([][.*+?^$()|\\\\])" "\\\\\\1" pattern "${pattern}")
  string(REPLACE "@Q@" "(\"[^\"]*\"|[a-z]+)" pattern "${pattern}")
  string(REPLACE "@N@" "-?[0-9NM][0-9.e]*" pattern "${pattern}")
  string(REPLACE "@R@" "[^ ]+" pattern "${pattern}")
  list(FIND stderr_patterns "${pattern}" at)
  if(at LESS 0)
    list(APPEND stderr_patterns "${pattern}")
    list(APPEND stderr_messages "${line}")
  endif()
endforeach()

# The most numbers the store takes: what the count can say, and on a 32-bit
# host what a pointer difference can span.
execute_process(COMMAND ${LIMITS} OUTPUT_VARIABLE limits RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT limits MATCHES "^([0-9]+) ([0-9]+)\n$")
  message(FATAL_ERROR "${LIMITS} failed (${status}): ${limits}")
endif()
set(most ${CMAKE_MATCH_1})
set(most_32_bit ${CMAKE_MATCH_2})

# A count of numbers as a document writes it: digits in groups of three, with
# or without a comma or space between them, then the word for numbers.
function(count_pattern number out)
  string(REGEX REPLACE "([0-9])(([0-9][0-9][0-9])+)$" "\\1;\\2" parts "${number}")
  list(GET parts 0 head)
  list(LENGTH parts length)
  set(pattern "${head}")
  if(length GREATER 1)
    list(GET parts 1 rest)
    string(REGEX MATCHALL "[0-9][0-9][0-9]" groups "${rest}")
    foreach(group IN LISTS groups)
      string(APPEND pattern "[, ]?${group}")
    endforeach()
  endif()
  set(${out} "(^|[^0-9,])${pattern} (numbers|liczb)" PARENT_SCOPE)
endfunction()

set(failures "")
# The version a document names, white space runs made one blank: this one
# only, and where required at least once.
function(check_version name text required)
  set(missing "")
  string(REGEX MATCHALL "wyszukiwanie[-_ ][0-9]+\\.[0-9]+\\.[0-9]+" versions "${text}")
  if(NOT versions AND required)
    list(APPEND missing "the version ${VERSION}")
  endif()
  string(REGEX REPLACE "wyszukiwanie.([0-9])" "\\1" versions "${versions}")
  list(REMOVE_DUPLICATES versions)
  foreach(named IN LISTS versions)
    if(NOT named STREQUAL VERSION)
      list(APPEND missing "the version ${VERSION} (it names ${named})")
    endif()
  endforeach()
  if(missing)
    list(JOIN missing "\n    " missing)
    set(failures "${failures}${name} does not state:\n    ${missing}\n" PARENT_SCOPE)
  endif()
endfunction()

# The text of a manual page, white space runs made one blank, checked for
# the version, both limits, every message and the pause's prompt.
function(check_reference name text)
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  check_version(${name} "${text}" ON)
  set(missing "")
  foreach(number IN ITEMS ${most} ${most_32_bit})
    count_pattern(${number} pattern)
    if(NOT text MATCHES "${pattern}")
      list(APPEND missing "the limit of ${number} numbers")
    endif()
  endforeach()
  foreach(message IN LISTS messages prompt)
    string(FIND "${text}" "${message}" at)
    if(at LESS 0)
      list(APPEND missing "\"${message}\"")
    endif()
  endforeach()
  # A manual page's minus signs, as groff writes them, are the program's.
  string(REPLACE "−" "-" text "${text}")
  foreach(pattern message IN ZIP_LISTS stderr_patterns stderr_messages)
    string(REPLACE "@S@" ";" pattern "${pattern}")
    if(NOT text MATCHES "${pattern}")
      list(APPEND missing "\"${message}\" (in these words; its quotes and counts may differ)")
    endif()
  endforeach()
  if(missing)
    list(JOIN missing "\n    " missing)
    string(REPLACE "@S@" ";" missing "${missing}")
    string(APPEND failures "${name} does not state:\n    ${missing}\n")
  endif()
  # With what check_version found.
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Each line of a document's code, indented or between ``` fences, that
# quotes standard error, "wyszukiwanie: " and the rest of the line, is a
# message the program writes.
function(check_quotes name text)
  string(REPLACE ";" "@S@" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(wrong "")
  set(fenced OFF)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*```")
      if(fenced)
        set(fenced OFF)
      else()
        set(fenced ON)
      endif()
      continue()
    endif()
    if(NOT fenced AND NOT line MATCHES "^(    |\t)")
      continue()
    endif()
    if(NOT line MATCHES "^[ \t]*wyszukiwanie: (.*[^ \t])[ \t]*$")
      continue()
    endif()
    set(quoted "${CMAKE_MATCH_1}")
    set(known OFF)
    foreach(pattern IN LISTS stderr_patterns)
      if(quoted MATCHES "^${pattern}$")
        set(known ON)
        break()
      endif()
    endforeach()
    if(NOT known)
      list(APPEND wrong "${quoted}")
    endif()
  endforeach()
  if(wrong)
    list(JOIN wrong "\n    " wrong)
    string(REPLACE "@S@" ";" wrong "${wrong}")
    set(failures "${failures}${name} quotes what the program does not write on standard error:\n    ${wrong}\n"
        PARENT_SCOPE)
  endif()
endfunction()

# The presets that the commands of a document name, as CMakePresets.json
# defines them: cmake --workflow --preset, cmake --preset, cmake --build
# --preset and ctest --preset, each with its own kind of preset.
file(READ "${SOURCE}/CMakePresets.json" presets_json)
foreach(kind IN ITEMS workflow configure build test)
  set(${kind}_presets "")
  string(JSON count ERROR_VARIABLE none LENGTH "${presets_json}" ${kind}Presets)
  if(none)
    continue()
  endif()
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON hidden ERROR_VARIABLE visible GET "${presets_json}" ${kind}Presets ${i} hidden)
    string(JSON preset GET "${presets_json}" ${kind}Presets ${i} name)
    if(visible OR NOT hidden)
      list(APPEND ${kind}_presets "${preset}")
    endif()
  endforeach()
endforeach()
function(check_commands name text)
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  set(wrong "")
  set(kinds workflow configure build test)
  set(commands "cmake --workflow --preset" "cmake --preset" "cmake --build --preset" "ctest --preset")
  foreach(kind command IN ZIP_LISTS kinds commands)
    string(REPLACE " --preset" " --preset[ =]" pattern "${command}")
    string(REGEX MATCHALL "${pattern}[^ `'\"),;]+" named "${text}")
    foreach(command_given IN LISTS named)
      # A sentence's full stop or colon after a command is not the preset's.
      string(REGEX REPLACE "^.*--preset[ =]" "" preset "${command_given}")
      string(REGEX REPLACE "[.:]+$" "" preset "${preset}")
      if(NOT preset IN_LIST ${kind}_presets)
        list(APPEND wrong "${command_given}: no ${kind} preset ${preset} in CMakePresets.json")
      endif()
    endforeach()
  endforeach()
  if(wrong)
    list(JOIN wrong "\n    " wrong)
    set(failures "${failures}${name} gives commands that cannot run:\n    ${wrong}\n" PARENT_SCOPE)
  endif()
endfunction()

foreach(name IN ITEMS README.md README.pl.md)
  file(READ "${SOURCE}/${name}" text)
  string(REGEX REPLACE "[ \t\r\n]+" " " flat "${text}")
  check_version(${name} "${flat}" OFF)
  check_quotes(${name} "${text}")
  check_commands(${name} "${text}")
endforeach()

# The zips' texts, as the release writes them.
foreach(name IN ITEMS README-windows.txt CZYTAJ-windows.txt)
  file(READ "${SOURCE}/packaging/${name}" text)
  string(REPLACE "@VERSION@" "${VERSION}" text "${text}")
  string(REGEX REPLACE "[ \t\r\n]+" " " flat "${text}")
  check_version(${name} "${flat}" ON)
  check_quotes(${name} "${text}")
endforeach()

set(skipped "")
if(NOT GROFF OR NOT PRECONV)
  set(skipped "the manual pages: no groff or preconv (Debian package groff-base)")
else()
  set(PROJECT_VERSION ${VERSION})
  foreach(name IN ITEMS wyszukiwanie.1 wyszukiwanie.pl.1)
    configure_file("${SOURCE}/packaging/${name}.in" "${WORK}/${name}" @ONLY)
    execute_process(COMMAND ${PRECONV} "${WORK}/${name}" COMMAND ${GROFF} -man -ww -Tutf8
                    OUTPUT_QUIET ERROR_VARIABLE warnings)
    if(warnings)
      set(failures "${failures}${name} does not format cleanly:\n${warnings}")
    endif()
    # One line a paragraph, so that no message is broken or hyphenated.
    execute_process(COMMAND ${PRECONV} "${WORK}/${name}" COMMAND ${GROFF} -man -Tutf8 -rLL=5000n -P-cbou
                    OUTPUT_VARIABLE text ERROR_QUIET)
    check_reference(${name} "${text}")
  endforeach()
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
if(skipped)
  message("skipped: ${skipped}")
endif()
