// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"

#include "shell/language_choice.h"

#include <QCoreApplication>
#include <QTranslator>
#include <cstdio>

namespace {

const char kContext[] = "CommandLine";

//: The answer to --help. Keep the option names and the layout of the columns; %1 is the list of
//: language codes. ПАРАМЕТР is "option", КОД "code", ИМЯ "name".
const char kUsage[] = QT_TRANSLATE_NOOP(
    "CommandLine", "Использование: refraction [ПАРАМЕТР…]\n"
                   "Виртуальная лабораторная работа «Измерение показателя преломления».\n"
                   "\n"
                   "  -h, --help           показать эту справку и выйти\n"
                   "      --version        показать версию программы и выйти\n"
                   "      --language КОД   язык окна, один из: %1;\n"
                   "                       без этого параметра — язык системы, если он среди них,\n"
                   "                       иначе русский\n"
                   "\n"
                   "Понимает и общие параметры программ на Qt, например -platform ИМЯ\n"
                   "и -style ИМЯ.\n");

//: On standard error for --language with a code of a language the lab does not speak; %1 is
//: that code as typed, %2 the list of the codes it knows.
const char kUnknownLanguage[] =
    QT_TRANSLATE_NOOP("CommandLine", "refraction: языка «%1» в лабораторной работе нет; есть %2\n");

//: On standard error for --language at the end of the command line, without a code; %1 is the
//: list of the codes.
const char kMissingLanguage[] =
    QT_TRANSLATE_NOOP("CommandLine", "refraction: после --language нужен код языка: %1\n");

// A text of this file in a language, from the lab's translation into it.
class Texts {
public:
    explicit Texts(const QString& language)
        : m_translated(language != kSourceLanguage &&
                       m_translator.load(translationResource(language))) {}
    QString operator()(const char* source) const {
        const QString translated =
            m_translated ? m_translator.translate(kContext, source) : QString();
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    }

private:
    QTranslator m_translator;
    bool m_translated;
};

// The value of the last --language on the command line: nothing when there is none, an empty
// text when it ends the command line without one.
std::optional<QString> languageOption(const QStringList& arguments) {
    const QString option = QStringLiteral("--language");
    std::optional<QString> value;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == option)
            value = i + 1 < arguments.size() ? arguments[++i] : QString();
        else if (argument.startsWith(option + u'='))
            value = argument.mid(option.size() + 1);
    }
    return value;
}

} // namespace

CommandLineReply readCommandLine(const QStringList& arguments, const QStringList& uiLanguages) {
    CommandLineReply reply;
    const std::optional<QString> option = languageOption(arguments);
    if (const std::optional<QString> language = chooseLanguage(uiLanguages, option)) {
        reply.language = *language;
    } else {
        reply.language = *chooseLanguage(uiLanguages, std::nullopt);
        const Texts texts(reply.language);
        reply.error = option->isEmpty() ? texts(kMissingLanguage).arg(languageCodes())
                                        : texts(kUnknownLanguage).arg(*option, languageCodes());
        return reply;
    }
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--version")) {
            reply.answer = QStringLiteral("refraction " LAB_VERSION "\n");
            break;
        }
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            reply.answer = Texts(reply.language)(kUsage).arg(languageCodes());
            break;
        }
    }
    return reply;
}

QStringList commandLineArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

std::optional<int> printCommandLineReply(const CommandLineReply& reply) {
    const bool failed = !reply.error.isEmpty();
    if (!failed && reply.answer.isEmpty())
        return std::nullopt;
    // UTF-8, which Qt takes the local encoding to be on Linux, also on Windows, whose ANSI code
    // page has no Cyrillic letters outside Russian systems.
    const QByteArray bytes = (failed ? reply.error : reply.answer).toUtf8();
    std::FILE* stream = failed ? stderr : stdout;
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
    return failed ? 2 : 0;
}
