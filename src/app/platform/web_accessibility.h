// SPDX-License-Identifier: GPL-3.0-or-later
// The window's accessibility in the web page, where Qt gives the browser none: the mirror's nodes
// written as elements of the page, each with the role, name, value and state the desktop gives a
// screen reader and standing over its control on the canvas (in the canvas's box, so that the
// page's scaling of the window moves them with it); the page's focus on the element of the
// window's focused control; announcements in a live region. The elements are transparent and let
// the pointer through to the canvas, so that nothing changes for anyone without a screen reader.
// What a screen reader does to them comes back: a press presses the button, a value set moves the
// slider, text typed goes in as keys, and a focus taken moves the window's focus. Keys pressed on
// them go on to the canvas, where Qt takes them as it does without the elements.
#pragma once

#include "app/platform/accessible_mirror.h"

#include <QHash>
#include <QObject>
#include <emscripten/val.h>
#include <unordered_map>

class WebAccessibility : public QObject {
    Q_OBJECT

public:
    // Puts the elements next to the canvas of Qt's screen; one at a time.
    explicit WebAccessibility(QObject* parent = nullptr);
    ~WebAccessibility() override;
    WebAccessibility(const WebAccessibility&) = delete;
    WebAccessibility& operator=(const WebAccessibility&) = delete;

    // The page's events on the elements and the canvas.
    static void onKey(emscripten::val event);
    static void onClick(emscripten::val event);
    static void onFocus(emscripten::val event);
    static void onInput(emscripten::val event);
    static void onBeforeInput(emscripten::val event);
    static void onCanvasFocus(emscripten::val event);

private:
    void showChanges(const MirrorChanges& changes);
    emscripten::val elementFor(const MirrorNode& node);
    void write(emscripten::val element, const MirrorNode& node, const MirrorNode* window);
    void putInOrder(const QList<MirrorNode>& nodes);
    void followFocus();
    void writeToLiveRegion(const QStringList& messages);
    QAccessible::Id nodeOf(emscripten::val event) const;
    const MirrorNode* mirrored(QAccessible::Id id) const;

    AccessibleMirror m_mirror;
    emscripten::val m_canvas = emscripten::val::undefined();
    emscripten::val m_layer = emscripten::val::undefined();
    emscripten::val m_windows = emscripten::val::undefined();
    emscripten::val m_liveRegion = emscripten::val::undefined();
    std::unordered_map<QAccessible::Id, emscripten::val> m_elements;
    QHash<QAccessible::Id, MirrorNode> m_nodes;
    QAccessible::Id m_focus = 0;
    // Set while the page's focus is moved here, so that the move is not taken for a screen
    // reader's.
    bool m_movingFocus = false;
};
