# SPDX-License-Identifier: GPL-3.0-or-later
# Hardening of the optimised builds on Linux, as distributions build their packages: a stack
# protector, fortified C library calls, a read-only relocation table bound at start-up, and a
# position-independent executable.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(LAB_HARDENED_CONFIGS "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")

    add_compile_options("$<${LAB_HARDENED_CONFIGS}:-fstack-protector-strong>")
    # The address sanitizer does not see into fortified C library calls, so the sanitizer build
    # and the fuzz targets go without them. Undefined first, as distributions do, so that a level
    # the compiler or CXXFLAGS set already gives way without a redefinition warning.
    if(NOT LAB_SANITIZE AND NOT LAB_FUZZ)
        add_compile_options("$<${LAB_HARDENED_CONFIGS}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    endif()
    add_link_options("$<${LAB_HARDENED_CONFIGS}:LINKER:-z,relro,-z,now>")

    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
