// SPDX-License-Identifier: GPL-3.0-or-later
// Procedure page: the written procedure of the lab work on cream paper. The words come from the
// language's file in words/; the page adds the frame, the heading's face and the law of
// refraction.

#include "pictures.h"
#include "pixels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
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
    QFont font(kMathFamily);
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
// centreX with its fraction bars on barY; the sine is written as the language writes it.
void drawLawOfRefraction(QPainter& painter, qreal centreX, qreal barY, const QString& sine) {
    constexpr qreal kSize = 22;
    constexpr qreal kGap = 12;
    const MathTerm relative = {{"n"}, {"21", false, true}};
    const MathTerm second = {{"n"}, {"2", false, true}};
    const MathTerm first = {{"n"}, {"1", false, true}};
    const MathTerm sinAlpha = {{sine + "\u2009", false}, {QString(QChar(0x03B1))}};
    const MathTerm sinBeta = {{sine + "\u2009", false}, {QString(QChar(0x03B2))}};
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

// How the page sets its words. Symbols in the running text are set in the face of the formula, so
// they read the same; the table of their meanings lines up with a paragraph's first line.
QString procedureStyleSheet() {
    using namespace procedure;
    return QString("p { margin-top: 0px; margin-bottom: 5px; color: %1; text-indent: 28px; }"
                   "p.step { margin-left: 45px; text-indent: -17px; text-align: left; }"
                   "table { margin-left: 28px; margin-bottom: 12px; }"
                   "var, sub { font-family: '%2'; font-size: 14px; }")
        .arg(kText.name(), kMathFamily);
}

// Paragraphs of the page as rich text, laid out to the text width; returns the height used.
qreal drawParagraphs(QPainter& painter, qreal top, const QString& html, const QString& language) {
    using namespace procedure;
    QTextDocument document;
    QFont body;
    body.setFamilies(wordFamilies(language));
    body.setPixelSize(kBodyPixelSize);
    document.setDefaultFont(body);
    document.setDocumentMargin(0);
    document.setTextWidth(kTextWidth);
    document.setDefaultStyleSheet(procedureStyleSheet());
    // Text is justified unless the style sheet aligns it: Qt's style sheets ignore
    // "text-align: justify".
    QTextOption justified;
    justified.setAlignment(Qt::AlignJustify);
    document.setDefaultTextOption(justified);
    document.setHtml(html);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto run = block.begin(); !run.atEnd(); ++run)
            requireLetters(run.fragment().charFormat().font().resolve(document.defaultFont()),
                           run.fragment().text(), "the procedure of " + language);
    painter.save();
    painter.translate(kTextLeft, top);
    document.drawContents(&painter);
    painter.restore();
    return document.size().height();
}

} // namespace

QImage drawProcedure(const PictureWords& words, int scale) {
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

    QFont heading;
    heading.setFamilies(wordFamilies(words.language));
    heading.setPixelSize(24);
    heading.setBold(true);
    heading.setItalic(true);
    requireLetters(heading, words.heading, "the procedure's heading of " + words.language);
    painter.setFont(heading);
    painter.setPen(kHeadingBlue);
    painter.drawText(QPointF(kTextLeft - 8, 46), words.heading);

    qreal y = 64;
    y += drawParagraphs(painter, y, words.aboveFormula, words.language);
    painter.setPen(kText);
    drawLawOfRefraction(painter, kTextLeft + kTextWidth / 2, y + 30, words.sine);
    y += 72;
    y += drawParagraphs(painter, y, words.belowFormula, words.language);
    if (y > kFrameBottom - 6)
        qFatal("the procedure text of %s runs over the frame (ends at row %d)",
               qPrintable(words.language), qRound(y));
    return image;
}
