// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/work_record.h"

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
