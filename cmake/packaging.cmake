# SPDX-License-Identifier: GPL-3.0-or-later
# Installation of the lab and its Debian and RPM packages.
include(GNUInstallDirs)

set(LAB_PACKAGE_NAME refraction-lab)

install(TARGETS refraction RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The module that prints a task's record (src/app/platform/CMakeLists.txt says where).
install(TARGETS lab_record_printer LIBRARY DESTINATION ${LAB_RECORD_PRINTER_INSTALL_DIR})

# The menu entry, the software centre's description, the manual and the documents a distribution
# wants; they mean nothing on Windows or macOS.
if(UNIX AND NOT APPLE)
    # The installed program finds its libraries where the system keeps them, never beside itself.
    set_target_properties(refraction PROPERTIES INSTALL_RPATH "")
    # Like a distribution's own packages, the stripped program goes without the compiler's notes.
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:refraction>\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()")

    install(FILES ${PROJECT_SOURCE_DIR}/dist/${LAB_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/dist/${LAB_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    # Icons of the desktop entry: one file per size of the hicolor theme, named by the id,
    # drawn by tools/draw_pictures into assets/hicolor.
    foreach(size IN LISTS LAB_ICON_SIZES)
        install(FILES ${PROJECT_SOURCE_DIR}/assets/hicolor/${size}x${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${LAB_APP_ID}.png)
    endforeach()

    # The manual pages and the change log go compressed, as distributions ship them; building
    # the program makes them.
    find_program(GZIP_EXECUTABLE gzip REQUIRED)
    set(LAB_COMPRESSED_DIR ${CMAKE_CURRENT_BINARY_DIR}/compressed)
    set(LAB_COMPRESSED_FILES)
    foreach(source_and_name IN ITEMS "refraction.1|en/refraction.1" "refraction.ru.1|ru/refraction.1"
                                     "changelog|changelog")
        string(REPLACE "|" ";" source_and_name "${source_and_name}")
        list(GET source_and_name 0 source)
        list(GET source_and_name 1 name)
        set(output ${LAB_COMPRESSED_DIR}/${name})
        add_custom_command(OUTPUT ${output}.gz
            COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/dist/${source} ${output}
            COMMAND ${GZIP_EXECUTABLE} -9nf ${output}
            DEPENDS ${PROJECT_SOURCE_DIR}/dist/${source}
            VERBATIM)
        list(APPEND LAB_COMPRESSED_FILES ${output}.gz)
    endforeach()
    add_custom_target(lab_compressed_documents DEPENDS ${LAB_COMPRESSED_FILES})
    add_dependencies(refraction lab_compressed_documents)

    install(FILES ${LAB_COMPRESSED_DIR}/en/refraction.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${LAB_COMPRESSED_DIR}/ru/refraction.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
    install(FILES ${PROJECT_SOURCE_DIR}/dist/copyright ${LAB_COMPRESSED_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${LAB_PACKAGE_NAME})
endif()

set(CPACK_PACKAGE_NAME ${LAB_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Refraction lab maintainers")
set(CPACK_PACKAGE_CONTACT "Refraction lab maintainers <maintainers@example.invalid>")
# Debian wants the long description in lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [=[
The student sets the angle of incidence and the refractive indices of two
media, watches the incident, reflected and refracted rays on a graduated disk,
fills in a worksheet and has the program check the relative refractive index.]=])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# CPack names the build machine's architecture unless told; a cross build for another Debian
# architecture packages for that one, by Debian's own name for the target's triplet. dpkg-shlibdeps
# needs nothing more: it takes each library the program needs from the multiarch directory whose
# files are of the program's own machine.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_LIBRARY_ARCHITECTURE)
    find_program(DPKG_ARCHITECTURE_EXECUTABLE dpkg-architecture REQUIRED)
    execute_process(
        COMMAND ${DPKG_ARCHITECTURE_EXECUTABLE} -t ${CMAKE_LIBRARY_ARCHITECTURE} -q DEB_HOST_ARCH
        OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
endif()
# Recommended: Debian's packages of the calculators, named as their programs but for xcalc, which
# comes with x11-apps, and Qt's own texts in the lab's languages (the edits' context menus, the
# standard buttons). No font package is needed: the program carries the fonts it draws with
# (cmake/carried_fonts.cmake).
list(TRANSFORM LAB_CALCULATOR_PROGRAMS REPLACE "^xcalc$" "x11-apps"
    OUTPUT_VARIABLE LAB_CALCULATOR_PACKAGES)
list(JOIN LAB_CALCULATOR_PACKAGES " | " LAB_CALCULATOR_PACKAGES)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${LAB_CALCULATOR_PACKAGES}, qt6-translations-l10n")

# The RPM's library dependencies come from rpmbuild's reading of the executable. Package names
# differ between RPM distributions, so the calculators are asked for by what they provide, their
# programs. Qt's own texts are asked for by the names of the package that has them (Fedora's
# qt6-qttranslations, openSUSE's and ALT's qt6-translations): the file they install is not in the
# package lists that package managers read by default.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE GPL-3.0-or-later)
set(CPACK_RPM_PACKAGE_GROUP "Applications/Education")
set(CPACK_RPM_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
# The menu entry and the manual name the program's place in /usr, so it cannot move.
set(CPACK_PACKAGE_RELOCATABLE OFF)
list(TRANSFORM LAB_CALCULATOR_PROGRAMS PREPEND "/usr/bin/" OUTPUT_VARIABLE LAB_CALCULATOR_PATHS)
list(JOIN LAB_CALCULATOR_PATHS " or " LAB_CALCULATOR_PATHS)
# CPack has no variable for a weak dependency that package managers install by default, so the
# tags go among the spec file's extra lines.
set(CPACK_RPM_SPEC_MORE_DEFINE "Recommends: (${LAB_CALCULATOR_PATHS})
Recommends: (qt6-qttranslations or qt6-translations)")
# The package owns its files, not the directories the system shares between packages.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/metainfo /usr/share/man /usr/share/man/man1
    /usr/share/man/ru /usr/share/man/ru/man1 /usr/share/icons /usr/share/icons/hicolor)
foreach(size IN LISTS LAB_ICON_SIZES)
    list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
        /usr/share/icons/hicolor/${size}x${size} /usr/share/icons/hicolor/${size}x${size}/apps)
endforeach()

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/packaging-windows.cmake)
endif()

include(CPack)
