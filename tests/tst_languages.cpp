// SPDX-License-Identifier: GPL-3.0-or-later
// The window in each of its languages: the language the desktop or the command line chooses is
// the one it speaks, Qt's own texts included; every text fits its fixed place, with the controls
// where the Russian layout has them, and is drawn whole, every letter in the lab's own fonts; the
// numbers are written and read with the decimal sign of the language's schools.
#include "app/language/window_language.h"
#include "app/startup/application_setup.h"
#include "app/widgets/announcer.h"
#include "app/window/error_box.h"
#include "app/window/mainUnit.h"
#include "app/window/name_dialog.h"
#include "app/window/task_mode.h"
#include "app/window/task_texts.h"
#include "lab_fixture.h"
#include "shared_values.h"
#include "shell/language_choice.h"
#include "worksheet/answer_check.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Russian texts follow the metrics of Arial, for which the layout sized its labels: a
// metric-compatible face may differ by this much. Translated labels are sized to the text.
constexpr int kLayoutSlack = 3;

// A word that follows a side button starts within this many pixels of where the Russian word
// does, right after the button's circle (the place the layout made for it), and ends at least
// kGapBeforeButton before the next circle, so that it is read with its own button. Measured
// against the Russian words on the same platform, the check holds whatever the style's circle
// and the font's hinting there: one blank more or less moves a word by six pixels. The gap
// before the next circle is at least the one after the word's own circle (about five pixels):
// the longest word, Portuguese "esquerda", leaves seven under Wine's hinting.
constexpr int kWordShift = 5;
constexpr int kGapBeforeButton = 6;

// Under Wine the tests draw with FreeType's full hinting, Windows' default, which can widen a
// Russian line of the lab's Liberation Sans by a pixel or two more than a metric-compatible face
// may differ by.
bool runsUnderWine() {
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

QStringList lines(const QLabel& label) { return label.text().split(u'\n'); }

int widestLine(const QLabel& label) {
    int widest = 0;
    for (const QString& line : lines(label))
        widest = std::max(widest, label.fontMetrics().horizontalAdvance(line));
    return widest;
}

// The width a push button needs for a caption: the caption's advance and the style's margins.
int buttonWidthFor(const QPushButton& button, const QString& caption) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = caption;
    const QSize text(button.fontMetrics().horizontalAdvance(caption),
                     button.fontMetrics().height());
    return button.style()->sizeFromContents(QStyle::CT_PushButton, &option, text, &button).width();
}

// A side button's circle, in the parent's coordinates.
QRect circleOf(const QRadioButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect circle =
        button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button);
    return circle.translated(button.pos());
}

// Where the parts of a line split by runs of blanks start and end, in the parent's coordinates.
QList<std::pair<int, int>> partsOf(const QLabel& label) {
    const QString text = label.text();
    const QFontMetrics metrics = label.fontMetrics();
    QList<std::pair<int, int>> parts;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QStringLiteral("  "), start);
        if (end < 0)
            end = text.size();
        parts.append({label.x() + metrics.horizontalAdvance(text.left(start)),
                      label.x() + metrics.horizontalAdvance(text.left(end))});
        start = end;
        while (start < text.size() && text[start] == u' ')
            ++start;
    }
    return parts;
}

// The widgets a label could meet: its visible siblings and the answer field shown by a check.
QList<QWidget*> neighboursOf(TForm1& form, const QWidget* label) {
    QList<QWidget*> neighbours;
    for (QObject* child : label->parentWidget()->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && widget != label && !widget->objectName().isEmpty() &&
            (!widget->isHidden() || widget == form.Ed_otv))
            neighbours.append(widget);
    }
    return neighbours;
}

// The decimal sign that the schools of each language write; a language missing here fails.
const QHash<QString, QChar> kSchoolDecimalSigns{
    {"ru", u','}, {"en", u'.'}, {"uk", u','}, {"be", u','}, {"kk", u','},    {"uz", u','},
    {"de", u','}, {"fr", u','}, {"es", u','}, {"pt", u','}, {"zh_CN", u'.'},
};

