// SPDX-License-Identifier: GPL-3.0-or-later
// What holds the lab's window: a desktop, where it is one of the desktop's windows, or a web page,
// where it fills its place in the page and the page hears what the student did. Where the two
// differ as holders of the window, the program asks this one interface (what a platform cannot do
// at all, such as starting a program, is left to Qt's features); the build chooses the
// implementation (page_host_desktop.cpp or page_host_web.cpp), and tests put one of their own in
// its place.
#pragma once

#include "shell/work_record.h"
#include "worksheet/task.h"
#include "worksheet/task_progress.h"

#include <QString>
#include <QStringList>
#include <optional>

class QTextDocument;
class QWidget;

// What the lab starts in: a teacher's task, with the student's identity (empty where the student is
// still to type a name) and the progress kept from an earlier session of the same student, if
// any; outside a task, the student named, if any, whom the records name.
struct TaskLaunch {
    std::optional<Task> task;
    QString student;
    std::optional<TaskProgress> progress;
};

// The launch the command line asks for (--task, --student or --student-id, --progress), as
// readCommandLine reads it; nothing where the arguments are refused, which the program has
// answered before any window.
TaskLaunch taskLaunchFromArguments(const QStringList& arguments);

// How the error box waits for its answer. Where there is no nested event loop to wait in, as in
// a web page, the box takes all input while it is open, and the handler that failed has already
// ended when it is answered. Elsewhere the box is modal and waits in an event loop of its own.
enum class ErrorBoxWait { OwnLoop, TakesAllInput };

class PageHost {
public:
    virtual ~PageHost() = default;

    // Whether the window gets a frame with a title bar from the desktop; in a page it has none.
    virtual bool framesWindows() const = 0;
    // Whether the program ends when its window closes. A page goes on holding the program, whose
    // event loop cannot be left there: the loop that exec() started in a page has left the stack
    // it was made on, and ending it would touch that memory.
    virtual bool endsProgramWithWindow() const = 0;
    virtual ErrorBoxWait errorBoxWait() const = 0;
    // Makes the translations and pictures of a language reachable among the resources, where
    // they are not built into the program.
    virtual void provideLanguage(const QString& language) = 0;
    // The work the host kept from an earlier session, for the window to show again.
    virtual std::optional<Work> keptWork() const = 0;
    // Each press of "Проверить" that checked an answer.
    virtual void answerChecked(const CheckRecord& record) = 0;
    // The task the lab starts in, and who the student is.
    virtual TaskLaunch taskLaunch() const = 0;
    // The student's progress in the task after each check in it, for a host that keeps it. Its
    // JSON (TaskProgress::toJson) holds the indices each measurement was drawn with, the unknown
    // one among them: it is for the host's store, not for the student's eyes.
    virtual void taskProgressed(const TaskProgress& progress) = 0;
    // Whether the host prints a task's record for the window (the table page then offers it), and
    // the printing: a dialog of the host's, in which the student may also choose to save it as a
    // file.
    virtual bool printsRecords() const = 0;
    virtual void printRecord(const QTextDocument& record, QWidget* window) = 0;
    // The lab has ended: its window has closed.
    virtual void labFinished() = 0;
    // Shows screen readers the application's windows, once they are shown, where the platform
    // gives them nothing of those itself (a web page); a desktop's screen reader reads them there.
    virtual void showWindowsToScreenReaders() = 0;
};

// The host the lab runs in: the build's own, unless another was put in its place.
PageHost& pageHost();

// Puts `host` in the place of the build's own, which nullptr brings back; the host must outlive
// its use.
void setPageHost(PageHost* host);

// The build's own host: the desktop's, or the web page's in a build for the web.
PageHost& builtInPageHost();
