# Reads cmake/hosts/table: HOSTS, the hosts' names in its order, and for each
# host NAME the variables HOST_NAME_KIND, _TRIPLET, _PACKAGE, _EMULATOR,
# _LOADER and _PACKAGES ("-" read as empty). For the project, its scripts
# and its toolchain alike.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/hosts/table rows REGEX "^[^#]")
set(HOSTS "")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "[ \t]+" ";" row "${row}")
  list(POP_FRONT row name)
  list(APPEND HOSTS ${name})
  foreach(column IN ITEMS KIND TRIPLET PACKAGE EMULATOR LOADER PACKAGES)
    list(POP_FRONT row value)
    if(value STREQUAL "-")
      set(value "")
    endif()
    set(HOST_${name}_${column} "${value}")
  endforeach()
endforeach()
unset(rows)

# The hosts of KIND, in the table's order, into RESULT.
function(hosts_of kind result)
  set(found "")
  foreach(host IN LISTS HOSTS)
    if(HOST_${host}_KIND STREQUAL kind)
      list(APPEND found ${host})
    endif()
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()