// A number text of the Russian window as the window in `language` writes it.
QString inLanguage(const QString& russianText, const QString& language) {
    return QString(russianText).replace(u',', kSchoolDecimalSigns.value(language));
}

// A run of text a widget draws: the text and its font, and where its baseline starts under the
// painter's transformation.
struct DrawnText {
    QString text;
    QFont font;
    QPointF baseline;
    QTransform transform;
};

// A paint engine that draws nothing and keeps the runs of text it is given, whatever the clip.
class TextRecorder final : public QPaintEngine {
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& baseline, const QTextItem& item) override {
        texts.append({item.text(), item.font(), baseline, m_transform});
    }
    Type type() const override { return QPaintEngine::User; }

    QList<DrawnText> texts;

private:
    QTransform m_transform;
};

// A surface of a widget's size and the screen's resolution that records the texts drawn on it.
class TextRecording final : public QPaintDevice {
public:
    explicit TextRecording(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QList<DrawnText> texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return qRound(m_size.width() * 25.4 / dpi);
        case PdmHeightMM:
            return qRound(m_size.height() * 25.4 / dpi);
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return qRound(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    mutable TextRecorder m_engine;
};

// The runs of text a widget draws itself (not its children), in its own coordinates.
QList<DrawnText> textsDrawnBy(QWidget& widget) {
    TextRecording recording(widget.size());
    widget.render(&recording, QPoint(), QRegion(), QWidget::RenderFlags());
    return recording.texts();
}

// Where a run's ink lies, drawn again where nothing clips it, in the widget's coordinates: every
// pixel it covers at all, and those it covers by a quarter or more.
struct Ink {
    QRect all;
    QRect solid;
};

Ink inkOf(const DrawnText& run, QSize widgetSize) {
    constexpr int kRoom = 40;
    QImage canvas(widgetSize + QSize(2 * kRoom, 2 * kRoom), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setTransform(run.transform * QTransform::fromTranslate(kRoom, kRoom));
    painter.setFont(run.font);
    painter.setPen(Qt::black);
    painter.drawText(run.baseline, run.text);
    painter.end();
    Ink ink;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const int cover = qAlpha(canvas.pixel(x, y));
            if (cover != 0)
                ink.all |= QRect(x - kRoom, y - kRoom, 1, 1);
            if (cover >= 64)
                ink.solid |= QRect(x - kRoom, y - kRoom, 1, 1);
        }
    }
    return ink;
}

// The controls that show a text: labels, buttons and edits.
QList<QWidget*> textControls(QWidget& window) {
    QList<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if ((qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
             qobject_cast<QLineEdit*>(widget)) &&
            !widget->property("text").toString().isEmpty())
            controls.append(widget);
    return controls;
}

// What is wrong with the letters of a text in a font: a family of the font that the lab does not
// carry (Qt would take another face for it), and the letters none of its families has, which Qt
// would take from a face of the system's.
QStringList faultsOfLetters(const QFont& font, const QString& text) {
    QStringList faults;
    QList<QRawFont> faces;
    const QStringList families =
        font.families().isEmpty() ? QStringList{font.family()} : font.families();
    for (const QString& family : families) {
        QFont single = font;
        single.setFamilies({family});
        const QRawFont face = QRawFont::fromFont(single);
        if (face.familyName() == family)
            faces.append(face);
        else
            faults.append(QStringLiteral("%1 is not carried").arg(family));
    }
    QStringList missing;
    for (const char32_t letter : text.toUcs4())
        if (!QChar::isSpace(letter) &&
            std::none_of(faces.cbegin(), faces.cend(),
                         [&](const QRawFont& face) { return face.supportsCharacter(letter); }))
            missing.append(QStringLiteral("U+%1").arg(uint(letter), 4, 16, QChar(u'0')).toUpper());
    if (!missing.isEmpty())
        faults.append(QStringLiteral("%1 have no %2").arg(families.join(", "), missing.join(u' ')));
    return faults;
}

// What is wrong with the letters of the controls' texts and where their ink lies: letters from a
// font the lab does not carry, and ink outside a control, which would cut a letter off (the faint
// edge of a slanted letter may lean out at the sides, its strokes may not).
QStringList inkFaults(const QList<QWidget*>& controls, const QString& language) {
    QStringList faults;
    for (QWidget* control : controls) {
        const QString text = control->property("text").toString();
        const QString where =
            QStringLiteral("%1 in %2: \"%3\"").arg(control->objectName(), language, text);
        for (const QString& fault : faultsOfLetters(control->font(), text))
            faults.append(QStringLiteral("%1: %2").arg(where, fault));
        const QList<DrawnText> runs = textsDrawnBy(*control);
        if (runs.isEmpty())
            faults.append(where + QStringLiteral(": nothing drawn"));
        Ink ink;
        for (const DrawnText& run : runs) {
            const Ink runInk = inkOf(run, control->size());
            ink.all |= runInk.all;
            ink.solid |= runInk.solid;
        }
        if (ink.all.top() < 0 || ink.all.bottom() >= control->height() || ink.solid.left() < 0 ||
            ink.solid.right() >= control->width())
            faults.append(QStringLiteral("%1: its ink spans rows %2 to %3 and columns %4 to "
                                         "%5 of a control %6 x %7")
                              .arg(where)
                              .arg(ink.all.top())
                              .arg(ink.all.bottom())
                              .arg(ink.solid.left())
                              .arg(ink.solid.right())
                              .arg(control->width())
                              .arg(control->height()));
    }
    return faults;
}

QString contextMenuUndo(QLineEdit& edit) {
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    return menu->actions().value(0)->text().section(u'\t', 0, 0);
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void chosenLanguageIsSpoken_data();
    void chosenLanguageIsSpoken();
    void everyTextFitsItsPlace_data();
    void everyTextFitsItsPlace();
    void everyLetterIsWholeInItsControl_data();
    void everyLetterIsWholeInItsControl();
    void qtsOwnTextsTakeTheLabsFonts_data();
    void qtsOwnTextsTakeTheLabsFonts();
    void windowWritesItsNumbersWithTheSchoolsSign_data();
    void windowWritesItsNumbersWithTheSchoolsSign();
    void worksheetTakesTheSchoolsSign_data();
    void worksheetTakesTheSchoolsSign();
    void displayFieldsAreReadWithTheSchoolsSign_data();
    void displayFieldsAreReadWithTheSchoolsSign();
    void taskTextsFitTheirControls_data();
    void taskTextsFitTheirControls();

private:
    void addLanguageRows();
    // Where each named widget of the Russian window stands in its parent.
    QHash<QString, QRect> m_russianLayout;
    // Where the Russian side caption's parts start and end.
    QList<std::pair<int, int>> m_russianSideParts;
};

void LanguagesTest::initTestCase() {
    setUpApplication();
    TForm1 form;
    for (QWidget* widget : form.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty())
            m_russianLayout.insert(widget->objectName(), widget->geometry());
    m_russianSideParts = partsOf(*form.Label5);
}

void LanguagesTest::cleanup() { useLanguage(kSourceLanguage); }

void LanguagesTest::addLanguageRows() {
    QTest::addColumn<QString>("language");
    for (const char* code : kLanguages)
        QTest::newRow(code) << QString::fromLatin1(code);
}

// From the desktop's interface languages to the window: one caption in the language chosen, and
// the first entry of an edit's context menu in Qt's translation, where Qt has one.
void LanguagesTest::chosenLanguageIsSpoken_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("checkCaption");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("title");
    QTest::newRow("ru") << QStringList{"ru"} << "Проверить"
                        << "&Отменить действие"
                        << "  Измерение показателя преломления";
    QTest::newRow("en") << QStringList{"en"} << "Check"
                        << "&Undo"
                        << "  Measuring the refractive index";
    QTest::newRow("uk") << QStringList{"uk"} << "Перевірити"
                        << "&Повернути"
                        << "  Вимірювання показника заломлення";
    QTest::newRow("be") << QStringList{"be"} << "Праверыць"
                        << "&Undo"
                        << "  Вымярэнне паказчыка праламлення";
    QTest::newRow("kk") << QStringList{"kk"} << "Тексеру"
                        << "&Undo"
                        << "  Сыну көрсеткішін өлшеу";
    QTest::newRow("uz") << QStringList{"uz"} << "Tekshirish"
                        << "&Undo"
                        << "  Sindirish koʻrsatkichini oʻlchash";
    QTest::newRow("de") << QStringList{"de"} << "Prüfen"
                        << "&Rückgängig"
                        << "  Bestimmung der Brechzahl";
    QTest::newRow("fr") << QStringList{"fr"} << "Vérifier"
                        << "&Annuler"
                        << "  Mesure de l’indice de réfraction";
    QTest::newRow("es") << QStringList{"es"} << "Comprobar"
                        << "&Deshacer"
                        << "  Medición del índice de refracción";
    QTest::newRow("pt") << QStringList{"pt"} << "Verificar"
                        << "&Desfazer"
                        << "  Medição do índice de refração";
    QTest::newRow("zh_CN") << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << "核对"
                           << "撤消(&U)"
                           << "  测量折射率";
    QTest::newRow("de_AT") << QStringList{"de-AT", "de-Latn-AT"} << "Prüfen"
                           << "&Rückgängig"
                           << "  Bestimmung der Brechzahl";
    QTest::newRow("pt_BR") << QStringList{"pt-BR", "pt"} << "Verificar"
                           << "&Desfazer"
                           << "  Medição do índice de refração";
    QTest::newRow("ja") << QStringList{"ja", "ja-JP"} << "Проверить"
                        << "&Отменить действие"
                        << "  Измерение показателя преломления";
    QTest::newRow("zh_TW") << QStringList{"zh-TW", "zh-Hant-TW"} << "Проверить"
                           << "&Отменить действие"
                           << "  Измерение показателя преломления";
    QTest::newRow("uz in Cyrillic") << QStringList{"uz-Cyrl"} << "Проверить"
                                    << "&Отменить действие"
                                    << "  Измерение показателя преломления";
}

