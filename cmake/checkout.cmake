# Into RESULT, whether SOURCE is a checkout: git's top folder, compared as
# real paths, so that a checkout reached through a symbolic link is one.
function(git_checkout git source result)
  set(${result} OFF PARENT_SCOPE)
  if(git)
    execute_process(COMMAND ${git} -C ${source} rev-parse --show-toplevel OUTPUT_VARIABLE top
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(top)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${source}" source)
    if(top STREQUAL source)
      set(${result} ON PARENT_SCOPE)
    endif()
  endif()
endfunction()
