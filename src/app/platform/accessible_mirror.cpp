// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/accessible_mirror.h"

#include <QAccessibleBridgePlugin>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QScreen>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

AccessibleMirror* s_mirror = nullptr;

// The role a node has in the mirror; none for what a screen reader passes over: frames,
// unnamed pictures and texts, the announcer.
std::optional<MirrorRole> mirrorRole(QAccessibleInterface& node) {
    const bool named = !node.text(QAccessible::Name).trimmed().isEmpty();
    switch (node.role()) {
    case QAccessible::PushButton:
        return MirrorRole::Button;
    case QAccessible::RadioButton:
        return MirrorRole::RadioButton;
    case QAccessible::Slider:
        return MirrorRole::Slider;
    case QAccessible::EditableText:
        return MirrorRole::TextField;
    case QAccessible::StaticText:
        return named ? std::optional(MirrorRole::Text) : std::nullopt;
    case QAccessible::Client:
    case QAccessible::Graphic:
        return named && node.childCount() == 0 ? std::optional(MirrorRole::Picture) : std::nullopt;
    default:
        return std::nullopt;
    }
}

QWidget* widgetOf(const QAccessibleInterface& node) {
    return qobject_cast<QWidget*>(node.object());
}

// The children of a node. Qt's view of a widget works the list of its children out anew for each
// child asked for, which makes a walk of a frame slow with the square of its size: a widget's
// are taken in one go from its child widgets, as that view takes them, where they are as many.
QList<QAccessibleInterface*> childrenOf(QAccessibleInterface& node) {
    const int count = node.childCount();
    QList<QAccessibleInterface*> children;
    if (const QWidget* widget = widgetOf(node); widget != nullptr) {
        for (QObject* object : widget->children())
            if (auto* child = qobject_cast<QWidget*>(object);
                child != nullptr && !child->isWindow())
                children.append(QAccessible::queryAccessibleInterface(child));
        if (children.size() == count)
            return children;
        children.clear();
    }
    for (int i = 0; i < count; ++i)
        children.append(node.child(i));
    return children;
}

MirrorNode describe(QAccessibleInterface& node, MirrorRole role, QAccessible::Id window,
                    QPoint screenOrigin) {
    const QAccessible::State state = node.state();
    MirrorNode mirrored;
    mirrored.id = QAccessible::uniqueId(&node);
    mirrored.window = window;
    mirrored.role = role;
    mirrored.name = node.text(QAccessible::Name);
    mirrored.place = node.rect().translated(-screenOrigin);
    mirrored.focusable = state.focusable;
    mirrored.focused = state.focused;
    mirrored.checked = state.checked;
    mirrored.enabled = !state.disabled;
    mirrored.readOnly = state.readOnly;
    if (role == MirrorRole::Slider || role == MirrorRole::TextField || role == MirrorRole::Dialog)
        mirrored.value = node.text(QAccessible::Value);
    if (QAccessibleValueInterface* value = node.valueInterface();
        role == MirrorRole::Slider && value != nullptr) {
        mirrored.current = value->currentValue().toDouble();
        mirrored.minimum = value->minimumValue().toDouble();
        mirrored.maximum = value->maximumValue().toDouble();
        mirrored.step = value->minimumStepSize().toDouble();
    }
    if (const QWidget* widget = widgetOf(node); role == MirrorRole::TextField && widget != nullptr)
        mirrored.hints = widget->inputMethodHints();
    if (QAccessibleTextInterface* text = node.textInterface();
        role == MirrorRole::TextField && text != nullptr)
        mirrored.caret = text->cursorPosition();
    return mirrored;
}

bool isControl(MirrorRole role) {
    return role == MirrorRole::Button || role == MirrorRole::RadioButton ||
           role == MirrorRole::Slider || role == MirrorRole::TextField;
}

