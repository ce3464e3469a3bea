// SPDX-License-Identifier: GPL-3.0-or-later
// A page host for the tests that stands for a web page: it frames no window, its error box takes
// all input, it hands the window the work it was given, and it keeps what the window tells it.
// While it lives it is the lab's host in place of the build's own.
#pragma once

#include "app/platform/page_host.h"

#include <QList>
#include <QStringList>

class RecordingHost : public PageHost {
public:
    RecordingHost() { setPageHost(this); }
    ~RecordingHost() override { setPageHost(nullptr); }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    bool framesWindows() const override { return false; }
    bool endsProgramWithWindow() const override { return false; }
    ErrorBoxWait errorBoxWait() const override { return ErrorBoxWait::TakesAllInput; }
    void provideLanguage(const QString& language) override { providedLanguages.append(language); }
    std::optional<Work> keptWork() const override { return kept; }
    void answerChecked(const CheckRecord& record) override { checks.append(record); }
    void labFinished() override { ++finished; }
    void showWindowsToScreenReaders() override {}

    std::optional<Work> kept;
    QStringList providedLanguages;
    QList<CheckRecord> checks;
    int finished = 0;
};
