// The entry, the running program with its pages, page creation, show and
// hide with their status check, the dispatch of clicks with the run-time
// error report, and the last catch of every entry from the toolkit.
#pragma once

#include "layout.h"

#include <QHash>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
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
// the project's pages from last to first, and empties their slots, then
// lets go of the pictures its pages shared; it must end before the
// QApplication does. A fault (see guarded) ends it, and is reported once
// its pages are gone. One program runs at a time, and it starts with every
// slot empty.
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

    // One copy of each picture file for every page that names it.
    QIcon icon(const QString& path);
    QPixmap pixmap(const QString& path);

private:
    friend void endOnFault(std::exception_ptr fault) noexcept;

    ProjectDescription project_;
    bool started_ = false;
    QString fault_;  // what ended the program, null unless a fault did
    QHash<QString, QIcon> icons_;
    QHash<QString, QPixmap> pixmaps_;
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
// with status 1. Any other exception is a fault (see guarded): dispatch is
// the last catch of a click.
void dispatch(const std::function<void()>& handler) noexcept;

// Reports the exception that reached an entry's last catch and ends the
// program with status 1: on stderr at once, and in an error box once the
// pages are gone (see Program). A fault while one is being reported goes to
// stderr only.
void endOnFault(std::exception_ptr fault) noexcept;

// The last catch of an entry from the toolkit into the program's code: an
// event handler, an event filter, a timer's or a signal's function. An
// exception that gets this far is a fault of the program, never of what a
// user typed (a solver's run-time error is dispatch's to report), and it
// stops here: the toolkit's own frames are not built to be unwound. The
// code's result, or a value-initialised one after a fault.
template <class Code>
auto guarded(Code&& code) noexcept -> std::invoke_result_t<Code&>
{
    try {
        return code();
    } catch (...) {
        endOnFault(std::current_exception());
    }
    if constexpr (!std::is_void_v<std::invoke_result_t<Code&>>)
        return {};
}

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
// What the run-time layer keeps from one program to the next, back as the
// process started: no page failures planned, the warm-up still to do, the
// real dialogs and no running click, the keyboard not yet used, no window
// frame learnt, no activation keeper, no program icon, Qt's own texts in
// English. No program may be running.
void resetState();
}  // namespace testing

}  // namespace rt
