// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/work_record.h"

#include "experiment/slider.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <array>

namespace {

// The texts of the work by their keys in the JSON.
constexpr std::array kWorkTexts{
    std::pair{"angle", &Work::angle},     std::pair{"n1", &Work::n1},
    std::pair{"n2", &Work::n2},           std::pair{"alpha", &Work::alpha},
    std::pair{"beta", &Work::beta},       std::pair{"sinAlpha", &Work::sinAlpha},
    std::pair{"sinBeta", &Work::sinBeta}, std::pair{"n21", &Work::n21},
};

QJsonObject workObject(const Work& work) {
    QJsonObject object;
    object.insert(QLatin1String("side"),
                  QLatin1String(work.side == LightSide::Right ? "right" : "left"));
    for (const auto& [key, text] : kWorkTexts)
        object.insert(QLatin1String(key), work.*text);
    return object;
}

} // namespace

QByteArray workJson(const Work& work) {
    return QJsonDocument(workObject(work)).toJson(QJsonDocument::Compact);
}

namespace {

QString outcomeKey(JudgementKind kind) {
    switch (kind) {
    case JudgementKind::Right:
        return QStringLiteral("right");
    case JudgementKind::Wrong:
        return QStringLiteral("wrong");
    case JudgementKind::NoAngleOfRefraction:
        return QStringLiteral("no-angle-of-refraction");
    case JudgementKind::Repeat:
        return QStringLiteral("repeat");
    case JudgementKind::OtherKnownIndex:
        return QStringLiteral("other-known-index");
    case JudgementKind::TaskDone:
        break;
    }
    return QStringLiteral("task-done");
}

QString fieldKey(WorksheetField field) {
    switch (field) {
    case WorksheetField::Alpha:
        return QStringLiteral("alpha");
    case WorksheetField::Beta:
        return QStringLiteral("beta");
    case WorksheetField::SinAlpha:
        return QStringLiteral("sinAlpha");
    case WorksheetField::SinBeta:
        return QStringLiteral("sinBeta");
    case WorksheetField::N21:
        break;
    }
    return QStringLiteral("n21");
}

QString faultKey(FieldFault fault) {
    switch (fault) {
    case FieldFault::Unreadable:
        return QStringLiteral("unreadable");
    case FieldFault::OffTheDiagram:
        return QStringLiteral("off-the-diagram");
    case FieldFault::NotDerived:
        return QStringLiteral("not-derived");
    case FieldFault::BeyondPrecision:
        break;
    }
    return QStringLiteral("beyond-precision");
}

QString situationKey(NoRefraction situation) {
    switch (situation) {
    case NoRefraction::AlongTheNormal:
        return QStringLiteral("along-the-normal");
    case NoRefraction::NearTheNormal:
        return QStringLiteral("near-the-normal");
    case NoRefraction::GrazingIncidence:
        return QStringLiteral("grazing-incidence");
    case NoRefraction::LimitingAngle:
        return QStringLiteral("limiting-angle");
    case NoRefraction::TotalReflection:
        break;
    }
    return QStringLiteral("total-reflection");
}

QJsonObject taskObject(const TaskCheck& task) {
    QJsonObject object;
    const std::pair<const char*, const QString*> texts[] = {
        {"code", &task.code},     {"outcome", &task.outcome},           {"field", &task.field},
        {"fault", &task.fault},   {"situation", &task.situation},       {"message", &task.message},
        {"result", &task.result}, {"unknownIndex", &task.unknownIndex},
    };
    for (const auto& [key, text] : texts)
        if (!text->isEmpty())
            object.insert(QLatin1String(key), *text);
    object.insert(QLatin1String("accepted"), task.accepted);
    object.insert(QLatin1String("measurements"), task.measurements);
    object.insert(QLatin1String("done"), task.done);
    return object;
}

} // namespace

TaskCheck taskCheck(const Judgement& judgement, const TaskProgress& progress,
                    const QString& message, QChar decimalSign) {
    TaskCheck check;
    check.code = taskCode(progress.task());
    check.outcome = outcomeKey(judgement.kind);
    if (judgement.kind == JudgementKind::Wrong) {
        check.field = fieldKey(judgement.field);
        check.fault = faultKey(judgement.fault);
    }
    if (judgement.kind == JudgementKind::NoAngleOfRefraction)
        check.situation = situationKey(judgement.situation);
    check.message = message;
    check.accepted = int(progress.measurements().size());
    check.measurements = progress.task().measurements;
    check.done = progress.done();
    if (const std::optional<LineFit> fit = progress.result())
        check.result = fitText(*fit, decimalSign);
    if (progress.done())
        check.unknownIndex = exactIndexText(progress.unknownLeft(), decimalSign);
    return check;
}

QByteArray checkRecordJson(const CheckRecord& record) {
    QJsonObject object = workObject(record.work);
    object.insert(QLatin1String("expected"), record.expected);
    object.insert(QLatin1String("right"), record.right);
    object.insert(QLatin1String("verdict"), record.verdict);
    object.insert(QLatin1String("time"), record.time.toUTC().toString(Qt::ISODateWithMs));
    QJsonObject labels;
    for (const auto& [key, label] : record.labels)
        labels.insert(key, label);
    object.insert(QLatin1String("labels"), labels);
    if (!record.student.isEmpty())
        object.insert(QLatin1String("student"), record.student);
    if (record.task)
        object.insert(QLatin1String("task"), taskObject(*record.task));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<Work> workFromJson(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    Work work;
    if (object.value(QLatin1String("side")).toString() == QLatin1String("right"))
        work.side = LightSide::Right;
    for (const auto& [key, text] : kWorkTexts)
        work.*text = object.value(QLatin1String(key)).toString();
    return work;
}

std::optional<Work> resumedWork(const QStringList& arguments) {
    std::optional<Work> work;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == kResumeOption)
            work = workFromJson(arguments[++i].toUtf8());
    return work;
}

std::optional<double> recordedNumber(const QString& text) {
    static const QRegularExpression decimal(QStringLiteral("^(?=.*[0-9])[0-9]*([.,][0-9]*)?$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    QString withPoint = text;
    withPoint.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(withPoint, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}