// A node of a window as it was found, with what its place in the reading order depends on.
struct Found {
    MirrorNode node;
    // The frames around it, from the window in, by id.
    QList<QAccessible::Id> frames;
    int tabPosition = 0;
    // For a control that takes no focus, the one that controls it (a slider's edit), if any.
    QAccessible::Id controller = 0;
};

bool readsBefore(const QRect& a, const QRect& b) {
    return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
}

int gap(int aStart, int aEnd, int bStart, int bEnd) {
    return std::max({0, bStart - aEnd, aStart - bEnd});
}

// The square of the distance between two rectangles, 0 where they meet.
qint64 distance(const QRect& a, const QRect& b) {
    const qint64 dx = gap(a.left(), a.left() + a.width(), b.left(), b.left() + b.width());
    const qint64 dy = gap(a.top(), a.top() + a.height(), b.top(), b.top() + b.height());
    return dx * dx + dy * dy;
}

// Left of or above the control, or over it, as a label or a caption stands.
bool standsBefore(const QRect& node, const QRect& control) {
    return node.left() + node.width() <= control.left() ||
           node.top() + node.height() <= control.top() || node.intersects(control);
}

class WindowReader {
public:
    WindowReader(QAccessibleInterface& window, QList<MirrorNode>& nodes)
        : m_window(window), m_nodes(nodes) {
        const QWidget* widget = widgetOf(window);
        const QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
        if (screen == nullptr)
            screen = QGuiApplication::primaryScreen();
        m_origin = screen != nullptr ? screen->geometry().topLeft() : QPoint();
        m_id = QAccessible::uniqueId(&window);
        // The tab order is the focus chain of the window's widgets.
        if (widget != nullptr) {
            const QWidget* next = widget;
            do {
                m_tabPositions.insert(next, int(m_tabPositions.size()));
                next = next->nextInFocusChain();
            } while (next != nullptr && next != widget);
        }
    }

    void read() {
        const MirrorRole role =
            m_window.role() == QAccessible::Dialog || m_window.role() == QAccessible::AlertMessage
                ? MirrorRole::Dialog
                : MirrorRole::Window;
        m_nodes.append(describe(m_window, role, m_id, m_origin));
        QList<QAccessible::Id> frames{m_id};
        collect(m_window, frames);
        order();
    }

private:
    void collect(QAccessibleInterface& frame, QList<QAccessible::Id>& frames) {
        for (QAccessibleInterface* child : childrenOf(frame)) {
            if (child == nullptr || !child->isValid() || child->state().invisible)
                continue;
            if (const std::optional<MirrorRole> role = mirrorRole(*child)) {
                const QWidget* widget = widgetOf(*child);
                Found found{describe(*child, *role, m_id, m_origin), frames,
                            int(m_tabPositions.value(widget, int(m_tabPositions.size())))};
                if (isControl(*role) && !found.node.focusable) {
                    const auto controllers = child->relations(QAccessible::Controller);
                    if (!controllers.isEmpty() && controllers.front().first != nullptr)
                        found.controller = QAccessible::uniqueId(controllers.front().first);
                }
                m_found.append(std::move(found));
            }
            frames.append(QAccessible::uniqueId(child));
            collect(*child, frames);
            frames.removeLast();
        }
    }

