// SPDX-License-Identifier: GPL-3.0-or-later
// The extended arithmetic against the results of the x87 unit, written as x87 encodings: sign
// and biased exponent, a dot, the 64-bit significand with its integer bit. Whichever
// representation the build uses must give these bits.
#include "experiment/extended.h"
#include "experiment/program_errors.h"

#include <QTest>
#include <bit>
#include <functional>

namespace {

ext::Bits bitsFromText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('.'));
    Q_ASSERT(parts.size() == 2);
    bool ok = false;
    const auto signExponent = static_cast<std::uint16_t>(parts[0].toUInt(&ok, 16));
    Q_ASSERT(ok);
    const std::uint64_t significand = parts[1].toULongLong(&ok, 16);
    Q_ASSERT(ok);
    return {signExponent, significand};
}

Extended valueOf(const QString& text) { return ext::fromBits(bitsFromText(text)); }

QString textOf(Extended value) {
    const ext::Bits bits = ext::bitsOf(value);
    return QStringLiteral("%1.%2")
        .arg(bits.signExponent, 4, 16, QLatin1Char('0'))
        .arg(bits.significand, 16, 16, QLatin1Char('0'));
}

QString doubleText(double value) {
    return QStringLiteral("%1").arg(std::bit_cast<quint64>(value), 16, 16, QLatin1Char('0'));
}

} // namespace

class ExtendedTest : public QObject {
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void comparisons_data();
    void comparisons();
    void roundingToInteger_data();
    void roundingToInteger();
    void conversionToDouble_data();
    void conversionToDouble();
    void conversionsFromDoubleAndInt();
    void nanConversionsKeepThePayload();
    void decimalText_data();
    void decimalText();
    void functions_data();
    void functions();
    void checkedDivision_data();
    void checkedDivision();
    void checkedArcsine_data();
    void checkedArcsine();
};

