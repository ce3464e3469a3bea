// SPDX-License-Identifier: GPL-3.0-or-later
// The window in each of its languages: the language the desktop or the command line chooses is
// the one it speaks, Qt's own texts included; every text fits its fixed place, with the controls
// where the Russian layout has them; the numbers are written and read with the decimal sign of
// the language's schools.
#include "app/application_setup.h"
#include "app/mainUnit.h"
#include "app/widgets/announcer.h"
#include "lab_fixture.h"
#include "shared_values.h"
#include "shell/language_choice.h"
#include "worksheet/answer_check.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QMenu>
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

// Wine has no Arial; Liberation Sans stands in, and its hinting there can widen a Russian line by
// a pixel or two more than a metric-compatible face may differ by.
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
    {"ru", u','}, {"en", u'.'}, {"uk", u','}, {"be", u','}, {"kk", u','},
    {"uz", u','}, {"de", u','}, {"fr", u','}, {"es", u','}, {"pt", u','},
};

// A number text of the Russian window as the window in `language` writes it.
QString inLanguage(const QString& russianText, const QString& language) {
    return QString(russianText).replace(u',', kSchoolDecimalSigns.value(language));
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
    void windowWritesItsNumbersWithTheSchoolsSign_data();
    void windowWritesItsNumbersWithTheSchoolsSign();
    void worksheetTakesTheSchoolsSign_data();
    void worksheetTakesTheSchoolsSign();
    void displayFieldsAreReadWithTheSchoolsSign_data();
    void displayFieldsAreReadWithTheSchoolsSign();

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
    QTest::newRow("de_AT") << QStringList{"de-AT", "de-Latn-AT"} << "Prüfen"
                           << "&Rückgängig"
                           << "  Bestimmung der Brechzahl";
    QTest::newRow("pt_BR") << QStringList{"pt-BR", "pt"} << "Verificar"
                           << "&Desfazer"
                           << "  Medição do índice de refração";
    QTest::newRow("ja") << QStringList{"ja", "ja-JP"} << "Проверить"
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

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
