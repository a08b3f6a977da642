// The start on a display: the check before the toolkit starts (what counts
// as an X display, with bare listening sockets for servers, which is all the
// check looks for), then the real program started on sockets, X servers and
// a Wayland compositor made here.
#include "runtime/display.h"
#include "runtime/errors.h"
#include "runtime/xquery.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtGlobal>

#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <vector>

extern char** environ;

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
    EXPECT_EQ(::listen(fd, 16), 0);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    keep.push_back(std::make_unique<Listener>(fd));
    return ntohs(address.sin_port) - 6000;
}

// A Unix socket at `path`, or with a leading '\0' in the abstract namespace;
// with `listening` false, a socket file that no one will ever answer on.
bool listenUnix(const QByteArray& path, std::vector<std::unique_ptr<Listener>>& keep, bool listening = true)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(path.size()));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || (listening && ::listen(fd, 16) != 0)) {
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

rt::WindowSystem found(std::vector<const char*> args = {})
{
    args.insert(args.begin(), "zorvat");
    return rt::findWindowSystem(int(args.size()), const_cast<char**>(args.data()));
}

TEST(DisplayCheck, WhatCountsAsADisplay)
{
    std::vector<std::unique_ptr<Listener>> servers;
    const QByteArray tcp = QByteArray::number(listenTcp(servers));
    const QByteArray local = QByteArray::number(listenLocalX(servers));
    QTemporaryDir runtime;
    ASSERT_TRUE(listenUnix(runtime.filePath("wayland-7").toUtf8(), servers));
    const QByteArray dir = runtime.path().toUtf8();

    using rt::WindowSystem;
    struct Case {
        const char* name;
        std::map<QByteArray, QByteArray> environment;
        WindowSystem found;
    };
    const Case cases[] = {
        {"nothing set", {}, WindowSystem::None},
        {"an empty DISPLAY", {{"DISPLAY", ""}}, WindowSystem::None},
        {"no display number", {{"DISPLAY", "localhost"}}, WindowSystem::None},
        {"a local server", {{"DISPLAY", ":" + local}}, WindowSystem::X11},
        {"a local server with a screen", {{"DISPLAY", "unix:" + local + ".0"}}, WindowSystem::X11},
        {"a TCP server", {{"DISPLAY", "127.0.0.1:" + tcp}}, WindowSystem::X11},
        {"a TCP server by protocol and name", {{"DISPLAY", "tcp/localhost:" + tcp + ".1"}}, WindowSystem::X11},
        // Wayland is reached through XWayland only.
        {"Wayland by name", {{"WAYLAND_DISPLAY", "wayland-7"}, {"XDG_RUNTIME_DIR", dir}}, WindowSystem::None},
        {"Wayland by path", {{"WAYLAND_DISPLAY", dir + "/wayland-7"}}, WindowSystem::None},
        {"Wayland beside X", {{"WAYLAND_DISPLAY", dir + "/wayland-7"}, {"DISPLAY", ":" + local}}, WindowSystem::X11},
        {"Wayland with no socket", {{"WAYLAND_DISPLAY", "wayland-8"}, {"XDG_RUNTIME_DIR", dir}}, WindowSystem::None},
        {"a platform chosen", {{"QT_QPA_PLATFORM", "offscreen"}}, WindowSystem::LeftToQt},
        {"a platform chosen beside X", {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":" + local}}, WindowSystem::LeftToQt},
        {"an empty platform", {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":" + local}}, WindowSystem::X11},
    };
    for (const Case& c : cases) {
        const Environment environment(c.environment);
        EXPECT_EQ(found(), c.found) << c.name;
    }

    const Environment none({});
    EXPECT_EQ(found({"-platform", "offscreen"}), WindowSystem::LeftToQt);
    EXPECT_EQ(found({"--platform", "offscreen"}), WindowSystem::LeftToQt);
    servers.clear();  // the servers stop
    for (const QByteArray& display : {":" + local, "127.0.0.1:" + tcp, QByteArray(":99999")}) {
        const Environment gone({{"DISPLAY", display}});
        EXPECT_EQ(found(), WindowSystem::None) << display.constData();
    }
}

