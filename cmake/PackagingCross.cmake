# Read by cpack in a cross build: dpkg-shlibdeps (run by CPack's DEB generator) looks for the
# program's libraries, their symbols files and objdump of the architecture DEB_HOST_ARCH names.
set(ENV{DEB_HOST_ARCH} "${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}")