void ExtendedTest::operations_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<char>("operation");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("result");

    // clang-format off
    QTest::newRow("1 + 2^-64: tie stays even")        << "3fff.8000000000000000" << '+' << "3fbf.8000000000000000" << "3fff.8000000000000000";
    QTest::newRow("odd + half an ulp: tie goes up")   << "3fff.8000000000000001" << '+' << "3fbf.8000000000000000" << "3fff.8000000000000002";
    QTest::newRow("just above a tie rounds up")       << "3fff.8000000000000000" << '+' << "3fbf.8000000008000000" << "3fff.8000000000000001";
    QTest::newRow("1 - 2^-65: tie goes to 1, even")   << "3fff.8000000000000000" << '-' << "3fbe.8000000000000000" << "3fff.8000000000000000";
    QTest::newRow("1 - 3 * 2^-66 rounds down")        << "3fff.8000000000000000" << '-' << "3fbe.c000000000000000" << "3ffe.ffffffffffffffff";
    QTest::newRow("x - x is +0")                      << "3fff.8000000000000001" << '-' << "3fff.8000000000000001" << "0000.0000000000000000";
    QTest::newRow("-0 + -0 is -0")                    << "8000.0000000000000000" << '+' << "8000.0000000000000000" << "8000.0000000000000000";
    QTest::newRow("exponents 65 apart")               << "4040.ffffffffffffffff" << '-' << "3fff.c000000000000001" << "4040.ffffffffffffffff";
    QTest::newRow("(1 + 2^-32)^2: tie stays even")    << "3fff.8000000080000000" << '*' << "3fff.8000000080000000" << "3fff.8000000100000000";
    QTest::newRow("product tie goes up to even")      << "3fff.8000000080000001" << '*' << "3fff.8000000080000000" << "3fff.8000000100000002";
    QTest::newRow("3 * (2/3 rounded up)")             << "4000.c000000000000000" << '*' << "3ffe.aaaaaaaaaaaaaaab" << "4000.8000000000000000";
    QTest::newRow("1 / 3")                            << "3fff.8000000000000000" << '/' << "4000.c000000000000000" << "3ffd.aaaaaaaaaaaaaaab";
    QTest::newRow("2 / 3")                            << "4000.8000000000000000" << '/' << "4000.c000000000000000" << "3ffe.aaaaaaaaaaaaaaab";
    QTest::newRow("1 / 10")                           << "3fff.8000000000000000" << '/' << "4002.a000000000000000" << "3ffb.cccccccccccccccd";
    QTest::newRow("ratio of the doubles 2.19, 1.2")   << "4000.8c28f5c28f5c2800" << '/' << "3fff.9999999999999800" << "3fff.e999999999999a6f";
    QTest::newRow("smallest normal / 3: subnormal")   << "0001.8000000000000000" << '/' << "4000.c000000000000000" << "0000.2aaaaaaaaaaaaaab";
    QTest::newRow("smallest normal * 0.5: exact")     << "0001.8000000000000000" << '*' << "3ffe.8000000000000000" << "0000.4000000000000000";
    QTest::newRow("subnormal + subnormal")            << "0000.0000000000000005" << '+' << "0000.0000000000000007" << "0000.000000000000000c";
    QTest::newRow("smallest / 2: tie to 0")           << "0000.0000000000000001" << '/' << "4000.8000000000000000" << "0000.0000000000000000";
    QTest::newRow("3 * smallest / 2: tie to 2")       << "0000.0000000000000003" << '/' << "4000.8000000000000000" << "0000.0000000000000002";
    QTest::newRow("5 * smallest / 2: tie to 2")       << "0000.0000000000000005" << '/' << "4000.8000000000000000" << "0000.0000000000000002";
    QTest::newRow("smallest * 0.75 rounds up to it")  << "0000.0000000000000001" << '*' << "3ffe.c000000000000000" << "0000.0000000000000001";
    QTest::newRow("-smallest / 4 is -0")              << "8000.0000000000000001" << '/' << "4001.8000000000000000" << "8000.0000000000000000";
    QTest::newRow("0.1 * subnormal, rounded")         << "3ffb.cccccccccccccccd" << '*' << "0000.00000000000fffff" << "0000.000000000001999a";
    QTest::newRow("into the smallest normal")         << "0000.7fffffffffffffff" << '+' << "0000.0000000000000001" << "0001.8000000000000000";
    QTest::newRow("largest * (1 - 2^-64)")            << "7ffe.ffffffffffffffff" << '*' << "3ffe.ffffffffffffffff" << "7ffe.fffffffffffffffe";
    QTest::newRow("largest * 2 is infinity")          << "7ffe.ffffffffffffffff" << '*' << "4000.8000000000000000" << "7fff.8000000000000000";
    QTest::newRow("largest + half its ulp: infinity") << "7ffe.ffffffffffffffff" << '+' << "7fbe.8000000000000000" << "7fff.8000000000000000";
    QTest::newRow("largest + a quarter ulp stays")    << "7ffe.ffffffffffffffff" << '+' << "7fbd.8000000000000000" << "7ffe.ffffffffffffffff";
    QTest::newRow("-largest - largest is -infinity")  << "fffe.ffffffffffffffff" << '-' << "7ffe.ffffffffffffffff" << "ffff.8000000000000000";
    QTest::newRow("1 / 0 is infinity")                << "3fff.8000000000000000" << '/' << "0000.0000000000000000" << "7fff.8000000000000000";
    QTest::newRow("-1 / 0 is -infinity")              << "bfff.8000000000000000" << '/' << "0000.0000000000000000" << "ffff.8000000000000000";
    QTest::newRow("1 / -0 is -infinity")              << "3fff.8000000000000000" << '/' << "8000.0000000000000000" << "ffff.8000000000000000";
    QTest::newRow("0 / 0 is the default NaN")         << "0000.0000000000000000" << '/' << "0000.0000000000000000" << "ffff.c000000000000000";
    QTest::newRow("inf - inf is the default NaN")     << "7fff.8000000000000000" << '-' << "7fff.8000000000000000" << "ffff.c000000000000000";
    QTest::newRow("0 * inf is the default NaN")       << "0000.0000000000000000" << '*' << "7fff.8000000000000000" << "ffff.c000000000000000";
    QTest::newRow("1 / infinity is 0")                << "3fff.8000000000000000" << '/' << "7fff.8000000000000000" << "0000.0000000000000000";
    QTest::newRow("-1 / infinity is -0")              << "bfff.8000000000000000" << '/' << "7fff.8000000000000000" << "8000.0000000000000000";
    // A NaN operand comes back made quiet with its payload; of two, the quiet one, else the one
    // with the larger significand, else the positive one.
    QTest::newRow("quiet NaN + 1 keeps its payload")  << "7fff.c000000000001234" << '+' << "3fff.8000000000000000" << "7fff.c000000000001234";
    QTest::newRow("1 - signalling NaN: made quiet")   << "3fff.8000000000000000" << '-' << "ffff.8000000000001234" << "ffff.c000000000001234";
    QTest::newRow("quiet NaN before a signalling one") << "7fff.8000000000009999" << '*' << "ffff.c000000000000001" << "ffff.c000000000000001";
    QTest::newRow("two NaNs: larger significand")     << "7fff.c000000000000001" << '/' << "ffff.c000000000000002" << "ffff.c000000000000002";
    QTest::newRow("two signalling: larger one quiet") << "ffff.8000000000000007" << '-' << "7fff.8000000000000003" << "ffff.c000000000000007";
    QTest::newRow("equal significands: positive one") << "ffff.c000000000000005" << '+' << "7fff.c000000000000005" << "7fff.c000000000000005";
    QTest::newRow("NaN / 0 is that NaN")              << "ffff.c0000000000abcde" << '/' << "0000.0000000000000000" << "ffff.c0000000000abcde";
    // clang-format on
}

