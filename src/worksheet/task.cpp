// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/task.h"

#include "experiment/slider.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr int kBase = 23;
constexpr int kDigits = 8;
constexpr int kCodeLength = kDigits + 1;
constexpr int kGroup = 3;
constexpr std::uint64_t kTaskNumbers = 65536;
// The two-decimal indices of the slider in hundredths, and the pairs low < high of them.
constexpr int kLeastIndex = 100;
constexpr int kGreatestIndex = 250;
constexpr int kIndexCount = kGreatestIndex - kLeastIndex + 1;
constexpr int kRangeCount = kIndexCount * (kIndexCount - 1) / 2;
constexpr int kSettingCount =
    2 * kRangeCount * kMaxMeasurements * static_cast<int>(std::size(kSeparations));

constexpr std::uint64_t power(std::uint64_t base, int exponent) {
    std::uint64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}
static_assert(kTaskNumbers * kSettingCount <= power(kBase, kDigits));

// The running key the digits are shifted by, from the digits already written.
int nextKey(int key, int written) { return (key * 5 + written + 7) % kBase; }

// The check character's value: weighted 1 to 9, the nine values sum to a multiple of 23. The
// weights are distinct and below 23, so that one wrong value, or two swapped, changes the sum.
int checkValue(const std::array<int, kDigits>& printed) {
    int sum = 0;
    for (int i = 0; i < kDigits; ++i)
        sum += (i + 1) * printed[static_cast<std::size_t>(i)];
    // 9 * 18 = 162 = 7 * 23 + 1: 18 is 9's inverse.
    return (kBase - sum % kBase) * 18 % kBase;
}

// The place of (low, high) among the pairs ordered by low then high, in hundredths from 1,00.
int rangeIndex(int low, int high) {
    const int l = low - kLeastIndex;
    const int h = high - kLeastIndex;
    // Each smaller low has kIndexCount - 1 - that low pairs.
    return l * (kIndexCount - 1) - l * (l - 1) / 2 + (h - l - 1);
}

std::pair<int, int> rangeOfIndex(int index) {
    int l = 0;
    while (index >= kIndexCount - 1 - l) {
        index -= kIndexCount - 1 - l;
        ++l;
    }
    return {kLeastIndex + l, kLeastIndex + l + 1 + index};
}

int separationIndex(int separation) {
    const auto* found = std::find(std::begin(kSeparations), std::end(kSeparations), separation);
    return static_cast<int>(found - std::begin(kSeparations));
}

// A Cyrillic letter as the Latin letter or digit of the alphabet it looks like, upper case.
QChar lookAlike(QChar c) {
    static constexpr std::pair<char16_t, char16_t> kCyrillic[] = {
        {u'А', u'A'}, {u'Е', u'E'}, {u'К', u'K'}, {u'М', u'M'}, {u'Н', u'H'}, {u'Р', u'P'},
        {u'С', u'C'}, {u'Т', u'T'}, {u'Х', u'X'}, {u'У', u'Y'}, {u'Ү', u'Y'}, {u'З', u'3'},
    };
    const QChar upper = c.toUpper();
    for (const auto& [cyrillic, latin] : kCyrillic)
        if (upper == QChar(cyrillic))
            return QChar(latin);
    return upper;
}

bool isIgnored(QChar c) {
    return c.isSpace() || c.category() == QChar::Punctuation_Dash || c == u'\u2212';
}

int leftOfIndex(int hundredths) {
    return kIndexSlider.minLeft +
           (hundredths - kLeastIndex) * kIndexSlider.pixelsPerUnit / kLeastIndex;
}

} // namespace

TaskError taskError(const Task& task) {
    if (task.low < kLeastIndex || task.high > kGreatestIndex)
        return TaskError::RangeOutsideSlider;
    if (task.low >= task.high)
        return TaskError::EmptyRange;
    if (separationIndex(task.separation) == static_cast<int>(std::size(kSeparations)))
        return TaskError::WrongSeparation;
    if (task.measurements < 1 || task.measurements > kMaxMeasurements ||
        (task.measurements - 1) * task.separation > kMeasurableSpan)
        return TaskError::ImpossibleCount;
    return TaskError::None;
}