void LanguagesTest::chosenLanguageIsSpoken() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, checkCaption);
    QFETCH(QString, undo);
    QFETCH(QString, title);
    const std::optional<QString> language = chooseLanguage(uiLanguages, std::nullopt);
    QVERIFY(language);
    QVERIFY(useLanguage(*language));
    QCOMPARE(windowLanguage(), *language);
    TForm1 form;
    QCOMPARE(form.Button6->text(), checkCaption);
    QCOMPARE(form.windowTitle(), title);
    form.Button6->click();
    QCOMPARE(form.Button6->text(), TForm1::resetCaption());
    QVERIFY(form.Button6->text() != checkCaption);
    form.Button6->click();
    QCOMPARE(form.Button6->text(), checkCaption);
#ifdef Q_OS_WIN
    QSKIP("On Windows Qt's translations are shipped beside the installed program, not the tests");
#endif
    QCOMPARE(contextMenuUndo(*form.Ed_res), undo);
}

void LanguagesTest::everyTextFitsItsPlace_data() { addLanguageRows(); }

// Every label, button and verdict shows its whole text at the layout's font, in every language.
// Controls stand where the Russian layout has them; a label may take the width of its text,
// keeping the edge it is anchored at, within its parent's frame and without meeting a neighbour
// it does not meet in Russian (nor leaving a frame it lies in).
void LanguagesTest::everyTextFitsItsPlace() {
    QFETCH(QString, language);
    QVERIFY(useLanguage(language));
    TForm1 form;
    const bool russian = language == kSourceLanguage;
    const int slack = russian ? kLayoutSlack : 0;
    const auto where = [&](const QWidget* widget) {
        return QStringLiteral("%1 in %2: \"%3\"")
            .arg(widget->objectName(), language, widget->property("text").toString());
    };

    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || !m_russianLayout.contains(widget->objectName()))
            continue;
        const QRect laidOut = m_russianLayout.value(widget->objectName());
        const QRect box = widget->geometry();
        auto* label = qobject_cast<QLabel*>(widget);
        if (label == nullptr) {
            QVERIFY2(box == laidOut, qPrintable(where(widget)));
            continue;
        }
        QVERIFY2(box.top() == laidOut.top() && box.height() == laidOut.height(),
                 qPrintable(where(label)));
        QVERIFY2(box.left() == laidOut.left() || box.right() == laidOut.right(),
                 qPrintable(where(label)));
        if (label == form.Lbl_otv)
            continue; // empty until a check, below
        if (russian && runsUnderWine() && widestLine(*label) > box.width() + slack)
            continue; // the Russian layout as it is, which tst_layout checks
        QVERIFY2(widestLine(*label) <= box.width() + slack, qPrintable(where(label)));
        QVERIFY2(lines(*label).size() * label->fontMetrics().lineSpacing() <= box.height() + slack,
                 qPrintable(where(label)));
        QVERIFY2(label->parentWidget()->contentsRect().contains(box), qPrintable(where(label)));
        for (const QWidget* neighbour : neighboursOf(form, label)) {
            const QRect around = neighbour->geometry();
            if (!laidOut.intersects(around))
                QVERIFY2(!box.intersects(around), qPrintable(where(label)));
            if (around.adjusted(1, 1, -1, -1).contains(laidOut))
                QVERIFY2(around.adjusted(1, 1, -1, -1).contains(box), qPrintable(where(label)));
        }
    }

    for (QPushButton* button : form.findChildren<QPushButton*>())
        QVERIFY2(buttonWidthFor(*button, button->text()) <= button->width(),
                 qPrintable(where(button)));
    QVERIFY2(buttonWidthFor(*form.Button6, TForm1::resetCaption()) <= form.Button6->width(),
             qPrintable(TForm1::resetCaption()));

    // The side caption: its first part before the first button, each of its two words where the
    // Russian word stands, right after its button's circle, and clear of the next one, the last
    // one inside the frame.
    const QList<std::pair<int, int>> parts = partsOf(*form.Label5);
    QCOMPARE(parts.size(), 3);
    const QRect left = circleOf(*form.RB1);
    const QRect right = circleOf(*form.RB2);
    QString partsText;
    for (const auto& [start, end] : parts)
        partsText += QStringLiteral(" %1..%2").arg(start).arg(end);
    const QString sideCaption = QStringLiteral("%1: parts%2, circles %3..%4 and %5..%6")
                                    .arg(where(form.Label5), partsText)
                                    .arg(left.left())
                                    .arg(left.right())
                                    .arg(right.left())
                                    .arg(right.right());
    QVERIFY2(parts[0].second <= left.left() - kGapBeforeButton, qPrintable(sideCaption));
    for (const int word : {1, 2}) {
        const int shift = parts[word].first - m_russianSideParts[word].first;
        QVERIFY2(std::abs(shift) <= kWordShift,
                 qPrintable(QStringLiteral("%1: word %2 starts %3 px from the Russian one")
                                .arg(sideCaption)
                                .arg(word)
                                .arg(shift)));
    }
    QVERIFY2(parts[1].first > left.right(), qPrintable(sideCaption));
    QVERIFY2(parts[1].second <= right.left() - kGapBeforeButton, qPrintable(sideCaption));
    QVERIFY2(parts[2].first > right.right(), qPrintable(sideCaption));
    QVERIFY2(parts[2].second <= form.GroupBox4->contentsRect().right() + 1,
             qPrintable(sideCaption));

    // Both verdicts end left of the check button, whole.
    for (const QString& answer : {expectedAnswer(1, 1), QStringLiteral("7")}) {
        form.Ed_res->setText(answer);
        form.Button6->click();
        QVERIFY2(widestLine(*form.Lbl_otv) <= form.Lbl_otv->width(),
                 qPrintable(where(form.Lbl_otv)));
        QVERIFY2(form.Lbl_otv->geometry().right() < form.Button6->x(),
                 qPrintable(where(form.Lbl_otv)));
        form.Button6->click();
    }

    // The pictures with words, the language's own or the Russian ones, at the layout's size.
    for (const QWidget* picture : {form.Image1, form.Image3})
        QVERIFY2(picture->size() == m_russianLayout.value(picture->objectName()).size(),
                 qPrintable(where(picture)));
}