void ExtendedTest::operations() {
    QFETCH(QString, a);
    QFETCH(char, operation);
    QFETCH(QString, b);
    QFETCH(QString, result);
    const Extended x = valueOf(a);
    const Extended y = valueOf(b);
    Extended r;
    switch (operation) {
    case '+':
        r = x + y;
        break;
    case '-':
        r = x - y;
        break;
    case '*':
        r = x * y;
        break;
    default:
        r = x / y;
        break;
    }
    QCOMPARE(textOf(r), result);
}

void ExtendedTest::comparisons_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("greater");

    // clang-format off
    QTest::newRow("-0 and +0")            << "8000.0000000000000000" << "0000.0000000000000000" << true  << false << false;
    QTest::newRow("smallest above 0")     << "0000.0000000000000001" << "0000.0000000000000000" << false << false << true;
    QTest::newRow("-smallest below -0")   << "8000.0000000000000001" << "8000.0000000000000000" << false << true  << false;
    QTest::newRow("subnormal, normal")    << "0000.7fffffffffffffff" << "0001.8000000000000000" << false << true  << false;
    QTest::newRow("negatives by size")    << "c000.8000000000000000" << "bfff.ffffffffffffffff" << false << true  << false;
    QTest::newRow("last bit")             << "3fff.8000000000000001" << "3fff.8000000000000000" << false << false << true;
    QTest::newRow("largest, infinity")    << "7ffe.ffffffffffffffff" << "7fff.8000000000000000" << false << true  << false;
    QTest::newRow("-infinity, -largest")  << "ffff.8000000000000000" << "fffe.ffffffffffffffff" << false << true  << false;
    QTest::newRow("NaN and NaN")          << "ffff.c000000000000000" << "ffff.c000000000000000" << false << false << false;
    QTest::newRow("NaN and 1")            << "ffff.c000000000000000" << "3fff.8000000000000000" << false << false << false;
    // clang-format on
}

void ExtendedTest::comparisons() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    QFETCH(bool, less);
    QFETCH(bool, greater);
    const Extended x = valueOf(a);
    const Extended y = valueOf(b);
    QCOMPARE(x == y, equal);
    QCOMPARE(x != y, !equal);
    QCOMPARE(x < y, less);
    QCOMPARE(x > y, greater);
    QCOMPARE(x <= y, less || equal);
    QCOMPARE(x >= y, greater || equal);
}

void ExtendedTest::roundingToInteger_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("rounded");
    QTest::addColumn<int>("checkedResult"); // of checked::roundToInt; 0 with invalid: it fails
    QTest::addColumn<bool>("invalid");

    // clang-format off
    QTest::newRow("0.5 to 0")                << "3ffe.8000000000000000" << "0000.0000000000000000" << 0 << false;
    QTest::newRow("-0.5 to -0")              << "bffe.8000000000000000" << "8000.0000000000000000" << 0 << false;
    QTest::newRow("1.5 to 2")                << "3fff.c000000000000000" << "4000.8000000000000000" << 2 << false;
    QTest::newRow("2.5 to 2")                << "4000.a000000000000000" << "4000.8000000000000000" << 2 << false;
    QTest::newRow("-2.5 to -2")              << "c000.a000000000000000" << "c000.8000000000000000" << -2 << false;
    QTest::newRow("-3.5 to -4")              << "c000.e000000000000000" << "c001.8000000000000000" << -4 << false;
    QTest::newRow("112.5 to 112")            << "4005.e100000000000000" << "4005.e000000000000000" << 112 << false;
    QTest::newRow("just below 0.5 to 0")     << "3ffd.ffffffffffffffff" << "0000.0000000000000000" << 0 << false;
    QTest::newRow("2^62 + 0.5 to 2^62")      << "403d.8000000000000001" << "403d.8000000000000000" << 0 << true;
    QTest::newRow("2^31 - 0.5 to 2^31: out") << "401d.ffffffff00000000" << "401e.8000000000000000" << 0 << true;
    QTest::newRow("-2^31 - 0.5 to -2^31")    << "c01e.8000000080000000" << "c01e.8000000000000000" << INT32_MIN << false;
    QTest::newRow("NaN")                     << "ffff.c000000000000000" << "ffff.c000000000000000" << 0 << true;
    QTest::newRow("signalling NaN made quiet") << "7fff.8000000000000001" << "7fff.c000000000000001" << 0 << true;
    // clang-format on
}

