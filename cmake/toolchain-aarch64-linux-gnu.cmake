# Cross-building for Linux on ARM64 with Debian's aarch64-linux-gnu compiler against the arm64
# multiarch packages (scripts/install-portability-deps arm64):
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-aarch64-linux-gnu.cmake
# The target's libraries and CMake packages live beside the host's under the one root, in
# /usr/lib/aarch64-linux-gnu; Qt's tools (moc, rcc, uic, lrelease, lupdate) are the host's.
# CTest runs the built tests under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Multiarch: no separate sysroot. Libraries, headers and CMake packages are found under /usr,
# in the aarch64-linux-gnu folders that CMAKE_LIBRARY_ARCHITECTURE selects; programs run during
# the build (Python, Qt's tools) are the host's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# Qt 6 takes its build tools from the host Qt when cross-compiling: the host's CMake packages
# (Qt6CoreTools, Qt6WidgetsTools, Qt6LinguistToolsTools, ...) are in the x86-64 multiarch folder.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
                OUTPUT_VARIABLE MIXOLANT_BUILD_MULTIARCH OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH /usr CACHE PATH "Prefix of the host's Qt")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${MIXOLANT_BUILD_MULTIARCH}/cmake CACHE PATH "The host Qt's CMake packages")

# Without -L: the program's loader is the multiarch /lib/ld-linux-aarch64.so.1 of libc6:arm64, which
# finds the arm64 libraries through the machine's ld.so.cache. (With -L /usr/aarch64-linux-gnu, the
# cross compiler's own C library, Qt Test programs hung at their start.)
find_program(MIXOLANT_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${MIXOLANT_QEMU_AARCH64})
