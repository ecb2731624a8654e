# The 64-bit ARM Linux program: the one definition of how it is built, which the
# presets, the release and so the tests all take.
set(LINUX_TRIPLET aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/../linux-gnu.cmake)
