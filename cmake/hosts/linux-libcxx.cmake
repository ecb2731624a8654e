# Builds with Clang 22 and LLVM's libc++, the compiler and standard library of
# macOS and the BSDs, for this Linux. libc++ is linked statically, since the
# shared one of the system may be older than its headers.
set(CMAKE_CXX_COMPILER clang++-22)
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-stdlib=libc++ -static-libstdc++")