    void order() {
        QList<const Found*> controls;
        QList<const Found*> others;
        for (const Found& found : m_found)
            (found.node.focusable ? controls : others).append(&found);
        std::stable_sort(controls.begin(), controls.end(), [](const Found* a, const Found* b) {
            return a->tabPosition < b->tabPosition;
        });
        QHash<const Found*, QList<const Found*>> before;
        QHash<const Found*, QList<const Found*>> after;
        QList<const Found*> unplaced;
        for (const Found* other : others) {
            const auto controller =
                std::find_if(controls.begin(), controls.end(), [other](const Found* control) {
                    return other->controller != 0 && control->node.id == other->controller;
                });
            if (controller != controls.end()) {
                after[*controller].append(other);
                continue;
            }
            const QAccessible::Id frame = other->frames.back();
            const Found* nearest = nullptr;
            for (const Found* control : controls) {
                if (!control->frames.contains(frame))
                    continue;
                if (nearest == nullptr || distance(other->node.place, control->node.place) <
                                              distance(other->node.place, nearest->node.place))
                    nearest = control;
            }
            if (nearest == nullptr)
                unplaced.append(other);
            else if (standsBefore(other->node.place, nearest->node.place))
                before[nearest].append(other);
            else
                after[nearest].append(other);
        }
        const auto appendInReadingOrder = [this](QList<const Found*> group) {
            std::stable_sort(group.begin(), group.end(), [](const Found* a, const Found* b) {
                return readsBefore(a->node.place, b->node.place);
            });
            for (const Found* found : group)
                m_nodes.append(found->node);
        };
        for (const Found* control : controls) {
            appendInReadingOrder(before.value(control));
            m_nodes.append(control->node);
            appendInReadingOrder(after.value(control));
        }
        appendInReadingOrder(unplaced);
    }

    QAccessibleInterface& m_window;
    QList<MirrorNode>& m_nodes;
    QAccessible::Id m_id = 0;
    QPoint m_origin;
    QHash<const QWidget*, int> m_tabPositions;
    QList<Found> m_found;
};

// The key that types a character, as a keyboard layout reports it: the character's capital.
Qt::Key keyTyping(char32_t character) {
    if (character > 0xFFFF)
        return Qt::Key_unknown;
    return Qt::Key(QChar(char16_t(character)).toUpper().unicode());
}

void sendKey(QWidget* widget, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

// Hands Qt's accessibility events to the mirror of the moment.
class MirrorBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        if (s_mirror != nullptr)
            s_mirror->take(event);
    }
};

class AccessibleMirrorBridge : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE
                      "accessible_mirror_bridge.json")

public:
    // Qt keeps the bridges it makes to the end of the program, and deletes them only if asked
    // to clean up, which the lab never does: the one bridge is held here, as made.
    QAccessibleBridge* create(const QString&) override {
        static MirrorBridge* const bridge = new MirrorBridge;
        return bridge;
    }
};

AccessibleMirror::AccessibleMirror(QObject* parent) : QObject(parent) { s_mirror = this; }

AccessibleMirror::~AccessibleMirror() {
    if (s_mirror == this)
        s_mirror = nullptr;
}

QList<MirrorNode> AccessibleMirror::currentNodes() {
    QList<MirrorNode> nodes;
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    if (application == nullptr)
        return nodes;
    QList<QAccessibleInterface*> windows;
    for (int i = 0; i < application->childCount(); ++i) {
        QAccessibleInterface* window = application->child(i);
        if (window != nullptr && window->isValid() && !window->state().invisible)
            windows.append(window);
    }
    // A modal window, else a message box (which takes all input wherever it cannot be modal),
    // is all that can be worked while it is open.
    const QWidget* modal = QApplication::activeModalWidget();
    const auto blocking = std::find_if(windows.rbegin(), windows.rend(), [modal](auto* window) {
        return modal != nullptr ? window->object() == modal
                                : window->role() == QAccessible::AlertMessage;
    });
    if (blocking != windows.rend())
        windows = {*blocking};
    for (QAccessibleInterface* window : windows)
        WindowReader(*window, nodes).read();
    return nodes;
}

