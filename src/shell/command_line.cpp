// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"

#include <cstdio>

std::optional<QString> informationRequested(const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--version"))
            return QStringLiteral("refraction " LAB_VERSION "\n");
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return QStringLiteral(
                "Использование: refraction [ПАРАМЕТР…]\n"
                "Виртуальная лабораторная работа «Измерение показателя преломления».\n"
                "\n"
                "  -h, --help     показать эту справку и выйти\n"
                "      --version  показать версию программы и выйти\n"
                "\n"
                "Понимает и общие параметры программ на Qt, например -platform ИМЯ\n"
                "и -style ИМЯ.\n");
    }
    return std::nullopt;
}

bool answerInformationRequest(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const std::optional<QString> text = informationRequested(arguments);
    if (!text)
        return false;
    // UTF-8, which Qt takes the local encoding to be on Linux, also on Windows, whose ANSI code
    // page has no Cyrillic letters outside Russian systems.
    const QByteArray bytes = text->toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
    return true;
}
