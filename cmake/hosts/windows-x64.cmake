# The 64-bit x86 Windows program: the one definition of how it is built, which the
# presets, the release and so the tests all take.
set(MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/../mingw-w64.cmake)
