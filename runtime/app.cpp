#include "app.h"

#include "activation.h"
#include "controls.h"
#include "display.h"
#include "errors.h"
#include "layout.h"
#include "page.h"
#include "services.h"

#include <QApplication>
#include <QBackingStore>
#include <QIcon>
#include <QImage>
#include <QSet>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

namespace rt {

namespace {

QSet<QString> failingShows, failingHides;
Program* current = nullptr;
// What the warm-up loads stays loaded, so it runs once in the process.
enum class WarmUpState { NotDone, Pending, Done } warmUpState = WarmUpState::NotDone;

// Builds one control on a plain widget that is never shown and draws it
// into an image, then lets both go. The widget is no page, so no page
// exists before its first reference, not even for a moment.
void warmUp(const ControlLayout& control)
{
    QWidget scratch;
    const QRect area = buildControl(control, &scratch)->geometry();
    scratch.resize(std::max(1, area.right() + 1), std::max(1, area.bottom() + 1));
    QImage image(scratch.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.render(&image);
}

// Waits for the first paint of the start-up page and a moment more (sooner
// than anyone clicks), then warms up one control at a time, each step once
// the events waiting by then, a click among them, have been handled.
class WarmUpAfterFirstPaint : public QObject {
public:
    static constexpr int kDelayMs = 50;

    WarmUpAfterFirstPaint(QWidget* page, std::vector<ControlLayout> controls)
        : QObject(page), controls_(std::move(controls))
    {
        page->installEventFilter(this);
        step_.setSingleShot(true);
        connect(&step_, &QTimer::timeout, this, [this] {
            guarded([this] {
                warmUp(controls_[next_++]);
                if (next_ < controls_.size())
                    step_.start(0);
                else
                    warmUpState = WarmUpState::Done;
            });
        });
    }
    ~WarmUpAfterFirstPaint() override
    {
        // A program that ends before the warm-up is done leaves it to the next.
        if (warmUpState == WarmUpState::Pending)
            warmUpState = WarmUpState::NotDone;
    }

    bool eventFilter(QObject* page, QEvent* event) override
    {
        guarded([&] {
            if (event->type() == QEvent::Paint) {
                page->removeEventFilter(this);
                step_.start(kDelayMs);
            }
        });
        return false;
    }

private:
    std::vector<ControlLayout> controls_;
    size_t next_ = 0;
    QTimer step_;
};

}  // namespace

PageSlot::PageSlot() = default;
PageSlot::~PageSlot() = default;

Program::Program(ProjectDescription project) : project_(std::move(project))
{
    if (current)
        throw std::logic_error("a program is already running");
    for (const PageDescription& page : project_.pages) {
        if (page.slot->page())
            throw std::logic_error("a program starts with every slot empty");
    }
    current = this;
    QApplication::setApplicationName(QStringLiteral("Zorvat"));
    QApplication::setApplicationVersion(QStringLiteral(ZORVAT_VERSION));
    // Closing the visible page ends the program (see Page); a message box
    // closed while every page is hidden must not.
    QApplication::setQuitOnLastWindowClosed(false);
    preparePages();
    startActivationKeeper();

    Page* startUp = nullptr;
    dispatch([&] {
        for (const PageDescription& page : project_.pages) {
            if (page.name != project_.startUp)
                continue;
            createPage(page);
            statusCheck(showPage(*page.slot->page()), *page.slot->page(), PageOperation::Show);
            startUp = page.slot->page();
        }
    });
    started_ = startUp != nullptr;
    if (started_ && warmUpState == WarmUpState::NotDone && !project_.warmUp.empty()) {
        warmUpState = WarmUpState::Pending;
        new WarmUpAfterFirstPaint(startUp, project_.warmUp);
    }
}

Program::~Program()
{
    // Task pages first, the start-up page last: the reverse of the project's order.
    for (auto page = project_.pages.rbegin(); page != project_.pages.rend(); ++page)
        page->slot->page_.reset();
    endActivationKeeper();
    current = nullptr;
    // With the pages gone no code of the program runs while the box is up.
    if (!fault_.isNull())
        services().reportError(fault_);
}

int Program::exec()
{
    return started_ && fault_.isNull() ? QApplication::exec() : 1;
}

Program* Program::running()
{
    return current;
}

namespace {

// The picture loaded from `path` the first time it is asked for.
template <class Picture>
Picture loadedOnce(QHash<QString, Picture>& cache, const QString& path)
{
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.insert(path, Picture(path));
    return *it;
}

}  // namespace

QIcon Program::icon(const QString& path)
{
    return loadedOnce(icons_, path);
}

QPixmap Program::pixmap(const QString& path)
{
    return loadedOnce(pixmaps_, path);
}

void createPage(const PageDescription& description)
{
    if (description.slot->page())
        return;
    Page* page = description.create();
    if (!page)
        raisePageNotBuilt(description.name);
    description.slot->page_.reset(page);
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
    if (status != Status::Ok)
        raisePageSwitchFailed(page.objectName(), op == PageOperation::Show);
}

void dispatch(const std::function<void()>& handler) noexcept
{
    guarded([&] {
        try {
            handler();
        } catch (const RuntimeError& error) {
            // A run-time error ends the run, not the program: the pages and
            // what they printed stay, and the user may try again.
            services().reportError(error.message());
            // A failed switch or build can leave no page visible, so it still ends the program.
            if (error.kind() == ErrorKind::PageSwitch || error.kind() == ErrorKind::PageBuild)
                services().endProgram(1);
        }
    });
}

void endOnFault(std::exception_ptr fault) noexcept
{
    QString what;
    try {
        std::rethrow_exception(fault);
    } catch (const RuntimeError& error) {
        what = error.message();
    } catch (const std::exception& error) {
        what = QString::fromUtf8(error.what());
    } catch (...) {
    }
    const QString message = faultMessage(what);
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    if (current) {
        if (!current->fault_.isNull())
            return;  // already ending
        current->fault_ = message;
    }
    services().endProgram(1);
}

bool installQtTranslation(const QString& directory)
{
    // The program is Russian whatever the user's locale, so Qt's own texts
    // (context menus, standard dialogs) are too; without the file they stay English.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ru"), directory)
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

int run(int argc, char** argv, const ProjectDescription& project)
{
    // Qt would abort here with a word about its plugins; say what is missing.
    const WindowSystem system = findWindowSystem(argc, argv);
    if (system == WindowSystem::None) {
        std::fputs(kNoDisplayMessage, stderr);
        return 1;
    }
    // X11 by name, or Qt would take Wayland first where its plugin is installed.
    std::vector<char*> arguments(argv, argv + argc);
    char platform[] = "-platform", xcb[] = "xcb";
    if (system == WindowSystem::X11)
        arguments.insert(arguments.end(), {platform, xcb});
    arguments.push_back(nullptr);
    int count = int(arguments.size()) - 1;  // the application keeps both
    std::optional<QApplication> started;
    {
        std::optional<WindowSystemStart> watch;
        if (system == WindowSystem::X11)
            watch.emplace();
        started.emplace(count, arguments.data());
    }
    installQtTranslation();
    Program program(project);
    return program.exec();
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

bool warmedUp()
{
    return warmUpState != WarmUpState::Pending;
}

void resetState()
{
    if (current)
        throw std::logic_error("the state is reset with a program running");
    clearFailures();
    warmUpState = WarmUpState::NotDone;
    resetServices();
    resetKeyboardUse();
    resetPages();
    resetActivation();
    QApplication::setWindowIcon(QIcon());
    // A translator deleted is removed from the application.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
}

}  // namespace testing

}  // namespace rt
