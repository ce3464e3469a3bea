// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the lab shows outside its window, in every language of the table of languages:
// what a software centre shows of it (the AppStream metadata), its desktop entry, its manual
// pages, and the web pages' own texts (the lab's page's and the teacher's page's), from which the
// web build writes the page's text for a browser without JavaScript, the names of the installed
// app and the titles of the SCORM packages. They are read from the sources, so that a language
// added to the table cannot miss one.

#include "shared_values.h"

#include <QFile>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <utility>

namespace {

// The metainfo's and the desktop entry's texts that name no language are English, as both
// formats want the texts for any language without its own.
const QString kUntaggedLanguage = QStringLiteral("en");

QString sourceText(const QString& path) {
    QFile file(QStringLiteral(LAB_SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

void addLanguageRows() {
    QTest::addColumn<QString>("language");
    for (const char* code : kLanguages)
        QTest::newRow(code) << QString::fromLatin1(code);
}

// The language's name in English ("Portuguese"), as Qt's locale data has it.
QString englishName(const QString& language) {
    return QLocale::languageToString(QLocale(language).language());
}

// How many languages a list of them names: "…: A, B, …, Y or Z" counts its separators and the
// conjunction, after the colon where it has one, whatever the language's comma or conjunction.
qsizetype listedCount(const QString& list) {
    static const QRegularExpression separator(QStringLiteral("[,，、]"));
    const qsizetype colon = std::max(list.lastIndexOf(u':'), list.lastIndexOf(u'：'));
    return list.mid(colon + 1).count(separator) + 2;
}

// A text of the metainfo: the English element, which names no language, and the translations
// that follow it in elements of the same kind.
struct MetainfoText {
    QString what; // "screenshot caption 2"
    QString english;
    QMap<QString, QString> translations; // by language
};

struct Metainfo {
    QList<MetainfoText> texts;
    QMap<QString, int> keywords; // how many each language has
    QString problem;             // a translation that follows no English text
};

Metainfo readMetainfo() {
    static const QMap<QString, QString> kinds{
        {QStringLiteral("component/name"), QStringLiteral("name")},
        {QStringLiteral("component/summary"), QStringLiteral("summary")},
        {QStringLiteral("component/description/p"), QStringLiteral("description paragraph")},
        {QStringLiteral("component/screenshots/screenshot/caption"),
         QStringLiteral("screenshot caption")},
        {QStringLiteral("component/releases/release/description/p"),
         QStringLiteral("release note")},
    };
    Metainfo metainfo;
    QMap<QString, qsizetype> lastOfKind;
    QMap<QString, int> countOfKind;
    QStringList path;
    QXmlStreamReader xml(sourceText(QStringLiteral("dist/%1.metainfo.xml").arg(kAppId)));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            path.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        path.append(xml.name().toString());
        const QString language = xml.attributes().value(QStringLiteral("xml:lang")).toString();
        const QString where = path.join(u'/');
        if (where == QLatin1String("component/keywords/keyword"))
            ++metainfo.keywords[language.isEmpty() ? kUntaggedLanguage : language];
        const QString kind = kinds.value(where);
        if (kind.isEmpty())
            continue;
        const QString text =
            xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        path.removeLast(); // the element's end is read
        if (language.isEmpty()) {
            lastOfKind[kind] = metainfo.texts.size();
            metainfo.texts.append(
                {QStringLiteral("%1 %2").arg(kind).arg(++countOfKind[kind]), text, {}});
        } else if (lastOfKind.contains(kind)) {
            metainfo.texts[lastOfKind[kind]].translations.insert(language, text);
        } else {
            metainfo.problem =
                QStringLiteral("a %1 in %2 before its English text: %3").arg(kind, language, text);
        }
    }
    if (xml.hasError())
        metainfo.problem = xml.errorString();
    return metainfo;
}

// The description's paragraph that lists the languages, found by the name of the source
// language in English.
const MetainfoText* languageList(const Metainfo& metainfo) {
    const QString sourceLanguage = englishName(QString::fromLatin1(kLanguages.front()));
    for (const MetainfoText& text : metainfo.texts)
        if (text.what.startsWith(QLatin1String("description")) &&
            text.english.contains(sourceLanguage))
            return &text;
    return nullptr;
}

// A manual page as plain text: the requests' names and the escapes of quotation marks and dashes
// dropped, the lines joined.
QString manualPageText(const QString& page) {
    static const QRegularExpression request(QStringLiteral("^\\.[A-Za-z]+ ?"));
    static const QRegularExpression escape(QStringLiteral("\\\\\\((oq|cq|em)"));
    QStringList lines;
    for (QString line : page.split(u'\n')) {
        if (line.startsWith(QLatin1String(".\\\"")))
            continue;
        line.remove(request).remove(escape).remove(u'"');
        lines.append(line);
    }
    return lines.join(u' ').simplified();
}

// The codes a manual page's requests set in bold, one a line: ".B pt", ".BR zh_CN ."
QStringList boldWords(const QString& page) {
    static const QRegularExpression bold(QStringLiteral("^\\.BR? (\\S+)(?: [,.;])?$"),
                                         QRegularExpression::MultilineOption);
    QStringList words;
    for (const QRegularExpressionMatch& match : bold.globalMatch(page))
        words.append(match.captured(1));
    return words;
}

// The web pages' contexts in page_texts.h: the lab's page's and the teacher's page's.
const QStringList kPageContexts{QStringLiteral("WebPage"), QStringLiteral("TeacherPage")};

// The web pages' own texts as page_texts.h gives them in the source language, each with its
// context.
QList<std::pair<QString, QString>> pageTexts() {
    static const QRegularExpression text(QStringLiteral(
        "QT_TRANSLATE_NOOP\\(\\s*\"(\\w+)\"\\s*,\\s*((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+)\\)"));
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QList<std::pair<QString, QString>> texts;
    for (const QRegularExpressionMatch& match :
         text.globalMatch(sourceText(QStringLiteral("web/page_texts.h")))) {
        QString joined;
        for (const QRegularExpressionMatch& part : literal.globalMatch(match.captured(2)))
            joined += part.captured(1);
        texts.append({match.captured(1), joined});
    }
    return texts;
}

// A message of a translation file.
struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

QList<Message> translationMessages(const QString& language) {
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(sourceText(QStringLiteral("i18n/refraction_%1.ts").arg(language)));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context, {}, {}, false});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.last().finished = type.isEmpty();
            messages.last().translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        qFatal("refraction_%s.ts: %s", qPrintable(language), qPrintable(xml.errorString()));
    return messages;
}

QString quoted(const QString& text) { return u'"' + text + u'"'; }

} // namespace