void ExtendedTest::roundingToInteger() {
    QFETCH(QString, value);
    QFETCH(QString, rounded);
    QFETCH(int, checkedResult);
    QFETCH(bool, invalid);
    QCOMPARE(textOf(ext::nearbyint(valueOf(value))), rounded);
    if (invalid)
        QVERIFY_THROWS_EXCEPTION(InvalidOperationError, checked::roundToInt(valueOf(value)));
    else
        QCOMPARE(checked::roundToInt(valueOf(value)), checkedResult);
}

void ExtendedTest::conversionToDouble_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result"); // the double's bits; empty: overflow

    // clang-format off
    QTest::newRow("1 + 2^-53: tie stays 1")        << "3fff.8000000000000400" << "3ff0000000000000";
    QTest::newRow("1 + 3 * 2^-53: tie goes up")    << "3fff.8000000000000c00" << "3ff0000000000002";
    QTest::newRow("just above the tie")            << "3fff.8000000000000401" << "3ff0000000000001";
    QTest::newRow("just below the tie")            << "3fff.80000000000003ff" << "3ff0000000000000";
    QTest::newRow("half the smallest: tie to 0")   << "3bcc.8000000000000000" << "0000000000000000";
    QTest::newRow("1.5 * smallest: tie to 2")      << "3bcd.c000000000000000" << "0000000000000002";
    QTest::newRow("a quarter of the smallest")     << "3bcb.8000000000000000" << "0000000000000000";
    QTest::newRow("-(half the smallest + a bit)")  << "bbcc.8000004000000000" << "8000000000000001";
    QTest::newRow("into the smallest normal")      << "3c00.fffffffffffff800" << "0010000000000000";
    QTest::newRow("largest + just under half ulp") << "43fe.fffffffffffffbff" << "7fefffffffffffff";
    QTest::newRow("largest + half ulp: overflow")  << "43fe.fffffffffffffc00" << "";
    QTest::newRow("1e400: overflow")               << "452f.da763fc8cb9ff9e6" << "";
    QTest::newRow("-infinity stays")               << "ffff.8000000000000000" << "fff0000000000000";
    // clang-format on
}

void ExtendedTest::conversionToDouble() {
    QFETCH(QString, value);
    QFETCH(QString, result);
    if (result.isEmpty())
        QVERIFY_THROWS_EXCEPTION(OverflowError, checked::toDouble(valueOf(value)));
    else
        QCOMPARE(doubleText(checked::toDouble(valueOf(value))), result);
}

void ExtendedTest::conversionsFromDoubleAndInt() {
    QCOMPARE(textOf(0x1p-1074), QStringLiteral("3bcd.8000000000000000"));
    QCOMPARE(textOf(-0x1.fffffffffffffp+1023), QStringLiteral("c3fe.fffffffffffff800"));
    QCOMPARE(textOf(0.1), QStringLiteral("3ffb.ccccccccccccd000"));
    QCOMPARE(textOf(-0.0), QStringLiteral("8000.0000000000000000"));
    QCOMPARE(textOf(0), QStringLiteral("0000.0000000000000000"));
    QCOMPARE(textOf(-1), QStringLiteral("bfff.8000000000000000"));
    QCOMPARE(textOf(234), QStringLiteral("4006.ea00000000000000"));
    QCOMPARE(textOf(INT32_MAX), QStringLiteral("401d.fffffffe00000000"));
    QCOMPARE(textOf(INT32_MIN), QStringLiteral("c01e.8000000000000000"));
    QCOMPARE(textOf(ext::kPi), QStringLiteral("4000.c90fdaa22168c235"));
}

