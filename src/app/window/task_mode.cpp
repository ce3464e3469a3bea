// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/task_mode.h"

#include "app/language/carried_fonts.h"
#include "app/language/window_language.h"
#include "app/widgets/measurement_plot.h"
#include "app/widgets/slider_thumb.h"
#include "app/window/mainUnit.h"
#include "app/window/task_texts.h"
#include "app/window/window_palette.h"
#include "experiment/slider.h"
#include "worksheet/answer_check.h"

#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

namespace {

// The line under the check button fills the free room of its frame, up to its bottom, with room
// above its first line for the accents of capitals.
constexpr QRect kMessageLine(10, 540, 399, 59);
constexpr int kMessageMargin = 2;
// The table page's button stands in the strip at the pitch of the page buttons, after
// "Калькулятор".
constexpr QRect kPageButton(549, 632, 120, 25);
// The table's rows, and the widths of its columns but the last, which takes the rest of the
// table's width (number, α, β, sin α, sin β, n21, verdict).
constexpr int kTableRowHeight = 25;
constexpr int kColumnWidths[] = {44, 64, 64, 80, 80, 64};
constexpr int kCellPadding = 4;
// The plot in the printed record, in the document's pixels.
constexpr int kRecordPlotSide = 260;

QFont layoutFont(int pointSize, bool bold = false) {
    QFont font(QStringLiteral("Arial"), pointSize);
    font.setBold(bold);
    font.setKerning(false);
    return font;
}

PlotData plotData(const TaskProgress& progress, QChar decimalSign) {
    PlotData data;
    data.decimalSign = decimalSign;
    for (const Measurement& measurement : progress.measurements()) {
        const std::optional<Extended> sinBeta = worksheetNumber(measurement.worksheet.sinBeta);
        const std::optional<Extended> sinAlpha = worksheetNumber(measurement.worksheet.sinAlpha);
        if (sinBeta && sinAlpha)
            data.points.append({ext::toDouble(*sinBeta), ext::toDouble(*sinAlpha)});
    }
    if (const std::optional<LineFit> fit = progress.result())
        data.slope = ext::toDouble(fit->slope);
    return data;
}

QString cell(const QString& text) {
    return QStringLiteral("<td>%1</td>").arg(text.toHtmlEscaped());
}

} // namespace

TaskMode::TaskMode(TForm1& form, TaskProgress progress, bool printsRecords)
    : QObject(&form), m_form(form), m_progress(std::move(progress)),
      m_messageLine(new QLabel(form.GroupBox4)), m_pageButton(new QPushButton(&form)),
      m_pageWidget(new QFrame(&form)) {
    m_messageLine->setObjectName(QStringLiteral("Lbl_zad"));
    m_messageLine->setGeometry(kMessageLine);
    m_messageLine->setFont(layoutFont(12));
    m_messageLine->setWordWrap(true);
    m_messageLine->setTextFormat(Qt::PlainText);
    m_messageLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_messageLine->setContentsMargins(0, kMessageMargin, 0, 0);
    //: Screen readers' name of the line under the check button that says what a task's check
    //: found, while it is empty.
    m_messageLine->setAccessibleName(tr("Замечание к проверке"));
    m_messageLine->show();

    m_pageButton->setObjectName(QStringLiteral("Button7"));
    m_pageButton->setGeometry(kPageButton);
    m_pageButton->setFont(layoutFont(12));
    m_pageButton->setText(tablePageCaption());
    m_pageButton->show();
    // In the strip's order: after the five buttons, before the fields of the experiment page.
    QWidget::setTabOrder(form.Button5, m_pageButton);

    QFrame* page = m_pageWidget;
    m_page.setupUi(page);
    page->hide();
    Ui::TaskPage& parts = m_page;
    parts.Button8->setText(printCaption());
    parts.Button8->setVisible(printsRecords);
    parts.Tbl_izm->setColumns(QList<int>(std::begin(kColumnWidths), std::end(kColumnWidths)),
                              kTableRowHeight, kButtonFace);
    const QStringList heads = tableHeads();
    for (int column = 0; column < int(heads.size()); ++column) {
        QLabel* head = tableCell(0, column);
        head->setText(heads[column]);
        head->setAlignment(Qt::AlignCenter);
    }
    for (QFrame* frame : {parts.GroupBox5, parts.GroupBox6})
        frame->setAutoFillBackground(false);
    useCarriedFonts(*page);
    useCarriedFonts(*m_messageLine);
    useCarriedFonts(*m_pageButton);

    hideUnknown();
    if (m_progress.done())
        revealUnknown();
    updatePage();
}

SliderThumb* TaskMode::unknownThumb() const {
    return m_progress.task().unknown == UnknownMedium::Upper ? m_form.Img_n1 : m_form.Img_n2;
}

