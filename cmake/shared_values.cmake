# SPDX-License-Identifier: GPL-3.0-or-later
# The values that the build and the C++ code share, each kept here once. C++ reads them from the
# header shared_values.h generated from shared_values.h.in, through the target lab_shared_values.

# The program's id: the name of its desktop entry, its software centre entry and its icon, and
# the name by which the desktop matches the window to its launcher.
set(LAB_APP_ID org.refractionlab.refraction)
# The window's fixed size in logical pixels, as its layout (src/app/window/mainUnit.ui) has it:
# the web page, the benchmarks' yardsticks and the checks of small screens take it from here.
set(LAB_WINDOW_WIDTH 992)
set(LAB_WINDOW_HEIGHT 669)
# The sizes in pixels of the icons drawn for the desktop's hicolor theme.
set(LAB_ICON_SIZES 16 22 24 32 48 64 128 256)
# The sizes in pixels of the icons drawn for the web page's manifest, for installing it as an app.
set(LAB_WEB_ICON_SIZES 192 512)
# The calculators the "Калькулятор" button looks for on Linux, in its order.
set(LAB_CALCULATOR_PROGRAMS gnome-calculator kcalc mate-calc galculator qalculate-gtk speedcrunch
                            xcalc)
# The languages the lab speaks, one row each; the first is the source language, that of the
# texts in the sources, spoken when no other fits. The program, the web page, the picture tool,
# the translations and the tests take them from here. The columns:
# - code: the name of the language's files (i18n/refraction_<code>.ts, the picture tool's
#   words/<code>.html, assets/i18n/<code>/) and the value of --language that names it; the
#   language's own subtag, followed by "_" and a region where the lab speaks that region's form
#   ("zh_CN");
# - script: the script it is written in here (ISO 15924); a language tag naming another one, as
#   "uz-Cyrl" does, does not name this language;
# - other scripts in: the regions whose people write the language in another script, comma
#   separated, so that a tag naming one of them and no script ("kk-CN") does not name it either,
#   or "-" for none;
# - Qt's texts: Qt's own translation of its texts, a file of Qt's translations folder (Debian's
#   qt6-translations-l10n) without ".qm", or "-" where Qt has none and keeps its English texts;
# - decimal sign: the one the language's schools write.
set(LAB_LANGUAGE_TABLE
    # code  script  other scripts in  Qt's texts     decimal sign
    "ru     Cyrl    -                 qtbase_ru      ,"
    "en     Latn    -                 qtbase_en      ."
    "uk     Cyrl    -                 qtbase_uk      ,"
    "be     Cyrl    -                 -              ,"
    "kk     Cyrl    CN                -              ,"
    "uz     Latn    AF                -              ,"
    "de     Latn    -                 qtbase_de      ,"
    "fr     Latn    -                 qtbase_fr      ,"
    "es     Latn    -                 qtbase_es      ,"
    "pt     Latn    -                 qtbase_pt_BR   ,"
    "zh_CN  Hans    TW,HK,MO          qtbase_zh_CN   ."
)

# The table read into its columns: LAB_LANGUAGES (the codes, in the table's order),
# LAB_SOURCE_LANGUAGE, and for each code LAB_LANGUAGE_SCRIPT_<code>,
# LAB_LANGUAGE_OTHER_SCRIPT_REGIONS_<code> (a list), LAB_LANGUAGE_QT_TEXTS_<code> (empty where Qt
# has none) and LAB_LANGUAGE_DECIMAL_SIGN_<code>; LAB_QT_TRANSLATIONS lists <code>=<file> for the
# languages Qt has translated itself into.
function(lab_read_language_table)
    set(codes)
    set(qt_translations)
    foreach(row IN LISTS LAB_LANGUAGE_TABLE)
        string(REGEX MATCHALL "[^ ]+" fields "${row}")
        list(LENGTH fields field_count)
        if(field_count EQUAL 5)
            list(GET fields 0 code)
            list(GET fields 1 script)
            list(GET fields 2 regions)
            list(GET fields 3 qt_texts)
            list(GET fields 4 decimal_sign)
        endif()
        if(NOT field_count EQUAL 5 OR NOT code MATCHES "^[a-z][a-z][a-z]?(_[A-Z][A-Z])?$"
           OR NOT script MATCHES "^[A-Z][a-z][a-z][a-z]$"
           OR NOT regions MATCHES "^(-|[A-Z][A-Z](,[A-Z][A-Z])*)$"
           OR NOT qt_texts MATCHES "^(-|qtbase_[A-Za-z_]+)$" OR NOT decimal_sign MATCHES "^[.,]$")
            message(FATAL_ERROR "The table of languages has a row it cannot read: ${row}")
        endif()
        if(code IN_LIST codes)
            message(FATAL_ERROR "The table of languages has two rows for ${code}")
        endif()
        list(APPEND codes ${code})
        set(LAB_LANGUAGE_SCRIPT_${code} ${script} PARENT_SCOPE)
        string(REPLACE "," ";" regions "${regions}")
        list(REMOVE_ITEM regions "-")
        set(LAB_LANGUAGE_OTHER_SCRIPT_REGIONS_${code} "${regions}" PARENT_SCOPE)
        if(qt_texts STREQUAL "-")
            set(qt_texts "")
        else()
            list(APPEND qt_translations ${code}=${qt_texts})
        endif()
        set(LAB_LANGUAGE_QT_TEXTS_${code} "${qt_texts}" PARENT_SCOPE)
        set(LAB_LANGUAGE_DECIMAL_SIGN_${code} "${decimal_sign}" PARENT_SCOPE)
    endforeach()
    list(GET codes 0 source_language)
    set(LAB_LANGUAGES ${codes} PARENT_SCOPE)
    set(LAB_SOURCE_LANGUAGE ${source_language} PARENT_SCOPE)
    set(LAB_QT_TRANSLATIONS ${qt_translations} PARENT_SCOPE)