// A NaN keeps its sign and payload through double and back, as far as a double holds it, and is
// made quiet, as the x87 unit loads and stores it.
void ExtendedTest::nanConversionsKeepThePayload() {
    QCOMPARE(textOf(std::bit_cast<double>(quint64(0x7ff0000000000123))),
             QStringLiteral("7fff.c000000000091800"));
    QCOMPARE(textOf(std::bit_cast<double>(quint64(0xfffc000000000001))),
             QStringLiteral("ffff.e000000000000800"));
    QCOMPARE(doubleText(ext::toDouble(valueOf("ffff.c0000000000abfff"))),
             QStringLiteral("fff8000000000157"));
    QCOMPARE(doubleText(ext::toDouble(valueOf("7fff.8000000000000800"))),
             QStringLiteral("7ff8000000000001"));
}

void ExtendedTest::decimalText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");

    // clang-format off
    QTest::newRow("0.1")                 << "0.1"                          << "3ffb.cccccccccccccccd";
    QTest::newRow("pi")                  << "3.14159265358979323846264338" << "4000.c90fdaa22168c235";
    QTest::newRow("1e400")               << "1e400"                        << "452f.da763fc8cb9ff9e6";
    QTest::newRow("largest")             << "1.18973149535723176502e4932"  << "7ffe.ffffffffffffffff";
    QTest::newRow("above the largest")   << "1.18973149535723176508e4932"  << "7fff.8000000000000000";
    QTest::newRow("1e4933")              << "1e4933"                       << "7fff.8000000000000000";
    QTest::newRow("smallest")            << "3.64519953188247460253e-4951" << "0000.0000000000000001";
    QTest::newRow("above half smallest") << "1.9e-4951"                    << "0000.0000000000000001";
    QTest::newRow("below half smallest") << "1.8e-4951"                    << "0000.0000000000000000";
    QTest::newRow("1e-5000")             << "1e-5000"                      << "0000.0000000000000000";
    // clang-format on
}

void ExtendedTest::decimalText() {
    QFETCH(QString, text);
    QFETCH(QString, value);
    QCOMPARE(textOf(ext::fromDecimalText(text.toLatin1().constData())), value);
}

void ExtendedTest::functions_data() {
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("result");

    // clang-format off
    QTest::newRow("sin -0")      << "sin"  << "8000.0000000000000000" << "8000.0000000000000000";
    QTest::newRow("sin 1")       << "sin"  << "3fff.8000000000000000" << "3ffe.d76aa47848677021";
    QTest::newRow("sin pi")      << "sin"  << "4000.c90fdaa22168c235" << "bfbe.ece675d1fc8f8cbb";
    QTest::newRow("cos 0")       << "cos"  << "0000.0000000000000000" << "3fff.8000000000000000";
    QTest::newRow("cos 1")       << "cos"  << "3fff.8000000000000000" << "3ffe.8a51407da8345c92";
    QTest::newRow("cos pi")      << "cos"  << "4000.c90fdaa22168c235" << "bfff.8000000000000000";
    QTest::newRow("asin 1")      << "asin" << "3fff.8000000000000000" << "3fff.c90fdaa22168c235";
    QTest::newRow("asin -1")     << "asin" << "bfff.8000000000000000" << "bfff.c90fdaa22168c235";
    QTest::newRow("asin 0.5")    << "asin" << "3ffe.8000000000000000" << "3ffe.860a91c16b9b2c23";
    QTest::newRow("asin of a subnormal") << "asin" << "0000.0000000663278e62" << "0000.0000000663278e62";
    QTest::newRow("sqrt 2")      << "sqrt" << "4000.8000000000000000" << "3fff.b504f333f9de6484";
    QTest::newRow("sqrt 3")      << "sqrt" << "4000.c000000000000000" << "3fff.ddb3d742c265539e";
    QTest::newRow("sqrt -0")     << "sqrt" << "8000.0000000000000000" << "8000.0000000000000000";
    QTest::newRow("sqrt -1")     << "sqrt" << "bfff.8000000000000000" << "ffff.c000000000000000";
    QTest::newRow("sqrt of a subnormal") << "sqrt" << "0000.0000000663278e62" << "1ff1.e4bf1839e031b768";
    // clang-format on
}

