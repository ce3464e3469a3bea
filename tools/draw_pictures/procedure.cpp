// SPDX-License-Identifier: GPL-3.0-or-later
// Procedure page: the written procedure of the lab work on cream paper.

#include "pictures.h"
#include "pixels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace {

namespace procedure {
constexpr QSize kSize{830, 569};
constexpr QColor kPaper{250, 238, 222};
constexpr QColor kPeach{244, 219, 193};
constexpr QColor kHeadingBlue{37, 81, 126};
constexpr QColor kText{18, 12, 17};
constexpr int kFrameLeft = 10;
constexpr int kFrameRight = 820;
constexpr int kFrameTop = 13;
constexpr int kFrameBottom = 556; // two rows: 556 and 557
constexpr int kDotSpacing = 14;
constexpr qreal kTextLeft = 36;
constexpr qreal kTextWidth = 760;
constexpr int kBodyPixelSize = 15;
} // namespace procedure

// One run of a formula: text in the math face, italic or upright, optionally as a subscript.
struct MathRun {
    QString text;
    bool italic = true;
    bool subscript = false;
};
using MathTerm = std::vector<MathRun>;

QFont mathFont(const MathRun& run, qreal size) {
    QFont font("DejaVu Serif");
    font.setPixelSize(qRound(run.subscript ? size * 0.62 : size));
    font.setItalic(run.italic);
    return font;
}

qreal termWidth(const MathTerm& term, qreal size) {
    qreal width = 0;
    for (const MathRun& run : term)
        width += QFontMetricsF(mathFont(run, size)).horizontalAdvance(run.text) + 0.5;
    return width;
}

void drawTerm(QPainter& painter, QPointF baseline, const MathTerm& term, qreal size) {
    for (const MathRun& run : term) {
        const QFont font = mathFont(run, size);
        painter.setFont(font);
        painter.drawText(baseline + QPointF(0, run.subscript ? size * 0.28 : 0), run.text);
        baseline.rx() += QFontMetricsF(font).horizontalAdvance(run.text) + 0.5;
    }
}

// The law of refraction, n21 = n2 / n1 = sin α / sin β, with built-up fractions, centred on
// centreX with its fraction bars on barY.
void drawLawOfRefraction(QPainter& painter, qreal centreX, qreal barY) {
    constexpr qreal kSize = 22;
    constexpr qreal kGap = 12;
    const MathTerm relative = {{"n"}, {"21", false, true}};
    const MathTerm second = {{"n"}, {"2", false, true}};
    const MathTerm first = {{"n"}, {"1", false, true}};
    const MathTerm sinAlpha = {{"sin\u2009", false}, {QString(QChar(0x03B1))}};
    const MathTerm sinBeta = {{"sin\u2009", false}, {QString(QChar(0x03B2))}};
    const MathTerm equals = {{"=", false}};

    const qreal fraction1 = std::max(termWidth(second, kSize), termWidth(first, kSize)) + 8;
    const qreal fraction2 = std::max(termWidth(sinAlpha, kSize), termWidth(sinBeta, kSize)) + 8;
    const qreal equalsWidth = termWidth(equals, kSize);
    const qreal total =
        termWidth(relative, kSize) + fraction1 + fraction2 + 2 * equalsWidth + 4 * kGap;
    const qreal mathAxis = kSize * 0.30; // height of the bar above the baseline of "n" and "="

    qreal x = centreX - total / 2;
    const auto inline_ = [&](const MathTerm& term) {
        drawTerm(painter, QPointF(x, barY + mathAxis), term, kSize);
        x += termWidth(term, kSize) + kGap;
    };
    const auto fraction = [&](const MathTerm& top, const MathTerm& bottom, qreal width) {
        painter.fillRect(QRectF(x, barY - 0.6, width, 1.2), painter.pen().color());
        drawTerm(painter, QPointF(x + (width - termWidth(top, kSize)) / 2, barY - 6), top, kSize);
        drawTerm(painter, QPointF(x + (width - termWidth(bottom, kSize)) / 2, barY + kSize + 1),
                 bottom, kSize);
        x += width + kGap;
    };
    inline_(relative);
    inline_(equals);
    fraction(second, first, fraction1);
    inline_(equals);
    fraction(sinAlpha, sinBeta, fraction2);
}

// Symbols in the running text are set in the face of the formula, so they read the same.
QString symbol(const QString& letter, const QString& index = {}) {
    const QString subscript = index.isEmpty() ? QString() : QString("<sub>%1</sub>").arg(index);
    return QString(
               "<span style=\"font-family: 'DejaVu Serif'; font-size: 14px\"><i>%1</i>%2</span>")
        .arg(letter, subscript);
}

