// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/mainUnit.h"

#include "app/language/carried_fonts.h"
#include "app/language/window_language.h"
#include "app/widgets/accessibility.h"
#include "app/widgets/announcer.h"
#include "app/widgets/surface_canvas.h"
#include "app/window/calculator.h"
#include "app/window/name_dialog.h"
#include "app/window/task_mode.h"
#include "app/window/typed_text.h"
#include "app/window/window_palette.h"
#include "app/window/window_placement.h"
#include "experiment/ray_diagram.h"
#include "experiment/slider.h"
#include "shell/language_choice.h"
#include "worksheet/answer_check.h"
#include "worksheet/entry_filter.h"

#include <QDateTime>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace {

const QColor kSilver(192, 192, 192);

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

TForm1::TForm1(QWidget* parent) : QWidget(parent), m_decimalSign(decimalSignOf(windowLanguage())) {
    installAccessibleViews();
    setupUi(this);
    useCarriedFonts(*this);
    speakWindowLanguage();
    m_announcer = new Announcer(this);
    m_sliders = {
        {{Img_polz, &TForm1::Img_polzMouseDown, &TForm1::Img_polzMouseMove,
          &TForm1::Img_polzMouseUp, Ed_ugol, kAngleSlider, &ExperimentState::drag_polz,
          &ExperimentState::x_polz},
         {Img_n1, &TForm1::Img_n1MouseDown, &TForm1::Img_n1MouseMove, &TForm1::Img_n1MouseUp, Ed_n1,
          kIndexSlider, &ExperimentState::drag_n1, &ExperimentState::x_n1},
         {Img_n2, &TForm1::Img_n2MouseDown, &TForm1::Img_n2MouseMove, &TForm1::Img_n2MouseUp, Ed_n2,
          kIndexSlider, &ExperimentState::drag_n2, &ExperimentState::x_n2}}};
    m_worksheet = {{{Edit5, &TForm1::Edit5KeyPress},
                    {Edit6, &TForm1::Edit6KeyPress},
                    {Edit7, &TForm1::Edit7KeyPress},
                    {Edit8, &TForm1::Edit8KeyPress},
                    {Ed_res, &TForm1::Ed_resKeyPress}}};
    // The layout writes the start values with a comma; the edits show them in the window's
    // decimal sign.
    for (const ThumbSlider& slider : m_sliders)
        slider.edit->setText(valueText(slider.thumb, slider.thumb->x()));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(size());
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    // The window's colours are its own; the error box, a window of its own, takes them too.
    setPalette(classicPalette());
    setAttribute(Qt::WA_WindowPropagation);
    setAutoFillBackground(true);
    setBackground(this, Qt::white);
    for (QWidget* opaqueLabel : {Label5, Label6, Label11, Lbl_otv})
        setBackground(opaqueLabel, kButtonFace);
    // No edit limits the length of its text; by default Qt's would stop at 32767 characters.
    // Every edit holds a number: the keyboard of a touch device offers digits and the decimal
    // sign for it.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    }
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
    centreOnScreen();

    bind(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    bind(Button2, &QPushButton::clicked, &TForm1::Button2Click);
    bind(Button3, &QPushButton::clicked, &TForm1::Button3Click);
    bind(Button4, &QPushButton::clicked, &TForm1::Button4Click);
    bind(Button5, &QPushButton::clicked, &TForm1::Button5Click);
    bind(Button6, &QPushButton::clicked, &TForm1::Button6Click);
    bindSelected(RB1, &TForm1::RB1Click);
    bindSelected(RB2, &TForm1::RB2Click);
    for (const ThumbSlider& slider : m_sliders) {
        SliderThumb* thumb = slider.thumb;
        bind(thumb, &SliderThumb::mouseDown, slider.mouseDown);
        bind(thumb, &SliderThumb::mouseMove, slider.mouseMove);
        bind(thumb, &SliderThumb::mouseUp, slider.mouseUp);
        thumb->setSlider(slider.range, slider.edit, m_decimalSign);
        connect(thumb, &SliderThumb::valueRequested, this, [this, thumb](double value) {
            m_guard.run([&] { placeThumb(thumb, leftForValue(sliderOf(thumb).range, value)); });
        });
        slider.edit->installEventFilter(this);
    }
    for (const WorksheetField& field : m_worksheet)
        field.edit->installEventFilter(this);
    // Enter clicks a focused button, as Space does.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);

    // The error box takes the mouse away from a thumb being dragged: its drag ends there, or
    // the thumb would go on following the pointer with no button held.
    m_guard.setOnMouseLost([this] {
        for (const ThumbSlider& slider : m_sliders)
            m_state.*slider.dragging = false;
    });

    Img_osn->setPictures(diagramPictures(*Img_disk, *Img_lamp, *Img_pr_up, *Img_pr_dn));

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

QString TForm1::checkCaption() { return tr("Проверить"); }

//: The check button after a check: a press clears the verdict and the shown answer, nothing else
//: (the worksheet and the sliders stay). Use a word for clearing, not one for starting over.
QString TForm1::resetCaption() { return tr("Сброс"); }

namespace {

// How far a label's text reaches from the edge it is drawn from: its advance, and the slant of
// an italic letter that leans out past it at the other end.
int textExtent(const QLabel& label, Qt::Edge from) {
    const QFontMetrics metrics = label.fontMetrics();
    int extent = 0;
    for (const QString& line : label.text().split(u'\n')) {
        if (line.isEmpty())
            continue;
        const int overhang = from == Qt::LeftEdge ? -metrics.rightBearing(line.back())
                                                  : -metrics.leftBearing(line.front());
        extent = std::max(extent, metrics.horizontalAdvance(line) + std::max(0, overhang));
    }
    return extent;
}

} // namespace

// A translated label takes the width of its text, as the Russian ones were laid out to have,
// keeping the edge it is anchored at (the one next to what it names, or the page's margin) and
// reaching no further than its room: up to its neighbour or its frame's edge. The Russian window
// stays exactly as laid out.
void TForm1::speakWindowLanguage() {
    if (windowLanguage() == kSourceLanguage)
        return;
    Image1->setPicture(languagePicture(QStringLiteral("title.png")));
    Image3->setPicture(languagePicture(QStringLiteral("procedure.png")));

    const int worksheetFrameLine = Shape3->geometry().right();
    const struct {
        QLabel* label;
        Qt::Edge anchoredEdge;
        // Where the free edge may reach in the parent: the label covers no x from there on
        // (anchored left) or from there on only (anchored right).
        int limit;
    } rooms[] = {
        {Label1, Qt::LeftEdge, P1->width() - 10},
        {Label2, Qt::RightEdge, 10},
        {Label5, Qt::LeftEdge, GroupBox4->contentsRect().right() + 1},
        {Label4, Qt::LeftEdge, worksheetFrameLine},
        {Label17, Qt::LeftEdge, worksheetFrameLine},
        {Label20, Qt::LeftEdge, worksheetFrameLine},
        {Label10, Qt::RightEdge, Shape3->x() + 1},
        {Label18, Qt::RightEdge, Shape3->x() + 1},
    };
    for (const auto& room : rooms) {
        QLabel* label = room.label;
        QRect box = label->geometry();
        const int extent = textExtent(*label, room.anchoredEdge);
        if (room.anchoredEdge == Qt::LeftEdge) {
            box.setWidth(std::min(extent, room.limit - box.left()));
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        } else {
            box.setLeft(std::max(box.right() + 1 - extent, room.limit));
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        }
        label->setGeometry(box);
    }
}

void TForm1::FormCreate() {
    P1->setVisible(true);
    P2->setVisible(false);
    P3->setVisible(false);
    setVerdict(QString());
    Paint_st();
}

void TForm1::Paint_st() {
    DiagramControls controls{RB1->isChecked(), RB2->isChecked(), Ed_ugol->text(), Ed_n1->text(),
                             Ed_n2->text(),    Img_osn->width(), m_decimalSign};
    // In a task the unknown medium is drawn with its index, which its field does not show.
    if (m_task != nullptr)
        (m_task->unknownEdit() == Ed_n1 ? controls.n1Text : controls.n2Text) =
            m_task->unknownIndexText();
    SurfaceCanvas canvas(*Img_osn);
    drawRayDiagram(canvas, m_state, controls);
}

void TForm1::showPage(QWidget* page) {
    P1->setVisible(page == P1);
    P2->setVisible(page == P2);
    P3->setVisible(page == P3);
    if (m_task != nullptr)
        m_task->page()->setVisible(page == m_task->page());
}

// The window as a whole, frame and title bar included, in the middle of the screen, its title bar
// on the screen even where the window is larger. Before the desktop has framed it the frame is
// not known and the window is centred by its client area; it is centred again as soon as the
// frame is there.
void TForm1::centreOnScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr)
        return;
    move(framedWindowPosition(frameGeometry().size(), screen->availableGeometry()));
}

