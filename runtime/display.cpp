#include "display.h"

#include "errors.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
#define ZORVAT_X11_OR_WAYLAND 1
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#endif

namespace rt {

namespace {

#ifdef ZORVAT_X11_OR_WAYLAND

bool platformChosen(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (int k = 1; k < argc; ++k) {
        const QByteArray arg(argv[k]);
        if (arg == "-platform" || arg == "--platform")
            return true;
    }
    return false;
}

// A connect only: nothing is sent, so no authorization is needed.
bool connects(int fd, const sockaddr* address, socklen_t length)
{
    // A failed socket() gives a negative descriptor, which counts as no answer; a valid one is
    // closed here whatever the outcome, so callers never own it.
    const bool ok = fd >= 0 && ::connect(fd, address, length) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// `abstract`: Linux's abstract socket namespace, which the X server listens on too.
bool unixConnects(const QByteArray& path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name begins with a zero byte, which the zeroed address already holds, so the
    // path is copied one byte further on.
    const size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
    // Only the bytes in use are counted: in the abstract namespace trailing zeros would become
    // part of the name and match no socket.
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + size_t(path.size()));
    return connects(::socket(AF_UNIX, SOCK_STREAM, 0), reinterpret_cast<sockaddr*>(&address), length);
}

bool tcpConnects(const QByteArray& host, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) != 0)
        return false;
    bool ok = false;
    // A name can resolve to several addresses, such as IPv6 and IPv4; the first that connects ends
    // the search.
    for (addrinfo* a = found; a && !ok; a = a->ai_next)
        ok = connects(::socket(a->ai_family, a->ai_socktype, a->ai_protocol), a->ai_addr, a->ai_addrlen);
    ::freeaddrinfo(found);
    return ok;
}

// DISPLAY as the X client library reads it: [protocol/][host]:display[.screen];
// no host (or "unix") is the local socket, with TCP to localhost after it
// when no protocol is named.
bool xServerAnswers(const QByteArray& display)
{
    const int slash = display.lastIndexOf('/');
    const QByteArray protocol = slash < 0 ? QByteArray() : display.left(slash);
    const QByteArray rest = display.mid(slash + 1);
    const int colon = rest.lastIndexOf(':');
    if (colon < 0)
        return false;
    const QByteArray host = rest.left(colon);
    QByteArray number = rest.mid(colon + 1);
    if (const int dot = number.indexOf('.'); dot >= 0)
        number.truncate(dot);
    bool ok = false;
    const int n = number.toInt(&ok);
    if (!ok || n < 0)
        return false;
    const int port = 6000 + n;
    const bool hasPort = port <= 65535;
    if (protocol != "unix" && !host.isEmpty() && host != "unix")
        return hasPort && tcpConnects(host, port);
    const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(n);
#ifdef Q_OS_LINUX
    if (unixConnects(socket, true))
        return true;
#endif
    if (unixConnects(socket, false))
        return true;
    return protocol.isEmpty() && host.isEmpty() && hasPort && tcpConnects("localhost", port);
}

#endif

}  // namespace

WindowSystem findWindowSystem(int argc, char** argv)
{
#ifdef ZORVAT_X11_OR_WAYLAND
    if (platformChosen(argc, argv))
        return WindowSystem::LeftToQt;
    const QByteArray display = qgetenv("DISPLAY");
    return !display.isEmpty() && xServerAnswers(display) ? WindowSystem::X11 : WindowSystem::None;
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return WindowSystem::LeftToQt;
#endif
}

#ifdef ZORVAT_X11_OR_WAYLAND

namespace {

// What the toolkit said while the application was being made. The X client
// library writes a server's refusal ("Invalid MIT-MAGIC-COOKIE-1 key") to
// the standard error itself, so that goes into a file for the time.
struct StartState {
    std::mutex lock;
    QtMessageHandler previous = nullptr;
    struct Message {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    std::vector<Message> held;
    int savedError = -1;
    std::FILE* caught = nullptr;
};
StartState* start = nullptr;

// The standard error back where it was; what the X library wrote meanwhile.
QByteArray restoreError()
{
    std::fflush(stderr);
    QByteArray written;
    if (start->caught) {
        std::rewind(start->caught);
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, start->caught)) > 0;)
            written.append(buffer, qsizetype(n));
        std::fclose(start->caught);
        start->caught = nullptr;
    }
    if (start->savedError >= 0) {
        ::dup2(start->savedError, STDERR_FILENO);
        ::close(start->savedError);
        start->savedError = -1;
    }
    return written;
}

// The server's own reason if it gave one, else the X plugin's word.
QByteArray causeOf(const QByteArray& written)
{
    for (const QByteArray& line : written.split('\n')) {
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    }
    for (const StartState::Message& m : start->held) {
        if (m.category.startsWith("qt.qpa.xcb") && !m.text.trimmed().isEmpty())
            return m.text.trimmed().toUtf8();
    }
    return {};
}

void pass(QtMessageHandler to, QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (to)
        to(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Everything held back goes out, in the order it came.
void release()
{
    const QByteArray written = restoreError();
    std::fwrite(written.constData(), 1, size_t(written.size()), stderr);
    for (const StartState::Message& m : start->held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.isEmpty() ? nullptr : m.category.constData());
        pass(start->previous, m.type, context, m.text);
    }
    start->held.clear();
}

void handleStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    std::unique_lock guard(start->lock);
    if (type != QtFatalMsg) {
        start->held.push_back({type, QByteArray(context.category), text});
        return;
    }
    // No platform yet: its plugin did not start, which is all Qt says next.
    if (QGuiApplication::platformName().isEmpty()) {
        const QByteArray cause = causeOf(restoreError());
        std::fputs(kNoDisplayMessage, stderr);
        if (!cause.isEmpty())
            std::fprintf(stderr, "%s\n", cause.constData());
        std::fflush(stderr);
        // Nothing of the half-made application may run its destructors.
        std::_Exit(1);
    }
    release();
    const QtMessageHandler previous = start->previous;
    guard.unlock();
    pass(previous, type, context, text);
}

}  // namespace

WindowSystemStart::WindowSystemStart()
{
    start = new StartState;
    std::fflush(stderr);
    start->caught = std::tmpfile();
    if (start->caught) {
        start->savedError = ::dup(STDERR_FILENO);
        if (start->savedError < 0 || ::dup2(::fileno(start->caught), STDERR_FILENO) < 0) {
            std::fclose(start->caught);
            start->caught = nullptr;
        }
    }
    start->previous = qInstallMessageHandler(handleStartMessage);
}

WindowSystemStart::~WindowSystemStart()
{
    qInstallMessageHandler(start->previous);
    release();
    delete start;
    start = nullptr;
}

#else

WindowSystemStart::WindowSystemStart() = default;
WindowSystemStart::~WindowSystemStart() = default;

#endif

}  // namespace rt
