# Writes SHA256SUMS beside a release's artifacts, one line each, as sha256sum
# -c reads it.
#   cmake -DDIR=build/package -DNAME=wyszukiwanie -DVERSION=1.0.0 -P checksums.cmake
file(GLOB artifacts RELATIVE "${DIR}" "${DIR}/${NAME}_${VERSION}_*.deb" "${DIR}/${NAME}-${VERSION}-windows-*.zip"
     "${DIR}/${NAME}-${VERSION}.tar.gz")
list(SORT artifacts)
set(sums "")
foreach(artifact IN LISTS artifacts)
  file(SHA256 "${DIR}/${artifact}" sum)
  string(APPEND sums "${sum}  ${artifact}\n")
endforeach()
file(WRITE "${DIR}/SHA256SUMS" "${sums}")
message(STATUS "${DIR}/SHA256SUMS:\n${sums}")
