# Installation of the lab and its Debian package.
include(GNUInstallDirs)

install(TARGETS refraction RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The desktop menu entry and its icon; desktop entries mean nothing on Windows or macOS.
if(UNIX AND NOT APPLE)
    install(FILES ${PROJECT_SOURCE_DIR}/dist/refraction-lab.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps
        RENAME refraction-lab.png)
endif()

set(CPACK_PACKAGE_NAME refraction-lab)
set(CPACK_PACKAGE_VENDOR "Refraction lab maintainers")
set(CPACK_PACKAGE_CONTACT "Refraction lab maintainers <maintainers@example.invalid>")
# Debian wants the long description in lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [=[
The student sets the angle of incidence and the refractive indices of two
media, watches the incident, reflected and refracted rays on a graduated disk,
fills in a worksheet and has the program check the relative refractive index.]=])
set(CPACK_STRIP_FILES ON)
if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window asks for Arial; Liberation Sans is the font with its metrics.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/packaging-windows.cmake)
endif()

include(CPack)