MirrorChanges AccessibleMirror::look() {
    MirrorChanges changes;
    changes.nodes = currentNodes();
    QHash<QAccessible::Id, const MirrorNode*> last;
    for (const MirrorNode& node : m_last)
        last.insert(node.id, &node);
    QSet<QAccessible::Id> present;
    for (const MirrorNode& node : changes.nodes) {
        present.insert(node.id);
        const MirrorNode* before = last.value(node.id);
        if (before == nullptr || !(*before == node))
            changes.changed.append(node.id);
        if (node.focused)
            changes.focus = node.id;
    }
    for (const MirrorNode& node : m_last)
        if (!present.contains(node.id))
            changes.removed.append(node.id);
    changes.reordered =
        !std::equal(changes.nodes.begin(), changes.nodes.end(), m_last.begin(), m_last.end(),
                    [](const MirrorNode& a, const MirrorNode& b) { return a.id == b.id; });
    changes.focusMoved = changes.focus != m_lastFocus;
    changes.announcements = std::exchange(m_announcements, {});
    m_last = changes.nodes;
    m_lastFocus = changes.focus;
    return changes;
}

// The node behind an id while it is shown: among the nodes of the last look (not in a window a
// message box blocks), and not hidden since.
QAccessibleInterface* AccessibleMirror::shownNode(QAccessible::Id id) const {
    const bool looked = std::any_of(m_last.begin(), m_last.end(),
                                    [id](const MirrorNode& node) { return node.id == id; });
    QAccessibleInterface* node = looked ? QAccessible::accessibleInterface(id) : nullptr;
    if (node == nullptr || !node->isValid() || node->state().invisible)
        return nullptr;
    return node;
}

bool AccessibleMirror::activate(QAccessible::Id node) {
    QAccessibleInterface* shown = shownNode(node);
    QAccessibleActionInterface* actions = shown != nullptr ? shown->actionInterface() : nullptr;
    if (actions == nullptr)
        return false;
    const QStringList names = actions->actionNames();
    for (const QString& action :
         {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}) {
        if (names.contains(action)) {
            // A selected radio button stays selected, as a click leaves it.
            if (action == QAccessibleActionInterface::toggleAction() && shown->state().checked)
                return true;
            actions->doAction(action);
            return true;
        }
    }
    return false;
}

bool AccessibleMirror::setValue(QAccessible::Id node, double value) {
    QAccessibleInterface* shown = shownNode(node);
    QAccessibleValueInterface* slider = shown != nullptr ? shown->valueInterface() : nullptr;
    if (slider == nullptr)
        return false;
    slider->setCurrentValue(value);
    return true;
}

bool AccessibleMirror::focus(QAccessible::Id node) {
    QAccessibleInterface* shown = shownNode(node);
    QAccessibleActionInterface* actions = shown != nullptr ? shown->actionInterface() : nullptr;
    if (actions == nullptr)
        return false;
    if (shown->state().focused)
        return true;
    if (!actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    return shown->state().focused;
}

bool AccessibleMirror::type(QAccessible::Id node, const QString& text) {
    if (!focus(node))
        return false;
    QWidget* field = widgetOf(*shownNode(node));
    if (field == nullptr)
        return false;
    for (const char32_t character : text.toUcs4())
        sendKey(field, keyTyping(character), QString::fromUcs4(&character, 1));
    return true;
}

bool AccessibleMirror::pressKey(QAccessible::Id node, Qt::Key key) {
    if (!focus(node))
        return false;
    QWidget* field = widgetOf(*shownNode(node));
    if (field == nullptr)
        return false;
    sendKey(field, key, QString());
    return true;
}

void AccessibleMirror::take(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    if (type == QAccessible::ObjectShow || type == QAccessible::Alert) {
        QAccessibleInterface* source = event->accessibleInterface();
        if (source != nullptr && source->isValid()) {
            // An alert says its message; a notification its name.
            QString said;
            if (type == QAccessible::Alert)
                said = source->text(QAccessible::Value);
            else if (source->role() == QAccessible::Notification)
                said = source->text(QAccessible::Name);
            if (!said.isEmpty())
                m_announcements.append(said);
        }
    }
    if (m_changeSignalled)
        return;
    m_changeSignalled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_changeSignalled = false;
            emit changed();
        },
        Qt::QueuedConnection);
}

#include "accessible_mirror.moc"