QString taskCode(const Task& task) {
    const std::uint64_t setting =
        (task.unknown == UnknownMedium::Lower ? 1 : 0) +
        2 * (static_cast<std::uint64_t>(rangeIndex(task.low, task.high)) +
             kRangeCount *
                 static_cast<std::uint64_t>(task.measurements - 1 +
                                            kMaxMeasurements * separationIndex(task.separation)));
    std::uint64_t number = task.number + kTaskNumbers * setting;
    std::array<int, kDigits> printed{};
    int key = 0;
    for (int i = kDigits - 1; i >= 0; --i) {
        const int digit = static_cast<int>(number % kBase);
        number /= kBase;
        const int shown = (digit + key) % kBase;
        printed[static_cast<std::size_t>(i)] = shown;
        key = nextKey(key, shown);
    }
    QString code;
    for (int i = 0; i < kCodeLength; ++i) {
        if (i > 0 && i % kGroup == 0)
            code += u'-';
        code +=
            kTaskAlphabet[i < kDigits ? printed[static_cast<std::size_t>(i)] : checkValue(printed)];
    }
    return code;
}

TaskCodeReading readTaskCode(const QString& text) {
    TaskCodeReading reading;
    std::array<int, kCodeLength> values{};
    int length = 0;
    for (const QChar c : text) {
        if (isIgnored(c))
            continue;
        const qsizetype value = kTaskAlphabet.indexOf(lookAlike(c));
        if (value < 0) {
            reading.error = TaskError::WrongCharacter;
            reading.wrongCharacter = c;
            return reading;
        }
        if (length < kCodeLength)
            values[static_cast<std::size_t>(length)] = static_cast<int>(value);
        ++length;
    }
    if (length != kCodeLength) {
        reading.error = TaskError::WrongLength;
        return reading;
    }
    std::array<int, kDigits> printed{};
    std::copy_n(values.begin(), kDigits, printed.begin());
    if (checkValue(printed) != values[kDigits]) {
        reading.error = TaskError::FailedCheck;
        return reading;
    }
    std::uint64_t number = 0;
    std::uint64_t scale = 1;
    int key = 0;
    for (int i = kDigits - 1; i >= 0; --i) {
        const int shown = printed[static_cast<std::size_t>(i)];
        number += static_cast<std::uint64_t>((shown - key + kBase) % kBase) * scale;
        scale *= kBase;
        key = nextKey(key, shown);
    }
    if (number >= kTaskNumbers * kSettingCount) {
        reading.error = TaskError::NotATask;
        return reading;
    }
    Task task;
    task.number = static_cast<std::uint16_t>(number % kTaskNumbers);
    std::uint64_t setting = number / kTaskNumbers;
    task.unknown = setting % 2 == 1 ? UnknownMedium::Lower : UnknownMedium::Upper;
    setting /= 2;
    std::tie(task.low, task.high) = rangeOfIndex(static_cast<int>(setting % kRangeCount));
    setting /= kRangeCount;
    task.measurements = static_cast<int>(setting % kMaxMeasurements) + 1;
    task.separation = kSeparations[setting / kMaxMeasurements];
    reading.error = taskError(task);
    if (reading.error == TaskError::None)
        reading.task = task;
    return reading;
}

int unknownPositions(const Task& task) {
    return leftOfIndex(task.high) - leftOfIndex(task.low) + 1;
}

std::optional<QString> studentIdentity(const QString& text, IdentityKind kind) {
    QString identity;
    if (kind == IdentityKind::PlatformId) {
        identity = text;
    } else {
        // White space first, as a tab is a control character too.
        QString kept;
        for (const QChar c : text.normalized(QString::NormalizationForm_KC)) {
            if (c.isSpace())
                kept += u' ';
            else if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
                kept += c;
        }
        identity = kept.simplified().toCaseFolded().normalized(QString::NormalizationForm_KC);
        identity.replace(u'ё', u'е');
    }
    if (identity.isEmpty() || identity.size() > kMaxIdentityLength)
        return std::nullopt;
    return identity;
}

int unknownIndexLeft(const Task& task, const QString& identity) {
    const QByteArray digest = QMessageAuthenticationCode::hash(
        identity.toUtf8(), taskCode(task).toLatin1(), QCryptographicHash::Sha256);
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value = value << 8 | static_cast<std::uint8_t>(digest[i]);
    return leftOfIndex(task.low) +
           static_cast<int>(value % static_cast<std::uint64_t>(unknownPositions(task)));
}

MediumIndices taskIndices(UnknownMedium unknown, double unknownIndex, double knownIndex) {
    if (unknown == UnknownMedium::Upper)
        return {unknownIndex, knownIndex};
    return {knownIndex, unknownIndex};
}
