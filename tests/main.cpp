#include "support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Each test starts from the program's start-up state, whatever ran before
// it: a test run alone and the same test in the whole binary, in any order,
// see the same. The event loop runs once in between: a test that ends the
// program outside a running loop (a closed page) leaves the thread flagged
// to quit, and every later modal dialog would return at once; the objects
// the last test left to delete go too.
class StartUpState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        test::endProgram();
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        test::resetState();
    }
};

// A real dialog that no test answers would hold the run until ctest's
// timeout (a page that cannot be built reports it in a message box): one
// left up this long ends the run at once, saying what it shows.
class UnansweredDialog : public QObject {
public:
    static constexpr int kLimitMs = 10000;

    UnansweredDialog()
    {
        connect(&poll_, &QTimer::timeout, this, [this] { check(); });
        poll_.start(500);
    }

private:
    void check()
    {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog != dialog_) {
            dialog_ = dialog;
            up_.start();
            return;
        }
        if (!dialog || up_.elapsed() < kLimitMs)
            return;
        QString text = dialog->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            text += QStringLiteral(": ") + box->text();
        else if (auto* input = qobject_cast<QInputDialog*>(dialog))
            text += QStringLiteral(": ") + input->labelText();
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::fflush(stdout);
        std::fprintf(stderr, "%s: a dialog nobody answers has been up for %d s: %s\n",
                     test ? (std::string(test->test_suite_name()) + '.' + test->name()).c_str() : "start",
                     kLimitMs / 1000, qPrintable(text));
        std::_Exit(1);
    }

    QTimer poll_;
    QPointer<QWidget> dialog_;
    QElapsedTimer up_;
};

}  // namespace

int main(int argc, char** argv)
{
    // Headless unless told otherwise: test discovery runs without a display too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StartUpState);
    const UnansweredDialog unanswered;
    const int status = RUN_ALL_TESTS();
    // The last program's pages go before the toolkit does.
    test::endProgram();
    return status;
}
