// SPDX-License-Identifier: GPL-3.0-or-later
// A task a teacher sets: which medium is unknown, the range its index is drawn from, how many
// measurements the student makes and how far apart their angles lie, carried by a short code; and
// the unknown medium each student gets in it, a pure function of the task and the student.
//
// The code is nine characters of a 23-character alphabet, printed in three groups of three
// ("Y6Y-6XM-RE4"): 2 to 9 and the letters A C D E F H J K M N P R T X Y. Left out are 0, 1, O, I
// and L, which look alike, and the letters that look like a digit kept (B 8, G 6, S 5, Z 2) or
// like another letter (Q O, U V, and W, long to say aloud). It is read case-insensitively, spaces
// and dashes anywhere ignored, and a Cyrillic letter that looks like one of the alphabet's (А Е К
// М Н Р С Т Х, У and Ү for Y, З for 3) is read as that one, for a student typing in a Cyrillic
// layout.
//
// The first eight characters are a number below 23^8 in base 23, most significant first; the
// ninth is the check character: the alphabet's values weighted 1 to 9 sum to a multiple of 23, so
// that every mistyped character and every two characters swapped are refused. The number is
//     taskNumber + 65536 * (unknown + 2 * (range + 11325 * (measurements - 1 + 9 * separation)))
// with unknown 0 for the upper medium and 1 for the lower, range the place of the pair (low, high)
// among the pairs of two-decimal indices 1,00 <= low < high <= 2,50 ordered by low then high
// ((1,00, 1,01) is 0, (1,00, 1,02) is 1, ..., (2,49, 2,50) is 11324), and separation 0 to 3 for
// 5, 10, 15 and 20 degrees. The base-23 digits are scrambled from the least significant up, each
// shifted by a running key of those below it, so that two tasks of the same settings differ in
// almost every character. The numbers from 65536 * 815400 up are no task: kept for a later form.
#pragma once

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

enum class UnknownMedium { Upper, Lower };

struct Task {
    UnknownMedium unknown = UnknownMedium::Lower;
    // The range of the unknown index, both ends included, in hundredths: 130 is 1,30.
    int low = 130;
    int high = 240;
    // How many measurements the student must have accepted, at angles of incidence at least
    // `separation` degrees apart.
    int measurements = 3;
    int separation = 10;
    // Chosen at random when the task is made, so that two classes with the same settings get
    // different media.
    std::uint16_t number = 0;

    bool operator==(const Task&) const = default;
};

// Why a code or a task's settings are refused.
enum class TaskError {
    None,
    WrongCharacter,     // a character that is not of the alphabet
    WrongLength,        // not nine characters
    FailedCheck,        // the check character does not fit: a typing slip
    NotATask,           // a number no task has (a slip the check could not catch, or a later form)
    RangeOutsideSlider, // an end below 1,00 or above 2,50, the index slider's
    EmptyRange,         // the low end not below the high one
    ImpossibleCount, // not 1 to 9 measurements, or more than 5° to 85° holds at that separation
    WrongSeparation, // not 5, 10, 15 or 20 degrees
};

inline constexpr int kMaxMeasurements = 9;
inline constexpr int kSeparations[] = {5, 10, 15, 20};
// The span of angles of incidence the measurements must fit in, 5° to 85°, away from the
// normal and from grazing incidence.
inline constexpr int kMeasurableSpan = 80;

// The characters of the codes, in the order of their values.
inline const QString kTaskAlphabet = QStringLiteral("23456789ACDEFHJKMNPRTXY");

// None when the settings make a task, else the first thing wrong with them.
TaskError taskError(const Task& task);

// The task's code in its three groups. The task must be one: taskError(task) is None.
QString taskCode(const Task& task);

struct TaskCodeReading {
    std::optional<Task> task;
    TaskError error = TaskError::None;
    // For WrongCharacter: the first character not of the alphabet, as typed.
    QChar wrongCharacter;
};

// The task a typed code stands for, or why it stands for none. The character check comes first,
// then the length, the check character, and the settings.
TaskCodeReading readTaskCode(const QString& text);

// The number of positions of the index slider the unknown index can take: 2 for each hundredth
// of the range and its upper end (221 for 1,30 to 2,40).
int unknownPositions(const Task& task);

// Who the student is, for the medium: a name typed by the student (or given with --student), or
// the identity a learning platform gives (SCORM's cmi.core.student_id).
enum class IdentityKind { Name, PlatformId };

inline constexpr int kMaxIdentityLength = 255;

// The identity the medium is drawn from, or nothing when none is left or it is longer than
// kMaxIdentityLength characters. A name is made uniform, so that one student typing it twice gets
// one medium: Unicode NFKC, control and format characters dropped (a soft hyphen, a zero-width
// space), white space trimmed and each inner run one space, case folded, and ё as е, which
// Russian print writes either way. A platform's identity is taken exactly: it is already one
// student's and no one else's, and two may differ only in case.
std::optional<QString> studentIdentity(const QString& text, IdentityKind kind);

// The left edge at which the unknown medium's index thumb would stand for the student: one of the
// task's positions, picked by HMAC-SHA-256 keyed with the task's code over the identity's UTF-8.
// The index is then indexValue() of it, the value the diagram is drawn with.
int unknownIndexLeft(const Task& task, const QString& identity);

// The indices the diagram is drawn with in a task: the unknown medium's and the known one's, each
// in its place.
struct MediumIndices {
    double n1;
    double n2;
    bool operator==(const MediumIndices&) const = default;
};
MediumIndices taskIndices(UnknownMedium unknown, double unknownIndex, double knownIndex);
