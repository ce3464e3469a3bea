// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"

#include "experiment/slider.h"
#include "shell/language_choice.h"
#include "worksheet/answer_check.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

namespace {

const char kContext[] = "CommandLine";

//: The answer to --help. Keep the option names, the words upper and lower after --unknown, and
//: the layout of the columns, within 80 characters a line; %1 is the list of language codes, %2
//: the default range of indices as the language writes it (1,30-2,40). ПАРАМЕТР is "option",
//: КОД "code", ИМЯ "name", ОТ-ДО "from-to"; ID stays as it is.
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
                   "Работа по заданию учителя:\n"
                   "      --task КОД       начать работу по заданию с этим кодом\n"
                   "      --student ИМЯ    имя ученика, по которому выбирается неизвестная среда\n"
                   "      --student-id ID  то же по идентификатору ученика на учебной платформе\n"
                   "\n"
                   "Для учителя:\n"
                   "      --new-task       напечатать код нового задания и выйти; его настройки:\n"
                   "        --unknown upper|lower  неизвестная среда, верхняя или нижняя;\n"
                   "                               по умолчанию нижняя\n"
                   "        --range ОТ-ДО          диапазон её показателя преломления,\n"
                   "                               по умолчанию %2\n"
                   "        --measurements N       число измерений, от 1 до 9, по умолчанию 3\n"
                   "        --separation D         наименьшая разница углов падения в градусах:\n"
                   "                               5, 10, 15 или 20, по умолчанию 10\n"
                   "      --task КОД --key ИМЯ\n"
                   "                       напечатать показатель преломления неизвестной среды\n"
                   "                       ученика и ожидаемое n21, и выйти\n"
                   "      --key-id ID      то же по идентификатору ученика на учебной платформе\n"
                   "      --json           печатать ответы и отказы одной строкой JSON\n"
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

//: On standard error, followed by the usage, for an argument the lab does not know; %1 is the
//: argument as given.
const char kUnknownOption[] = QT_TRANSLATE_NOOP("CommandLine", "refraction: параметра «%1» нет\n");

//: On standard error for an option at the end of the command line without its value; %1 is the
//: option.
const char kMissingValue[] =
    QT_TRANSLATE_NOOP("CommandLine", "refraction: после %1 нужно значение\n");

//: On standard error for an option given without the one it belongs to; %1 is the option, %2 the
//: one it needs (--key without --task, --range without --new-task).
const char kOnlyWith[] =
    QT_TRANSLATE_NOOP("CommandLine", "refraction: %1 действует только вместе с %2\n");

//: On standard error for --unknown with another value; %1 is the value. Keep upper and lower as
//: they are: they are what the option takes.
const char kWrongUnknown[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "refraction: после --unknown нужно upper (верхняя среда) или lower (нижняя), а не «%1»\n");

//: On standard error for --range with a value that is no range; %1 is the value, %2 an example
//: as the language writes it (1,30-2,40).
const char kWrongRange[] = QT_TRANSLATE_NOOP(
    "CommandLine", "refraction: «%1» — не диапазон показателей преломления вида %2\n");

//: On standard error for --measurements or --separation with a value that is no whole number;
//: %1 is the value, %2 the option.
const char kWrongNumber[] =
    QT_TRANSLATE_NOOP("CommandLine", "refraction: «%1» — не целое число для %2\n");

//: On standard error for --student, --student-id, --key or --key-id with a value that leaves no
//: name, or is too long; %1 is the option, %2 the most characters allowed.
const char kNoStudent[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "refraction: после %1 нужно имя или идентификатор ученика, не длиннее %2 знаков\n");

//: On standard error for a task code with a character no code has; %1 is the code as given, %2
//: that character, %3 the characters codes are written with.
const char kWrongCharacter[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "refraction: «%1» — не код задания: знака «%2» в кодах нет, они пишутся знаками %3\n");

//: On standard error for a task code of another length; %1 is the code as given.
const char kWrongLength[] = QT_TRANSLATE_NOOP(
    "CommandLine", "refraction: «%1» — не код задания: в нём должно быть 9 букв и цифр\n");

//: On standard error for a task code whose check character does not fit, a typing slip; %1 is
//: the code as given.
const char kFailedCheck[] = QT_TRANSLATE_NOOP(
    "CommandLine", "refraction: «%1» — не код задания: он не сходится, видимо, в нём опечатка\n");

//: On standard error for a task code of a right form that stands for no task this version knows
//: (a slip the check could not catch, or a code of a later version); %1 is the code as given.
const char kNotATask[] = QT_TRANSLATE_NOOP(
    "CommandLine", "refraction: «%1» — не код задания этой версии лабораторной работы\n");

//: On standard error for a range of indices beyond the slider's; %1 and %2 are the slider's ends
//: (1,00 and 2,50).
const char kRangeOutsideSlider[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "refraction: диапазон показателей преломления должен лежать на шкале, от %1 до %2\n");

//: On standard error for a range of indices whose low end is not below its high end.
const char kEmptyRange[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "refraction: в диапазоне показателей преломления начало должно быть меньше конца\n");

//: On standard error for a number of measurements that cannot be made; %1 is the most (9). The
//: more measurements, the less room their angles of incidence have between 5° and 85°.
const char kImpossibleCount[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "refraction: измерений может быть от 1 до %1, и их углы падения с наименьшей разницей\n"
    "между ними должны уместиться между 5° и 85°\n");

//: On standard error for --separation with a value not offered; %1 is the value.
const char kWrongSeparation[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "refraction: наименьшая разница углов может быть 5°, 10°, 15° или 20°, а не %1°\n");

//: The answer to --new-task when the lower medium is unknown; %1 is the code, %2 and %3 the
//: range of its index, %4 the number of measurements, %5 the least difference of their angles
//: in degrees.
const char kNewTaskLower[] = QT_TRANSLATE_NOOP(
    "CommandLine", "Код задания: %1\n"
                   "Неизвестна нижняя среда, её показатель преломления — от %2 до %3.\n"
                   "Измерений: %4, углы падения — не ближе %5° друг к другу.\n");

//: The same when the upper medium is unknown.
const char kNewTaskUpper[] = QT_TRANSLATE_NOOP(
    "CommandLine", "Код задания: %1\n"
                   "Неизвестна верхняя среда, её показатель преломления — от %2 до %3.\n"
                   "Измерений: %4, углы падения — не ближе %5° друг к другу.\n");

//: The answer to --key when the lower medium is unknown; %1 is the task's code, %2 the student's
//: name as the lab reads it, %3 the unknown index, %4 the known medium's index at its slider's
//: start (1,00), %5 the n21 the lab then expects.
const char kKeyLower[] = QT_TRANSLATE_NOOP(
    "CommandLine", "Задание %1, ученик «%2».\n"
                   "Неизвестна нижняя среда, её показатель преломления n2 = %3.\n"
                   "При показателе верхней среды n1 = %4 (начало её шкалы) n21 = %5.\n");

//: The same when the upper medium is unknown.
const char kKeyUpper[] = QT_TRANSLATE_NOOP(
    "CommandLine", "Задание %1, ученик «%2».\n"
                   "Неизвестна верхняя среда, её показатель преломления n1 = %3.\n"
                   "При показателе нижней среды n2 = %4 (начало её шкалы) n21 = %5.\n");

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

// The options of the lab, each with a value or without.
struct LabOption {
    const char* name;
    bool takesValue;
};

constexpr LabOption kLabOptions[] = {
    {"--help", false},      {"-h", false},       {"--version", false}, {"--language", true},
    {"--resume", true},     {"--task", true},    {"--student", true},  {"--student-id", true},
    {"--new-task", false},  {"--unknown", true}, {"--range", true},    {"--measurements", true},
    {"--separation", true}, {"--key", true},     {"--key-id", true},   {"--json", false},
    {"--progress", true},
};

// The options Qt's applications take: those followed by a value, those alone, and those whose
// value follows "=".
constexpr const char* kQtOptionsWithValue[] = {
    "-platform",        "-platformpluginpath", "-platformtheme", "-plugin",
    "-qwindowgeometry", "-qwindowicon",        "-qwindowtitle",  "-session",
    "-display",         "-geometry",           "-style",         "-stylesheet",
};
constexpr const char* kQtFlags[] = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};
constexpr const char* kQtOptionsWithEquals[] = {
    "-style=", "-stylesheet=", "-qmljsdebugger=", "-dialogs=", "-fontengine="};

