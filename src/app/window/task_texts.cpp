// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/task_texts.h"

#include "experiment/slider.h"

#include <QCoreApplication>

namespace {

// A result and its uncertainty stay on one line.
QString unbroken(QString text) { return text.replace(u' ', QChar(0x00A0)); }

QString faultText(WorksheetField field, FieldFault fault) {
    switch (fault) {
    case FieldFault::Unreadable:
        //: A task's check, when a worksheet field holds no number; %1 is the field's name
        //: ("Угол преломления β", "sin α", "n21"). On the line under the check button: at most
        //: three lines of 400 pixels, as all the messages of a check.
        return QCoreApplication::translate("Task", "%1: впишите число.").arg(fieldName(field));
    case FieldFault::OffTheDiagram:
        //: A task's check, when an angle read off the graduated disk is not the one it shows; %1
        //: is the angle's name ("Угол падения α").
        return QCoreApplication::translate("Task", "%1 не тот, что на диске: измерьте снова.")
            .arg(fieldName(field));
    case FieldFault::NotDerived:
        if (field == WorksheetField::N21)
            //: A task's check, when n21 is not the quotient sin α / sin β of the two sines
            //: written; %1 is "n21".
            return QCoreApplication::translate(
                       "Task", "%1 не равен отношению записанных синусов: вычислите снова.")
                .arg(fieldName(field));
        //: A task's check, when a sine is not that of the angle written above it; %1 is "sin α"
        //: or "sin β".
        return QCoreApplication::translate("Task", "%1 не синус записанного угла: вычислите снова.")
            .arg(fieldName(field));
    case FieldFault::BeyondPrecision:
        break;
    }
    //: A task's check, when n21 is the quotient of the sines written but further from the
    //: experiment's than the precision of the angles read allows; %1 is "n21".
    return QCoreApplication::translate(
               "Task", "%1 дальше от опыта, чем позволяет точность углов: вычислите синусы точнее.")
        .arg(fieldName(field));
}

QString situationText(NoRefraction situation) {
    switch (situation) {
    case NoRefraction::AlongTheNormal:
        //: A task's check at an angle of incidence of 0: nothing to measure.
        return QCoreApplication::translate(
            "Task", "Луч падает по нормали: угла преломления нет. Поверните лампу.");
    case NoRefraction::NearTheNormal:
        //: A task's check where the angle of refraction is too small to be read on the disk.
        return QCoreApplication::translate(
            "Task", "Угол преломления слишком мал, чтобы его измерить: увеличьте угол падения.");
    case NoRefraction::GrazingIncidence:
        //: A task's check at an angle of incidence of 90°.
        return QCoreApplication::translate(
            "Task", "Луч скользит вдоль границы: угла преломления нет. Уменьшите угол падения.");
    case NoRefraction::LimitingAngle:
        //: A task's check at the limiting (critical) angle, where the refracted ray is drawn
        //: along the boundary.
        return QCoreApplication::translate(
            "Task", "Предельный угол: преломлённый луч идёт вдоль границы. Измените угол "
                    "падения.");
    case NoRefraction::TotalReflection:
        break;
    }
    //: A task's check in total internal reflection.
    return QCoreApplication::translate(
        "Task", "Полное внутреннее отражение: преломлённого луча нет. Уменьшите угол падения.");
}

} // namespace

QString fieldName(WorksheetField field) {
    switch (field) {
    case WorksheetField::Alpha:
        //: The worksheet's first field in a task's message, at the start of a sentence.
        return QCoreApplication::translate("Task", "Угол падения α");
    case WorksheetField::Beta:
        //: The worksheet's second field in a task's message, at the start of a sentence.
        return QCoreApplication::translate("Task", "Угол преломления β");
    case WorksheetField::SinAlpha:
        return QStringLiteral("sin α");
    case WorksheetField::SinBeta:
        return QStringLiteral("sin β");
    case WorksheetField::N21:
        break;
    }
    return QStringLiteral("n21");
}

QString unknownSymbol(UnknownMedium unknown) {
    return unknown == UnknownMedium::Upper ? QStringLiteral("n1") : QStringLiteral("n2");
}

