// The entry, page creation, show and hide with their status check, and
// the dispatch of clicks with the run-time error report.
#pragma once

#include <QLibraryInfo>
#include <QString>

#include <functional>
#include <vector>

namespace rt {

class Page;

struct PageSlot {
    Page* page = nullptr;
};

struct PageDescription {
    QString name;
    std::function<Page*()> create;  // builds the page from its layout
    PageSlot* slot;
};

struct ProjectDescription {
    std::vector<PageDescription> pages;
    QString startUp;
};

// Fills an empty slot with a page built from its description.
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
// A failed page switch also ends the program, with status 1.
void dispatch(const std::function<void()>& handler);

// Loads Qt's own Russian texts from the directory into the running
// application; returns false, leaving them English, when the file is missing.
bool installQtTranslation(const QString& directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

// The entry: starts the toolkit, shows the start-up page and runs the event
// loop until the program ends; returns its exit status.
int run(int argc, char** argv, const ProjectDescription& project);

namespace testing {
// The next show (or hide) of the named page reports failure.
void failNext(PageOperation op, const QString& pageName);
void clearFailures();
}  // namespace testing

}  // namespace rt
