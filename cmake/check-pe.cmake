# Checks that FILE is a self-contained Windows console program for MACHINE
# (i386 or x86-64): PE32 or PE32+ as the machine asks, large-address-aware,
# console subsystem, and no MinGW runtime DLL among its imports, which OBJDUMP
# lists.
#   cmake -DFILE=wyszukiwanie.exe -DMACHINE=i386 -DOBJDUMP=i686-w64-mingw32-objdump -P check-pe.cmake
function(read_le offset size out)
  file(READ "${FILE}" hex OFFSET ${offset} LIMIT ${size} HEX)
  set(value 0)
  math(EXPR last "${size} - 1")
  foreach(i RANGE ${last} 0 -1)
    math(EXPR at "${i} * 2")
    string(SUBSTRING "${hex}" ${at} 2 byte)
    math(EXPR value "${value} * 256 + 0x${byte}")
  endforeach()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

if(MACHINE STREQUAL "i386")
  set(want_machine 332)   # IMAGE_FILE_MACHINE_I386
  set(want_magic 267)     # PE32
elseif(MACHINE STREQUAL "x86-64")
  set(want_machine 34404) # IMAGE_FILE_MACHINE_AMD64
  set(want_magic 523)     # PE32+
else()
  message(FATAL_ERROR "MACHINE must be i386 or x86-64")
endif()

read_le(0 2 mz)
if(NOT mz EQUAL 23117)
  message(FATAL_ERROR "${FILE}: no MZ header")
endif()
read_le(60 4 pe)
read_le(${pe} 4 signature)
math(EXPR machine_at "${pe} + 4")
math(EXPR characteristics_at "${pe} + 22")
math(EXPR magic_at "${pe} + 24")
math(EXPR subsystem_at "${pe} + 24 + 68")
read_le(${machine_at} 2 machine)
read_le(${characteristics_at} 2 characteristics)
read_le(${magic_at} 2 magic)
read_le(${subsystem_at} 2 subsystem)
if(NOT signature EQUAL 17744 OR NOT machine EQUAL want_machine OR NOT magic EQUAL want_magic)
  message(FATAL_ERROR "${FILE}: not a ${MACHINE} PE image (machine ${machine}, magic ${magic})")
endif()
math(EXPR large_address_aware "${characteristics} & 0x20") # IMAGE_FILE_LARGE_ADDRESS_AWARE
if(NOT large_address_aware)
  message(FATAL_ERROR "${FILE}: not large-address-aware, limited to 2 GiB of address space")
endif()
if(NOT subsystem EQUAL 3)
  message(FATAL_ERROR "${FILE}: subsystem ${subsystem}, not a console program")
endif()
execute_process(COMMAND "${OBJDUMP}" -p "${FILE}" OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} cannot read ${FILE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]*" imports "${headers}")
foreach(import IN LISTS imports)
  if(import MATCHES "libstdc|libgcc|libwinpthread")
    message(FATAL_ERROR "${FILE}: needs a runtime DLL beside it (${import})")
  endif()
endforeach()
message(STATUS "${FILE}: ${MACHINE} large-address-aware console program, no runtime DLL")
