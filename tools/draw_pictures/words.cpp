// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a language's words from words/<code>.html: the header's two paragraphs are the title's
// lines, the h1 the procedure's heading, and the comment "formula" splits the rest, naming the
// sine if the language writes it otherwise than "sin".

#include "words.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace {

// The ":/" prefix makes this a path in Qt's resource system, so the files are read from the
// program itself and not from disk.
const QString kFolder = QStringLiteral(":/words");

// The first element of that name, without its tags, or an empty match.
QRegularExpressionMatch element(const QString& html, const QString& name) {
    // Inverted greediness makes ".*" stop at the first closing tag, and the dot also matches line
    // breaks, so an element may span lines. The opening tag must be bare: one with attributes does
    // not match.
    const QRegularExpression pattern(QString("<%1>(.*)</%1>").arg(name),
                                     QRegularExpression::DotMatchesEverythingOption |
                                         QRegularExpression::InvertedGreedinessOption);
    return pattern.match(html);
}

QString plainText(const QString& html) {
    // Parsing as HTML also turns entities such as "&amp;" into their characters.
    return QTextDocumentFragment::fromHtml(html).toPlainText().trimmed();
}

} // namespace

QStringList pictureLanguages() {
    QStringList languages;
    for (const char* code : kLanguages)
        languages << QString::fromLatin1(code);
    return languages;
}

// Cuts html down as it goes: the header and then the h1 are removed once read, so neither ends up
// in the rich text around the formula. Captured offsets fit html only as it stood at the match, so
// each removal comes before the next search.
PictureWords readPictureWords(const QString& language) {
    const QString name = language + ".html";
    QFile file(kFolder + "/" + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QString html = QString::fromUtf8(file.readAll());
    PictureWords words{language, {}, {}, {}, {}, "sin"};

    const QRegularExpressionMatch header = element(html, "header");
    if (header.hasMatch()) {
        static const QRegularExpression paragraph("<p>(.*)</p>",
                                                  QRegularExpression::DotMatchesEverythingOption |
                                                      QRegularExpression::InvertedGreedinessOption);
        for (const QRegularExpressionMatch& line : paragraph.globalMatch(header.captured(1)))
            words.titleLines << plainText(line.captured(1));
        html.remove(header.capturedStart(), header.capturedLength());
    }
    // A file without a header ends here too, its list still being empty. drawTitle indexes both
    // lines without checking.
    if (words.titleLines.size() != 2)
        qFatal("%s does not give the title's two lines (the header's two p)", qPrintable(name));

    const QRegularExpressionMatch heading = element(html, "h1");
    if (!heading.hasMatch())
        qFatal("%s has no heading (h1)", qPrintable(name));
    words.heading = plainText(heading.captured(1));
    html.remove(heading.capturedStart(), heading.capturedLength());

    // "<!-- formula: sen -->" captures "sen"; a plain "<!-- formula -->" captures nothing and
    // leaves "sin".
    static const QRegularExpression formulaPlace("<!-- formula(?:: *(\\w+))? -->");
    const QRegularExpressionMatch formula = formulaPlace.match(html);
    if (!formula.hasMatch())
        qFatal("%s does not say where the formula goes", qPrintable(name));
    words.aboveFormula = html.left(formula.capturedStart());
    words.belowFormula = html.mid(formula.capturedEnd());
    if (formula.hasCaptured(1))
        words.sine = formula.captured(1);
    return words;
}
