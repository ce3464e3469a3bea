// SPDX-License-Identifier: GPL-3.0-or-later
// The application as a screen reader finds it, for a platform that gives assistive technology
// nothing of its own (a web page), so that it can be shown there again: the nodes of the shown
// windows (controls, named pictures and texts) with their role, name, value, state and place on
// the screen, in reading order; what changed since the last look and what was announced; and the
// actions assistive technology takes on them. It reads the same accessibility as a desktop's
// screen reader does, the lab's own views included.
//
// Qt's accessibility events reach the mirror through the accessibility bridge plugin
// AccessibleMirrorBridge, which a program takes in with Q_IMPORT_PLUGIN(AccessibleMirrorBridge).
// Qt hands its events to such bridges only where the platform has no accessibility of its own
// (a web page, the offscreen platform), and there without making accessibility active, so that
// nothing else in the program behaves differently.
#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

enum class MirrorRole { Window, Dialog, Button, RadioButton, Slider, TextField, Picture, Text };

struct MirrorNode {
    QAccessible::Id id = 0;
    // The window the node lies in; a window's own id for a window.
    QAccessible::Id window = 0;
    MirrorRole role = MirrorRole::Text;
    QString name;
    // A field's text, a slider's value as its edit shows it, a dialog's message.
    QString value;
    // A slider's number, its ends and its smallest step.
    double current = 0;
    double minimum = 0;
    double maximum = 0;
    double step = 0;
    // On the screen, from its top-left corner.
    QRect place;
    // What a text field takes, for the keyboard a touch device shows for it, and where its
    // caret stands.
    Qt::InputMethodHints hints;
    int caret = 0;
    bool focusable = false;
    bool focused = false;
    bool checked = false;
    bool enabled = true;
    bool readOnly = false;

    friend bool operator==(const MirrorNode&, const MirrorNode&) = default;
};

// What a look found: every node, and how that differs from the look before.
struct MirrorChanges {
    // Each window followed by its nodes, in reading order.
    QList<MirrorNode> nodes;
    // New or changed since the last look, and gone since.
    QList<QAccessible::Id> changed;
    QList<QAccessible::Id> removed;
    // The nodes are not in the last look's order.
    bool reordered = false;
    // The node with the keyboard focus, 0 for none of them, and whether it is another one.
    QAccessible::Id focus = 0;
    bool focusMoved = false;
    // What the program announced since the last look (notifications and alerts), in order.
    QStringList announcements;
};

class AccessibleMirror : public QObject {
    Q_OBJECT

public:
    // One mirror at a time receives Qt's accessibility events.
    explicit AccessibleMirror(QObject* parent = nullptr);
    ~AccessibleMirror() override;
    AccessibleMirror(const AccessibleMirror&) = delete;
    AccessibleMirror& operator=(const AccessibleMirror&) = delete;

    // The nodes of the windows shown now; while a modal window or a message box is open, of
    // that window alone. In each window the controls come in its tab order. A control that takes
    // no focus comes right after the one that controls it (a slider after the edit whose keys
    // step it); any other node right before the control nearest to it in its frame where it
    // lies left of or above it or over it (as a label or a caption does), right after it
    // otherwise; the nodes of a frame without controls come after them all.
    static QList<MirrorNode> currentNodes();

    MirrorChanges look();

    // What assistive technology does to a node; false where the node was not shown by the last
    // look, or is hidden since, or does not take the action. Activating presses a button (as a
    // screen reader's press does) or selects a radio button; a value is set as a drag would set it;
    // typed text goes in one key per character, through whatever filters the field's keys, after
    // the field took the focus.
    bool activate(QAccessible::Id node);
    bool setValue(QAccessible::Id node, double value);
    bool focus(QAccessible::Id node);
    bool type(QAccessible::Id node, const QString& text);
    bool pressKey(QAccessible::Id node, Qt::Key key);

signals:
    // Something may have changed: sent once after the accessibility events of a turn of the
    // event loop.
    void changed();

private:
    friend class MirrorBridge;
    void take(QAccessibleEvent* event);
    QAccessibleInterface* shownNode(QAccessible::Id id) const;

    QList<MirrorNode> m_last;
    QAccessible::Id m_lastFocus = 0;
    QStringList m_announcements;
    bool m_changeSignalled = false;
};
