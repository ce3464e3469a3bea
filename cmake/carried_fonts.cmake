# SPDX-License-Identifier: GPL-3.0-or-later
# The fonts the lab carries where the system has none (in a web page): Liberation Sans, which has
# Arial's metrics, in the two styles the window uses (regular and bold italic), and DejaVu Sans, a
# Linux desktop's default font, for texts in no font of the layout's such as the error box's.
# setUpApplication() adds whatever fonts a program carries under :/lab-fonts. The desktop's
# reference pictures of the web page's checks (tools/window_shots) carry the very same files.
set(LAB_LIBERATION_FONT_DIR /usr/share/fonts/truetype/liberation2
    CACHE PATH "Folder holding LiberationSans-*.ttf (Debian's fonts-liberation2)")
set(LAB_DEJAVU_FONT_DIR /usr/share/fonts/truetype/dejavu
    CACHE PATH "Folder holding DejaVuSans.ttf (Debian's fonts-dejavu-core)")
set(LAB_CARRIED_FONTS
    ${LAB_LIBERATION_FONT_DIR}/LiberationSans-Regular.ttf
    ${LAB_LIBERATION_FONT_DIR}/LiberationSans-BoldItalic.ttf
    ${LAB_DEJAVU_FONT_DIR}/DejaVuSans.ttf)

function(lab_carry_fonts target)
    foreach(font IN LISTS LAB_CARRIED_FONTS)
        get_filename_component(name ${font} NAME)
        set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()
    qt_add_resources(${target} "lab_fonts" PREFIX /lab-fonts FILES ${LAB_CARRIED_FONTS})
endfunction()