void LanguagesTest::everyLetterIsWholeInItsControl_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("desktopHintsFully");
    for (const char* code : kLanguages) {
        QTest::newRow(code) << QString::fromLatin1(code) << false;
        // As Windows hints, or a Linux desktop so set, rounding each letter's width.
        QTest::addRow("%s, hinted fully", code) << QString::fromLatin1(code) << true;
    }
}

// Every label, button and edit that shows a text draws each of its letters from the lab's own
// fonts (those it carries for every language, then those of the window's language), and its ink
// inside its rectangle: a letter taken from another font, whose line is taller, would push the
// whole text down and the control would cut the letters' feet off; so would a text too tall for
// its control. Not one row of ink may be lost above or below. At the sides the faint edge of a
// slanted letter may lean out, as it does in the Russian layout, whose labels are as wide as
// their text's advance; the strokes may not. The verdicts and the check button's second caption
// too. Whatever the desktop's hinting.
void LanguagesTest::everyLetterIsWholeInItsControl() {
    QFETCH(QString, language);
    QFETCH(bool, desktopHintsFully);
    QVERIFY(useLanguage(language));
    const QFont desktopFont = QGuiApplication::font();
    const auto restoreFont = qScopeGuard([&] { QGuiApplication::setFont(desktopFont); });
    if (desktopHintsFully) {
        QFont hintedFully = desktopFont;
        hintedFully.setHintingPreference(QFont::PreferFullHinting);
        QGuiApplication::setFont(hintedFully);
    }
    TForm1 form;
    QStringList faults;
    const auto checkTexts = [&] { faults += inkFaults(textControls(form), language); };
    checkTexts();
    for (const QString& answer : {expectedAnswer(1, 1), QStringLiteral("7")}) {
        form.Ed_res->setText(answer);
        form.Button6->click();
        checkTexts();
        form.Button6->click();
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void LanguagesTest::qtsOwnTextsTakeTheLabsFonts_data() { addLanguageRows(); }

// The texts of Qt's translation that the window shows, an edit's context menu and the error box's
// button, take their letters from the lab's fonts too, whatever the machine has.
void LanguagesTest::qtsOwnTextsTakeTheLabsFonts() {
    QFETCH(QString, language);
    QVERIFY(useLanguage(language));
    TForm1 form;
    QStringList faults;
    const auto check = [&](const QFont& font, QString text) {
        text = text.section(u'\t', 0, 0).remove(u'&');
        for (const QString& fault : faultsOfLetters(font, text))
            faults.append(QStringLiteral("\"%1\": %2").arg(text, fault));
    };
    const std::unique_ptr<QMenu> menu(form.Ed_res->createStandardContextMenu());
    for (const QAction* action : menu->actions())
        check(menu->font(), action->text());
    ErrorBox box(QStringLiteral("refraction"), QStringLiteral("Division by zero"), &form);
    for (const QAbstractButton* button : box.buttons())
        check(button->font(), button->text());
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void LanguagesTest::windowWritesItsNumbersWithTheSchoolsSign_data() { addLanguageRows(); }

// Every number the window shows or a screen reader hears: the start values, the values of a drag
// and of a key step, the step's announcement and the expected answer.
void LanguagesTest::windowWritesItsNumbersWithTheSchoolsSign() {
    QFETCH(QString, language);
    QVERIFY2(kSchoolDecimalSigns.contains(language),
             "the decimal sign of its schools is not known");
    QVERIFY(useLanguage(language));
    ExperimentWindow window;
    QVERIFY(window.open());
    TForm1& form = window.form;
    QCOMPARE(form.Ed_ugol->text(), inLanguage("0,0", language));
    QCOMPARE(form.Ed_n1->text(), inLanguage("1,00", language));
    QCOMPARE(form.Ed_n2->text(), inLanguage("1,00", language));

    drag(form.Img_polz, 150);
    drag(form.Img_n2, 100);
    QCOMPARE(form.Ed_ugol->text(), inLanguage("30,0", language));
    QCOMPARE(form.Ed_n2->text(), inLanguage("1,50", language));
    QAccessibleInterface* n2Slider = QAccessible::queryAccessibleInterface(form.Img_n2);
    QCOMPARE(n2Slider->text(QAccessible::Value), inLanguage("1,50", language));
    QCOMPARE(n2Slider->valueInterface()->currentValue().toDouble(), 1.5);
    QCOMPARE(form.state().alfa, alfaFromAngleText("30,0"));

    form.Ed_ugol->setFocus();
    QTest::keyClick(form.Ed_ugol, Qt::Key_Up);
    QCOMPARE(form.Ed_ugol->text(), inLanguage("30,2", language));
    QAccessibleInterface* announcement =
        QAccessible::queryAccessibleInterface(form.findChild<Announcer*>());
    QCOMPARE(announcement->text(QAccessible::Name), inLanguage("30,2", language));

    QTest::mouseClick(form.Button6, Qt::LeftButton);
    QCOMPARE(form.Ed_otv->text(), inLanguage("1,50", language));
    QVERIFY(window.errors.isEmpty());
}

// What a student types into the answer field, in each language, and the verdict on it; 1,50 is
// expected. Either separator goes in as the language's sign, a second one is dropped.
void LanguagesTest::worksheetTakesTheSchoolsSign_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("right");
    const struct {
        const char* typed;
        const char* russianShown;
        bool right;
    } answers[] = {
        {"1.50", "1,50", true}, {"1,50", "1,50", true},    {"1.,50", "1,50", true},
        {"1.5", "1,5", false},  {"1,500", "1,500", false},
    };
    for (const char* code : kLanguages) {
        const QString language = QString::fromLatin1(code);
        for (const auto& answer : answers)
            QTest::addRow("%s, %s", code, answer.typed)
                << language << QString::fromLatin1(answer.typed)
                << inLanguage(QString::fromLatin1(answer.russianShown), language) << answer.right;
    }
}

void LanguagesTest::worksheetTakesTheSchoolsSign() {
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, right);
    QVERIFY(useLanguage(language));
    ExperimentWindow window;
    QVERIFY(window.open());
    TForm1& form = window.form;
    drag(form.Img_n2, 100);
    send(form.Ed_res, ::typed(typed));
    QCOMPARE(form.Ed_res->text(), shown);
    QTest::mouseClick(form.Button6, Qt::LeftButton);
    QCOMPARE(form.Ed_otv->text(), inLanguage("1,50", language));
    QCOMPARE(form.Lbl_otv->palette().color(QPalette::WindowText),
             right ? QColor(0, 128, 0) : QColor(255, 0, 0));
    QVERIFY(window.errors.isEmpty());
}

// Text typed freely into n1's field is read at the next redraw with the language's sign: the
// other sign is no number there, and the screen reader's slider falls back to the thumb's place.
void LanguagesTest::displayFieldsAreReadWithTheSchoolsSign_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    for (const char* code : kLanguages) {
        const QString language = QString::fromLatin1(code);
        const QChar sign = kSchoolDecimalSigns.value(language);
        for (const QString& text : {QStringLiteral("1,5"), QStringLiteral("1.5")})
            QTest::addRow("%s, %s", code, qPrintable(text))
                << language << text << (text[1] == sign);
    }
}