class TextsOutsideWindow : public QObject {
    Q_OBJECT

private slots:
    void metainfoHasEveryTextInEveryLanguage_data() { addLanguageRows(); }
    void metainfoHasEveryTextInEveryLanguage() {
        QFETCH(QString, language);
        const Metainfo metainfo = readMetainfo();
        QVERIFY2(metainfo.problem.isEmpty(), qPrintable(metainfo.problem));
        QStringList missing;
        for (const MetainfoText& text : metainfo.texts) {
            const QString given =
                language == kUntaggedLanguage ? text.english : text.translations.value(language);
            if (given.isEmpty())
                missing.append(text.what + " " + quoted(text.english));
        }
        if (metainfo.keywords.value(language) == 0)
            missing.append(QStringLiteral("keywords"));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
    }

    void metainfoListsEveryLanguage_data() { addLanguageRows(); }
    void metainfoListsEveryLanguage() {
        QFETCH(QString, language);
        const Metainfo metainfo = readMetainfo();
        const MetainfoText* list = languageList(metainfo);
        QVERIFY2(list != nullptr, "no description paragraph lists the languages");
        const QString given =
            language == kUntaggedLanguage ? list->english : list->translations.value(language);
        QVERIFY2(!given.isEmpty(), "the list of the languages is not translated");
        QVERIFY2(listedCount(given) == qsizetype(kLanguages.size()), qPrintable(given));
        if (language == kUntaggedLanguage)
            for (const char* code : kLanguages)
                QVERIFY2(given.contains(englishName(QString::fromLatin1(code))), code);
    }