// Paragraphs of the page as rich text, laid out to the text width; returns the height used.
qreal drawParagraphs(QPainter& painter, qreal top, const QString& html) {
    using namespace procedure;
    QTextDocument document;
    QFont body("Liberation Sans");
    body.setPixelSize(kBodyPixelSize);
    document.setDefaultFont(body);
    document.setDocumentMargin(0);
    document.setTextWidth(kTextWidth);
    document.setDefaultStyleSheet(
        QString("p { margin-top: 0px; margin-bottom: 5px; color: rgb(%1,%2,%3); }")
            .arg(kText.red())
            .arg(kText.green())
            .arg(kText.blue()));
    document.setHtml(html);
    painter.save();
    painter.translate(kTextLeft, top);
    document.drawContents(&painter);
    painter.restore();
    return document.size().height();
}

} // namespace

QImage drawProcedure(int scale) {
    using namespace procedure;
    QImage image = filledImage(kSize, kPaper, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Sparse dots on a staggered grid, on the framed part of the page only.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPeach);
    for (int row = 0; row * kDotSpacing + 6 < kFrameBottom - 4; ++row) {
        const qreal y = row * kDotSpacing + 6;
        for (int column = 0; column * kDotSpacing < kSize.width(); ++column) {
            const qreal x = column * kDotSpacing + (row % 2 ? kDotSpacing / 2.0 : 0) + 4;
            painter.drawEllipse(QPointF(x, y), 1.1, 1.1);
        }
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(kFrameLeft, kFrameTop, 1, kFrameBottom + 2 - kFrameTop, kPeach);
    painter.fillRect(kFrameRight, kFrameTop, 1, kFrameBottom + 2 - kFrameTop, kPeach);
    painter.fillRect(kFrameLeft, kFrameTop, kFrameRight - kFrameLeft + 1, 1, kPeach);
    painter.fillRect(kFrameLeft, kFrameBottom, kFrameRight - kFrameLeft + 1, 2, kPeach);
    painter.setRenderHint(QPainter::Antialiasing);

    QFont heading("Liberation Sans");
    heading.setPixelSize(24);
    heading.setBold(true);
    heading.setItalic(true);
    painter.setFont(heading);
    painter.setPen(kHeadingBlue);
    painter.drawText(QPointF(kTextLeft - 8, 46), "Ход работы:");

    const QString n21 = symbol("n", "21"), n1 = symbol("n", "1"), n2 = symbol("n", "2");
    const QString alpha = symbol("α"), beta = symbol("β");
    const QString indent = "<p align=\"justify\" style=\"text-indent: 28px\">";

    qreal y = 64;
    y += drawParagraphs(painter, y,
                        indent +
                            "Виртуальный лабораторный стенд позволяет экспериментально изучить "
                            "преломление света на границе двух прозрачных сред. Луч лампы падает "
                            "на границу сред в центре градуированного диска; углы падения и "
                            "преломления отсчитываются по шкале диска от перпендикуляра к границе "
                            "сред.</p>" +
                            indent +
                            "Показатель преломления второй среды относительно первой находят по "
                            "закону преломления света:</p>");

    painter.setPen(kText);
    drawLawOfRefraction(painter, kTextLeft + kTextWidth / 2, y + 30);
    y += 72;

    // The meanings line up under the first symbol after "где".
    const QString symbols =
        "<table style=\"margin-left: 28px\" cellspacing=\"0\" cellpadding=\"1\">"
        "<tr><td>где&nbsp;</td><td>%1 — относительный показатель преломления второй среды "
        "относительно первой;</td></tr>"
        "<tr><td></td><td>%2 и %3 — абсолютные показатели преломления второй и первой "
        "среды;</td></tr>"
        "<tr><td></td><td>%4 — угол падения;</td></tr>"
        "<tr><td></td><td>%5 — угол преломления.</td></tr></table>";
    y += drawParagraphs(painter, y, symbols.arg(n21, n2, n1, alpha, beta)) + 12;

    // Numbered steps hang: a wrapped line starts under the text, not under the number.
    const QString step = "<p style=\"margin-left: 45px; text-indent: -17px\">";
    const QString steps =
        indent + "Выполните опыт в следующем порядке.</p>" + step +
        "1. Установите ползунок %1 на значение 1, а ползунок %2 — на значение 1,5.</p>" + step +
        "2. Поверните лампу влево примерно на 40°. Занесите в таблицу значения угла падения и "
        "угла преломления.</p>" +
        step +
        "3. С помощью калькулятора вычислите синусы обоих углов и занесите их в таблицу.</p>" +
        step +
        "4. По значениям синусов вычислите по закону преломления показатель преломления второй "
        "среды относительно первой и занесите его в поле %3.</p>" +
        step + "5. Проверьте результат кнопкой «Проверить».</p>" + step +
        "6. Повторите опыт при других углах падения и других абсолютных показателях преломления "
        "обеих сред, каждый раз измеряя относительный показатель преломления, и убедитесь в "
        "справедливости закона преломления.</p>";
    y += drawParagraphs(painter, y, steps.arg(n1, n2, n21));
    if (y > kFrameBottom - 6)
        qFatal("the procedure text runs over the frame (ends at row %d)", qRound(y));
    return image;
}
