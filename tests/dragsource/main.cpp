// Another program on the same X display, for the tests: it drags text of a
// given length with a move, as an editor does, and deletes its copy when
// the drop takes it. It moves the pointer itself through the server's test
// extension: presses on its own window, goes to the target point in steps,
// waits and lets go. Prints the drag's result and what it keeps, then puts
// the pointer back where it found it and ends.
//   zorvat_dragsource LENGTH X Y
#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>
// The X test extension's wire format, from the protocol headers.
#include <X11/Xmd.h>
#include <X11/extensions/xtestproto.h>

#include <cstdio>
#include <cstring>

namespace {

class FakePointer {
public:
    FakePointer()
    {
        connection_ = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }

    void moveTo(QPoint at) { send(XCB_MOTION_NOTIFY, 0, at); }
    void press() { send(XCB_BUTTON_PRESS, 1, {}); }
    void release() { send(XCB_BUTTON_RELEASE, 1, {}); }

private:
    void send(uint8_t type, uint8_t detail, QPoint at)
    {
        static xcb_extension_t xtest = {"XTEST", 0};
        xXTestFakeInputReq request;
        static_assert(sizeof request == sz_xXTestFakeInputReq);
        std::memset(&request, 0, sizeof request);
        request.type = type;
        request.detail = detail;
        request.root = root_;
        request.rootX = int16_t(at.x());
        request.rootY = int16_t(at.y());
        iovec parts[3];  // xcb needs two free ahead of the request
        parts[2].iov_base = &request;
        parts[2].iov_len = sizeof request;
        const xcb_protocol_request_t info = {1, &xtest, X_XTestFakeInput, 1};
        xcb_send_request(connection_, 0, &parts[2], &info);
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
};

class Source : public QWidget {
public:
    Source(qsizetype length, QPoint target) : text_(length, u'7'), target_(target), home_(QCursor::pos())
    {
        setWindowTitle(QStringLiteral("drag source"));
        setGeometry(20, 20, 160, 80);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::darkCyan);
        if (started_)
            return;
        started_ = true;
        // Once shown: press on this window; the press starts the drag.
        QTimer::singleShot(300, this, [this] {
            pointer_.moveTo(mapToGlobal(rect().center()));
            QTimer::singleShot(100, this, [this] { pointer_.press(); });
        });
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton || dragging_)
            return;
        dragging_ = true;
        const QPoint from = mapToGlobal(rect().center());
        constexpr int kSteps = 12;
        for (int k = 1; k <= kSteps; ++k) {
            QTimer::singleShot(100 + 40 * k, this, [this, from, k] {
                pointer_.moveTo(from + (target_ - from) * k / kSteps);
            });
        }
        // A few moves over the target, then the release.
        for (int k = 1; k <= 3; ++k)
            QTimer::singleShot(100 + 40 * kSteps + 100 * k, this, [this, k] { pointer_.moveTo(target_ + QPoint(k % 2, 0)); });
        QTimer::singleShot(100 + 40 * kSteps + 500, this, [this] { pointer_.release(); });

        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setText(text_);
        drag->setMimeData(data);
        int seen = 0;  // the actions the target answered while the drag was over it
        QObject::connect(drag, &QDrag::actionChanged, this, [&seen](Qt::DropAction a) { seen |= a; });
        const Qt::DropAction result = drag->exec(Qt::MoveAction);
        if (result == Qt::MoveAction)
            text_.clear();
        std::printf("result %d seen %d kept %lld\n", int(result), seen, static_cast<long long>(text_.size()));
        std::fflush(stdout);
        // The drop's target fetches the text after the drag is over: stay
        // and hand it over, as an editor still running would.
        QTimer::singleShot(1500, this, [this] { end(); });
    }

public:
    // Leaves the pointer as it was, whatever happened.
    void end(int status = 0)
    {
        pointer_.release();
        pointer_.moveTo(home_);
        QCoreApplication::exit(status);
    }

private:
    QString text_;
    QPoint target_;
    QPoint home_;
    FakePointer pointer_;
    bool started_ = false;
    bool dragging_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    if (argc != 4)
        return 2;
    Source source(QByteArray(argv[1]).toLongLong(), QPoint(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt()));
    source.show();
    QTimer::singleShot(20000, &app, [&source] {
        std::printf("timeout\n");
        source.end(3);
    });
    return app.exec();
}
