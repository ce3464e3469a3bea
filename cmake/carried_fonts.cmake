# SPDX-License-Identifier: GPL-3.0-or-later
# The fonts the lab carries and draws every text with, on every platform, whatever fonts the
# system has or lacks: Liberation Sans, which has Arial's metrics, in the two styles the window
# uses (regular and bold italic), for the layout's Arial, and DejaVu Sans, a Linux desktop's
# default face, for the layout's other face and for Qt's own texts (the error box, the edits'
# menus). The picture tool carries the faces it draws with in the same way.
#
# Each font is cut down to the characters the lab may show, keeping its hinting and layout tables,
# so that the glyphs it keeps come out as from the whole font, and renamed to a family of the
# lab's own (carry_font.py, with fontTools: Debian's fonttools). Under that name no font of the
# system's can be taken for it: a machine may have another "Liberation Sans" (Debian's older
# fonts-liberation, which lacks the Kazakh letters) or a real Arial. The Liberation fonts' licence
# asks for the new name too: it reserves theirs for the fonts as they are.
set(LAB_LIBERATION_FONT_DIR /usr/share/fonts/truetype/liberation2
    CACHE PATH "Folder holding LiberationSans-*.ttf (Debian's fonts-liberation2)")
set(LAB_DEJAVU_FONT_DIR /usr/share/fonts/truetype/dejavu
    CACHE PATH "Folder holding DejaVuSans.ttf (Debian's fonts-dejavu-core) and DejaVuSerif-Italic.ttf (fonts-dejavu-extra)")
set(LAB_NOTO_CJK_FONT_DIR /usr/share/fonts/opentype/noto
    CACHE PATH "Folder holding NotoSansCJK-Regular.ttc and NotoSansCJK-Bold.ttc (Debian's fonts-noto-cjk)")

# The lab's names for the carried families.
set(LAB_SANS_FAMILY "Refraction Lab Sans")
set(LAB_UI_FAMILY "Refraction Lab UI")
set(LAB_SERIF_FAMILY "Refraction Lab Serif")
set(LAB_MATH_FAMILY "Refraction Lab Math")
set(LAB_CHINESE_FAMILY "Refraction Lab Chinese")

# A carried font is "file|family", cut down to LAB_CARRIED_CHARACTERS.
set(LAB_WINDOW_FONTS
    "${LAB_LIBERATION_FONT_DIR}/LiberationSans-Regular.ttf|${LAB_SANS_FAMILY}"
    "${LAB_LIBERATION_FONT_DIR}/LiberationSans-BoldItalic.ttf|${LAB_SANS_FAMILY}"
    "${LAB_DEJAVU_FONT_DIR}/DejaVuSans.ttf|${LAB_UI_FAMILY}")
# The picture tool's: its words, the disk's numbers and the symbols of the formulas.
set(LAB_PICTURE_FONTS
    "${LAB_LIBERATION_FONT_DIR}/LiberationSans-Regular.ttf|${LAB_SANS_FAMILY}"
    "${LAB_LIBERATION_FONT_DIR}/LiberationSans-Bold.ttf|${LAB_SANS_FAMILY}"
    "${LAB_LIBERATION_FONT_DIR}/LiberationSans-BoldItalic.ttf|${LAB_SANS_FAMILY}"
    "${LAB_LIBERATION_FONT_DIR}/LiberationSerif-Bold.ttf|${LAB_SERIF_FAMILY}"
    "${LAB_DEJAVU_FONT_DIR}/DejaVuSerif.ttf|${LAB_MATH_FAMILY}"
    "${LAB_DEJAVU_FONT_DIR}/DejaVuSerif-Italic.ttf|${LAB_MATH_FAMILY}")
# The fonts of a language whose letters the lab's fonts lack, "code|file|face|family", face being
# the family of the font to take from a collection (.ttc), or "-" for a file of one font: carried
# with the language's translation (in the program on the desktop and under Windows, in the
# language's pack in a web page) and drawn from, after the lab's own fonts and in the order given,
# for whatever letter those have not. LAB_LANGUAGE_PICTURE_FONTS are the picture tool's, in the
# styles it draws words in. Chinese takes Noto Sans CJK SC, which writes the characters in the
# mainland's forms; its licence, the SIL Open Font License 1.1, lets a program embed the font cut
# down and renamed.
set(LAB_LANGUAGE_FONTS
    "zh_CN|${LAB_NOTO_CJK_FONT_DIR}/NotoSansCJK-Regular.ttc|Noto Sans CJK SC|${LAB_CHINESE_FAMILY}")
set(LAB_LANGUAGE_PICTURE_FONTS
    "zh_CN|${LAB_NOTO_CJK_FONT_DIR}/NotoSansCJK-Regular.ttc|Noto Sans CJK SC|${LAB_CHINESE_FAMILY}"
    "zh_CN|${LAB_NOTO_CJK_FONT_DIR}/NotoSansCJK-Bold.ttc|Noto Sans CJK SC|${LAB_CHINESE_FAMILY}")