template <typename Names, typename Test> bool anyOf(const Names& names, Test test) {
    return std::any_of(std::begin(names), std::end(names), test);
}

// The lab's options as given: the value of the last of each, and where it stands.
struct Options {
    QHash<QString, QString> values;
    // Where the last and the first of each stands among the arguments.
    QHash<QString, qsizetype> places;
    QHash<QString, qsizetype> firstPlaces;
    // The first argument the lab does not know, and the first option without its value.
    std::optional<QString> unknown;
    std::optional<QString> withoutValue;

    bool has(const char* name) const { return places.contains(QLatin1String(name)); }
    QString value(const char* name) const { return values.value(QLatin1String(name)); }
    // Of two options that say the same thing, the one given last; nothing when neither is.
    const char* later(const char* first, const char* second) const {
        if (!has(first) && !has(second))
            return nullptr;
        return places.value(QLatin1String(first), -1) > places.value(QLatin1String(second), -1)
                   ? first
                   : second;
    }
};

Options readOptions(const QStringList& arguments) {
    Options options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const auto* option =
            std::find_if(std::begin(kLabOptions), std::end(kLabOptions), [&](const LabOption& o) {
                return argument == QLatin1String(o.name) ||
                       (o.takesValue && argument.startsWith(QLatin1String(o.name) + u'='));
            });
        if (option != std::end(kLabOptions)) {
            const QString name = QLatin1String(option->name);
            options.places.insert(name, i);
            if (!options.firstPlaces.contains(name))
                options.firstPlaces.insert(name, i);
            if (argument.size() > name.size())
                options.values.insert(name, argument.mid(name.size() + 1));
            else if (option->takesValue && i + 1 < arguments.size())
                options.values.insert(name, arguments[++i]);
            else if (option->takesValue && !options.withoutValue)
                options.withoutValue = name;
            continue;
        }
        // Qt takes "--platform" as "-platform".
        const QString qt = argument.startsWith(QLatin1String("--")) ? argument.mid(1) : argument;
        const auto is = [&](const char* name) { return qt == QLatin1String(name); };
        if (anyOf(kQtOptionsWithValue, is))
            ++i;
        else if (!anyOf(kQtFlags, is) &&
                 !anyOf(kQtOptionsWithEquals,
                        [&](const char* prefix) { return qt.startsWith(QLatin1String(prefix)); }) &&
                 !options.unknown)
            options.unknown = argument;
    }
    return options;
}

