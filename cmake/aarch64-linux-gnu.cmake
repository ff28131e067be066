# Cross-building for arm64 (a Raspberry Pi 4/5 or a small arm64 computer at the mount) on a
# Debian amd64 machine: Debian's cross compiler, the arm64 libraries installed side by side
# (multiarch, under /usr/lib/aarch64-linux-gnu), the amd64 Qt's host tools (moc, rcc), and
# qemu-user to run what is built. scripts/setup --arch arm64 installs all of it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Qt's arm64 CMake files take moc, rcc and the rest from a host Qt.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# pkg-config reads the arm64 .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# No binfmt_misc is assumed: every arm64 program run at build time or by ctest goes through
# qemu. -L / finds the arm64 loader and libraries where multiarch put them.
find_program(HANDPAD_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static)
if(HANDPAD_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${HANDPAD_QEMU_AARCH64} -L /)
endif()
