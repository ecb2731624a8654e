# Read by cpack once the Debian package's files are staged: what belongs in
# the package only, never in a plain install.
#
# The package is built with -D_FORTIFY_SOURCE=2, yet every call that glibc
# could check has a length that the compiler proves safe, so no checking
# variant is ever called and lintian's check cannot tell.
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