    void desktopEntryHasEveryKeyInEveryLanguage_data() { addLanguageRows(); }
    void desktopEntryHasEveryKeyInEveryLanguage() {
        QFETCH(QString, language);
        QMap<QString, QString> values;
        for (const QString& line :
             sourceText(QStringLiteral("dist/%1.desktop").arg(kAppId)).split(u'\n'))
            if (const qsizetype equals = line.indexOf(u'='); equals > 0 && !line.startsWith(u'#'))
                values.insert(line.left(equals), line.mid(equals + 1));
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
            const QString localized = language == kUntaggedLanguage
                                          ? QString::fromLatin1(key)
                                          : QStringLiteral("%1[%2]").arg(key, language);
            QVERIFY2(!values.value(localized).isEmpty(), qPrintable(localized));
        }
    }

    // Each manual page names every language in its description, in the page's language, and
    // lists every code under --language.
    void manualPagesNameEveryLanguage_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("inEnglish");
        QTest::newRow("English") << "dist/refraction.1"
                                 << "), in "
                                 << "." << true;
        QTest::newRow("Russian") << "dist/refraction.ru.1"
                                 << ") на "
                                 << " языках" << false;
    }
    void manualPagesNameEveryLanguage() {
        QFETCH(QString, file);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, inEnglish);
        const QString page = sourceText(file);
        const QString text = manualPageText(page);
        const qsizetype start = text.indexOf(before);
        QVERIFY2(start >= 0, qPrintable(quoted(before) + " not found"));
        const qsizetype listStart = start + before.size();
        const qsizetype end = text.indexOf(after, listStart);
        QVERIFY2(end >= 0, qPrintable(quoted(after) + " not found"));
        const QString list = text.mid(listStart, end - listStart);
        QVERIFY2(listedCount(list) == qsizetype(kLanguages.size()), qPrintable(list));
        const QStringList codes = boldWords(page);
        for (const char* code : kLanguages) {
            QVERIFY2(codes.contains(QLatin1String(code)), code);
            if (inEnglish)
                QVERIFY2(list.contains(englishName(QString::fromLatin1(code))), code);
        }
    }

    // The pages' texts, whose titles are also the app's names and the SCORM packages' titles,
    // are translated into every language; a page would show a text without its translation in
    // the source language.
    void translationsGiveEveryPageText_data() { addLanguageRows(); }
    void translationsGiveEveryPageText() {
        QFETCH(QString, language);
        if (language == QLatin1String(kLanguages.front()))
            QSKIP("The source language's texts are the sources'");
        QMap<std::pair<QString, QString>, Message> translated;
        for (const Message& message : translationMessages(language))
            translated.insert({message.context, message.source}, message);
        const QList<std::pair<QString, QString>> texts = pageTexts();
        for (const QString& context : kPageContexts)
            QVERIFY2(std::any_of(texts.begin(), texts.end(),
                                 [&](const auto& text) { return text.first == context; }),
                     qPrintable("page_texts.h has no text of " + context));
        QStringList missing;
        for (const auto& [context, text] : texts) {
            QVERIFY2(kPageContexts.contains(context), qPrintable("a text of " + context));
            const Message message = translated.value({context, text});
            if (!message.finished || message.translation.isEmpty())
                missing.append(context + u' ' + quoted(text));
        }
        QVERIFY2(missing.isEmpty(), qPrintable("not translated: " + missing.join(u' ')));
    }

    // A translation keeps every placeholder of its source: without %1 the record's label would
    // stand without its date, --help without the list of languages.
    void translationsKeepEveryPlaceholder_data() { addLanguageRows(); }
    void translationsKeepEveryPlaceholder() {
        QFETCH(QString, language);
        if (language == QLatin1String(kLanguages.front()))
            QSKIP("The source language's texts are the sources'");
        static const QRegularExpression placeholder(QStringLiteral("%\\d"));
        for (const Message& message : translationMessages(language))
            for (const QRegularExpressionMatch& match : placeholder.globalMatch(message.source))
                QVERIFY2(message.translation.contains(match.captured()),
                         qPrintable(message.context + ": " + quoted(message.translation) +
                                    " lacks " + match.captured()));
    }
};

QTEST_GUILESS_MAIN(TextsOutsideWindow)
#include "tst_texts_outside_window.moc"
