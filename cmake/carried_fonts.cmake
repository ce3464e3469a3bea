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

# The lab's names for the carried families.
set(LAB_SANS_FAMILY "Refraction Lab Sans")
set(LAB_UI_FAMILY "Refraction Lab UI")
set(LAB_SERIF_FAMILY "Refraction Lab Serif")
set(LAB_MATH_FAMILY "Refraction Lab Math")

# A carried font is "file|family", or "file|family|characters file" for a font cut down to the
# characters of a text file (UTF-8) rather than to LAB_CARRIED_CHARACTERS.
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
# The fonts of a language whose letters the window's fonts lack, "code|file|family[|characters
# file]": carried with the language's translation (in the program on the desktop, in the language's
# pack in a web page) and drawn from, in the order given, for whatever letter the window's fonts
# have not. No language needs one yet.
set(LAB_LANGUAGE_FONTS)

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

# Adds the command that cuts the carried font `entry` into `folder`, and sets `out_var` to the
# file it makes.
function(lab_cut_font out_var entry folder)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 font)
    list(GET fields 1 family)
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "${font}, a font the lab carries, is missing (scripts/install-deps.sh "
            "installs the Debian packages that have it)")
    endif()
    set(characters --unicodes=${LAB_CARRIED_CHARACTERS})
    set(depends ${font} ${LAB_CARRY_FONT_SCRIPT})
    list(LENGTH fields count)
    if(count GREATER 2)
        list(GET fields 2 text)
        set(characters --text-file=${text})
        list(APPEND depends ${text})
    endif()
    get_filename_component(name ${font} NAME)
    set(cut ${folder}/${name})
    add_custom_command(OUTPUT ${cut}
        COMMAND ${LAB_FONTTOOLS_PYTHON} ${LAB_CARRY_FONT_SCRIPT} ${font} ${family} ${cut}
            ${characters}
        DEPENDS ${depends}
        COMMENT "Cutting ${name} down to the characters the lab may show, as ${family}"
        VERBATIM)
    set(${out_var} ${cut} PARENT_SCOPE)
endfunction()

# The carried fonts of a language's entries in LAB_LANGUAGE_FONTS, as "file|family[|...]".
function(lab_language_fonts out_var language)
    set(fonts)
    foreach(entry IN LISTS LAB_LANGUAGE_FONTS)
        if(entry MATCHES "^${language}\\|(.+)$")
            list(APPEND fonts "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    set(${out_var} ${fonts} PARENT_SCOPE)
endfunction()

# Embeds the carried fonts given after FONTS in `target` as :<PREFIX>/<file name>, in the
# resource named RESOURCE. They are stored as they are: a web server's compression does better
# than the resource compiler's, and the program need not inflate them as it starts.
function(lab_carry_fonts target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;RESOURCE" "FONTS")
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/carried_fonts${arg_PREFIX})
    # Not every generator makes a custom command's output folder.
    file(MAKE_DIRECTORY ${folder})
    set(carried)
    foreach(entry IN LISTS arg_FONTS)
        lab_cut_font(cut "${entry}" ${folder})
        get_filename_component(name ${cut} NAME)
        set_source_files_properties(${cut} PROPERTIES QT_RESOURCE_ALIAS ${name})
        list(APPEND carried ${cut})
    endforeach()
    qt_add_resources(${target} ${arg_RESOURCE} PREFIX ${arg_PREFIX} OPTIONS --no-compress
        FILES ${carried})
endfunction()
