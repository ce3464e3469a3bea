# SPDX-License-Identifier: GPL-3.0-or-later
# The fonts the lab carries where the system has none (in a web page): Liberation Sans, which has
# Arial's metrics, in the two styles the window uses (regular and bold italic), and DejaVu Sans, a
# Linux desktop's default font, for texts in no font of the layout's such as the error box's.
# setUpApplication() adds whatever fonts a program carries under :/lab-fonts. The desktop's
# reference pictures of the web page's checks (tools/window_shots) carry the very same files.
#
# Where fontTools' pyftsubset is at hand (Debian's fonttools), both are cut down to the scripts
# of the languages a school may use the lab in (Latin, Greek, Cyrillic), the usual punctuation
# and symbols and the Latin ligatures (DejaVu Sans draws the "fl" of the error box's "floating"
# as one), keeping their hinting and layout tables, so that the glyphs they keep come out as
# from the whole fonts, from half the bytes or less.
set(LAB_LIBERATION_FONT_DIR /usr/share/fonts/truetype/liberation2
    CACHE PATH "Folder holding LiberationSans-*.ttf (Debian's fonts-liberation2)")
set(LAB_DEJAVU_FONT_DIR /usr/share/fonts/truetype/dejavu
    CACHE PATH "Folder holding DejaVuSans.ttf (Debian's fonts-dejavu-core)")
set(LAB_CARRIED_FONTS
    ${LAB_LIBERATION_FONT_DIR}/LiberationSans-Regular.ttf
    ${LAB_LIBERATION_FONT_DIR}/LiberationSans-BoldItalic.ttf
    ${LAB_DEJAVU_FONT_DIR}/DejaVuSans.ttf)
# Basic Latin, Latin-1 and Latin Extended A and B, spacing modifiers and combining marks, Greek,
# Cyrillic and its supplement, punctuation, super- and subscripts, currencies, letter-like
# symbols, arrows, mathematical operators, geometric shapes, the Latin ligatures, and the
# replacement character.
set(LAB_CARRIED_CHARACTERS
    "U+0020-007E,U+00A0-024F,U+02B0-036F,U+0370-03FF,U+0400-052F,U+2000-206F,U+2070-209F,U+20A0-20CF,U+2100-214F,U+2190-21FF,U+2200-22FF,U+25A0-25FF,U+FB00-FB06,U+FFFD")
find_program(LAB_PYFTSUBSET pyftsubset)

function(lab_carry_fonts target)
    set(carried)
    # Not every generator makes a custom command's output folder.
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/carried_fonts)
    foreach(font IN LISTS LAB_CARRIED_FONTS)
        get_filename_component(name ${font} NAME)
        if(LAB_PYFTSUBSET)
            set(subset ${CMAKE_CURRENT_BINARY_DIR}/carried_fonts/${name})
            add_custom_command(OUTPUT ${subset}
                COMMAND ${LAB_PYFTSUBSET} ${font} --unicodes=${LAB_CARRIED_CHARACTERS}
                    --layout-features=* --name-IDs=* --name-languages=* --notdef-outline
                    --legacy-kern --output-file=${subset}
                DEPENDS ${font}
                COMMENT "Cutting ${name} down to the characters the lab may show"
                VERBATIM)
            set(font ${subset})
        endif()
        set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS ${name})
        list(APPEND carried ${font})
    endforeach()
    # Stored as they are: a web server's compression does better than the resource compiler's,
    # and the program need not inflate them as it starts.
    qt_add_resources(${target} "lab_fonts" PREFIX /lab-fonts OPTIONS --no-compress
        FILES ${carried})
endfunction()
