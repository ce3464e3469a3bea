// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/task_progress.h"

#include "experiment/program_errors.h"
#include "experiment/slider.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cmath>

namespace {

constexpr int kVersion = 1;

// The worksheet's texts by their keys in the JSON.
constexpr std::array kWorksheetTexts{
    std::pair{"alpha", &WorksheetTexts::alpha},
    std::pair{"beta", &WorksheetTexts::beta},
    std::pair{"sinAlpha", &WorksheetTexts::sinAlpha},
    std::pair{"sinBeta", &WorksheetTexts::sinBeta},
    std::pair{"n21", &WorksheetTexts::n21},
};

// The angle thumb's left edge in tenths of a degree from its low stop.
int tenthsPerPixel() { return 10 / kAngleSlider.pixelsPerUnit; }

std::optional<DrawnExperiment> experimentFromJson(const QJsonObject& object) {
    const QJsonValue angle = object.value(QLatin1String("angle"));
    const QJsonValue n1 = object.value(QLatin1String("n1"));
    const QJsonValue n2 = object.value(QLatin1String("n2"));
    if (!angle.isDouble() || !n1.isDouble() || !n2.isDouble())
        return std::nullopt;
    const double tenths = angle.toDouble();
    const double steps = tenths / tenthsPerPixel();
    if (steps != std::floor(steps) || steps < 0 ||
        steps > kAngleSlider.maxLeft - kAngleSlider.minLeft)
        return std::nullopt;
    DrawnExperiment experiment;
    experiment.angleLeft = kAngleSlider.minLeft + static_cast<int>(steps);
    experiment.n1 = n1.toDouble();
    experiment.n2 = n2.toDouble();
    if (!std::isfinite(experiment.n1) || !std::isfinite(experiment.n2))
        return std::nullopt;
    return experiment;
}

} // namespace

TaskProgress::TaskProgress(const Task& task, const QString& identity)
    : m_task(task), m_student(identity), m_unknownLeft(unknownIndexLeft(task, identity)) {}

double TaskProgress::unknownIndex() const { return indexValue(m_unknownLeft); }

MediumIndices TaskProgress::indices(double knownIndex) const {
    return taskIndices(m_task.unknown, unknownIndex(), knownIndex);
}

double TaskProgress::score() const {
    return double(std::min<qsizetype>(m_measurements.size(), m_task.measurements)) /
           m_task.measurements;
}

std::optional<LineFit> TaskProgress::result() const {
    return fitMeasurements(m_measurements, m_task.separation);
}

Judgement TaskProgress::check(const DrawnExperiment& experiment, const WorksheetTexts& worksheet,
                              QChar decimalSign) {
    const Judgement judgement =
        judgeMeasurement(m_task, m_measurements, experiment, worksheet, decimalSign);
    if (judgement.kind == JudgementKind::Right)
        m_measurements.append({experiment, withDecimalSign(worksheet, decimalSign, kDecimalComma)});
    return judgement;
}

QByteArray TaskProgress::toJson() const {
    QJsonArray measurements;
    for (const Measurement& measurement : m_measurements) {
        QJsonObject object;
        object.insert(QLatin1String("angle"),
                      (measurement.experiment.angleLeft - kAngleSlider.minLeft) * tenthsPerPixel());
        object.insert(QLatin1String("n1"), measurement.experiment.n1);
        object.insert(QLatin1String("n2"), measurement.experiment.n2);
        for (const auto& [key, text] : kWorksheetTexts)
            object.insert(QLatin1String(key), measurement.worksheet.*text);
        measurements.append(object);
    }
    QJsonObject object;
    object.insert(QLatin1String("version"), kVersion);
    object.insert(QLatin1String("task"), taskCode(m_task));
    object.insert(QLatin1String("student"), m_student);
    object.insert(QLatin1String("measurements"), measurements);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<TaskProgress> TaskProgress::fromJson(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (object.value(QLatin1String("version")) != QJsonValue(kVersion))
        return std::nullopt;
    const TaskCodeReading reading = readTaskCode(object.value(QLatin1String("task")).toString());
    const QJsonValue student = object.value(QLatin1String("student"));
    const QJsonValue measurements = object.value(QLatin1String("measurements"));
    if (!reading.task || !student.isString() || !measurements.isArray())
        return std::nullopt;
    // Stored as studentIdentity() made it: a platform's identity is itself.
    if (studentIdentity(student.toString(), IdentityKind::PlatformId) != student.toString())
        return std::nullopt;
    TaskProgress progress(*reading.task, student.toString());
    for (const QJsonValue& value : measurements.toArray()) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject row = value.toObject();
        const std::optional<DrawnExperiment> experiment = experimentFromJson(row);
        if (!experiment)
            return std::nullopt;
        // The unknown medium's index must be the student's.
        const MediumIndices drawn{experiment->n1, experiment->n2};
        const double known = progress.task().unknown == UnknownMedium::Upper ? drawn.n2 : drawn.n1;
        if (progress.indices(known) != drawn)
            return std::nullopt;
        WorksheetTexts worksheet;
        for (const auto& [key, text] : kWorksheetTexts) {
            const QJsonValue field = row.value(QLatin1String(key));
            if (!field.isString())
                return std::nullopt;
            worksheet.*text = field.toString();
        }
        try {
            if (progress.check(*experiment, worksheet).kind != JudgementKind::Right)
                return std::nullopt;
        } catch (const ProgramError&) {
            // Indices no diagram could be drawn with.
            return std::nullopt;
        }
    }
    return progress;
}
