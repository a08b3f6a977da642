// Times start-up, page switches, solver runs, the refusal of a long paste,
// repaints and memory, each beside a bare Qt window of the same size where
// one is the floor; start-up also beside a plain Qt menu with Form1's title
// and buttons. Zorvat starts through the real program start, and page opens
// are timed once the event loop has run as it does before a user's first
// click.
// Run without arguments; it starts copies of itself for the start-up and
// memory figures.
#include "menu/slots.h"
#include "pages/forms.h"
#include "pages/taskpage.h"
#include "runtime/promptentry.h"
#include "runtime/services.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Runs as a parent that measures and prints, or, when given a --child= argument, as a short-lived
// process that shows one window or the whole program and then exits. The parent takes start-up and
// memory figures from children through runChild, and times everything else in its own process with
// millis. Those in-process sections share one InstantAnswers and one Program, and their order
// matters: first opens are timed before any other section has opened a task page. Each figure ends
// in report, which prints the target beside it without enforcing it.
constexpr QSize kMenuSize(1016, 429);

// Answers every prompt at once: the size, then each element.
class InstantAnswers : public rt::Services {
public:
    // Changed between sections: main raises it to 100 before the solver runs, and the next size
    // prompt picks it up.
    QString size = QStringLiteral("10");
    std::optional<QString> prompt(const QString& text, const QString&, const QString&) override
    {
        // The size prompt is recognised by its exact text, so a changed wording would get 5 as the
        // size. With size 10 an array page reads 10 once and then ten fives.
        return text == QStringLiteral("Введите размер массива") ? size : QStringLiteral("5");
    }
    void reportError(const QString&) override {}
    void endProgram(int) override {}
};

// Quits the event loop at the first paint of the widget it watches.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The filter sees the event before the widget does, so the quit is queued: the paint still
        // completes, and the loop ends on a later pass.
        if (e->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
};

// Takes the figure from a line such as "VmRSS: 51200 kB": the text after the six-character label
// is trimmed, its first word is 51200, and dividing by 1024 gives 50 MB. Returns 0 where the file
// cannot be opened or has no such line.
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// Runs the button's handlers before returning, so a solver has finished when this does. The page
// must already be in its slot: callers open FormN from Form1 before clicking anything on FormN
// itself.
void click(int form, const QString& button)
{
    menu::slot(form).page()->control<QAbstractButton>(button)->click();
}

// The floor that matters: a plain window with Form1's title and twenty
// buttons, in Form1's places, fonts and colours.
void buildMenuLike(QWidget& window)
{
    window.setWindowTitle(QStringLiteral("Zorvat"));
    QPalette palette = window.palette();
    // Set on the window so that the title label inherits the highlight colours.
    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(kMenuSize);
    QFont titleFont(QStringLiteral("Arial"));
    // Pixel sizes keep the text in proportion to the fixed pixel geometry whatever the screen's
    // resolution.
    titleFont.setPixelSize(24);
    titleFont.setBold(true);
    auto* title = new QLabel(QStringLiteral("Сборник задач Zorvat по информатике. С решениями."), &window);
    title->setGeometry(208, 24, 649, 41);
    title->setFont(titleFont);
    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPixelSize(21);
    buttonFont.setBold(true);
    for (int k = 1; k <= 20; ++k) {
        auto* button = new QPushButton(QStringLiteral("Задача %1").arg(k), &window);
        // Four columns by five rows, filled row by row. Button 6 has column 1 and row 1, so it
        // sits at 200 + 176 = 376 and 64 + 72 = 136; button 20 ends at 352 + 65 = 417, inside the
        // height of 429.
        button->setGeometry(200 + 176 * ((k - 1) % 4), 64 + 72 * ((k - 1) / 4), 121, 65);
        button->setFont(buttonFont);
    }
}