// The first of --version and --help among the options, if either is there.
std::optional<QString> firstQuestion(const Options& options) {
    std::optional<QString> question;
    qsizetype first = 0;
    for (const auto& [option, asked] : {std::pair{"--version", "--version"},
                                        std::pair{"--help", "--help"}, std::pair{"-h", "--help"}}) {
        const qsizetype place = options.firstPlaces.value(QLatin1String(option), 0);
        if (place > 0 && (!question || place < first)) {
            question = QLatin1String(asked);
            first = place;
        }
    }
    return question;
}

// An index of the slider given in hundredths, as the window writes it.
QString hundredthsText(int hundredths, QChar sign) {
    return QStringLiteral("%1%2%3")
        .arg(hundredths / 100)
        .arg(sign)
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

QString rangeText(const Task& task, QChar sign) {
    return hundredthsText(task.low, sign) + u'-' + hundredthsText(task.high, sign);
}

// A two-decimal index with either decimal sign, in hundredths: "1,3", "1.30", "2".
std::optional<int> hundredthsOf(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,3})(?:[.,]([0-9]{0,2}))?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt() * 100 + match.captured(2).leftJustified(2, u'0').toInt();
}

std::optional<int> wholeNumber(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    return digits.match(text).hasMatch() ? std::optional(text.toInt()) : std::nullopt;
}

// A refusal: its kind, as --json names it, and its text.
struct Refusal {
    const char* kind;
    QString text;
};

// The answers and refusals in the window's language, with its decimal sign.
class Writer {
public:
    explicit Writer(const QString& language) : m_texts(language), m_sign(decimalSignOf(language)) {}

    const Texts& texts() const { return m_texts; }
    QChar sign() const { return m_sign; }

    QString usage() const {
        return m_texts(kUsage).arg(languageCodes(), rangeText(Task{}, m_sign));
    }

    Refusal taskRefusal(TaskError error, const QString& code, QChar wrongCharacter,
                        int separation) const {
        switch (error) {
        case TaskError::WrongCharacter:
            return {"wrong-character",
                    m_texts(kWrongCharacter).arg(code, QString(wrongCharacter), kTaskAlphabet)};
        case TaskError::WrongLength:
            return {"wrong-length", m_texts(kWrongLength).arg(code)};
        case TaskError::FailedCheck:
            return {"failed-check", m_texts(kFailedCheck).arg(code)};
        case TaskError::NotATask:
            return {"not-a-task", m_texts(kNotATask).arg(code)};
        case TaskError::RangeOutsideSlider:
            return {"range-outside-slider", m_texts(kRangeOutsideSlider)
                                                .arg(exactIndexText(kIndexSlider.minLeft, m_sign),
                                                     exactIndexText(kIndexSlider.maxLeft, m_sign))};
        case TaskError::EmptyRange:
            return {"empty-range", m_texts(kEmptyRange)};
        case TaskError::WrongSeparation:
            return {"wrong-separation", m_texts(kWrongSeparation).arg(separation)};
        case TaskError::ImpossibleCount:
        case TaskError::None:
            break;
        }
        return {"impossible-count", m_texts(kImpossibleCount).arg(kMaxMeasurements)};
    }