void LanguagesTest::displayFieldsAreReadWithTheSchoolsSign() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(bool, read);
    QVERIFY(useLanguage(language));
    ExperimentWindow window;
    QVERIFY(window.open());
    TForm1& form = window.form;
    form.Ed_n1->setText(text);
    QTest::mouseClick(form.RB2, Qt::LeftButton);
    const QStringList errors{QStringLiteral("'%1' is not a valid floating point value.").arg(text)};
    QCOMPARE(window.errors, read ? QStringList() : errors);
    if (read)
        QCOMPARE(form.state().n1, 1.5);
    QAccessibleInterface* n1Slider = QAccessible::queryAccessibleInterface(form.Img_n1);
    QCOMPARE(n1Slider->valueInterface()->currentValue().toDouble(), read ? 1.5 : 1.0);
}

// A student's progress in a task of `measurements`, one accepted at 40° into the lower medium.
TaskProgress progressWithOne(int measurements, QChar decimalSign) {
    Task task;
    task.measurements = measurements;
    task.number = 4711;
    TaskProgress progress(task, QStringLiteral("иванов иван"));
    const DrawnExperiment drawn{leftForValue(kAngleSlider, 40), 1, progress.unknownIndex()};
    progress.check(drawn, carefulReadings(drawn, decimalSign), decimalSign);
    return progress;
}

