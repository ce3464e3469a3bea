// SPDX-License-Identifier: GPL-3.0-or-later
// A page host for the tests that stands for a web page: it frames no window, its error box takes
// all input, it hands the window the work and the task it was given, it keeps what the window
// tells it, and it keeps each record it is asked to print. While it lives it is the lab's host in
// place of the build's own.
#pragma once

#include "app/platform/page_host.h"

#include <QList>
#include <QStringList>
#include <QTextDocument>
#include <memory>
#include <vector>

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
    TaskLaunch taskLaunch() const override { return launch; }
    void taskProgressed(const TaskProgress& progress) override { progressed.append(progress); }
    bool printsRecords() const override { return prints; }
    void printRecord(const QTextDocument& record, QWidget*) override {
        printed.emplace_back(record.clone());
    }
    void labFinished() override { ++finished; }
    void showWindowsToScreenReaders() override {}

    std::optional<Work> kept;
    QStringList providedLanguages;
    QList<CheckRecord> checks;
    TaskLaunch launch;
    QList<TaskProgress> progressed;
    bool prints = true;
    std::vector<std::unique_ptr<QTextDocument>> printed;
    int finished = 0;
};