bool TForm1::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The name is asked over the window, once it stands on the screen.
    if (event->type() == QEvent::Show && m_taskToStart && m_nameDialog == nullptr)
        QTimer::singleShot(0, this, &TForm1::askStudentName);
    if (!m_centredWithFrame && frameIsKnownAt(*this, *event)) {
        m_centredWithFrame = true;
        centreOnScreen();
    }
    return handled;
}

void TForm1::Button1Click() { showPage(P2); }
void TForm1::Button2Click() { showPage(P3); }
void TForm1::Button3Click() { launchCalculator(); }
void TForm1::Button4Click() { showPage(P1); }
void TForm1::Button5Click() { window()->close(); }

void TForm1::Button6Click() {
    if (Button6->text() == checkCaption() && m_task != nullptr) {
        Button6->setText(resetCaption());
        checkTask();
    } else if (Button6->text() == checkCaption()) {
        Button6->setText(resetCaption());
        Ed_otv->show();
        Ed_otv->setText(expectedAnswer(m_state.n1, m_state.n2, m_decimalSign));
        const Verdict verdict = judgeAnswer(Ed_res->text(), Ed_otv->text());
        setVerdict(verdict.text);
        setTextColor(Lbl_otv, QColor(verdict.color.r, verdict.color.g, verdict.color.b));
        emit answerChecked(checkRecord(verdict.right));
    } else {
        Button6->setText(checkCaption());
        Ed_otv->hide();
        setVerdict(QString());
        if (m_task != nullptr)
            m_task->clearMessage();
    }
}