QLineEdit* TaskMode::unknownEdit() const {
    return m_progress.task().unknown == UnknownMedium::Upper ? m_form.Ed_n1 : m_form.Ed_n2;
}

QLabel* TaskMode::tableCell(int row, int column) const {
    const QString name = QStringLiteral("Tbl_izm_%1_%2").arg(row).arg(column);
    if (auto* cell = m_page.Tbl_izm->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly))
        return cell;
    auto* cell = new QLabel(m_page.Tbl_izm);
    cell->setObjectName(name);
    cell->setGeometry(m_page.Tbl_izm->cellRect(row, column));
    cell->setTextFormat(Qt::PlainText);
    cell->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cell->setIndent(kCellPadding);
    cell->show();
    return cell;
}

QString TaskMode::unknownIndexText() const {
    return exactIndexText(m_progress.unknownLeft(), m_form.decimalSign());
}

QString TaskMode::shownUnknownText() const {
    return m_progress.done() ? unknownIndexText() : QStringLiteral("?");
}

// The field shows "?" and takes no typing; the thumb is hidden where it stands, at the scale's
// start, which says nothing, and tells assistive technology no value; nothing moves it.
void TaskMode::hideUnknown() {
    SliderThumb* thumb = unknownThumb();
    QLineEdit* edit = unknownEdit();
    thumb->setValueHidden(true);
    thumb->hide();
    edit->setText(QStringLiteral("?"));
    edit->setReadOnly(true);
    for (QWidget* widget : {static_cast<QWidget*>(thumb), static_cast<QWidget*>(edit)})
        widget->setAccessibleDescription(unknownDescription());
}

// The thumb stands where the unknown index lies and the field shows its text there, with two
// decimals as a field of a slider does (the line under the check button and the table page give
// the index exactly); neither is moved or typed into any more.
void TaskMode::revealUnknown() {
    SliderThumb* thumb = unknownThumb();
    QLineEdit* edit = unknownEdit();
    thumb->setValueHidden(false);
    thumb->move(m_progress.unknownLeft(), thumb->y());
    edit->setText(indexText(m_progress.unknownLeft(), m_form.decimalSign()));
    for (QWidget* widget : {static_cast<QWidget*>(thumb), static_cast<QWidget*>(edit)})
        widget->setAccessibleDescription(QString());
    thumb->show();
}

TaskMode::Outcome TaskMode::check(const DrawnExperiment& experiment,
                                  const WorksheetTexts& worksheet) {
    const bool doneBefore = m_progress.done();
    const QChar sign = m_form.decimalSign();
    Outcome outcome;
    outcome.judgement = m_progress.check(experiment, worksheet, sign);
    outcome.message = judgementText(outcome.judgement, m_progress, sign);
    m_messageLine->setText(outcome.message);
    m_messageLine->setAccessibleName(outcome.message);
    if (!doneBefore && m_progress.done())
        revealUnknown();
    updatePage();
    return outcome;
}

void TaskMode::clearMessage() {
    m_messageLine->clear();
    m_messageLine->setAccessibleName(tr("Замечание к проверке"));
}

void TaskMode::updatePage() {
    Ui::TaskPage& parts = m_page;
    const QChar sign = m_form.decimalSign();
    parts.Lbl_kod->setText(taskHeading(m_progress));
    const QString student = studentLine(m_progress.student());
    parts.Lbl_uchenik->setText(parts.Lbl_uchenik->fontMetrics().elidedText(
        student, Qt::ElideRight, parts.Lbl_uchenik->width()));
    parts.Lbl_uchenik->setAccessibleName(student);
    parts.Lbl_sdelano->setText(progressText(m_progress));
    parts.Lbl_nakl->setText(slopeText(m_progress, sign));
    parts.Lbl_itog->setText(doneText(m_progress, sign));

    const QList<Measurement>& rows = m_progress.measurements();
    const Verdict right = verdictOf(true);
    const QStringList heads = tableHeads();
    for (int row = 0; row < int(rows.size()); ++row) {
        const WorksheetTexts texts = withDecimalSign(rows[row].worksheet, kDecimalComma, sign);
        const QString values[] = {QString::number(row + 1),
                                  texts.alpha,
                                  texts.beta,
                                  texts.sinAlpha,
                                  texts.sinBeta,
                                  texts.n21,
                                  right.text};
        for (int column = 0; column < int(std::size(values)); ++column) {
            QLabel* cell = tableCell(row + 1, column);
            // A typed text of up to 20 characters is cut where it would leave its cell.
            cell->setText(cell->fontMetrics().elidedText(
                values[column], Qt::ElideRight, cell->contentsRect().width() - 2 * kCellPadding));
            cell->setAccessibleName(values[column]);
            cell->setAccessibleDescription(heads[column]);
        }
        QLabel* verdict = tableCell(row + 1, int(std::size(values)) - 1);
        QPalette palette = verdict->palette();
        palette.setColor(QPalette::WindowText, QColor(right.color.r, right.color.g, right.color.b));
        verdict->setPalette(palette);
    }
    parts.Tbl_izm->setRows(int(rows.size()));

    PlotData data = plotData(m_progress, sign);
    parts.Img_graf->setData(data);
    parts.Img_graf->setAccessibleDescription(
        QStringList{progressText(m_progress), slopeText(m_progress, sign)}.join(
            QStringLiteral(". ")));
}

