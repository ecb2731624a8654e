# Read by cpack before it packs anything. Every time stamp in the archives
# comes from SOURCE_DATE_EPOCH: the time of the last commit, unless a value
# is given from outside; outside a git checkout, such as an unpacked source
# archive, the time that the archive gave CMakeLists.txt, which is the
# commit's.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(source ${CPACK_WYSZUKIWANIE_SOURCE_DIR})
  include(${source}/cmake/checkout.cmake)
  git_checkout(git "${source}" checkout)
  set(epoch "")
  if(checkout)
    execute_process(COMMAND git -C "${source}" log -1 --format=%ct OUTPUT_VARIABLE epoch
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT epoch)
    file(TIMESTAMP "${source}/CMakeLists.txt" epoch "%s" UTC)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