// The answer accepted is none that the window could show without giving the unknown away: no
// expected text is shown. The verdict is that of the readings, or none where the check found
// nothing to judge; the line under the button says why, and the screen reader hears both at once.
void TForm1::checkTask() {
    const DrawnExperiment drawn{Img_polz->x(), m_state.n1, m_state.n2};
    const WorksheetTexts worksheet{Edit5->text(), Edit7->text(), Edit6->text(), Edit8->text(),
                                   Ed_res->text()};
    const TaskMode::Outcome outcome = m_task->check(drawn, worksheet);
    const JudgementKind kind = outcome.judgement.kind;
    QString verdictText;
    if (kind == JudgementKind::Right || kind == JudgementKind::Wrong) {
        const Verdict verdict = verdictOf(kind == JudgementKind::Right);
        verdictText = verdict.text;
        setTextColor(Lbl_otv, QColor(verdict.color.r, verdict.color.g, verdict.color.b));
    }
    setVerdict(verdictText, false);
    m_announcer->announce(QStringList{verdictText, outcome.message}.join(u' ').trimmed());

    CheckRecord record = checkRecord(kind == JudgementKind::Right);
    record.task = taskCheck(outcome.judgement, m_task->progress(), outcome.message, m_decimalSign);
    m_task->keepCheck(record);
    emit answerChecked(record);
    emit taskProgressed(m_task->progress());
}

void TForm1::Button7Click() {
    if (m_task != nullptr)
        showPage(m_task->page());
}

void TForm1::Button8Click() {
    if (m_task != nullptr)
        emit recordToPrint(*m_task->record());
}

void TForm1::startTask(const TaskLaunch& launch, bool printsRecords) {
    m_printsRecords = printsRecords;
    if (!launch.task) {
        m_student = launch.student;
        return;
    }
    if (launch.progress)
        beginTask(*launch.progress);
    else if (!launch.student.isEmpty())
        beginTask(TaskProgress(*launch.task, launch.student));
    else {
        m_taskToStart = launch.task;
        if (isVisible())
            QTimer::singleShot(0, this, &TForm1::askStudentName);
    }
}

void TForm1::askStudentName() {
    if (!m_taskToStart || m_nameDialog != nullptr)
        return;
    m_nameDialog = new StudentNameDialog(taskCode(*m_taskToStart), this);
    connect(m_nameDialog, &QDialog::finished, this, [this](int result) {
        StudentNameDialog* dialog = std::exchange(m_nameDialog, nullptr);
        dialog->deleteLater();
        const Task task = *std::exchange(m_taskToStart, std::nullopt);
        if (result == QDialog::Accepted)
            beginTask(TaskProgress(task, dialog->identity()));
        else
            window()->close();
    });
    m_nameDialog->open();
}