// A child process of the test's own (an X server, a compositor), stopped
// when it goes. With `displayFd`, its descriptor 3 is a pipe whose first
// line, read here, is the display the server took.
class Child {
public:
    Child(const QStringList& command, bool displayFd, const QByteArray& runtimeDir = {})
    {
        int channel[2] = {-1, -1};
        if (displayFd && ::pipe(channel) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (displayFd) {
            posix_spawn_file_actions_adddup2(&actions, channel[1], 3);
            posix_spawn_file_actions_addclose(&actions, channel[0]);
        }
        std::vector<QByteArray> words;
        for (const QString& word : command)
            words.push_back(word.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        std::vector<QByteArray> environment;
        for (char** e = environ; *e; ++e) {
            if (!runtimeDir.isEmpty() && std::strncmp(*e, "XDG_RUNTIME_DIR=", 16) == 0)
                continue;
            environment.emplace_back(*e);
        }
        if (!runtimeDir.isEmpty())
            environment.push_back("XDG_RUNTIME_DIR=" + runtimeDir);
        std::vector<char*> envp;
        for (QByteArray& e : environment)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        if (!displayFd)
            return;
        ::close(channel[1]);
        QByteArray read;
        pollfd waiting{channel[0], POLLIN, 0};
        while (pid_ > 0 && !read.contains('\n') && ::poll(&waiting, 1, 20000) > 0) {
            char buffer[32];
            const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            read.append(buffer, n);
        }
        ::close(channel[0]);
        bool ok = false;
        display_ = read.trimmed().toInt(&ok);
        if (!ok)
            display_ = -1;
    }
    ~Child()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    bool running() const { return pid_ > 0; }
    int display() const { return display_; }

private:
    pid_t pid_ = -1;
    int display_ = -1;
};

// An authority file with one cookie for every display, as the server reads
// it with -auth and the client through XAUTHORITY.
void writeAuthority(const QString& path, const QByteArray& cookie)
{
    QByteArray entry("\xff\xff", 2);  // any address
    for (const QByteArray& field : {QByteArray(), QByteArray(), QByteArray("MIT-MAGIC-COOKIE-1"), cookie}) {
        entry.append(char(field.size() >> 8)).append(char(field.size() & 0xff)).append(field);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(entry);
}

QByteArray randomCookie()
{
    QByteArray cookie(16, '\0');
    for (char& c : cookie)
        c = char(QRandomGenerator::global()->bounded(256));
    return cookie;
}

// An Xvfb that admits only the holders of its cookie.
class XServer {
public:
    explicit XServer(const QString& directory)
        : authority_(directory + "/server-authority"), cookie_(randomCookie())
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty())
            return;
        writeAuthority(authority_, cookie_);
        // No reset when the last client goes: the checks here come and go,
        // and a client that connects during a reset is turned away.
        child_ = std::make_unique<Child>(QStringList{xvfb, "-displayfd", "3", "-nolisten", "tcp", "-noreset", "-auth",
                                                     authority_, "-screen", "0", "800x600x24"},
                                         true);
    }
    bool running() const { return child_ && child_->display() >= 0; }
    QByteArray display() const { return ":" + QByteArray::number(child_->display()); }
    const QString& authority() const { return authority_; }
    const QByteArray& cookie() const { return cookie_; }

    // Whether a window of process `pid` is mapped on the root window.
    bool showsWindowOf(qint64 pid) const
    {
        QByteArray name("MIT-MAGIC-COOKIE-1");
        QByteArray data = cookie_;
        xcb_auth_info_t auth{int(name.size()), name.data(), int(data.size()), data.data()};
        xcb_connection_t* c = xcb_connect_to_display_with_auth_info(display().constData(), &auth, nullptr);
        bool shown = false;
        if (!xcb_connection_has_error(c)) {
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
            const xcb_atom_t pidAtom = rt::x::atom(c, "_NET_WM_PID");
            xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
            for (int k = 0; pidAtom != XCB_ATOM_NONE && tree && k < xcb_query_tree_children_length(tree) && !shown; ++k) {
                const xcb_window_t window = xcb_query_tree_children(tree)[k];
                xcb_get_window_attributes_reply_t* attributes =
                    xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
                shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE
                        && rt::x::cardinal(c, window, pidAtom, XCB_ATOM_CARDINAL) == uint32_t(pid);
                free(attributes);
            }
            free(tree);
        }
        xcb_disconnect(c);
        return shown;
    }

private:
    QString authority_;
    QByteArray cookie_;
    std::unique_ptr<Child> child_;
};

// The real program with only these display variables, and a runtime
// directory of its own.
class Program {
public:
    Program(const std::map<QString, QString>& settings, const QString& runtimeDir)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY", "XDG_SESSION_TYPE"})
            environment.remove(name);
        environment.insert("XDG_RUNTIME_DIR", runtimeDir);
        for (const auto& [name, value] : settings)
            environment.insert(name, value);
        process_.setProcessEnvironment(environment);
        process_.start(ZORVAT_PROGRAM, QStringList());
        process_.waitForStarted();
    }
    ~Program()
    {
        process_.kill();
        process_.waitForFinished();
    }

