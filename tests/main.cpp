#include "support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

namespace {

// A test that ends the program outside a running event loop (a failed page
// switch, a closed page) leaves the thread flagged to quit, and every later
// modal dialog would return at once. Each test starts with a loop free to run.
class FreshEventLoop : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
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
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEventLoop);
    const int status = RUN_ALL_TESTS();
    // The last program's pages go before the toolkit does.
    test::endProgram();
    return status;
}