// Everything a check in a task can say, as the window says it.
QStringList everyCheckMessage(const TaskProgress& inProgress, const TaskProgress& done,
                              QChar decimalSign) {
    QStringList messages;
    Judgement judgement;
    messages << judgementText(judgement, inProgress, decimalSign)
             << judgementText(judgement, done, decimalSign);
    judgement.kind = JudgementKind::Wrong;
    for (const WorksheetField field :
         {WorksheetField::Alpha, WorksheetField::Beta, WorksheetField::SinAlpha,
          WorksheetField::SinBeta, WorksheetField::N21}) {
        judgement.field = field;
        for (const FieldFault fault : {FieldFault::Unreadable, FieldFault::OffTheDiagram,
                                       FieldFault::NotDerived, FieldFault::BeyondPrecision}) {
            judgement.fault = fault;
            messages << judgementText(judgement, inProgress, decimalSign);
        }
    }
    judgement.kind = JudgementKind::NoAngleOfRefraction;
    for (const NoRefraction situation :
         {NoRefraction::AlongTheNormal, NoRefraction::NearTheNormal, NoRefraction::GrazingIncidence,
          NoRefraction::LimitingAngle, NoRefraction::TotalReflection}) {
        judgement.situation = situation;
        messages << judgementText(judgement, inProgress, decimalSign);
    }
    judgement.kind = JudgementKind::Repeat;
    judgement.acceptedAngleLeft = leftForValue(kAngleSlider, 88.8);
    messages << judgementText(judgement, inProgress, decimalSign);
    for (const JudgementKind kind : {JudgementKind::OtherKnownIndex, JudgementKind::TaskDone}) {
        judgement.kind = kind;
        messages << judgementText(judgement, inProgress, decimalSign);
    }
    return messages;
}

