#include "app.h"

#include "errors.h"
#include "layout.h"
#include "page.h"
#include "services.h"

#include <QApplication>
#include <QBackingStore>
#include <QSet>

namespace rt {

namespace {

QSet<QString> failingShows, failingHides;

}  // namespace

void createPage(const PageDescription& description)
{
    if (description.slot->page)
        return;
    Page* page = description.create();
    if (!page) {
        throw RuntimeError(ErrorKind::PageSwitch,
                           QStringLiteral("Не удалось создать окно %1.").arg(description.name));
    }
    description.slot->page = page;
    // The program carries its first page's icon, so every window shows it, dialogs too.
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(page->windowIcon());
}

Status showPage(Page& page)
{
    if (failingShows.remove(page.objectName()))
        return Status::Failed;
    page.show();
    page.activateWindow();
    return page.isVisible() ? Status::Ok : Status::Failed;
}

Status hidePage(Page& page)
{
    if (failingHides.remove(page.objectName()))
        return Status::Failed;
    page.hide();
    // Only one page is visible at a time: a hidden page keeps its contents
    // but not a window-sized pixel buffer, which its next show redraws.
    if (QBackingStore* store = page.backingStore())
        store->resize(QSize(1, 1));
    return page.isHidden() ? Status::Ok : Status::Failed;
}

void statusCheck(Status status, const Page& page, PageOperation op)
{
    if (status == Status::Ok)
        return;
    const QString what = op == PageOperation::Show ? QStringLiteral("показать") : QStringLiteral("скрыть");
    throw RuntimeError(ErrorKind::PageSwitch,
                       QStringLiteral("Не удалось %1 окно %2.").arg(what, page.objectName()));
}

void dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const RuntimeError& error) {
        services().reportError(error.message());
        // A failed switch can leave no page visible, so it still ends the program.
        if (error.kind() == ErrorKind::PageSwitch)
            services().endProgram(1);
    }
}

int run(int argc, char** argv, const ProjectDescription& project)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvat"));
    QApplication::setApplicationVersion(QStringLiteral(ZORVAT_VERSION));
    // Closing the visible page ends the program (see Page); a message box
    // closed while every page is hidden must not.
    QApplication::setQuitOnLastWindowClosed(false);
    preparePages();

    bool started = false;
    dispatch([&] {
        for (const PageDescription& page : project.pages) {
            if (page.name != project.startUp)
                continue;
            createPage(page);
            statusCheck(showPage(*page.slot->page), *page.slot->page, PageOperation::Show);
            started = true;
        }
    });
    if (!started)
        return 1;
    return app.exec();
}

namespace testing {

void failNext(PageOperation op, const QString& pageName)
{
    (op == PageOperation::Show ? failingShows : failingHides).insert(pageName);
}

void clearFailures()
{
    failingShows.clear();
    failingHides.clear();
}

}  // namespace testing

}  // namespace rt
