// The check for a display before the toolkit starts: what counts as one a
// window can open on, and what does not. Servers here are bare listening
// sockets, which is all the check looks for.
#include "runtime/display.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

const char* const kVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"};

// Sets the display variables for one case (unset where not given) and puts
// them back after it.
class Environment {
public:
    explicit Environment(const std::map<QByteArray, QByteArray>& values)
    {
        for (const char* name : kVariables) {
            saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
            const auto it = values.find(name);
            if (it == values.end())
                qunsetenv(name);
            else
                qputenv(name, it->second);
        }
    }
    ~Environment()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }

private:
    std::map<QByteArray, std::optional<QByteArray>> saved_;
};

// A listening socket, closed when it goes.
class Listener {
public:
    explicit Listener(int fd) : fd_(fd) {}
    ~Listener() { ::close(fd_); }

private:
    int fd_;
};

// An X server's TCP port on the loopback; its display number.
int listenTcp(std::vector<std::unique_ptr<Listener>>& keep)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(::listen(fd, 1), 0);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    keep.push_back(std::make_unique<Listener>(fd));
    return ntohs(address.sin_port) - 6000;
}

// A Unix socket at `path`, or with a leading '\0' in the abstract namespace.
bool listenUnix(const QByteArray& path, std::vector<std::unique_ptr<Listener>>& keep)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(path.size()));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, 1) != 0) {
        ::close(fd);
        return false;
    }
    keep.push_back(std::make_unique<Listener>(fd));
    return true;
}

// A local X display only in the abstract namespace, where the server
// listens first; a number far above those servers take.
int listenLocalX(std::vector<std::unique_ptr<Listener>>& keep)
{
    for (int n = 40000 + int(::getpid() % 10000);; ++n) {
        if (listenUnix(QByteArray(1, '\0') + "/tmp/.X11-unix/X" + QByteArray::number(n), keep))
            return n;
    }
}

bool reachable(std::vector<const char*> args = {})
{
    args.insert(args.begin(), "zorvat");
    return rt::displayReachable(int(args.size()), const_cast<char**>(args.data()));
}

TEST(DisplayCheck, WhatCountsAsADisplay)
{
    std::vector<std::unique_ptr<Listener>> servers;
    const QByteArray tcp = QByteArray::number(listenTcp(servers));
    const QByteArray local = QByteArray::number(listenLocalX(servers));
    QTemporaryDir runtime;
    ASSERT_TRUE(listenUnix(runtime.filePath("wayland-7").toUtf8(), servers));
    const QByteArray dir = runtime.path().toUtf8();

    struct Case {
        const char* name;
        std::map<QByteArray, QByteArray> environment;
        bool reachable;
    };
    const Case cases[] = {
        {"nothing set", {}, false},
        {"an empty DISPLAY", {{"DISPLAY", ""}}, false},
        {"no display number", {{"DISPLAY", "localhost"}}, false},
        {"a local server", {{"DISPLAY", ":" + local}}, true},
        {"a local server with a screen", {{"DISPLAY", "unix:" + local + ".0"}}, true},
        {"a TCP server", {{"DISPLAY", "127.0.0.1:" + tcp}}, true},
        {"a TCP server by protocol and name", {{"DISPLAY", "tcp/localhost:" + tcp + ".1"}}, true},
        {"Wayland by name", {{"WAYLAND_DISPLAY", "wayland-7"}, {"XDG_RUNTIME_DIR", dir}}, true},
        {"Wayland by path", {{"WAYLAND_DISPLAY", dir + "/wayland-7"}}, true},
        {"Wayland with no socket", {{"WAYLAND_DISPLAY", "wayland-8"}, {"XDG_RUNTIME_DIR", dir}}, false},
        {"a platform chosen", {{"QT_QPA_PLATFORM", "offscreen"}}, true},
    };
    for (const Case& c : cases) {
        const Environment environment(c.environment);
        EXPECT_EQ(reachable(), c.reachable) << c.name;
    }

    const Environment none({});
    EXPECT_TRUE(reachable({"-platform", "offscreen"}));
    EXPECT_TRUE(reachable({"--platform", "offscreen"}));
    servers.clear();  // the servers stop
    for (const QByteArray& display : {":" + local, "127.0.0.1:" + tcp, QByteArray(":99999")}) {
        const Environment gone({{"DISPLAY", display}});
        EXPECT_FALSE(reachable()) << display.constData();
    }
}

}  // namespace
#endif
