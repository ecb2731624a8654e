# The documents for users state the facts that the program has, each read
# from where it is set: the version, the store's limits, the messages and the
# pause's prompt. A change there that leaves one document behind fails here.
# The manual pages are read as man shows them, and must format without a
# warning; without groff and preconv they are left out and the test shows as
# skipped.
#   cmake -DSOURCE=. -DVERSION=1.1.0 -DWORK=dir [-DGROFF=groff -DPRECONV=preconv] -P documents.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${SOURCE}/src/main.cpp" program)

# Every string written to std::cout, and the pause's prompt, a string_view
# constant of its own.
string(REGEX MATCHALL "std::cout << [^;]*;" written "${program}")
string(REGEX MATCHALL "\"[^\"]+\"" written "${written}")
string(REGEX MATCHALL "constexpr std::string_view [A-Za-z_]+ = \"[^\"]+\"" constants "${program}")
set(messages "")
foreach(literal IN LISTS written)
  string(REGEX REPLACE "^\"(.*)\"$" "\\1" literal "${literal}")
  list(APPEND messages "${literal}")
endforeach()
set(prompt "")
foreach(literal IN LISTS constants)
  string(REGEX REPLACE "^[^\"]*\"(.*)\"$" "\\1" prompt "${literal}")
endforeach()
if(NOT messages OR NOT prompt)
  message(FATAL_ERROR "src/main.cpp no longer writes its messages as std::cout << \"...\" or its pause's "
                      "prompt as a string_view constant: teach this test where they are")
endif()

# The most numbers the store takes: what the count can say, and on a 32-bit
# host what a pointer difference can span.
string(REGEX MATCH "std::numeric_limits<std::int32_t>::max\\(\\),[ \n]*PTRDIFF_MAX / sizeof\\(double\\)" limit
       "${program}")
if(NOT limit)
  message(FATAL_ERROR "the store's limit in src/main.cpp is no longer the least of INT32_MAX and "
                      "PTRDIFF_MAX / sizeof(double): work out the limits anew, here and in every document")
endif()
math(EXPR most "(1 << 31) - 1")
math(EXPR most_32_bit "((1 << 31) - 1) / 8")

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
# The text of a document, white space runs made one blank, checked for the
# version, both limits, every message and, where the program writes it
# there, the pause's prompt.
function(check name text with_prompt)
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  set(missing "")
  string(REGEX MATCHALL "wyszukiwanie[-_ ][0-9]+\\.[0-9]+\\.[0-9]+" versions "${text}")
  if(NOT versions)
    list(APPEND missing "the version ${VERSION}")
  endif()
  string(REGEX REPLACE "wyszukiwanie.([0-9])" "\\1" versions "${versions}")
  list(REMOVE_DUPLICATES versions)
  foreach(named IN LISTS versions)
    if(NOT named STREQUAL VERSION)
      list(APPEND missing "the version ${VERSION} (it names ${named})")
    endif()
  endforeach()
  foreach(number IN ITEMS ${most} ${most_32_bit})
    count_pattern(${number} pattern)
    if(NOT text MATCHES "${pattern}")
      list(APPEND missing "the limit of ${number} numbers")
    endif()
  endforeach()
  set(wanted ${messages})
  if(with_prompt)
    list(APPEND wanted "${prompt}")
  endif()
  foreach(message IN LISTS wanted)
    string(FIND "${text}" "${message}" at)
    if(at LESS 0)
      list(APPEND missing "\"${message}\"")
    endif()
  endforeach()
  if(missing)
    list(JOIN missing "\n    " missing)
    set(failures "${failures}${name} does not state:\n    ${missing}\n" PARENT_SCOPE)
  endif()
endfunction()

foreach(name IN ITEMS README.md README.pl.md)
  file(READ "${SOURCE}/${name}" text)
  check(${name} "${text}" ON)
endforeach()

# On Windows the pause is the command processor's, with its own prompt.
foreach(name IN ITEMS README-windows.txt CZYTAJ-windows.txt)
  file(READ "${SOURCE}/packaging/${name}" text)
  string(REPLACE "@VERSION@" "${VERSION}" text "${text}")
  check(${name} "${text}" OFF)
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
    check(${name} "${text}" ON)
  endforeach()
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
if(skipped)
  message("skipped: ${skipped}")
endif()