# A language's font is cut down to the characters of the language's texts that the lab's own fonts
# do not carry: those of its translation and of the texts of Qt's translation that the window
# shows (LAB_QT_TEXTS_SHOWN: an edit's context menu, the error box's button, the scroll bar's menu
# of a long error, the menu of a selectable text), or those of the picture tool's words. It takes
# the line of the lab's Sans: a font of another script often has a taller one (Noto Sans CJK's is
# 1.45 em, Liberation Sans's 1.15), which in a line it shares with the lab's fonts would push the
# text down until its control cut it off. It keeps the layout features a text engine applies to
# horizontal text (LAB_LANGUAGE_FONT_FEATURES), not the forms of other languages, nor vertical or
# alternate ones, which would bring in glyphs the language never shows. In a script that is never
# slanted (LAB_UPRIGHT_SCRIPTS) it also stands for its italic, so that an italic text's characters
# of that script come upright rather than slanted by the text engine.
set(LAB_QT_TEXTS_SHOWN QLineEdit QScrollBar QWidgetTextControl QPlatformTheme:OK)
set(LAB_LANGUAGE_FONT_FEATURES ccmp mark mkmk rlig calt clig curs dist kern liga rclt)
set(LAB_UPRIGHT_SCRIPTS Hans Hant Jpan Kore)
set(LAB_LANGUAGE_FONT_LINE ${LAB_LIBERATION_FONT_DIR}/LiberationSans-Regular.ttf)

# Basic Latin, Latin-1 and Latin Extended A and B, spacing modifiers and combining marks, Greek,
# Cyrillic and its supplement, punctuation, super- and subscripts, currencies, letter-like
# symbols, arrows, mathematical operators, geometric shapes, the Latin ligatures (DejaVu Sans
# draws the "fl" of the error box's "floating" as one), and the replacement character: the
# scripts of the languages a school may use the lab in and whatever their texts need.
set(LAB_CARRIED_CHARACTERS
    "U+0020-007E,U+00A0-024F,U+02B0-036F,U+0370-03FF,U+0400-052F,U+2000-206F,U+2070-209F,U+20A0-20CF,U+2100-214F,U+2190-21FF,U+2200-22FF,U+25A0-25FF,U+FB00-FB06,U+FFFD")

# A Python that has fontTools: the first python3 on PATH may be another one (a virtual
# environment's, say).
function(lab_python_has_fonttools result python)
    execute_process(COMMAND ${python} -c "import fontTools.subset" RESULT_VARIABLE failed
        OUTPUT_QUIET ERROR_QUIET)
    if(failed)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()
find_program(LAB_FONTTOOLS_PYTHON NAMES python3 python VALIDATOR lab_python_has_fonttools
    NO_CMAKE_FIND_ROOT_PATH DOC "Python with fontTools, which cuts the carried fonts")
if(NOT LAB_FONTTOOLS_PYTHON)
    message(FATAL_ERROR "No Python with fontTools was found: it cuts the fonts the lab carries. "
        "Install Debian's fonttools (scripts/install-deps.sh does).")
endif()
set(LAB_CARRY_FONT_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/carry_font.py)
set(LAB_LANGUAGE_CHARACTERS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/language_characters.py)

# Adds the command that cuts the carried font `entry` ("file|family") into `folder`, and sets
# `out_var` to the file it makes. Down to the characters of the file CHARACTERS where given, else
# of LAB_CARRIED_CHARACTERS; the font of the family FACE where the file is a collection; the
# further OPTIONS are carry_font.py's.
function(lab_cut_font out_var entry folder)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "CHARACTERS;FACE" "OPTIONS")
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 font)
    list(GET fields 1 family)
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "${font}, a font the lab carries, is missing (scripts/install-deps.sh "
            "installs the Debian packages that have it)")
    endif()
    set(options ${arg_OPTIONS})
    set(depends ${font} ${LAB_CARRY_FONT_SCRIPT})
    if(arg_CHARACTERS)
        list(APPEND options --text-file=${arg_CHARACTERS})
        list(APPEND depends ${arg_CHARACTERS})
    else()
        list(APPEND options --unicodes=${LAB_CARRIED_CHARACTERS})
    endif()
    get_filename_component(name ${font} NAME)
    if(arg_FACE)
        list(APPEND options --face=${arg_FACE})
        # One font of the collection.
        get_filename_component(name ${font} NAME_WE)
        string(REPLACE " " "" face_name "${arg_FACE}")
        set(name ${name}-${face_name}.otf)
    endif()
    set(cut ${folder}/${name})
    # Not every generator makes a custom command's output folder.
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${cut}
        COMMAND ${LAB_FONTTOOLS_PYTHON} ${LAB_CARRY_FONT_SCRIPT} ${font} ${family} ${cut}
            ${options}
        DEPENDS ${depends}
        COMMENT "Cutting ${name} down to the characters the lab may show, as ${family}"
        VERBATIM)
    set(${out_var} ${cut} PARENT_SCOPE)