// Runs the event loop, as it runs before a user's first click, until the
// start-up's warm-up is done.
void settle()
{
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The time limit ends the wait even if the warm-up never reports itself done.
        if (rt::testing::warmedUp() || waited.elapsed() > 5000)
            loop.quit();
    });
    poll.start(10);
    loop.exec();
}

// The mode is a window name and a suffix, such as "text-memory". The name picks the window; the
// suffix "memory" adds one printed figure, which runChild parses.
int child(const QString& mode, int argc, char** argv)
{
    QApplication app(argc, argv);
    InstantAnswers answers;
    // Declared before the Program below and therefore destroyed after it, so the pointer stays
    // valid for the program's whole life.
    rt::setServices(&answers);
    FirstPaint paint;
    if (mode.startsWith("menu") || mode.startsWith("bare") || mode.startsWith("text")) {
        QWidget window;
        if (mode.startsWith("menu")) {
            buildMenuLike(window);
        } else {
            window.resize(kMenuSize);
            // The floor with text: one label, so fonts are loaded and drawn.
            auto* label = new QLabel(QStringLiteral("Задача 1"), &window);
            // The bare window has the label too, only hidden, so the two floors differ by showing
            // and drawing text and not by creating a widget.
            label->setVisible(mode.startsWith("text"));
        }
        // Installed before show, so the first paint cannot be missed.
        window.installEventFilter(&paint);
        window.show();
        app.exec();
        if (mode.endsWith("memory"))
            std::printf("%f\n", residentMegabytes());
        return 0;
    }
    // As the real entry starts it: Qt's own texts in Russian, then the program.
    rt::installQtTranslation();
    rt::Program program(pages::project());
    // Form1 must be in its slot as soon as the Program is constructed; the filter then makes exec
    // return at its first paint.
    menu::slot(1).page()->installEventFilter(&paint);
    program.exec();
    // Traces go to stderr because the parent reads stdout as a single number.
    if (qEnvironmentVariableIsSet("ZORVAT_BENCH_TRACE"))
        std::fprintf(stderr, "after start-up %f MB\n", residentMegabytes());
    if (mode == "zorvat-memory") {
        for (int run = 0; run < 100; ++run) {
            // Cycles through the task pages: run 0 opens Form2, run 19 opens Form21 and run 20 is
            // back at Form2, so 100 runs visit each page five times.
            const int form = 2 + run % 20;
            click(1, QStringLiteral("Command%1").arg(form - 1));
            click(form, pages::solveButtonName(form));
            // No event loop is running here, so pending events, repaints included, are handled by
            // hand while the page is still shown.
            QCoreApplication::processEvents();
            click(form, pages::menuButtonName(form));
            if (qEnvironmentVariableIsSet("ZORVAT_BENCH_TRACE") && (run < 20 || run % 20 == 19))
                std::fprintf(stderr, "after %d runs %f MB\n", run + 1, residentMegabytes());
        }
        std::printf("%f\n", residentMegabytes());
    }
    return 0;
}

// Sorts its own copy, leaving the caller's order alone. The input must not be empty. Fifteen
// values give index 7, the true middle; an even count gives the upper of the two middle values.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Wall time of a child from its start to its exit, in ms, or its printed figure.
double runChild(const QString& self, const QString& mode, bool printed)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(self, {QStringLiteral("--child=") + mode});
    process.waitForFinished(60000);
    // Covers process launch, library loading and exit as well as the window, for the floors and
    // for Zorvat alike.
    const double ms = timer.nsecsElapsed() / 1e6;
    return printed ? process.readAllStandardOutput().trimmed().toDouble() : ms;
}

void report(const char* what, double floor, double value, const char* unit, const char* target)
{
    // A floor of 0 means there is none, which also keeps the ratio from dividing by zero.
    if (floor > 0)
        std::printf("%-36s floor %8.2f %s   zorvat %8.2f %s   ratio %5.2f   (target %s)\n", what, floor, unit, value,
                    unit, value / floor, target);
    else
        std::printf("%-36s zorvat %8.3f %s   (target %s)\n", what, value, unit, target);
}

