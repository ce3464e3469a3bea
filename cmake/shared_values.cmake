# SPDX-License-Identifier: GPL-3.0-or-later
# The values that the build and the C++ code share, each kept here once. C++ reads them from the
# header shared_values.h generated from shared_values.h.in, through the target lab_shared_values.

# The program's id: the name of its desktop entry, its software centre entry and its icon, and
# the name by which the desktop matches the window to its launcher.
set(LAB_APP_ID org.refractionlab.refraction)
# The window's fixed size in logical pixels, as its layout (src/app/mainUnit.ui) has it: the web
# page, the benchmarks' yardsticks and the checks of small screens take it from here.
set(LAB_WINDOW_WIDTH 992)
set(LAB_WINDOW_HEIGHT 669)
# The sizes in pixels of the icons drawn for the desktop's hicolor theme.
set(LAB_ICON_SIZES 16 22 24 32 48 64 128 256)
# The sizes in pixels of the icons drawn for the web page's manifest, for installing it as an app.
set(LAB_WEB_ICON_SIZES 192 512)
# The calculators the "Калькулятор" button looks for on Linux, in its order.
set(LAB_CALCULATOR_PROGRAMS gnome-calculator kcalc mate-calc galculator qalculate-gtk speedcrunch
                            xcalc)
# The languages the window speaks, by their codes; Russian, the language of the texts in the
# sources, comes first and is the one chosen when no other fits.
set(LAB_LANGUAGES ru en uk be kk uz de fr es pt)
# Qt's own translation for each language that has one (Debian's qt6-translations-l10n): file
# names without ".qm"; Portuguese takes Brazil's, the only one Qt has. Belarusian, Kazakh and
# Uzbek have none and keep Qt's texts in English.
set(LAB_QT_TRANSLATIONS ru=qtbase_ru en=qtbase_en uk=qtbase_uk de=qtbase_de fr=qtbase_fr
                        es=qtbase_es pt=qtbase_pt_BR)

if(NOT TARGET lab_shared_values)
    list(JOIN LAB_ICON_SIZES ", " LAB_ICON_SIZES_CXX)
    list(JOIN LAB_WEB_ICON_SIZES ", " LAB_WEB_ICON_SIZES_CXX)
    list(TRANSFORM LAB_CALCULATOR_PROGRAMS REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE LAB_CALCULATOR_PROGRAMS_CXX)
    list(JOIN LAB_CALCULATOR_PROGRAMS_CXX ", " LAB_CALCULATOR_PROGRAMS_CXX)
    list(TRANSFORM LAB_LANGUAGES REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE LAB_LANGUAGES_CXX)
    list(JOIN LAB_LANGUAGES_CXX ", " LAB_LANGUAGES_CXX)
    set(LAB_SHARED_VALUES_DIR ${CMAKE_BINARY_DIR}/shared_values)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/shared_values.h.in ${LAB_SHARED_VALUES_DIR}/shared_values.h
        @ONLY)
    # The same values for scripts and browser checks, which read JSON.
    file(WRITE ${LAB_SHARED_VALUES_DIR}/shared_values.json
        "{ \"windowWidth\": ${LAB_WINDOW_WIDTH}, \"windowHeight\": ${LAB_WINDOW_HEIGHT} }\n")
    add_library(lab_shared_values INTERFACE)
    target_include_directories(lab_shared_values INTERFACE ${LAB_SHARED_VALUES_DIR})
endif()
