# Read by cpack once the Debian package's files are staged: what belongs in
# the package only, never in a plain install, and a cross-built package's
# dependencies.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
# cpack has set DESTDIR to the staging folder, which the path already names.
set(destdir "$ENV{DESTDIR}")
set(ENV{DESTDIR} "")
file(INSTALL "${CPACK_WYSZUKIWANIE_SOURCE_DIR}/packaging/lintian-overrides"
     DESTINATION "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides"
     RENAME ${CPACK_PACKAGE_NAME}
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(ENV{DESTDIR} "${destdir}")

# For a cross-built package dpkg-shlibdeps is of no use: the shlibs files of
# Debian's cross toolchains name the target's packages with their machine
# (libc6:arm64), which a package's Depends cannot carry, and leave libstdc++6
# without a version. So each library that the program needs (NEEDED) maps to
# its package here, at least the version of the toolchain that built it
# (glibc 2.36, GCC 12 in Debian 12); a library missing here stops the package.
if(CPACK_WYSZUKIWANIE_OBJDUMP)
  set(package_libc.so.6 "libc6 (>= 2.36)")
  set(package_libm.so.6 "libc6 (>= 2.36)")
  set(package_libstdc++.so.6 "libstdc++6 (>= 12)")
  set(package_libgcc_s.so.1 "libgcc-s1 (>= 3.0)")
  set(program "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/wyszukiwanie")
  execute_process(COMMAND ${CPACK_WYSZUKIWANIE_OBJDUMP} -p "${program}" OUTPUT_VARIABLE headers
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${headers}")
  set(depends "")
  foreach(library IN LISTS needed)
    string(REGEX REPLACE "NEEDED +" "" library "${library}")
    if(library MATCHES "^ld-linux")
      set(library libc.so.6)
    endif()
    if(NOT DEFINED package_${library})
      message(FATAL_ERROR "no Debian package known for ${library}, which ${program} needs")
    endif()
    list(APPEND depends "${package_${library}}")
  endforeach()
  list(REMOVE_DUPLICATES depends)
  list(SORT depends)
  list(JOIN depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
endif()