std::unique_ptr<QTextDocument> TaskMode::record() const {
    const QChar sign = m_form.decimalSign();
    auto document = std::make_unique<QTextDocument>();
    const QString title = m_form.windowTitle().trimmed();
    document->setMetaInformation(
        QTextDocument::DocumentTitle,
        QStringList{title, taskCode(m_progress.task()), m_progress.student()}.join(
            QStringLiteral(" — ")));
    QFont font(carriedFamilies(QStringLiteral("Arial")).front(), 10);
    font.setFamilies(carriedFamilies(QStringLiteral("Arial")));
    document->setDefaultFont(font);

    QImage plot(QSize(kRecordPlotSide, kRecordPlotSide) * 2, QImage::Format_RGB32);
    plot.setDevicePixelRatio(2);
    {
        QPainter painter(&plot);
        painter.setFont(font);
        paintMeasurementPlot(painter, QRect(0, 0, kRecordPlotSide, kRecordPlotSide),
                             plotData(m_progress, sign));
    }
    const QUrl plotUrl(QStringLiteral("lab://plot.png"));
    document->addResource(QTextDocument::ImageResource, plotUrl, plot);

    const QLocale locale(windowLanguage());
    QString html =
        QStringLiteral("<h2>%1</h2><p><b>%2</b><br>%3<br>%4</p>")
            .arg(title.toHtmlEscaped(), taskHeading(m_progress).toHtmlEscaped(),
                 studentLine(m_progress.student()).toHtmlEscaped(),
                 //: In the printed record of a task: %1 is the date and time.
                 tr("Напечатано: %1")
                     .arg(locale.toString(QDateTime::currentDateTime(), QLocale::ShortFormat))
                     .toHtmlEscaped());

    //: The heading of the printed record's table of the accepted measurements.
    html += QStringLiteral("<h3>%1</h3><p>%2</p>")
                .arg(tr("Принятые измерения").toHtmlEscaped(),
                     progressText(m_progress).toHtmlEscaped());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>");
    for (const QString& head : tableHeads())
        html += QStringLiteral("<th>%1</th>").arg(head.toHtmlEscaped());
    html += QStringLiteral("</tr>");
    const Verdict right = verdictOf(true);
    const QList<Measurement>& rows = m_progress.measurements();
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const WorksheetTexts texts = withDecimalSign(rows[row].worksheet, kDecimalComma, sign);
        html += QStringLiteral("<tr>") + cell(QString::number(row + 1)) + cell(texts.alpha) +
                cell(texts.beta) + cell(texts.sinAlpha) + cell(texts.sinBeta) + cell(texts.n21) +
                cell(right.text) + QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    html += QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%2\"></p>")
                .arg(plotUrl.toString())
                .arg(kRecordPlotSide);
    html += QStringLiteral("<p><b>%1</b></p>").arg(slopeText(m_progress, sign).toHtmlEscaped());
    const QString done = doneText(m_progress, sign);
    if (!done.isEmpty())
        html += QStringLiteral("<p><b>%1</b></p>")
                    .arg(done.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));

    if (!m_checks.isEmpty()) {
        //: The heading of the printed record's list of every check of the session.
        html += QStringLiteral("<h3>%1</h3><ol>").arg(tr("Проверки").toHtmlEscaped());
        for (const CheckRecord& check : m_checks) {
            const Work& work = check.work;
            const QString side = work.side == LightSide::Right ? m_form.RB2->accessibleName()
                                                               : m_form.RB1->accessibleName();
            const QString settings = QStringLiteral("%1 · %2, %3°, n1 = %4, n2 = %5")
                                         .arg(locale.toString(check.time.toLocalTime().time(),
                                                              QStringLiteral("HH:mm:ss")),
                                              side, work.angle, work.n1, work.n2);
            const QString typed =
                QStringLiteral("α = %1; β = %2; sin α = %3; sin β = %4; n21 = %5")
                    .arg(work.alpha, work.beta, work.sinAlpha, work.sinBeta, work.n21);
            QString outcome = check.verdict;
            if (check.task)
                outcome = QStringList{check.verdict, check.task->message}.join(u' ').trimmed();
            html +=
                QStringLiteral("<li>%1<br>%2<br><b>%3</b></li>")
                    .arg(settings.toHtmlEscaped(), typed.toHtmlEscaped(), outcome.toHtmlEscaped());
        }
        html += QStringLiteral("</ol>");
    }
    document->setHtml(html);
    return document;
}
