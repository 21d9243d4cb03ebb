# Cross-builds for 64-bit Windows on an x86-64 Debian with Debian's mingw-w64
# compiler in its -posix flavour (std::thread, std::mutex), both for Qt
# itself (scripts/build-qt-windows.sh) and, through that Qt's qt-cmake, for
# the programs (scripts/test-windows.sh). Qt's build hashes this file: a
# change here builds Qt again.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers from the mingw-w64 sysroot only; programs (moc, rcc,
# uic, windres) from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's host tools are the Linux Qt's, of the same version; Debian keeps their
# CMake files in the host's multiarch directory.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
