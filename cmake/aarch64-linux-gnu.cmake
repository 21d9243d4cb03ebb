# Cross-builds for 64-bit ARM (arm64: Raspberry Pi OS, ARM laptops) on an
# x86-64 Debian with the arm64 architecture added (scripts/setup.sh arm64):
# Debian's cross compiler, the arm64 libraries installed beside the host's,
# the host's moc and rcc, and qemu to run what was built (ctest included).
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config)

# moc, rcc and uic run on the build machine: Qt looks for its *Tools
# packages under QT_HOST_PATH, with their CMake files in the host's multiarch
# directory.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
