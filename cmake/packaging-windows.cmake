# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer and portable zip: the lab with the Qt and MinGW run-time DLLs it loads,
# the Qt plugins it needs and its module that prints a task's record, laid out as Qt and the lab
# look for them next to the executable.

# The compiler's own run-time DLLs (libstdc++, libgcc, winpthread) live beside its libraries
# on Debian, where the compiler names them, and beside the compiler in Qt's MinGW kit.
set(lab_dll_dirs $<TARGET_FILE_DIR:Qt6::Core>)
foreach(runtime_dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${runtime_dll}
        OUTPUT_VARIABLE runtime_dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_dll_path}")
        set(runtime_dll_path "${CMAKE_CXX_COMPILER}")
    endif()
    get_filename_component(runtime_dll_dir "${runtime_dll_path}" DIRECTORY)
    list(APPEND lab_dll_dirs "${runtime_dll_dir}")
endforeach()
list(REMOVE_DUPLICATES lab_dll_dirs)

# Qt finds plugins in folders named by their kind next to the executable. The style plugin took
# the name "modern Windows" in Qt 6.7.
# The module that prints a task's record is installed beside the program (packaging.cmake).
set(lab_plugin_files $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> $<TARGET_FILE:lab_record_printer>)
set(lab_installed_plugins platforms/$<TARGET_FILE_NAME:Qt6::QWindowsIntegrationPlugin>
    $<TARGET_FILE_NAME:lab_record_printer>)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
    DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
foreach(style_plugin IN ITEMS Qt6::QWindowsVistaStylePlugin Qt6::QModernWindowsStylePlugin)
    if(TARGET ${style_plugin})
        list(APPEND lab_plugin_files $<TARGET_FILE:${style_plugin}>)
        list(APPEND lab_installed_plugins styles/$<TARGET_FILE_NAME:${style_plugin}>)
        install(FILES $<TARGET_FILE:${style_plugin}> DESTINATION ${CMAKE_INSTALL_BINDIR}/styles)
    endif()
endforeach()

# Qt's own texts in the lab's languages that Qt has translated (the edits' context menus, the
# standard buttons), which the lab loads from a translations folder beside it. The files are the
# same on every platform: a Qt kit has them, and a cross-build takes the build machine's
# (Debian's qt6-translations-l10n).
foreach(language_and_file IN LISTS LAB_QT_TRANSLATIONS)
    string(REGEX REPLACE "^[^=]*=" "" qt_texts "${language_and_file}")
    find_file(LAB_QT_TEXTS_${qt_texts} ${qt_texts}.qm
        PATHS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}" /usr/share/qt6/translations
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    # Without them a package would quietly speak English in Qt's own texts, so installing (and
    # with it packaging) fails instead; building and testing do not need them.
    if(LAB_QT_TEXTS_${qt_texts})
        install(FILES "${LAB_QT_TEXTS_${qt_texts}}" DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
    else()
        install(CODE "message(FATAL_ERROR \"${qt_texts}.qm, Qt's own texts, was not found in Qt's translations folder or /usr/share/qt6/translations (Debian's qt6-translations-l10n)\")")
    endif()
endforeach()

# Every DLL the executable and the plugins import, followed through the DLLs' own imports, taken
# from Qt and the compiler only: an import found in neither is a DLL of Windows itself. The
# imports are read with objdump, which works alike on Windows and when cross-building.
install(CODE "
    set(lab_objdump [[${CMAKE_OBJDUMP}]])
    set(lab_dll_dirs [[${lab_dll_dirs}]])
    set(lab_binaries [[$<TARGET_FILE:refraction>;${lab_plugin_files}]])
    set(lab_dll_destination [[${CMAKE_INSTALL_BINDIR}]])
    set(lab_installed_plugins [[${lab_installed_plugins}]])
    set(lab_strip [[${CMAKE_STRIP}]])
")
install(CODE [[
    set(lab_dlls)
    while(lab_binaries)
        list(POP_FRONT lab_binaries binary)
        execute_process(COMMAND "${lab_objdump}" -p "${binary}" OUTPUT_VARIABLE headers
            COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
        foreach(import IN LISTS imports)
            string(REPLACE "DLL Name: " "" dll_name "${import}")
            foreach(dir IN LISTS lab_dll_dirs)
                if(EXISTS "${dir}/${dll_name}")
                    list(FIND lab_dlls "${dir}/${dll_name}" known)
                    if(known EQUAL -1)
                        list(APPEND lab_dlls "${dir}/${dll_name}")
                        list(APPEND lab_binaries "${dir}/${dll_name}")
                    endif()
                    break()
                endif()
            endforeach()
        endforeach()
    endwhile()
    file(INSTALL ${lab_dlls} DESTINATION "${CMAKE_INSTALL_PREFIX}/${lab_dll_destination}")
    # Stripped like the executable when the package is: MinGW's libstdc++ alone carries 20 MB
    # of symbols.
    if(CMAKE_INSTALL_DO_STRIP)
        set(installed ${lab_installed_plugins})
        foreach(dll IN LISTS lab_dlls)
            get_filename_component(dll_name "${dll}" NAME)
            list(APPEND installed "${dll_name}")
        endforeach()
        foreach(file IN LISTS installed)
            execute_process(COMMAND "${lab_strip}"
                "${CMAKE_INSTALL_PREFIX}/${lab_dll_destination}/${file}" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()
]])

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Refraction Lab")
set(CPACK_PACKAGE_EXECUTABLES refraction "Измерение показателя преломления")
set(CPACK_NSIS_PACKAGE_NAME "Измерение показателя преломления")
set(CPACK_NSIS_DISPLAY_NAME "Измерение показателя преломления")
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/assets/icon.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/assets/icon.ico")
set(CPACK_NSIS_INSTALLED_ICON_NAME "${CMAKE_INSTALL_BINDIR}\\\\refraction.exe")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit installer for the 64-bit lab; it is a Unicode one, as the Russian names of the
# shortcut and the program need.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# Without a licence of the project's own, CPack would show its generic placeholder text.
if(NOT DEFINED CPACK_RESOURCE_FILE_LICENSE)
    set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
endif()
