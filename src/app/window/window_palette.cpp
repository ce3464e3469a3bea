// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/window_palette.h"

QPalette classicPalette() {
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor grayText(109, 109, 109);

    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? grayText : black;
        palette.setColor(group, QPalette::Window, white);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, disabled ? kButtonFace : white);
        palette.setColor(group, QPalette::AlternateBase, QColor(247, 247, 247));
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::PlaceholderText, grayText);
        palette.setColor(group, QPalette::Button, kButtonFace);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, white);
        palette.setColor(group, QPalette::Light, white);
        palette.setColor(group, QPalette::Midlight, QColor(227, 227, 227));
        palette.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        palette.setColor(group, QPalette::Dark, QColor(160, 160, 160));
        palette.setColor(group, QPalette::Shadow, QColor(105, 105, 105));
        palette.setColor(group, QPalette::Highlight, disabled ? kButtonFace : QColor(0, 120, 215));
        palette.setColor(group, QPalette::HighlightedText, disabled ? grayText : white);
        palette.setColor(group, QPalette::Link, QColor(0, 102, 204));
        palette.setColor(group, QPalette::LinkVisited, QColor(128, 0, 128));
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        palette.setColor(group, QPalette::ToolTipText, black);
    }
    return palette;
}