endfunction()

# Adds the command that writes the characters of a language's texts that the lab's own fonts do
# not carry into this directory's build folder, and sets `out_var` to the file it makes: with
# WINDOW, those of the window's translation and of the texts of Qt's translation it shows; with
# PICTURES, those of the picture tool's words.
function(lab_language_characters out_var language what)
    set(sources ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/..)
    if(what STREQUAL "WINDOW")
        set(inputs ${sources}/i18n/refraction_${language}.ts)
        set(arguments --translations=${inputs})
        set(qt_texts "${LAB_LANGUAGE_QT_TEXTS_${language}}")
        if(qt_texts)
            find_file(LAB_QT_TEXTS_FILE_${language} ${qt_texts}.qm
                PATHS ${LAB_WEB_QT_TRANSLATIONS_DIR}
                    "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}" /usr/share/qt6/translations
                NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
            if(NOT LAB_QT_TEXTS_FILE_${language})
                message(FATAL_ERROR "${qt_texts}.qm, Qt's own texts in ${language}, whose "
                    "characters the language's font must have, is missing (scripts/install-deps.sh "
                    "installs Debian's qt6-translations-l10n)")
            endif()
            list(JOIN LAB_QT_TEXTS_SHOWN "," shown)
            list(APPEND inputs ${LAB_QT_TEXTS_FILE_${language}})
            list(APPEND arguments --qt-texts=${LAB_QT_TEXTS_FILE_${language}}
                --qt-messages=${shown})
        endif()
    elseif(what STREQUAL "PICTURES")
        set(inputs ${sources}/tools/draw_pictures/words/${language}.html)
        set(arguments --text=${inputs})
    else()
        message(FATAL_ERROR "lab_language_characters: WINDOW or PICTURES, not ${what}")
    endif()
    string(TOLOWER ${what} kind)
    set(characters ${CMAKE_CURRENT_BINARY_DIR}/language_characters/${language}-${kind}.txt)
    add_custom_command(OUTPUT ${characters}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/language_characters
        COMMAND ${LAB_FONTTOOLS_PYTHON} ${LAB_LANGUAGE_CHARACTERS_SCRIPT} ${characters}
            --carried=${LAB_CARRIED_CHARACTERS} ${arguments}
        DEPENDS ${LAB_LANGUAGE_CHARACTERS_SCRIPT} ${inputs}
        COMMENT "Listing the characters of the ${kind}'s texts in ${language}"
        VERBATIM)
    set(${out_var} ${characters} PARENT_SCOPE)
endfunction()

# Adds the commands that cut the fonts of a language, its entries in `entries` (LAB_LANGUAGE_FONTS
# or LAB_LANGUAGE_PICTURE_FONTS), into `folder`, down to the characters of its WINDOW or PICTURES
# texts, and sets `out_var` to the files they make (none for a language that needs no font).
function(lab_cut_language_fonts out_var language entries what folder)
    set(cuts)
    set(characters)
    foreach(entry IN LISTS entries)
        string(REPLACE "|" ";" fields "${entry}")
        list(GET fields 0 code)
        if(NOT code STREQUAL language)
            continue()
        endif()
        list(GET fields 1 font)
        list(GET fields 2 face)
        list(GET fields 3 family)
        if(NOT characters)
            lab_language_characters(characters ${language} ${what})
        endif()
        list(JOIN LAB_LANGUAGE_FONT_FEATURES "," features)
        set(options --line-of=${LAB_LANGUAGE_FONT_LINE} --layout-features=${features})
        if(LAB_LANGUAGE_SCRIPT_${language} IN_LIST LAB_UPRIGHT_SCRIPTS)
            list(APPEND options --upright-italic)
        endif()
        if(face STREQUAL "-")
            set(face "")
        endif()
        lab_cut_font(cut "${font}|${family}" ${folder} CHARACTERS ${characters} FACE "${face}"
            OPTIONS ${options})
        list(APPEND cuts ${cut})
    endforeach()
    set(${out_var} ${cuts} PARENT_SCOPE)
endfunction()

# Embeds in `target` the carried fonts given after FONTS, as entries to be cut, and the fonts
# already cut given after CUT, as :<PREFIX>/<file name>, in the resource named RESOURCE. They are
# stored as they are: a web server's compression does better than the resource compiler's, and
# the program need not inflate them as it starts.
function(lab_carry_fonts target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;RESOURCE" "FONTS;CUT")
    set(carried ${arg_CUT})
    foreach(entry IN LISTS arg_FONTS)
        lab_cut_font(cut "${entry}" ${CMAKE_CURRENT_BINARY_DIR}/carried_fonts${arg_PREFIX})
        list(APPEND carried ${cut})
    endforeach()
    foreach(cut IN LISTS carried)
        get_filename_component(name ${cut} NAME)
        set_source_files_properties(${cut} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()
    qt_add_resources(${target} ${arg_RESOURCE} PREFIX ${arg_PREFIX} OPTIONS --no-compress
        FILES ${carried})
endfunction()
