# The 32-bit x86 Windows program: the one definition of how it is built, which the
# presets, the release and so the tests all take.
set(MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/../mingw-w64.cmake)
