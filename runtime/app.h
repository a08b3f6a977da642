// The entry, the running program with its pages, page creation, show and
// hide with their status check, and the dispatch of clicks with the
// run-time error report.
#pragma once

#include "layout.h"

#include <QLibraryInfo>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace rt {

class Page;
struct PageDescription;

// The one reference to a page's instance. Empty until the page is first
// referred to; then it owns the page until the program ends, and is never
// emptied or refilled before that.
class PageSlot {
public:
    PageSlot();
    ~PageSlot();
    PageSlot(const PageSlot&) = delete;
    PageSlot& operator=(const PageSlot&) = delete;

    Page* page() const { return page_.get(); }

private:
    friend void createPage(const PageDescription& page);
    friend class Program;
    std::unique_ptr<Page> page_;
};

struct PageDescription {
    QString name;
    std::function<Page*()> create;  // builds the page from its layout
    PageSlot* slot;
};

struct ProjectDescription {
    std::vector<PageDescription> pages;
    QString startUp;
    // Controls like the pages' own (their kinds, fonts and pictures), built
    // once off screen after the start-up page has painted and the event
    // loop is idle, so that what the toolkit loads on first use is ready
    // before the first page opens. No page is created for it.
    std::vector<ControlLayout> warmUp;
};

// A running program. Starting it creates the start-up page into its slot
// and shows it; a failure there is reported as a run-time error and leaves
// it not started. Ending it (the destructor) destroys every page created,
// the project's pages from last to first, and empties their slots; it must
// end before the QApplication does. One program runs at a time, and it
// starts with every slot empty.
class Program {
public:
    explicit Program(ProjectDescription project);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool started() const { return started_; }
    const ProjectDescription& project() const { return project_; }
    // Runs the event loop until the program ends; its exit status.
    int exec();

    // The running program, or nullptr.
    static Program* running();

private:
    ProjectDescription project_;
    bool started_ = false;
};

// Fills an empty slot with a page built from its description. A page that
// cannot be built is a run-time error that ends the program.
void createPage(const PageDescription& page);

enum class Status { Ok, Failed };
enum class PageOperation { Show, Hide };

// Modeless, without owner; the first show centres the window on the screen,
// later shows bring it back where it was left.
Status showPage(Page& page);
Status hidePage(Page& page);
// A failed status is a run-time error that ends the program.
void statusCheck(Status status, const Page& page, PageOperation op);

// Runs a click handler; a run-time error is reported and ends the handler.
// A failed page switch or a page that cannot be built also ends the program,
// with status 1.
void dispatch(const std::function<void()>& handler);

// Loads Qt's own Russian texts from the directory into the running
// application; returns false, leaving them English, when the file is missing.
bool installQtTranslation(const QString& directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

// The entry: starts the toolkit, starts the program and runs the event loop
// until the program ends; the pages go, then the toolkit. Returns the exit
// status.
int run(int argc, char** argv, const ProjectDescription& project);

namespace testing {
// The next show (or hide) of the named page reports failure.
void failNext(PageOperation op, const QString& pageName);
void clearFailures();
// True once the running program's warm-up is done (or there is none).
bool warmedUp();
// Everything the run-time layer keeps between programs back as the process
// started: no page failures planned, the warm-up still to do, the real
// dialogs, the keyboard not yet used, no picture loaded, no window frame
// learnt, no program icon, Qt's own texts in English. No program may be running.
void resetState();
}  // namespace testing

}  // namespace rt