    QString newTask(const Task& task, bool json) const {
        const QString code = taskCode(task);
        const QString low = hundredthsText(task.low, m_sign);
        const QString high = hundredthsText(task.high, m_sign);
        if (json) {
            QJsonObject object;
            object.insert(QLatin1String("code"), code);
            object.insert(QLatin1String("unknown"), unknownName(task.unknown));
            object.insert(QLatin1String("low"), low);
            object.insert(QLatin1String("high"), high);
            object.insert(QLatin1String("measurements"), task.measurements);
            object.insert(QLatin1String("separation"), task.separation);
            object.insert(QLatin1String("positions"), unknownPositions(task));
            return line(object);
        }
        return m_texts(task.unknown == UnknownMedium::Lower ? kNewTaskLower : kNewTaskUpper)
            .arg(code, low, high)
            .arg(task.measurements)
            .arg(task.separation);
    }

    QString key(const Task& task, const QString& identity, bool json) const {
        const int left = unknownIndexLeft(task, identity);
        const double known = indexValue(kIndexSlider.minLeft);
        const MediumIndices indices = taskIndices(task.unknown, indexValue(left), known);
        const QString index = exactIndexText(left, m_sign);
        const QString knownText = exactIndexText(kIndexSlider.minLeft, m_sign);
        const QString n21 = expectedAnswer(indices.n1, indices.n2, m_sign);
        if (json) {
            QJsonObject object;
            object.insert(QLatin1String("code"), taskCode(task));
            object.insert(QLatin1String("student"), identity);
            object.insert(QLatin1String("unknown"), unknownName(task.unknown));
            object.insert(QLatin1String("index"), index);
            object.insert(QLatin1String("knownIndex"), knownText);
            object.insert(QLatin1String("n21"), n21);
            return line(object);
        }
        return m_texts(task.unknown == UnknownMedium::Lower ? kKeyLower : kKeyUpper)
            .arg(taskCode(task), identity, index, knownText, n21);
    }

    static QString refusal(const Refusal& refusal, bool json) {
        if (!json)
            return refusal.text;
        QJsonObject object;
        object.insert(QLatin1String("error"), QLatin1String(refusal.kind));
        object.insert(QLatin1String("message"), refusal.text.trimmed());
        return line(object);
    }

private:
    static QString unknownName(UnknownMedium unknown) {
        return QLatin1String(unknown == UnknownMedium::Lower ? "lower" : "upper");
    }
    static QString line(const QJsonObject& object) {
        return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n';
    }

    Texts m_texts;
    QChar m_sign;
};

// The task --new-task makes of its settings, with a task number of its own; or why it cannot.
std::pair<std::optional<Task>, Refusal> newTask(const Options& options, const Writer& writer) {
    const Texts& texts = writer.texts();
    Task task;
    task.number = static_cast<std::uint16_t>(QRandomGenerator::global()->bounded(65536));
    if (options.has("--unknown")) {
        const QString value = options.value("--unknown");
        if (value != QLatin1String("upper") && value != QLatin1String("lower"))
            return {std::nullopt, {"wrong-value", texts(kWrongUnknown).arg(value)}};
        task.unknown =
            value == QLatin1String("upper") ? UnknownMedium::Upper : UnknownMedium::Lower;
    }
    if (options.has("--range")) {
        const QString value = options.value("--range");
        static const QRegularExpression dash(QStringLiteral("[-–]"));
        const QStringList ends = value.split(dash);
        const std::optional<int> low = ends.size() == 2 ? hundredthsOf(ends[0]) : std::nullopt;
        const std::optional<int> high = ends.size() == 2 ? hundredthsOf(ends[1]) : std::nullopt;
        if (!low || !high)
            return {
                std::nullopt,
                {"wrong-value", texts(kWrongRange).arg(value, rangeText(Task{}, writer.sign()))}};
        task.low = *low;
        task.high = *high;
    }
    for (const auto& [name, setting] : {std::pair{"--measurements", &Task::measurements},
                                        std::pair{"--separation", &Task::separation}}) {
        if (!options.has(name))
            continue;
        const std::optional<int> number = wholeNumber(options.value(name));
        if (!number)
            return {
                std::nullopt,
                {"wrong-value", texts(kWrongNumber).arg(options.value(name), QLatin1String(name))}};
        task.*setting = *number;
    }
    if (const TaskError error = taskError(task); error != TaskError::None)
        return {std::nullopt, writer.taskRefusal(error, {}, {}, task.separation)};
    return {task, {}};
}

} // namespace