void ExtendedTest::functions() {
    QFETCH(QString, function);
    QFETCH(QString, argument);
    QFETCH(QString, result);
    const std::function<Extended(Extended)> f = function == QLatin1String("sin")    ? ext::sin
                                                : function == QLatin1String("cos")  ? ext::cos
                                                : function == QLatin1String("asin") ? ext::asin
                                                                                    : ext::sqrt;
#if defined(__MINGW32__) && !defined(LAB_SOFT_EXTENDED)
    // MinGW-w64's sinl is the x87's fsin, which reduces its argument with π held to 66 bits:
    // next to a multiple of π only its leading bits are right. The lab's angles stay between 0
    // and π/2, away from that.
    QEXPECT_FAIL("sin pi", "MinGW-w64's sinl reduces its argument with a 66-bit pi", Continue);
#endif
    QCOMPARE(textOf(f(valueOf(argument))), result);
}

void ExtendedTest::checkedDivision_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("error"); // empty: none
    QTest::addColumn<QString>("result");

    // clang-format off
    QTest::newRow("1 / 3")              << "3fff.8000000000000000" << "4000.c000000000000000" << ""         << "3ffd.aaaaaaaaaaaaaaab";
    QTest::newRow("underflow is quiet") << "0000.0000000000000001" << "4000.8000000000000000" << ""         << "0000.0000000000000000";
    QTest::newRow("1 / 0")              << "3fff.8000000000000000" << "0000.0000000000000000" << "zero"     << "";
    QTest::newRow("-1 / -0")            << "bfff.8000000000000000" << "8000.0000000000000000" << "zero"     << "";
    QTest::newRow("0 / 0")              << "0000.0000000000000000" << "0000.0000000000000000" << "invalid"  << "";
    QTest::newRow("inf / inf")          << "7fff.8000000000000000" << "ffff.8000000000000000" << "invalid"  << "";
    QTest::newRow("NaN / 1")            << "ffff.c000000000000000" << "3fff.8000000000000000" << "invalid"  << "";
    QTest::newRow("largest / 0.5")      << "7ffe.ffffffffffffffff" << "3ffe.8000000000000000" << "overflow" << "";
    QTest::newRow("largest / -0.5")     << "7ffe.ffffffffffffffff" << "bffe.8000000000000000" << "overflow" << "";
    QTest::newRow("inf / 2 is no error") << "7fff.8000000000000000" << "4000.8000000000000000" << ""        << "7fff.8000000000000000";
    // clang-format on
}

void ExtendedTest::checkedDivision() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, error);
    QFETCH(QString, result);
    const Extended x = valueOf(a);
    const Extended y = valueOf(b);
    if (error == QLatin1String("zero"))
        QVERIFY_THROWS_EXCEPTION(ZeroDivideError, checked::divide(x, y));
    else if (error == QLatin1String("invalid"))
        QVERIFY_THROWS_EXCEPTION(InvalidOperationError, checked::divide(x, y));
    else if (error == QLatin1String("overflow"))
        QVERIFY_THROWS_EXCEPTION(OverflowError, checked::divide(x, y));
    else
        QCOMPARE(textOf(checked::divide(x, y)), result);
}

void ExtendedTest::checkedArcsine_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("result"); // empty: the invalid operation

    // clang-format off
    QTest::newRow("1")                 << "3fff.8000000000000000" << "3fff.c90fdaa22168c235";
    QTest::newRow("-1")                << "bfff.8000000000000000" << "bfff.c90fdaa22168c235";
    QTest::newRow("-0")                << "8000.0000000000000000" << "8000.0000000000000000";
    QTest::newRow("just above 1")      << "3fff.8000000000000001" << "";
    QTest::newRow("just below -1")     << "bfff.8000000000000001" << "";
    QTest::newRow("-2")                << "c000.8000000000000000" << "";
    QTest::newRow("-infinity")         << "ffff.8000000000000000" << "";
    QTest::newRow("NaN")               << "7fff.c000000000000000" << "";
    // clang-format on
}

// Outside [-1, 1], by as little as one unit in the last place, the arcsine is the program's
// invalid operation, not a NaN.
void ExtendedTest::checkedArcsine() {
    QFETCH(QString, argument);
    QFETCH(QString, result);
    if (result.isEmpty())
        QVERIFY_THROWS_EXCEPTION(InvalidOperationError, checked::arcsin(valueOf(argument)));
    else
        QCOMPARE(textOf(checked::arcsin(valueOf(argument))), result);
}

QTEST_APPLESS_MAIN(ExtendedTest)
#include "tst_extended.moc"
