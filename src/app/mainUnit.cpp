#include "mainUnit.h"

#include "answer_check.h"
#include "calculator.h"
#include "entry_filter.h"
#include "ray_diagram.h"
#include "slider.h"
#include "surface_canvas.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>
#include <optional>

namespace {

const QColor kButtonFace(240, 240, 240);
const QColor kSilver(192, 192, 192);

// The character a key press types, as an edit's key filter sees it: control characters for
// Backspace, Enter, Escape and Ctrl with a letter; nothing for keys that type no character
// (Delete, arrows, Home, End, Tab, Insert, ...), which keep their usual effect.
std::optional<char16_t> typedCharacter(const QKeyEvent& event) {
    const auto modifiers = event.modifiers();
    const bool control =
        modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
    switch (event.key()) {
    case Qt::Key_Backspace:
        return control ? char16_t(127) : char16_t(8);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return char16_t(13);
    case Qt::Key_Escape:
        return char16_t(27);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    if (control && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return char16_t(event.key() - Qt::Key_A + 1);
    const QString text = event.text();
    if (text.size() != 1)
        return std::nullopt;
    return text.front().unicode();
}

void setBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(size());
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    setAutoFillBackground(true);
    setBackground(this, Qt::white);
    for (QWidget* opaqueLabel : {Label5, Label6, Label11, Lbl_otv})
        setBackground(opaqueLabel, kButtonFace);
    for (QWidget* silverLabel : {Label13, Label14, Label15, Label16})
        setTextColor(silverLabel, kSilver);
    // Of the two side buttons only the selected one is a tab stop, as in a classic radio group.
    for (QRadioButton* side : {RB1, RB2}) {
        const auto updateTabStop = [side](bool selected) {
            side->setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
        };
        updateTabStop(side->isChecked());
        connect(side, &QAbstractButton::toggled, side, updateTabStop);
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    bind(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    bind(Button2, &QPushButton::clicked, &TForm1::Button2Click);
    bind(Button3, &QPushButton::clicked, &TForm1::Button3Click);
    bind(Button4, &QPushButton::clicked, &TForm1::Button4Click);
    bind(Button5, &QPushButton::clicked, &TForm1::Button5Click);
    bind(Button6, &QPushButton::clicked, &TForm1::Button6Click);
    bindSelected(RB1, &TForm1::RB1Click);
    bindSelected(RB2, &TForm1::RB2Click);
    bind(Img_polz, &SliderThumb::mouseDown, &TForm1::Img_polzMouseDown);
    bind(Img_polz, &SliderThumb::mouseMove, &TForm1::Img_polzMouseMove);
    bind(Img_polz, &SliderThumb::mouseUp, &TForm1::Img_polzMouseUp);
    bind(Img_n1, &SliderThumb::mouseDown, &TForm1::Img_n1MouseDown);
    bind(Img_n1, &SliderThumb::mouseMove, &TForm1::Img_n1MouseMove);
    bind(Img_n1, &SliderThumb::mouseUp, &TForm1::Img_n1MouseUp);
    bind(Img_n2, &SliderThumb::mouseDown, &TForm1::Img_n2MouseDown);
    bind(Img_n2, &SliderThumb::mouseMove, &TForm1::Img_n2MouseMove);
    bind(Img_n2, &SliderThumb::mouseUp, &TForm1::Img_n2MouseUp);
    for (QLineEdit* field : {Edit5, Edit6, Edit7, Edit8, Ed_res})
        field->installEventFilter(this);

    // The error box takes the mouse away from a thumb being dragged: its drag ends there, or
    // the thumb would go on following the pointer with no button held.
    m_guard.setOnMouseLost([this] {
        m_state.drag_polz = false;
        m_state.drag_n1 = false;
        m_state.drag_n2 = false;
    });

    Img_osn->setPictures([this](DiagramPicture picture) -> const PictureHolder& {
        switch (picture) {
        case DiagramPicture::Disk:
            return *Img_disk;
        case DiagramPicture::Lamp:
            return *Img_lamp;
        case DiagramPicture::UpperBlock:
            return *Img_pr_up;
        case DiagramPicture::LowerBlock:
            break;
        }
        return *Img_pr_dn;
    });

    m_guard.run([this] { FormCreate(); });
}

template <typename Sender, typename Signal, typename... Args>
void TForm1::bind(Sender* sender, Signal signal, void (TForm1::*handler)(Args...)) {
    connect(sender, signal, this,
            [this, handler](Args... args) { m_guard.run([&] { (this->*handler)(args...); }); });
}

void TForm1::bindSelected(QAbstractButton* button, void (TForm1::*handler)()) {
    connect(button, &QAbstractButton::toggled, this, [this, handler](bool selected) {
        if (selected)
            m_guard.run([&] { (this->*handler)(); });
    });
}

void TForm1::FormCreate() {
    P1->setVisible(true);
    P2->setVisible(false);
    P3->setVisible(false);
    setVerdict(QString());
    Paint_st();
}

void TForm1::Paint_st() {
    const DiagramControls controls{RB1->isChecked(), RB2->isChecked(), Ed_ugol->text(),
                                   Ed_n1->text(),    Ed_n2->text(),    Img_osn->width()};
    SurfaceCanvas canvas(*Img_osn);
    drawRayDiagram(canvas, m_state, controls);
}

void TForm1::showPage(QWidget* page) {
    P1->setVisible(page == P1);
    P2->setVisible(page == P2);
    P3->setVisible(page == P3);
}

void TForm1::Button1Click() { showPage(P2); }
void TForm1::Button2Click() { showPage(P3); }
void TForm1::Button3Click() { launchCalculator(); }
void TForm1::Button4Click() { showPage(P1); }
void TForm1::Button5Click() { close(); }

void TForm1::Button6Click() {
    if (Button6->text() == kCheckCaption) {
        Button6->setText(kResetCaption);
        Ed_otv->show();
        Ed_otv->setText(expectedAnswer(m_state.n1, m_state.n2));
        const Verdict verdict = judgeAnswer(Ed_res->text(), Ed_otv->text());
        setVerdict(verdict.text);
        setTextColor(Lbl_otv, QColor(verdict.red, verdict.green, verdict.blue));
    } else {
        Button6->setText(kCheckCaption);
        Ed_otv->hide();
        setVerdict(QString());
    }
}

// The verdict keeps its left edge and takes the width of its text; empty, that of one blank.
void TForm1::setVerdict(const QString& text) {
    Lbl_otv->setText(text);
    const QSize textSize =
        Lbl_otv->fontMetrics().size(0, text.isEmpty() ? QStringLiteral(" ") : text);
    Lbl_otv->resize(textSize.width(), Lbl_otv->height());
}

void TForm1::RB1Click() { Paint_st(); }
void TForm1::RB2Click() { Paint_st(); }

void TForm1::Img_polzMouseDown(QMouseEvent* event) {
    m_state.x_polz = event->position().toPoint().x();
    m_state.drag_polz = true;
}

void TForm1::Img_polzMouseMove(QMouseEvent* event) {
    if (!m_state.drag_polz)
        return;
    const int x = event->position().toPoint().x();
    Img_polz->move(draggedLeft(kAngleSlider, Img_polz->x(), x, m_state.x_polz), Img_polz->y());
    const QString text = angleText(Img_polz->x());
    Ed_ugol->setText(text);
    m_state.alfa = alfaFromAngleText(text);
    Paint_st();
}

void TForm1::Img_polzMouseUp(QMouseEvent*) { m_state.drag_polz = false; }

void TForm1::Img_n1MouseDown(QMouseEvent* event) {
    m_state.x_n1 = event->position().toPoint().x();
    m_state.drag_n1 = true;
}

void TForm1::Img_n1MouseMove(QMouseEvent* event) {
    moveIndexThumb(Img_n1, m_state.drag_n1, m_state.x_n1, Ed_n1, event->position().toPoint().x());
}

void TForm1::Img_n1MouseUp(QMouseEvent*) { m_state.drag_n1 = false; }

void TForm1::Img_n2MouseDown(QMouseEvent* event) {
    m_state.x_n2 = event->position().toPoint().x();
    m_state.drag_n2 = true;
}

void TForm1::Img_n2MouseMove(QMouseEvent* event) {
    moveIndexThumb(Img_n2, m_state.drag_n2, m_state.x_n2, Ed_n2, event->position().toPoint().x());
}

void TForm1::Img_n2MouseUp(QMouseEvent*) { m_state.drag_n2 = false; }

void TForm1::moveIndexThumb(SliderThumb* thumb, bool dragging, int anchor, QLineEdit* edit, int x) {
    if (!dragging)
        return;
    thumb->move(draggedLeft(kIndexSlider, thumb->x(), x, anchor), thumb->y());
    edit->setText(indexText(thumb->x()));
    Paint_st();
}

void TForm1::filterWorksheetKey(QLineEdit* edit, char16_t& key) {
    key = filterTypedCharacter(key, edit->text());
}

void TForm1::Edit5KeyPress(char16_t& key) { filterWorksheetKey(Edit5, key); }
void TForm1::Edit6KeyPress(char16_t& key) { filterWorksheetKey(Edit6, key); }
void TForm1::Edit7KeyPress(char16_t& key) { filterWorksheetKey(Edit7, key); }
void TForm1::Edit8KeyPress(char16_t& key) { filterWorksheetKey(Edit8, key); }
void TForm1::Ed_resKeyPress(char16_t& key) { filterWorksheetKey(Ed_res, key); }

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* field = qobject_cast<QLineEdit*>(watched);
    const std::optional<char16_t> typed = typedCharacter(*static_cast<QKeyEvent*>(event));
    if (field == nullptr || !typed)
        return false;

    char16_t key = *typed;
    m_guard.run([&] {
        if (field == Edit5)
            Edit5KeyPress(key);
        else if (field == Edit6)
            Edit6KeyPress(key);
        else if (field == Edit7)
            Edit7KeyPress(key);
        else if (field == Edit8)
            Edit8KeyPress(key);
        else
            Ed_resKeyPress(key);
    });
    if (key == 0)
        return true;
    if (key == *typed)
        return false;
    field->insert(QString(QChar(key)));
    return true;
}
