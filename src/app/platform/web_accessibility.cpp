// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/web_accessibility.h"

#include <emscripten/bind.h>
#include <string>
#include <vector>

using emscripten::val;

namespace {

WebAccessibility* s_page = nullptr;

val document() { return val::global("document"); }

bool isSet(const val& value) { return !value.isNull() && !value.isUndefined(); }

void setElementAttribute(const val& element, const char* name, const std::string& value) {
    element.call<void>("setAttribute", std::string(name), value);
}

// Sets an attribute where `on`, removes it elsewhere.
void setElementAttributeIf(const val& element, const char* name, bool on,
                           const std::string& value) {
    if (on)
        setElementAttribute(element, name, value);
    else
        element.call<void>("removeAttribute", std::string(name));
}

// Sets a property only where it differs, so that an unchanged text is not announced anew.
void updateProperty(val element, const char* name, const std::string& value) {
    if (!element[name].isString() || element[name].as<std::string>() != value)
        element.set(name, value);
}

std::string pixels(int value) { return std::to_string(value) + "px"; }

// Numbers as the page's attributes write them, with a point.
std::string numberText(double value) { return QString::number(value, 'g', 12).toStdString(); }

// The keyboard a touch device shows for a field with these hints, as for the window's editors.
std::string inputModeFor(Qt::InputMethodHints hints) {
    if (hints & Qt::ImhDigitsOnly)
        return "numeric";
    if (hints & Qt::ImhFormattedNumbersOnly)
        return "decimal";
    return "text";
}

bool isWindow(const MirrorNode& node) {
    return node.role == MirrorRole::Window || node.role == MirrorRole::Dialog;
}

// Keys that a slider's element takes for itself: it steps its value, which moves the thumb.
bool isSliderKey(const std::string& key) {
    for (const char* own :
         {"ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "PageUp", "PageDown", "Home", "End"})
        if (key == own)
            return true;
    return false;
}

void listen(const val& target, const char* type, const char* handler) {
    target.call<void>("addEventListener", std::string(type), val::module_property(handler));
}

void focusWithoutScrolling(const val& element) {
    val options = val::object();
    options.set("preventScroll", true);
    element.call<void>("focus", options);
}

} // namespace

EMSCRIPTEN_BINDINGS(lab_web_accessibility) {
    emscripten::function("labAccessibilityKey", &WebAccessibility::onKey);
    emscripten::function("labAccessibilityClick", &WebAccessibility::onClick);
    emscripten::function("labAccessibilityFocus", &WebAccessibility::onFocus);
    emscripten::function("labAccessibilityInput", &WebAccessibility::onInput);
    emscripten::function("labAccessibilityBeforeInput", &WebAccessibility::onBeforeInput);
    emscripten::function("labAccessibilityCanvasFocus", &WebAccessibility::onCanvasFocus);
}

WebAccessibility::WebAccessibility(QObject* parent) : QObject(parent) {
    s_page = this;
    const val containers = val::module_property("qtContainerElements");
    m_canvas = isSet(containers) ? containers[0] : val::undefined();
    if (!isSet(m_canvas) || !isSet(m_canvas["parentElement"]))
        return;

    // Over the canvas, in its own box, so that it is scaled with it; transparent, and no target
    // of the pointer.
    m_layer = document().call<val>("createElement", std::string("div"));
    m_layer.set("id", std::string("accessibility"));
    setElementAttribute(m_layer, "style",
                        "position:absolute;margin:0;padding:0;border:0;overflow:hidden;opacity:0;"
                        "pointer-events:none;left:" +
                            pixels(m_canvas["offsetLeft"].as<int>()) +
                            ";top:" + pixels(m_canvas["offsetTop"].as<int>()) +
                            ";width:" + pixels(m_canvas["clientWidth"].as<int>()) +
                            ";height:" + pixels(m_canvas["clientHeight"].as<int>()));
    m_liveRegion = document().call<val>("createElement", std::string("div"));
    setElementAttribute(m_liveRegion, "aria-live", "polite");
    setElementAttribute(m_liveRegion, "style",
                        "position:absolute;left:0;top:0;width:1px;height:1px;overflow:hidden");
    m_windows = document().call<val>("createElement", std::string("div"));
    m_layer.call<void>("append", m_liveRegion, m_windows);
    m_canvas.call<void>("after", m_layer);
    listen(m_canvas, "focus", "labAccessibilityCanvasFocus");

    connect(&m_mirror, &AccessibleMirror::changed, this, [this] { showChanges(m_mirror.look()); });
    QMetaObject::invokeMethod(
        this, [this] { showChanges(m_mirror.look()); }, Qt::QueuedConnection);
}

WebAccessibility::~WebAccessibility() {
    if (isSet(m_layer)) {
        m_canvas.call<void>("removeEventListener", std::string("focus"),
                            val::module_property("labAccessibilityCanvasFocus"));
        m_layer.call<void>("remove");
    }
    if (s_page == this)
        s_page = nullptr;
}

void WebAccessibility::showChanges(const MirrorChanges& changes) {
    if (!isSet(m_layer))
        return;
    for (const QAccessible::Id id : changes.removed) {
        if (const auto element = m_elements.find(id); element != m_elements.end()) {
            element->second.call<void>("remove");
            m_elements.erase(element);
        }
        m_nodes.remove(id);
    }
    for (const MirrorNode& node : changes.nodes)
        m_nodes.insert(node.id, node);
    bool added = false;
    for (const QAccessible::Id id : changes.changed) {
        const MirrorNode& node = m_nodes[id];
        added = added || m_elements.count(id) == 0;
        write(elementFor(node), node, isWindow(node) ? nullptr : mirrored(node.window));
    }
    if (added || changes.reordered)
        putInOrder(changes.nodes);
    m_focus = changes.focus;
    followFocus();
    writeToLiveRegion(changes.announcements);
}

val WebAccessibility::elementFor(const MirrorNode& node) {
    if (const auto found = m_elements.find(node.id); found != m_elements.end())
        return found->second;
    const char* tag = node.role == MirrorRole::Button ? "button"
                      : node.role == MirrorRole::Slider || node.role == MirrorRole::TextField
                          ? "input"
                          : "div";
    val element = document().call<val>("createElement", std::string(tag));
    element["dataset"].set("node", std::to_string(node.id));
    setElementAttribute(element, "style",
                        "position:absolute;margin:0;padding:0;border:0;box-sizing:border-box;"
                        "overflow:hidden;outline:none;font-size:12px");
    bool control = true;
    switch (node.role) {
    case MirrorRole::Button:
        setElementAttribute(element, "type", "button");
        break;
    case MirrorRole::RadioButton:
        setElementAttribute(element, "role", "radio");
        break;
    case MirrorRole::Slider:
        setElementAttribute(element, "type", "range");
        listen(element, "input", "labAccessibilityInput");
        break;
    case MirrorRole::TextField:
        setElementAttribute(element, "type", "text");
        for (const char* name : {"autocomplete", "autocorrect", "autocapitalize"})
            setElementAttribute(element, name, "off");
        setElementAttribute(element, "spellcheck", "false");
        listen(element, "beforeinput", "labAccessibilityBeforeInput");
        listen(element, "input", "labAccessibilityInput");
        break;
    case MirrorRole::Picture:
        setElementAttribute(element, "role", "img");
        control = false;
        break;
    case MirrorRole::Window:
    case MirrorRole::Dialog:
    case MirrorRole::Text:
        control = false;
        break;
    }
    if (control) {
        // The page's Tab stays the window's, which Qt moves through its own tab order.
        setElementAttribute(element, "tabindex", "-1");
        for (const char* type : {"keydown", "keyup"})
            listen(element, type, "labAccessibilityKey");
        listen(element, "click", "labAccessibilityClick");
        listen(element, "focus", "labAccessibilityFocus");
    }
    m_elements.emplace(node.id, element);
    return element;
}

void WebAccessibility::write(val element, const MirrorNode& node, const MirrorNode* window) {
    const QPoint origin = window != nullptr ? window->place.topLeft() : QPoint();
    val style = element["style"];
    style.set("left", pixels(node.place.x() - origin.x()));
    style.set("top", pixels(node.place.y() - origin.y()));
    style.set("width", pixels(node.place.width()));
    style.set("height", pixels(node.place.height()));
    const std::string name = node.name.toStdString();
    setElementAttributeIf(element, "aria-disabled", !node.enabled, "true");
    switch (node.role) {
    case MirrorRole::Window:
        break;
    case MirrorRole::Dialog:
        setElementAttribute(element, "role", node.value.isEmpty() ? "dialog" : "alertdialog");
        setElementAttribute(element, "aria-modal", "true");
        setElementAttribute(element, "aria-label", name);
        setElementAttributeIf(element, "aria-description", !node.value.isEmpty(),
                              node.value.toStdString());
        break;
    case MirrorRole::Button:
    case MirrorRole::Text:
        updateProperty(element, "textContent", name);
        break;
    case MirrorRole::RadioButton:
        setElementAttribute(element, "aria-label", name);
        setElementAttribute(element, "aria-checked", node.checked ? "true" : "false");
        break;
    case MirrorRole::Slider:
        setElementAttribute(element, "aria-label", name);
        setElementAttribute(element, "min", numberText(node.minimum));
        setElementAttribute(element, "max", numberText(node.maximum));
        setElementAttribute(element, "step", numberText(node.step));
        updateProperty(element, "value", numberText(node.current));
        setElementAttribute(element, "aria-valuetext", node.value.toStdString());
        break;
    case MirrorRole::TextField:
        setElementAttribute(element, "aria-label", name);
        setElementAttribute(element, "inputmode", inputModeFor(node.hints));
        setElementAttributeIf(element, "readonly", node.readOnly, "");
        updateProperty(element, "value", node.value.toStdString());
        // The caret where the window's is, so that a screen reader reads what it passes over.
        if (element["selectionStart"].as<int>() != node.caret ||
            element["selectionEnd"].as<int>() != node.caret)
            element.call<void>("setSelectionRange", node.caret, node.caret);
        break;
    case MirrorRole::Picture:
        setElementAttribute(element, "aria-label", name);
        break;
    }
}

// Each window's element in the layer and each node's in its window's, in the mirror's order.
// Only elements out of place are moved, since an element moved loses the page's focus.
void WebAccessibility::putInOrder(const QList<MirrorNode>& nodes) {
    std::vector<val> windows;
    std::unordered_map<QAccessible::Id, std::vector<val>> children;
    for (const MirrorNode& node : nodes) {
        const val& element = m_elements.at(node.id);
        if (isWindow(node))
            windows.push_back(element);
        else
            children[node.window].push_back(element);
    }
    const auto arrange = [](const val& parent, const std::vector<val>& elements) {
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const val present = parent["children"][i];
            if (!present.strictlyEquals(elements[i]))
                parent.call<void>("insertBefore", elements[i],
                                  isSet(present) ? present : val::null());
        }
    };
    arrange(m_windows, windows);
    for (const MirrorNode& node : nodes)
        if (isWindow(node))
            arrange(m_elements.at(node.id), children[node.id]);
}

// The page's focus goes where the window's is, unless something else of the page has it (the
// text input of a touch device's keyboard, say); with the window's focus on no element, back to
// the canvas, which takes the keys.
void WebAccessibility::followFocus() {
    const val active = document()["activeElement"];
    const bool free = !isSet(active) || active.strictlyEquals(document()["body"]) ||
                      active.strictlyEquals(m_canvas) || m_layer.call<bool>("contains", active);
    if (!free)
        return;
    const auto element = m_elements.find(m_focus);
    const val wanted = m_focus != 0 && element != m_elements.end() ? element->second : m_canvas;
    if (active.strictlyEquals(wanted))
        return;
    m_movingFocus = true;
    focusWithoutScrolling(wanted);
    m_movingFocus = false;
}

// Each message is a new element of the live region, so that the same message twice is heard
// twice.
void WebAccessibility::writeToLiveRegion(const QStringList& messages) {
    if (messages.isEmpty())
        return;
    val said = val::array();
    for (const QString& message : messages) {
        val line = document().call<val>("createElement", std::string("div"));
        line.set("textContent", message.toStdString());
        said.call<void>("push", line);
    }
    m_liveRegion.call<void>("replaceChildren", said.call<val>("shift"));
    while (said["length"].as<int>() > 0)
        m_liveRegion.call<void>("append", said.call<val>("shift"));
}

QAccessible::Id WebAccessibility::nodeOf(val event) const {
    const val node = event["currentTarget"]["dataset"]["node"];
    return node.isString() ? QAccessible::Id(std::stoul(node.as<std::string>())) : 0;
}

const MirrorNode* WebAccessibility::mirrored(QAccessible::Id id) const {
    const auto found = m_nodes.constFind(id);
    return found != m_nodes.constEnd() ? &*found : nullptr;
}

// Keys go on to the canvas, to the window's focused control, as they would without the
// elements; a key the window takes does nothing more here. A button's Enter and Space and a
// field's typing never act on the element itself, whose state is the window's. Composed text
// comes as the field's input.
void WebAccessibility::onKey(val event) {
    if (s_page == nullptr)
        return;
    const std::string key = event["key"].isString() ? event["key"].as<std::string>() : "";
    if (event["isComposing"].as<bool>() || event["keyCode"].as<int>() == 229 || key == "Process" ||
        key == "Unidentified" || key.empty())
        return;
    const MirrorNode* node = s_page->mirrored(s_page->nodeOf(event));
    if (node == nullptr)
        return;
    if (node->role == MirrorRole::Slider && isSliderKey(key))
        return;
    const val copy = val::global("KeyboardEvent").new_(event["type"], event);
    const bool taken = !s_page->m_canvas.call<bool>("dispatchEvent", copy);
    const bool chord = event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>();
    const bool pressesButton =
        (node->role == MirrorRole::Button || node->role == MirrorRole::RadioButton) &&
        (key == "Enter" || key == " ");
    const bool typesIntoField = node->role == MirrorRole::TextField && !chord &&
                                (QString::fromStdString(key).toUcs4().size() == 1 ||
                                 key == "Backspace" || key == "Delete" || key == "Enter");
    if (taken || pressesButton || typesIntoField)
        event.call<void>("preventDefault");
}

// A screen reader's press: buttons are pressed, radio buttons selected, fields focused.
void WebAccessibility::onClick(val event) {
    if (s_page == nullptr)
        return;
    event.call<void>("preventDefault");
    const QAccessible::Id id = s_page->nodeOf(event);
    const MirrorNode* node = s_page->mirrored(id);
    if (node == nullptr)
        return;
    if (node->role == MirrorRole::TextField)
        s_page->m_mirror.focus(id);
    else
        s_page->m_mirror.activate(id);
}

// A screen reader that moves the page's focus to a control moves the window's there.
void WebAccessibility::onFocus(val event) {
    if (s_page == nullptr || s_page->m_movingFocus)
        return;
    const QAccessible::Id id = s_page->nodeOf(event);
    const MirrorNode* node = s_page->mirrored(id);
    if (node != nullptr && node->focusable)
        s_page->m_mirror.focus(id);
}

// A slider's value set (by a screen reader, or by its element's own keys) moves the thumb; a
// field's text, changed where its typing could not be stopped (a composition), is the window's
// again.
void WebAccessibility::onInput(val event) {
    if (s_page == nullptr)
        return;
    const QAccessible::Id id = s_page->nodeOf(event);
    const MirrorNode* node = s_page->mirrored(id);
    if (node == nullptr)
        return;
    val element = event["currentTarget"];
    if (node->role == MirrorRole::Slider)
        s_page->m_mirror.setValue(id, element["valueAsNumber"].as<double>());
    else if (node->role == MirrorRole::TextField)
        element.set("value", node->value.toStdString());
}

// Text inserted into a field without keys (by a screen reader, a braille display, dictation)
// goes into the window's field as typed keys, through its filter; deletions become keys. Paste
// and drop are left to Qt's own clipboard, which takes the page's paste event, and whatever
// else is not done at all.
void WebAccessibility::onBeforeInput(val event) {
    if (s_page == nullptr || !event["cancelable"].as<bool>())
        return;
    event.call<void>("preventDefault");
    const QAccessible::Id id = s_page->nodeOf(event);
    const std::string type = event["inputType"].as<std::string>();
    if (type == "insertText" && event["data"].isString())
        s_page->m_mirror.type(id, QString::fromStdString(event["data"].as<std::string>()));
    else if (type == "deleteContentBackward")
        s_page->m_mirror.pressKey(id, Qt::Key_Backspace);
    else if (type == "deleteContentForward")
        s_page->m_mirror.pressKey(id, Qt::Key_Delete);
}

// The canvas that takes the page's focus (a click on it, or the keyboard of a touch device
// closing) gives it on to the element of the window's focused control once the window has
// settled where its focus is.
void WebAccessibility::onCanvasFocus(val) {
    if (s_page == nullptr || s_page->m_movingFocus)
        return;
    QMetaObject::invokeMethod(
        s_page,
        [] {
            if (s_page != nullptr)
                s_page->showChanges(s_page->m_mirror.look());
        },
        Qt::QueuedConnection);
}
