// SPDX-License-Identifier: GPL-3.0-or-later
// The four errors the program can raise, each carrying the exact message the user sees.
#pragma once

#include <QString>
#include <exception>

class ProgramError : public std::exception {
public:
    explicit ProgramError(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A text that is not a number; the message quotes the whole text.
class ConversionError : public ProgramError {
public:
    explicit ConversionError(const QString& text)
        : ProgramError(QStringLiteral("'%1' is not a valid floating point value").arg(text)) {}
};

class ZeroDivideError : public ProgramError {
public:
    ZeroDivideError() : ProgramError(QStringLiteral("Floating point division by zero")) {}
};

class InvalidOperationError : public ProgramError {
public:
    InvalidOperationError() : ProgramError(QStringLiteral("Invalid floating point operation")) {}
};

class OverflowError : public ProgramError {
public:
    OverflowError() : ProgramError(QStringLiteral("Floating point overflow")) {}
};
