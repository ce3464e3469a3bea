# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for 32-bit ARM Linux with hardware floating point (Debian's armhf); the tests
# run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(LAB_CROSS_TRIPLET arm-linux-gnueabihf)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-multiarch-cross.cmake)