endfunction()
lab_read_language_table()

if(NOT TARGET lab_shared_values)
    list(JOIN LAB_ICON_SIZES ", " LAB_ICON_SIZES_CXX)
    list(JOIN LAB_WEB_ICON_SIZES ", " LAB_WEB_ICON_SIZES_CXX)
    list(TRANSFORM LAB_CALCULATOR_PROGRAMS REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE LAB_CALCULATOR_PROGRAMS_CXX)
    list(JOIN LAB_CALCULATOR_PROGRAMS_CXX ", " LAB_CALCULATOR_PROGRAMS_CXX)
    list(TRANSFORM LAB_LANGUAGES REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE LAB_LANGUAGES_CXX)
    list(JOIN LAB_LANGUAGES_CXX ", " LAB_LANGUAGES_CXX)
    # The table's rows for C++ and for JSON.
    set(LAB_LANGUAGE_TABLE_CXX)
    set(lab_languages_json)
    foreach(lab_code IN LISTS LAB_LANGUAGES)
        set(lab_script ${LAB_LANGUAGE_SCRIPT_${lab_code}})
        set(lab_qt_texts "${LAB_LANGUAGE_QT_TEXTS_${lab_code}}")
        set(lab_decimal_sign "${LAB_LANGUAGE_DECIMAL_SIGN_${lab_code}}")
        list(JOIN LAB_LANGUAGE_OTHER_SCRIPT_REGIONS_${lab_code} "," lab_regions)
        string(APPEND LAB_LANGUAGE_TABLE_CXX "\n    LanguageRow{\"${lab_code}\", "
            "\"${lab_script}\", \"${lab_regions}\", \"${lab_qt_texts}\", '${lab_decimal_sign}'},")
        list(TRANSFORM LAB_LANGUAGE_OTHER_SCRIPT_REGIONS_${lab_code} REPLACE "(.+)" "\"\\1\""
            OUTPUT_VARIABLE lab_regions)
        list(JOIN lab_regions ", " lab_regions)
        string(CONCAT lab_row "{ \"code\": \"${lab_code}\", \"script\": \"${lab_script}\", "
            "\"otherScriptRegions\": [${lab_regions}], \"qtTexts\": \"${lab_qt_texts}\", "
            "\"decimalSign\": \"${lab_decimal_sign}\" }")
        list(APPEND lab_languages_json "${lab_row}")
    endforeach()
    list(JOIN lab_languages_json ",\n    " lab_languages_json)
    set(LAB_SHARED_VALUES_DIR ${CMAKE_BINARY_DIR}/shared_values)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/shared_values.h.in ${LAB_SHARED_VALUES_DIR}/shared_values.h
        @ONLY)
    # The same values for scripts and browser checks, which read JSON.
    file(WRITE ${LAB_SHARED_VALUES_DIR}/shared_values.json
        "{ \"windowWidth\": ${LAB_WINDOW_WIDTH}, \"windowHeight\": ${LAB_WINDOW_HEIGHT},\n"
        "  \"sourceLanguage\": \"${LAB_SOURCE_LANGUAGE}\",\n"
        "  \"languages\": [\n    ${lab_languages_json}\n  ] }\n")
    add_library(lab_shared_values INTERFACE)
    target_include_directories(lab_shared_values INTERFACE ${LAB_SHARED_VALUES_DIR})
endif()