void TForm1::beginTask(TaskProgress progress) {
    m_task = new TaskMode(*this, std::move(progress), m_printsRecords);
    bind(m_task->pageButton(), &QPushButton::clicked, &TForm1::Button7Click);
    bind(m_task->pageParts().Button8, &QPushButton::clicked, &TForm1::Button8Click);
    for (QPushButton* button : {m_task->pageButton(), m_task->pageParts().Button8})
        button->installEventFilter(this);
    m_guard.run([this] { Paint_st(); });
}

bool TForm1::isFixed(const SliderThumb* thumb) const {
    return m_task != nullptr && thumb == m_task->unknownThumb();
}

// The verdict keeps its left edge and takes the width of its text; empty, that of one blank. A
// slanted letter that leans out past either end of the text's advance (the hook of an italic
// "j") gets room inside the label, the text moving right by as much, so that none of its strokes
// is cut off. A screen reader reads the verdict itself, or what the label is for while it is
// empty, and speaks a new verdict as it appears, wherever the focus is.
void TForm1::setVerdict(const QString& text, bool announced) {
    Lbl_otv->setText(text);
    Lbl_otv->setAccessibleName(text.isEmpty() ? verdictName() : text);
    if (announced && !text.isEmpty())
        m_announcer->announce(text);
    const QString shown = text.isEmpty() ? QStringLiteral(" ") : text;
    const QFontMetrics metrics = Lbl_otv->fontMetrics();
    const int leftOverhang = std::max(0, -metrics.leftBearing(shown.front()));
    const int rightOverhang = std::max(0, -metrics.rightBearing(shown.back()));
    Lbl_otv->setContentsMargins(leftOverhang, 0, 0, 0);
    Lbl_otv->resize(leftOverhang + metrics.size(0, shown).width() + rightOverhang,
                    Lbl_otv->height());
}

Work TForm1::shownWork() const {
    return {RB2->isChecked() ? LightSide::Right : LightSide::Left,
            Ed_ugol->text(),
            Ed_n1->text(),
            Ed_n2->text(),
            Edit5->text(),
            Edit7->text(),
            Edit6->text(),
            Edit8->text(),
            Ed_res->text()};
}

// The indices and the angle of the experiment as last drawn, which the check's answer was worked
// out from: a text typed into a slider's edit counts only once a redraw has read it, and a
// typed angle never moves alfa, which comes from the angle thumb.
Work TForm1::checkedWork() const {
    Work work = shownWork();
    work.angle = valueText(Img_polz, Img_polz->x());
    work.n1 = RecordedDecimal(m_state.n1, 2, m_decimalSign);
    work.n2 = RecordedDecimal(m_state.n2, 2, m_decimalSign);
    if (m_task != nullptr)
        (m_task->unknownEdit() == Ed_n1 ? work.n1 : work.n2) = m_task->shownUnknownText();
    return work;
}

// What the verdict label is for, as a screen reader names it while it is empty.
QString TForm1::verdictName() { return tr("Результат проверки"); }

// Each value is named as the window names its control for a screen reader, in its language.
CheckRecord TForm1::checkRecord(bool right) const {
    const QRadioButton* side = RB2->isChecked() ? RB2 : RB1;
    const std::pair<const char*, const QWidget*> named[] = {
        {"side", side},   {"angle", Ed_ugol},   {"n1", Ed_n1},       {"n2", Ed_n2},
        {"alpha", Edit5}, {"beta", Edit7},      {"sinAlpha", Edit6}, {"sinBeta", Edit8},
        {"n21", Ed_res},  {"expected", Ed_otv},
    };
    // In a task the answer the check accepts would give the unknown away until the task is done.
    QString expected = Ed_otv->text();
    if (m_task != nullptr)
        expected = m_task->progress().done() ? expectedAnswer(m_state.n1, m_state.n2, m_decimalSign)
                                             : QString();
    CheckRecord record{
        checkedWork(), expected, right, Lbl_otv->text(), QDateTime::currentDateTimeUtc(), {}};
    for (const auto& [key, widget] : named)
        record.labels.append({QString::fromLatin1(key), widget->accessibleName()});
    record.labels.append({QStringLiteral("verdict"), verdictName()});
    record.student = m_task != nullptr ? m_task->progress().student() : m_student;
    return record;
}