// Counts only what f does before it returns, so callers that want painting included call
// processEvents inside f.
template <class F>
double millis(F f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before any QApplication, which picks its platform plugin when constructed. A value
    // already set wins, and the children inherit it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int k = 1; k < argc; ++k) {
        const QString arg = QString::fromLocal8Bit(argv[k]);
        // Dispatched before the parent's own QApplication is built, since child creates one and a
        // process can hold only one.
        if (arg.startsWith("--child="))
            return child(arg.mid(8), argc, argv);
    }

    QApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    constexpr int kStarts = 15;

    std::vector<double> bare, text, menuLike, zorvat;
    for (int k = 0; k < kStarts; ++k) {
        // The four kinds take turns, so a slow spell of the machine falls on all of them and not
        // on one.
        bare.push_back(runChild(self, "bare-start", false));
        text.push_back(runChild(self, "text-start", false));
        menuLike.push_back(runChild(self, "menu-start", false));
        zorvat.push_back(runChild(self, "zorvat-start", false));
    }
    report("start-up to first paint", median(bare), median(zorvat), "ms", "<= 1.15x");
    report("  against a window with one label", median(text), median(zorvat), "ms", "none; shows the font cost");
    report("  against a plain Qt menu like Form1", median(menuLike), median(zorvat), "ms", "none; the floor that matters");

    InstantAnswers answers;
    rt::setServices(&answers);
    rt::Program program(pages::project());
    settle();
    std::vector<double> firstOpen, laterSwitch;
    for (int form = 2; form <= 21; ++form) {
        firstOpen.push_back(millis([&] {
            click(1, QStringLiteral("Command%1").arg(form - 1));
            QCoreApplication::processEvents();
        }));
        if (qEnvironmentVariableIsSet("ZORVAT_BENCH_TRACE"))
            std::fprintf(stderr, "Form%d first open %.3f ms\n", form, firstOpen.back());
        // Untimed, and needed so that Form1 is showing again for the next open.
        click(form, pages::menuButtonName(form));
    }
    for (int round = 0; round < 5; ++round) {
        for (int form = 2; form <= 21; ++form) {
            // Five rounds of twenty pages, with the way there and the way back as separate
            // samples, give 200 values.
            laterSwitch.push_back(millis([&] {
                click(1, QStringLiteral("Command%1").arg(form - 1));
                QCoreApplication::processEvents();
            }));
            laterSwitch.push_back(millis([&] {
                click(form, pages::menuButtonName(form));
                QCoreApplication::processEvents();
            }));
        }
    }
    // A page has only one first open, so the slowest page is reported, not a median that would
    // hide it.
    report("first open of a task page (max)", 0, *std::max_element(firstOpen.begin(), firstOpen.end()), "ms",
           "<= 6 ms");
    report("later page switch (median)", 0, median(laterSwitch), "ms", "<= 2 ms");

    // 100 is the upper bound of the arrays in listings such as Form20's, so the runs fill them.
    answers.size = QStringLiteral("100");
    std::vector<double> runs;
    for (int form = 2; form <= 21; ++form) {
        if (form == 4 || form == 5)
            continue;  // the chess pages read two coordinates, not an array
        click(1, QStringLiteral("Command%1").arg(form - 1));
        // Without processEvents, this times the solver with its prompts and Print calls, not the
        // repaint that follows.
        runs.push_back(millis([&] { click(form, pages::solveButtonName(form)); }));
        if (qEnvironmentVariableIsSet("ZORVAT_BENCH_TRACE"))
            std::fprintf(stderr, "Form%d run %.3f ms\n", form, runs.back());
        click(form, pages::menuButtonName(form));
    }
    report("solver run, 100 elements (max)", 0, *std::max_element(runs.begin(), runs.end()), "ms", "<= 1 ms");

    {
        // Ctrl+V of 10 MB at an input prompt's entry field, refused.
        QInputDialog prompt;
        rt::limitEntryLength(prompt);
        prompt.setTextValue(QStringLiteral("12"));
        prompt.show();
        QCoreApplication::processEvents();
        auto* entry = prompt.findChild<QLineEdit*>();
        // Built outside the timed part, so only handling the paste counts.
        QGuiApplication::clipboard()->setText(QString(10'000'000, u'9'));
        std::vector<double> refusals;
        for (int k = 0; k < 5; ++k) {
            refusals.push_back(millis([&] {
                QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
                // Sent straight to the field, so the result does not depend on which window has
                // the focus.
                QApplication::sendEvent(entry, &paste);
                QCoreApplication::processEvents();
            }));
        }
        report("refusal of a 10 MB paste (max)", 0, *std::max_element(refusals.begin(), refusals.end()), "ms",
               "< 1 s");
        // Even a partly accepted paste would change the text, and the time above would then not be
        // that of a refusal.
        if (entry->text() != QStringLiteral("12"))
            std::printf("  (the paste was not refused)\n");
        QGuiApplication::clipboard()->clear();
    }

    class Surface : public rt::Page {
    public:
        // Form2's layout with empty statement and listing, giving a real page to print on without
        // a solver.
        Surface() : Page(pages::taskPageLayout(pages::taskLayout(2), QString(), QString())) {}
    } surface;
    for (int line = 0; line < 10000; ++line)
        surface.Print("otwet", rt::semi, rt::Integer::checked(line % 30000));
    QWidget plain;
    plain.resize(surface.size());
    surface.show();
    plain.show();
    // Gets the first showing and painting done before the samples start.
    QCoreApplication::processEvents();
    std::vector<double> plainPaint, surfacePaint;
    for (int k = 0; k < 50; ++k) {
        // repaint paints before it returns, where update would only schedule it, so the whole
        // paint falls inside the timing.
        plainPaint.push_back(millis([&] { plain.repaint(); }));
        surfacePaint.push_back(millis([&] { surface.repaint(); }));
    }
    report("repaint, 10,000 printed lines", median(plainPaint), median(surfacePaint), "ms", "<= 8 ms");

    // A screen reader reading one line of the printed text in the middle,
    // as its review does: the line's bounds, its text and a character's place.
    auto lineRead = [](rt::Page& page) {
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(page.printedTextObject())->textInterface();
        const int middle = text->characterCount() / 2;
        std::vector<double> times;
        // With the median of 200 reads, a one-off cost in the first read does not show in the
        // figure.
        for (int k = 0; k < 200; ++k)
            times.push_back(millis([&] {
                int start = 0, end = 0;
                text->textAtOffset(middle, QAccessible::LineBoundary, &start, &end);
                text->text(start, end);
                text->characterRect(middle);
            }));
        return median(times);
    };
    Surface shortPage;
    for (int line = 0; line < 10; ++line)
        shortPage.Print("otwet", rt::semi, rt::Integer::checked(line));
    report("screen-reader line read, 10 lines", 0, lineRead(shortPage), "ms", "none; the floor");
    // Set against the ten-line figure, this shows whether finding a line gets slower as the page
    // grows.
    report("  on a page of 10,000 lines", 0, lineRead(surface), "ms", "as on 10 lines");

    std::vector<double> bareMemory, textMemory, zorvatMemory;
    for (int k = 0; k < 3; ++k) {
        bareMemory.push_back(runChild(self, "bare-memory", true));
        textMemory.push_back(runChild(self, "text-memory", true));
        zorvatMemory.push_back(runChild(self, "zorvat-memory", true));
    }
    report("resident memory, 20 pages, 100 runs", median(bareMemory), median(zorvatMemory), "MB", "<= 1.3x");
    report("  against a window with one label", median(textMemory), median(zorvatMemory), "MB",
           "none; shows the font cost");
    return 0;
}
