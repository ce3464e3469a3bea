# SPDX-License-Identifier: GPL-3.0-or-later
# The common part of the cross builds for Linux on another processor with Debian's cross
# compilers and the target's multiarch packages (qt6-base-dev:<arch>, libmpfr-dev:<arch>), which
# install beside the build machine's own. The including toolchain file sets LAB_CROSS_TRIPLET
# and CMAKE_SYSTEM_PROCESSOR.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_LIBRARY_ARCHITECTURE ${LAB_CROSS_TRIPLET})

set(CMAKE_C_COMPILER ${LAB_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${LAB_CROSS_TRIPLET}-g++)

# The target's libraries live in /usr/lib/<triplet> under the root of the build machine, so the
# root is searched too; programs (moc, rcc, uic, qemu) are the build machine's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${LAB_CROSS_TRIPLET} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config reads the target's .pc files, not the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${LAB_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig)

# Qt's build tools come from the build machine's Qt, and so do the CMake packages of its tools
# (LinguistTools): the target's own would be looked for beside its libraries.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
    OUTPUT_VARIABLE lab_build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${lab_build_multiarch}/cmake)
set(Qt6HostInfo_DIR ${QT_HOST_PATH_CMAKE_DIR}/Qt6HostInfo)

# The emulator is given no -L root: it then finds the target's dynamic loader and libraries
# where multiarch installs them, the ones Qt was linked against. The cross compiler's own C
# library in /usr/<triplet> is another build and does not go with them.