void TForm1::showWork(const Work& work) {
    (work.side == LightSide::Right ? RB2 : RB1)->setChecked(true);
    const struct {
        SliderThumb* thumb;
        const QString& text;
    } settings[] = {{Img_polz, work.angle}, {Img_n1, work.n1}, {Img_n2, work.n2}};
    for (const auto& setting : settings) {
        SliderThumb* thumb = setting.thumb;
        if (const std::optional<double> value = recordedNumber(setting.text))
            m_guard.run([&] { placeThumb(thumb, leftForValue(sliderOf(thumb).range, *value)); });
    }
    const struct {
        QLineEdit* edit;
        const QString& text;
    } worksheet[] = {{Edit5, work.alpha},
                     {Edit7, work.beta},
                     {Edit6, work.sinAlpha},
                     {Edit8, work.sinBeta},
                     {Ed_res, work.n21}};
    for (const auto& field : worksheet) {
        field.edit->clear();
        typeIntoWorksheet(*worksheetField(field.edit), field.text);
    }
}

void TForm1::RB1Click() { Paint_st(); }
void TForm1::RB2Click() { Paint_st(); }

const TForm1::ThumbSlider& TForm1::sliderOf(const SliderThumb* thumb) const {
    return *std::find_if(m_sliders.begin(), m_sliders.end(),
                         [thumb](const ThumbSlider& slider) { return slider.thumb == thumb; });
}

QString TForm1::valueText(const SliderThumb* thumb, int left) const {
    return thumb == Img_polz ? angleText(left, m_decimalSign) : indexText(left, m_decimalSign);
}

void TForm1::placeThumb(SliderThumb* thumb, int left) {
    if (isFixed(thumb))
        return;
    thumb->move(left, thumb->y());
    const QString text = valueText(thumb, left);
    sliderOf(thumb).edit->setText(text);
    if (thumb == Img_polz)
        m_state.alfa = alfaFromAngleText(text, m_decimalSign);
    Paint_st();
}

void TForm1::pressThumb(SliderThumb* thumb, const QMouseEvent& event) {
    const ThumbSlider& slider = sliderOf(thumb);
    m_state.*slider.anchor = event.position().toPoint().x();
    m_state.*slider.dragging = true;
}

void TForm1::moveThumb(SliderThumb* thumb, const QMouseEvent& event) {
    const ThumbSlider& slider = sliderOf(thumb);
    if (!(m_state.*slider.dragging))
        return;
    const int x = event.position().toPoint().x();
    placeThumb(thumb, draggedLeft(slider.range, thumb->x(), x, m_state.*slider.anchor));
}

void TForm1::releaseThumb(SliderThumb* thumb) { m_state.*sliderOf(thumb).dragging = false; }

void TForm1::Img_polzMouseDown(QMouseEvent* event) { pressThumb(Img_polz, *event); }
void TForm1::Img_polzMouseMove(QMouseEvent* event) { moveThumb(Img_polz, *event); }
void TForm1::Img_polzMouseUp(QMouseEvent*) { releaseThumb(Img_polz); }
void TForm1::Img_n1MouseDown(QMouseEvent* event) { pressThumb(Img_n1, *event); }
void TForm1::Img_n1MouseMove(QMouseEvent* event) { moveThumb(Img_n1, *event); }
void TForm1::Img_n1MouseUp(QMouseEvent*) { releaseThumb(Img_n1); }
void TForm1::Img_n2MouseDown(QMouseEvent* event) { pressThumb(Img_n2, *event); }
void TForm1::Img_n2MouseMove(QMouseEvent* event) { moveThumb(Img_n2, *event); }
void TForm1::Img_n2MouseUp(QMouseEvent*) { releaseThumb(Img_n2); }

SliderThumb* TForm1::thumbShownIn(const QObject* edit) const {
    for (const ThumbSlider& slider : m_sliders)
        if (slider.edit == edit)
            return slider.thumb;
    return nullptr;
}

