# Cross-compiles for Linux on another machine with Debian's cross compilers.
# LINUX_TRIPLET picks the machine: i686-linux-gnu (32-bit x86, the closest
# relative of the 32-bit Windows program: 32-bit pointers and size_t, x87
# arithmetic), aarch64-linux-gnu (64-bit ARM) or arm-linux-gnueabihf (32-bit
# ARM). The programs run here through qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
if(NOT LINUX_TRIPLET)
  set(LINUX_TRIPLET i686-linux-gnu)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LINUX_TRIPLET)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR "${LINUX_TRIPLET}")

set(CMAKE_C_COMPILER ${LINUX_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${LINUX_TRIPLET}-g++)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(CMAKE_FIND_ROOT_PATH /usr/${LINUX_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