    // Whether it ended on its own with status 1 and, on the standard error,
    // the program's line and then `cause` (none when empty), nothing else.
    ::testing::AssertionResult refusedWith(const QByteArray& cause)
    {
        // A start that hangs is a fault too; the limit only bounds the wait.
        if (!process_.waitForFinished(20000))
            return ::testing::AssertionFailure() << "still running";
        const QByteArray err = process_.readAllStandardError();
        const QByteArray out = process_.readAllStandardOutput();
        QByteArray expected(rt::kNoDisplayMessage);
        if (!cause.isEmpty())
            expected += cause + '\n';
        if (process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 1 || err != expected
            || !out.isEmpty()) {
            return ::testing::AssertionFailure()
                   << (process_.exitStatus() == QProcess::CrashExit ? "crashed, signal " : "exit status ")
                   << process_.exitCode() << "\nstderr:\n" << err.constData() << "stdout:\n" << out.constData();
        }
        return ::testing::AssertionSuccess();
    }

    // Whether a window of the program shows on `server`, while it runs.
    ::testing::AssertionResult showsAWindowOn(const XServer& server)
    {
        const qint64 pid = process_.processId();
        for (int k = 0; k < 200 && !process_.waitForFinished(100); ++k) {
            if (server.showsWindowOf(pid))
                return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "no window; "
               << (process_.state() == QProcess::Running ? QByteArray("running")
                                                         : "ended with " + QByteArray::number(process_.exitCode()))
                      .constData()
               << "\nstderr:\n" << process_.readAllStandardError().constData();
    }

private:
    QProcess process_;
};

// A Wayland socket with no X display is no window: dead, or live with no
// XWayland beside it (here a socket nobody answers on, so no Wayland client
// can start on it either).
TEST(ProgramStart, AWaylandSocketAloneIsNoWindow)
{
    QTemporaryDir runtime;
    std::vector<std::unique_ptr<Listener>> sockets;
    const QByteArray dead = runtime.filePath("wayland-dead").toUtf8();
    const QByteArray live = runtime.filePath("wayland-live").toUtf8();
    ASSERT_TRUE(listenUnix(dead, sockets, false));
    ASSERT_TRUE(listenUnix(live, sockets));
    for (const QByteArray& socket : {dead, live}) {
        Program program({{"WAYLAND_DISPLAY", socket}}, runtime.path());
        EXPECT_TRUE(program.refusedWith({})) << socket.constData();
    }
}

// An X server that answers and then refuses: the line, and the server's
// reason or Qt's word on the display; with the right cookie, a window.
TEST(ProgramStart, OnAnXServerThatRefuses)
{
    QTemporaryDir directory;
    const XServer server(directory.path());
    if (!server.running())
        GTEST_SKIP() << "needs Xvfb";
    const QString empty = directory.filePath("empty"), wrong = directory.filePath("wrong");
    QFile(empty).open(QIODevice::WriteOnly);
    writeAuthority(wrong, randomCookie());
    struct Case {
        QString display;
        QString authority;
        QByteArray cause;
    };
    const QString missing = directory.filePath("missing");
    const Case cases[] = {
        {server.display() + ".1", server.authority(), "could not connect to display " + server.display() + ".1"},
        {server.display(), empty, "Authorization required, but no authorization protocol specified"},
        {server.display(), missing, "Authorization required, but no authorization protocol specified"},
        {server.display(), wrong, "Invalid MIT-MAGIC-COOKIE-1 key"},
    };
    for (const Case& c : cases) {
        Program program({{"DISPLAY", c.display}, {"XAUTHORITY", c.authority}}, directory.path());
        EXPECT_TRUE(program.refusedWith(c.cause)) << c.display.toStdString() << " " << c.authority.toStdString();
    }
    Program program({{"DISPLAY", server.display()}, {"XAUTHORITY", server.authority()}}, directory.path());
    EXPECT_TRUE(program.showsAWindowOn(server));
}

// Beside a live compositor, and with Qt's Wayland plugin where it is
// installed, the program is an X client; the compositor alone is no window.
TEST(ProgramStart, BesideAWaylandCompositor)
{
    QTemporaryDir directory;
    const QString weston = QStandardPaths::findExecutable("weston");
    const XServer server(directory.path());
    if (weston.isEmpty() || !server.running())
        GTEST_SKIP() << "needs weston and Xvfb";
    QTemporaryDir runtime;  // its own, made only for its owner, as the compositor wants
    const Child compositor({weston, "--backend=headless-backend.so", "--socket=wayland-zorvat", "--idle-time=0"}, false,
                           runtime.path().toUtf8());
    const QString socket = runtime.filePath("wayland-zorvat");
    for (int k = 0; k < 200 && !QFile::exists(socket); ++k)
        QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(socket)) << "weston did not start";

    Program alone({{"WAYLAND_DISPLAY", "wayland-zorvat"}}, runtime.path());
    EXPECT_TRUE(alone.refusedWith({}));
    Program beside({{"WAYLAND_DISPLAY", "wayland-zorvat"}, {"DISPLAY", server.display()},
                    {"XAUTHORITY", server.authority()}},
                   runtime.path());
    EXPECT_TRUE(beside.showsAWindowOn(server));
}

}  // namespace
#endif