// In a slider's edit Up and Down move its thumb by one pixel, Page Up and Page Down by one mark
// of its scale, as a drag by as many pixels would. Other keys keep their meaning in the edit.
bool TForm1::stepThumbByKey(SliderThumb* thumb, const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || isFixed(thumb))
        return false;
    const SliderRange range = sliderOf(thumb).range;
    int pixels = 0;
    switch (key.key()) {
    case Qt::Key_Up:
        pixels = 1;
        break;
    case Qt::Key_Down:
        pixels = -1;
        break;
    case Qt::Key_PageUp:
        pixels = range.markPixels;
        break;
    case Qt::Key_PageDown:
        pixels = -range.markPixels;
        break;
    default:
        return false;
    }
    m_guard.run([&] { placeThumb(thumb, draggedLeft(range, thumb->x(), pixels, 0)); });
    // Screen readers pass over a text the program puts into the focused edit: the new value is
    // announced.
    m_announcer->announce(sliderOf(thumb).edit->text());
    return true;
}

void TForm1::Edit5KeyPress(char32_t& key) {
    key = filterTypedCharacter(key, Edit5->text(), m_decimalSign);
}
void TForm1::Edit6KeyPress(char32_t& key) {
    key = filterTypedCharacter(key, Edit6->text(), m_decimalSign);
}
void TForm1::Edit7KeyPress(char32_t& key) {
    key = filterTypedCharacter(key, Edit7->text(), m_decimalSign);
}
void TForm1::Edit8KeyPress(char32_t& key) {
    key = filterTypedCharacter(key, Edit8->text(), m_decimalSign);
}
void TForm1::Ed_resKeyPress(char32_t& key) {
    key = filterTypedCharacter(key, Ed_res->text(), m_decimalSign);
}

// Each character takes effect before the next one is filtered, so that of two separators
// typed at once only the first gets in.
void TForm1::typeIntoWorksheet(const WorksheetField& field, const QString& characters) {
    for (const char32_t typed : characters.toUcs4()) {
        char32_t key = typed;
        m_guard.run([&] { (this->*field.keyPress)(key); });
        if (key == U'\b')
            field.edit->backspace();
        else if (key != 0)
            field.edit->insert(QString::fromUcs4(&key, 1));
    }
}

const TForm1::WorksheetField* TForm1::worksheetField(const QObject* edit) const {
    for (const WorksheetField& field : m_worksheet)
        if (field.edit == edit)
            return &field;
    return nullptr;
}

bool TForm1::filterWorksheetKeyPress(const WorksheetField& field, const QKeyEvent& key) {
    const std::optional<QString> typed = typedText(key.key(), key.modifiers(), key.text());
    if (!typed)
        return false;
    typeIntoWorksheet(field, *typed);
    return true;
}

// Text composed with dead keys, Compose or an input method comes as one commit: it goes in as
// if typed, while the composition the event ends is left to the edit.
bool TForm1::filterWorksheetCommit(const WorksheetField& field, QInputMethodEvent& commit) {
    if (commit.commitString().isEmpty())
        return false;
    QInputMethodEvent composition(commit.preeditString(), commit.attributes());
    composition.setCommitString(QString(), commit.replacementStart(), commit.replacementLength());
    QCoreApplication::sendEvent(field.edit, &composition);
    typeIntoWorksheet(field, commit.commitString());
    return true;
}

// A slider's edit takes any text, read with the window's decimal sign, but full-width digits and
// separators go in as the plain ones they stand for, as if typed on a plain keyboard.
bool TForm1::typePlainIntoSliderEdit(QLineEdit& edit, QEvent& event) {
    if (event.type() == QEvent::InputMethod) {
        auto& commit = static_cast<QInputMethodEvent&>(event);
        const QString plain = plainText(commit.commitString());
        if (plain != commit.commitString())
            commit.setCommitString(plain, commit.replacementStart(), commit.replacementLength());
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(event);
    const QString plain = plainText(key.text());
    if (plain == key.text() || !typedText(key.key(), key.modifiers(), key.text()))
        return false;
    edit.insert(plain);
    return true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::InputMethod) {
        if (SliderThumb* thumb = thumbShownIn(watched))
            return typePlainIntoSliderEdit(*sliderOf(thumb).edit, *event);
        const WorksheetField* field = worksheetField(watched);
        return field != nullptr &&
               filterWorksheetCommit(*field, *static_cast<QInputMethodEvent*>(event));
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);

    const auto& key = *static_cast<QKeyEvent*>(event);
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        if (!enter || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        button->click();
        return true;
    }
    if (SliderThumb* thumb = thumbShownIn(watched))
        return stepThumbByKey(thumb, key) || typePlainIntoSliderEdit(*sliderOf(thumb).edit, *event);
    const WorksheetField* field = worksheetField(watched);
    return field != nullptr && filterWorksheetKeyPress(*field, key);
}