CommandLineReply readCommandLine(const QStringList& arguments, const QStringList& uiLanguages) {
    const Options options = readOptions(arguments);
    const bool json = options.has("--json");
    std::optional<QString> languageOption;
    if (options.withoutValue == QLatin1String("--language"))
        languageOption = QString();
    else if (options.has("--language"))
        languageOption = options.value("--language");

    CommandLineReply reply;
    const std::optional<QString> language = chooseLanguage(uiLanguages, languageOption);
    reply.language = language ? *language : *chooseLanguage(uiLanguages, std::nullopt);
    const Writer writer(reply.language);
    const Texts& texts = writer.texts();
    const auto refused = [&](const Refusal& refusal) {
        reply.error = Writer::refusal(refusal, json);
        return reply;
    };

    if (options.unknown)
        return refused({"unknown-option",
                        texts(kUnknownOption).arg(*options.unknown) + u'\n' + writer.usage()});
    if (options.withoutValue && !languageOption)
        return refused({"missing-value", texts(kMissingValue).arg(*options.withoutValue)});
    if (!language)
        return refused(
            languageOption->isEmpty()
                ? Refusal{"missing-value", texts(kMissingLanguage).arg(languageCodes())}
                : Refusal{"unknown-language",
                          texts(kUnknownLanguage).arg(*languageOption, languageCodes())});

    if (const std::optional<QString> question = firstQuestion(options)) {
        reply.answer = *question == QLatin1String("--version")
                           ? QStringLiteral("refraction " LAB_VERSION "\n")
                           : writer.usage();
        return reply;
    }

    for (const char* setting : {"--unknown", "--range", "--measurements", "--separation"})
        if (options.has(setting) && !options.has("--new-task"))
            return refused({"only-with", texts(kOnlyWith).arg(QLatin1String(setting),
                                                              QLatin1String("--new-task"))});
    for (const char* key : {"--key", "--key-id"})
        if (options.has(key) && !options.has("--task"))
            return refused(
                {"only-with", texts(kOnlyWith).arg(QLatin1String(key), QLatin1String("--task"))});

    if (options.has("--new-task")) {
        const auto [task, refusal] = newTask(options, writer);
        if (!task)
            return refused(refusal);
        reply.answer = writer.newTask(*task, json);
        return reply;
    }

    // The student given last, by name or by a platform's identity.
    const auto identity = [&](const char* nameOption,
                              const char* idOption) -> std::optional<std::optional<QString>> {
        const char* option = options.later(nameOption, idOption);
        if (option == nullptr)
            return std::nullopt;
        const IdentityKind kind =
            option == nameOption ? IdentityKind::Name : IdentityKind::PlatformId;
        return studentIdentity(options.value(option), kind);
    };
    const auto noStudent = [&](const char* nameOption, const char* idOption) {
        return Refusal{"no-student", texts(kNoStudent)
                                         .arg(QLatin1String(options.later(nameOption, idOption)))
                                         .arg(kMaxIdentityLength)};
    };

    if (options.has("--task")) {
        const QString code = options.value("--task");
        const TaskCodeReading reading = readTaskCode(code);
        if (!reading.task)
            return refused(writer.taskRefusal(reading.error, code, reading.wrongCharacter, 0));
        if (const auto key = identity("--key", "--key-id")) {
            if (!*key)
                return refused(noStudent("--key", "--key-id"));
            reply.answer = writer.key(*reading.task, **key, json);
            return reply;
        }
        reply.task = reading.task;
    }
    if (const auto student = identity("--student", "--student-id")) {
        if (!*student)
            return refused(noStudent("--student", "--student-id"));
        reply.student = **student;
    }
    if (reply.task && options.has("--progress")) {
        std::optional<TaskProgress> kept =
            TaskProgress::fromJson(options.value("--progress").toUtf8());
        if (kept && kept->task() == *reply.task &&
            (reply.student.isEmpty() || kept->student() == reply.student)) {
            reply.student = kept->student();
            reply.progress = std::move(kept);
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
