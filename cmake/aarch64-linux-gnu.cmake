# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for 64-bit ARM Linux (Debian's arm64); the tests run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(LAB_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-multiarch-cross.cmake)
