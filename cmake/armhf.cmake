# Builds for 32-bit ARM Linux (Debian's armhf) with Debian's cross compiler, against the system root
# that tools/arm-sysroot makes, and runs the built programs (the tests' listing included) under
# the user-mode emulator. The root is build/arm-sysroot unless CM_ARM_SYSROOT names another.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

if(NOT CM_ARM_SYSROOT)
  set(CM_ARM_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build/arm-sysroot")
endif()
get_filename_component(CM_ARM_SYSROOT "${CM_ARM_SYSROOT}" ABSOLUTE)
set(CM_ARM_SYSROOT "${CM_ARM_SYSROOT}" CACHE PATH "The armhf system root")
set(CMAKE_SYSROOT "${CM_ARM_SYSROOT}")

set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm-static -L "${CM_ARM_SYSROOT}")

# Headers and libraries come from the root only; programs run at build time come from this machine.
set(CMAKE_FIND_ROOT_PATH "${CM_ARM_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_SYSROOT_DIR} "${CM_ARM_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR}
    "${CM_ARM_SYSROOT}/usr/lib/arm-linux-gnueabihf/pkgconfig:${CM_ARM_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# GCC notes on every use of a standard container's iterator that its passing changed in GCC 7.1;
# the whole program is built by one compiler, so the note says nothing here.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")