void LanguagesTest::taskTextsFitTheirControls_data() { everyLetterIsWholeInItsControl_data(); }

// The texts of a task fit their controls whole, in the lab's fonts: every message of a check on
// the line under the check button, the table page's button and its labels once the task is done
// (the heads of the table among them), and the question of the student's name; whatever the
// desktop's hinting.
void LanguagesTest::taskTextsFitTheirControls() {
    QFETCH(QString, language);
    QFETCH(bool, desktopHintsFully);
    QVERIFY(useLanguage(language));
    const QFont desktopFont = QGuiApplication::font();
    const auto restoreFont = qScopeGuard([&] { QGuiApplication::setFont(desktopFont); });
    if (desktopHintsFully) {
        QFont hintedFully = desktopFont;
        hintedFully.setHintingPreference(QFont::PreferFullHinting);
        QGuiApplication::setFont(hintedFully);
    }
    TForm1 form;
    const QChar sign = form.decimalSign();
    const TaskProgress inProgress = progressWithOne(2, sign);
    const TaskProgress done = progressWithOne(1, sign);
    QVERIFY(done.done());
    form.startTask({done.task(), {}, done}, true);
    TaskMode& task = *form.taskMode();
    QStringList faults;
    for (const QString& message : everyCheckMessage(inProgress, done, sign)) {
        task.messageLine()->setText(message);
        faults += inkFaults({task.messageLine()}, language);
    }
    faults += inkFaults(textControls(*task.page()), language);
    for (QPushButton* button : {task.pageButton(), task.pageParts().Button8})
        if (buttonWidthFor(*button, button->text()) > button->width())
            faults.append(QStringLiteral("%1 in %2: \"%3\" is wider than its button")
                              .arg(button->objectName(), language, button->text()));
    faults += inkFaults({task.pageButton()}, language);

    StudentNameDialog dialog(taskCode(done.task()), &form);
    dialog.resize(dialog.sizeHint());
    faults += inkFaults(textControls(dialog), language);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
