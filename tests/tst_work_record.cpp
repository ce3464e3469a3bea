// SPDX-License-Identifier: GPL-3.0-or-later
// The records of the student's work as a host reads them, and the work a host hands back.
#include "shell/work_record.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

Q_DECLARE_METATYPE(std::optional<Work>)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

const Work kTypedWork{LightSide::Right, "30,0", "1,20", "1,50", "30",
                      "23,6",           "0,50", "0,4",  "1,25"};

} // namespace

class WorkRecordTest : public QObject {
    Q_OBJECT

private slots:
    void checkRecordCarriesEverythingAsShown_data();
    void checkRecordCarriesEverythingAsShown();
    void workComesBackAsItWasRecorded();
    void workFromJson_data();
    void workFromJson();
    void resumedWorkIsTheLastOption_data();
    void resumedWorkIsTheLastOption();
    void recordedNumber_data();
    void recordedNumber();
};

void WorkRecordTest::checkRecordCarriesEverythingAsShown_data() {
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("right") << "1,25" << true << "верно!";
    QTest::newRow("wrong") << "1,30" << false << "неверно!";
}

// The record as the page gets it, for the typed n21 1,25.
void WorkRecordTest::checkRecordCarriesEverythingAsShown() {
    QFETCH(QString, expected);
    QFETCH(bool, right);
    QFETCH(QString, verdict);
    const CheckRecord record{
        kTypedWork,
        expected,
        right,
        verdict,
        QDateTime(QDate(2025, 3, 4), QTime(10, 5, 6, 78), Qt::OffsetFromUTC, 3 * 3600),
        {{"n21", "Относительный показатель преломления n21"}, {"verdict", "Результат проверки"}}};
    const QJsonDocument document = QJsonDocument::fromJson(checkRecordJson(record));
    QVERIFY(document.isObject());
    const QJsonObject object = document.object();
    const QJsonObject wanted{
        {"side", "right"},
        {"angle", "30,0"},
        {"n1", "1,20"},
        {"n2", "1,50"},
        {"alpha", "30"},
        {"beta", "23,6"},
        {"sinAlpha", "0,50"},
        {"sinBeta", "0,4"},
        {"n21", "1,25"},
        {"expected", expected},
        {"right", right},
        {"verdict", verdict},
        // The moment in UTC, whatever the zone it was taken in.
        {"time", "2025-03-04T07:05:06.078Z"},
        {"labels", QJsonObject{{"n21", "Относительный показатель преломления n21"},
                               {"verdict", "Результат проверки"}}},
    };
    QCOMPARE(object, wanted);
}

void WorkRecordTest::workComesBackAsItWasRecorded() {
    QCOMPARE(::workFromJson(workJson(kTypedWork)), std::optional<Work>(kTypedWork));
    QCOMPARE(::workFromJson(workJson(Work{})), std::optional<Work>(Work{}));
}

void WorkRecordTest::workFromJson_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<std::optional<Work>>("work");
    Work rightOnly;
    rightOnly.side = LightSide::Right;
    Work anglesOnly;
    anglesOnly.angle = "45,0";
    anglesOnly.n21 = "1,5";
    // clang-format off
    QTest::newRow("not JSON")       << QByteArray("{side: right")   << std::optional<Work>();
    QTest::newRow("an array")       << QByteArray(R"(["right"])")    << std::optional<Work>();
    QTest::newRow("a string")       << QByteArray(R"("right")")      << std::optional<Work>();
    QTest::newRow("empty")          << QByteArray()                  << std::optional<Work>();
    QTest::newRow("empty object")   << QByteArray("{}")              << std::optional<Work>(Work{});
    QTest::newRow("side only")      << QByteArray(R"({"side":"right"})") << std::optional<Work>(rightOnly);
    QTest::newRow("unknown side")   << QByteArray(R"({"side":"up"})")    << std::optional<Work>(Work{});
    QTest::newRow("numbers, not texts") << QByteArray(R"({"angle":45,"n1":1.5,"n21":"1,5"})")
                                        << std::optional<Work>([] { Work w; w.n21 = "1,5"; return w; }());
    QTest::newRow("unknown members") << QByteArray(R"({"angle":"45,0","n21":"1,5","x":"y"})")
                                     << std::optional<Work>(anglesOnly);
    // clang-format on
}

// What the host hands back is taken as far as it is a work: anything else shows nothing, and a
// member of the wrong kind is left empty.
void WorkRecordTest::workFromJson() {
    QFETCH(QByteArray, json);
    QFETCH(std::optional<Work>, work);
    QCOMPARE(::workFromJson(json), work);
}

void WorkRecordTest::resumedWorkIsTheLastOption_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::optional<Work>>("work");
    const QString first = QString::fromUtf8(workJson(kTypedWork));
    Work second;
    second.n21 = "2";
    const QString last = QString::fromUtf8(workJson(second));
    // clang-format off
    QTest::newRow("none")           << QStringList{"refraction", "--language", "en"}
                                    << std::optional<Work>();
    QTest::newRow("with a language") << QStringList{"refraction", "--language", "en", "--resume", first}
                                     << std::optional<Work>(kTypedWork);
    QTest::newRow("the last counts") << QStringList{"refraction", "--resume", first, "--resume", last}
                                     << std::optional<Work>(second);
    QTest::newRow("without its value") << QStringList{"refraction", "--resume"}
                                       << std::optional<Work>();
    QTest::newRow("the program's name") << QStringList{"--resume", first}
                                        << std::optional<Work>();
    // clang-format on
}

void WorkRecordTest::resumedWorkIsTheLastOption() {
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<Work>, work);
    QCOMPARE(resumedWork(arguments), work);
}

void WorkRecordTest::recordedNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("number");
    // clang-format off
    QTest::newRow("comma")         << "30,5"  << std::optional<double>(30.5);
    QTest::newRow("point")         << "1.25"  << std::optional<double>(1.25);
    QTest::newRow("whole")         << "45"    << std::optional<double>(45);
    QTest::newRow("no leading digit") << ",5" << std::optional<double>(0.5);
    QTest::newRow("no decimals")   << "2,"    << std::optional<double>(2);
    QTest::newRow("empty")         << ""      << std::optional<double>();
    QTest::newRow("a sign alone")  << ","     << std::optional<double>();
    QTest::newRow("two signs")     << "1,2.5" << std::optional<double>();
    QTest::newRow("negative")      << "-5"    << std::optional<double>();
    QTest::newRow("exponent")      << "1e5"   << std::optional<double>();
    QTest::newRow("blank")         << " 30"   << std::optional<double>();
    QTest::newRow("letters")       << "abc"   << std::optional<double>();
    QTest::newRow("too large")     << QString(400, u'9') << std::optional<double>();
    // clang-format on
}

void WorkRecordTest::recordedNumber() {
    QFETCH(QString, text);
    QFETCH(std::optional<double>, number);
    QCOMPARE(::recordedNumber(text), number);
}

QTEST_APPLESS_MAIN(WorkRecordTest)
#include "tst_work_record.moc"
