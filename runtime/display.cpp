/*
 * Looks for evidence of a usable window system and reduces it to one yes or no. The cheap checks
 * come first: a platform chosen by the user, then a Wayland socket on disk. Only if both fail is
 * DISPLAY parsed and the X server it names tried with real connections, local sockets before TCP.
 * Nothing is remembered between calls, and on other systems the answer is simply true.
 */
#include "display.h"

#include <QByteArray>
#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
#define ZORVAT_X11_OR_WAYLAND 1
#include <netdb.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#endif

namespace rt {

const char* const kNoDisplayMessage =
    "Для работы Zorvat нужен графический сеанс (X11 или Wayland), но он не найден; "
    "см. README, раздел «Start it». "
    "/ Zorvat needs a graphical session (X11 or Wayland) and found none; see the README, \"Start it\".\n";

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
    // For example, "tcp/host:1.0" gives protocol "tcp", host "host" and display 1, hence port
    // 6001. Without a slash the index is -1, so mid(0) keeps the whole string.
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
    // Display 59535 is the last with a TCP port; higher numbers can still be reached through local
    // sockets.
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
    // So ":0" may fall back to port 6000, but "unix:0" may not.
    return protocol.isEmpty() && host.isEmpty() && hasPort && tcpConnects("localhost", port);
}

bool waylandSocketExists()
{
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return false;
    const QByteArray path = name.startsWith('/') ? name : qgetenv("XDG_RUNTIME_DIR") + '/' + name;
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

#endif

}  // namespace

bool displayReachable(int argc, char** argv)
{
#ifdef ZORVAT_X11_OR_WAYLAND
    if (platformChosen(argc, argv) || waylandSocketExists())
        return true;
    const QByteArray display = qgetenv("DISPLAY");
    return !display.isEmpty() && xServerAnswers(display);
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return true;
#endif
}

}  // namespace rt