QString judgementText(const Judgement& judgement, const TaskProgress& progress, QChar decimalSign) {
    switch (judgement.kind) {
    case JudgementKind::Right:
        if (progress.done())
            //: A task's check that accepted the last measurement; %1 is the result, "1,74 ±
            //: 0,03", %2 the unknown index's symbol ("n2"), %3 its value ("1,735").
            return QCoreApplication::translate(
                       "Task",
                       "Задание выполнено! Ваш результат: n21 = %1. Неизвестный показатель: "
                       "%2 = %3.")
                .arg(unbroken(fitText(*progress.result(), decimalSign)),
                     unknownSymbol(progress.task().unknown),
                     exactIndexText(progress.unknownLeft(), decimalSign));
        //: A task's check that accepted a measurement; %1 of %2 measurements are accepted.
        return QCoreApplication::translate("Task", "Измерение принято: %1 из %2.")
            .arg(progress.measurements().size())
            .arg(progress.task().measurements);
    case JudgementKind::Wrong:
        return faultText(judgement.field, judgement.fault);
    case JudgementKind::NoAngleOfRefraction:
        return situationText(judgement.situation);
    case JudgementKind::Repeat:
        //: A task's check at an angle of incidence too close to one already accepted; %1 is
        //: that angle ("30,0"), %2 the least difference in whole degrees ("10").
        return QCoreApplication::translate(
                   "Task",
                   "Угол падения слишком близок к принятому %1°: измените его хотя бы на %2°.")
            .arg(angleText(judgement.acceptedAngleLeft, decimalSign))
            .arg(progress.task().separation);
    case JudgementKind::OtherKnownIndex: {
        const Measurement& first = progress.measurements().front();
        const bool upperKnown = progress.task().unknown == UnknownMedium::Lower;
        const double known = upperKnown ? first.experiment.n1 : first.experiment.n2;
        //: A task's check after the known medium's index was changed: every measurement of a
        //: task is made with the same one. %1 is its symbol ("n1"), %2 its value ("1,00").
        return QCoreApplication::translate(
                   "Task", "Принятые измерения сделаны при %1 = %2: верните этот показатель.")
            .arg(upperKnown ? QStringLiteral("n1") : QStringLiteral("n2"),
                 RecordedDecimal(known, 2, decimalSign));
    }
    case JudgementKind::TaskDone:
        break;
    }
    //: A task's check after the task is done.
    return QCoreApplication::translate("Task", "Задание уже выполнено: все измерения приняты.");
}

QString progressText(const TaskProgress& progress) {
    //: The table page: %1 of the task's %2 measurements are accepted.
    return QCoreApplication::translate("Task", "Принято измерений: %1 из %2")
        .arg(progress.measurements().size())
        .arg(progress.task().measurements);
}

QString slopeText(const TaskProgress& progress, QChar decimalSign) {
    const std::optional<LineFit> fit = progress.result();
    if (!fit)
        return QString();
    //: Under the plot: the slope of the line fitted to the points, which is the measured n21;
    //: %1 is "1,74 ± 0,03".
    return QCoreApplication::translate("Task", "Наклон прямой: n21 = %1")
        .arg(fitText(*fit, decimalSign));
}

QString doneText(const TaskProgress& progress, QChar decimalSign) {
    const std::optional<LineFit> fit = progress.result();
    if (!progress.done() || !fit)
        return QString();
    //: The table page once the task is done, first line.
    return QCoreApplication::translate("Task", "Задание выполнено!") + u'\n' +
           //: Second line: the student's result, %1 is "1,74 ± 0,03".
           QCoreApplication::translate("Task", "Ваш результат: n21 = %1")
               .arg(fitText(*fit, decimalSign)) +
           u'\n' +
           //: Third line: the unknown medium's index revealed; %1 is "n1" or "n2", %2 its
           //: value ("1,735").
           QCoreApplication::translate("Task", "Неизвестный показатель: %1 = %2")
               .arg(unknownSymbol(progress.task().unknown),
                    exactIndexText(progress.unknownLeft(), decimalSign));
}

QString taskHeading(const TaskProgress& progress) {
    //: The table page's heading and the record's: %1 is the task's code ("Y6Y-6XM-RE4").
    return QCoreApplication::translate("Task", "Задание %1").arg(taskCode(progress.task()));
}

QString studentLine(const QString& student) {
    //: Under the heading: %1 is the student's name as the medium was drawn from it, in lower case.
    return QCoreApplication::translate("Task", "Ученик: %1").arg(student);
}

QStringList tableHeads() {
    return {
        //: Head of the table's column of the measurements' numbers.
        QCoreApplication::translate("Task", "№"),
        //: Head of the column of the angles of incidence, in degrees.
        QCoreApplication::translate("Task", "α, °"),
        //: Head of the column of the angles of refraction, in degrees.
        QCoreApplication::translate("Task", "β, °"),
        QStringLiteral("sin α"),
        QStringLiteral("sin β"),
        QStringLiteral("n21"),
        //: Head of the column of the checks' verdicts ("верно!"): at most about 110 pixels.
        QCoreApplication::translate("Task", "Проверка"),
    };
}

QString tablePageCaption() {
    //: The button that shows a task's page with the table of measurements, the plot and the
    //: result, in the strip beside "Калькулятор": as narrow as the other buttons.
    return QCoreApplication::translate("Task", "Измерения");
}

QString printCaption() {
    //: The button on a task's table page that prints the record or saves it as PDF.
    return QCoreApplication::translate("Task", "Печать");
}

QString unknownDescription() {
    //: What a screen reader says of the unknown medium's field ("?") and slider in a task.
    return QCoreApplication::translate("Task", "Неизвестен: его нужно измерить");
}
