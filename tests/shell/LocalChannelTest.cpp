// What a client's question comes to against each kind of counterpart under the name: nothing, a
// file that is no socket, the socket file of a server that ended, a server that never accepts,
// and servers that answer in whole, in pieces, without a line end or not at all. The counterparts
// are plain AF_UNIX sockets, so that the bytes on the wire are checked, not this layer against
// itself; and signals while the client waits. The server side, which needs an event loop, is
// tried in the process test.
#include "shell/LocalChannel.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Outcome = LocalChannel::Answer::Outcome;

constexpr int LimitMs = 10000;         // a wait that ends when the counterpart does its part
constexpr int SilentServerMs = 300;    // how long the client is left waiting on a silent server

enum class Counterpart { None, RegularFile, EndedServer, NeverAccepts, Accepts };

struct Case {
    const char* name;
    Counterpart counterpart;
    std::vector<std::string> pieces;  // what an accepting server writes back, one piece at a time, before it closes
    Outcome outcome;
    std::string line;
};

// A listening socket bound at the path, or -1.
int Listen(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    return fd;
}

// Serves connections until one sends a whole line: keeps that line, writes the pieces back with
// a pause between them (so that they arrive apart), and closes. Connections that close first
// (probes) are passed over.
std::string ServeOneRequest(int listening, const std::vector<std::string>& pieces) {
    for (;;) {
        pollfd entry{listening, POLLIN, 0};
        if (::poll(&entry, 1, LimitMs) != 1) return "(no connection)";
        const int fd = ::accept(listening, nullptr, nullptr);
        if (fd < 0) return "(accept failed)";
        std::string request;
        char byte = 0;
        while (::recv(fd, &byte, 1, 0) == 1) {
            request += byte;
            if (byte == '\n') break;
        }
        if (request.empty() || request.back() != '\n') {
            ::close(fd);
            continue;
        }
        for (const std::string& piece : pieces) {
            ::send(fd, piece.data(), piece.size(), MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::close(fd);
        return request;
    }
}

class LocalChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("qv-channel-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path root_;
};

TEST_F(LocalChannelTest, AnswerFromEachKindOfCounterpart) {
    const std::vector<Case> cases = {
        {"nothing under the name", Counterpart::None, {}, Outcome::NoServer, ""},
        {"a file that is no socket", Counterpart::RegularFile, {}, Outcome::NoServer, ""},
        {"the socket file of a server that ended", Counterpart::EndedServer, {}, Outcome::NoServer, ""},
        {"a server that never accepts", Counterpart::NeverAccepts, {}, Outcome::NoAnswer, ""},
        {"reads the request and closes", Counterpart::Accepts, {}, Outcome::NoAnswer, ""},
        {"answers without a line end", Counterpart::Accepts, {"shown"}, Outcome::NoAnswer, ""},
        {"answers more than a short line", Counterpart::Accepts, {std::string(4096, 'x') + "\n"}, Outcome::NoAnswer, ""},
        {"answers", Counterpart::Accepts, {"shown\n"}, Outcome::Answered, "shown"},
        {"answers in pieces", Counterpart::Accepts, {"sh", "own", "\n"}, Outcome::Answered, "shown"},
        {"answers a line and more", Counterpart::Accepts, {"shown\nand more\n"}, Outcome::Answered, "shown"},
        {"answers an empty line", Counterpart::Accepts, {"\n"}, Outcome::Answered, ""},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = root_ / ("s" + std::to_string(++number));
        const QString name = QString::fromStdString(path.string());
        int listening = -1;
        switch (c.counterpart) {
        case Counterpart::None:
            break;
        case Counterpart::RegularFile:
            std::ofstream(path).put('x');
            break;
        case Counterpart::EndedServer:
            ::close(Listen(path));  // its socket file stays
            ASSERT_TRUE(fs::is_socket(path));
            break;
        case Counterpart::NeverAccepts:
        case Counterpart::Accepts:
            listening = Listen(path);
            ASSERT_GE(listening, 0);
            break;
        }
        const bool listens = listening >= 0;
        EXPECT_EQ(LocalChannel::ServerAccepts(name, LimitMs), listens);

        std::string request;
        std::thread server;
        if (c.counterpart == Counterpart::Accepts)
            server = std::thread([&] { request = ServeOneRequest(listening, c.pieces); });
        const LocalChannel::Answer answer =
            LocalChannel::Ask(name, "show", c.counterpart == Counterpart::NeverAccepts ? SilentServerMs : LimitMs);
        if (server.joinable()) server.join();
        if (listens) ::close(listening);

        EXPECT_EQ(answer.outcome, c.outcome);
        EXPECT_EQ(answer.line.toStdString(), c.line);
        if (c.counterpart == Counterpart::Accepts) {
            EXPECT_EQ(request, "show\n");  // the request's bytes exactly
        }
    }
}

// A signal that arrives while the client waits for its answer (a handler without SA_RESTART, as
// the termination signals' are) neither ends the wait nor loses the answer.
TEST_F(LocalChannelTest, SignalsDoNotEndTheWait) {
    const fs::path path = root_ / "s";
    const int listening = Listen(path);
    ASSERT_GE(listening, 0);
    std::string request;
    std::thread server([&] {
        sigset_t alarm;  // the signals go to the client's thread
        ::sigemptyset(&alarm);
        ::sigaddset(&alarm, SIGALRM);
        ::pthread_sigmask(SIG_BLOCK, &alarm, nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the client waits meanwhile
        request = ServeOneRequest(listening, {"shown\n"});
    });
    static std::atomic<int> alarms{0};
    alarms = 0;
    struct sigaction onAlarm {};
    onAlarm.sa_handler = [](int) { ++alarms; };
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGALRM, &onAlarm, &previous), 0);
    const itimerval every5Ms{{0, 5000}, {0, 5000}};
    ::setitimer(ITIMER_REAL, &every5Ms, nullptr);
    const LocalChannel::Answer answer = LocalChannel::Ask(QString::fromStdString(path.string()), "show", LimitMs);
    const itimerval stop{};
    ::setitimer(ITIMER_REAL, &stop, nullptr);
    ::sigaction(SIGALRM, &previous, nullptr);
    server.join();
    ::close(listening);
    EXPECT_GT(alarms.load(), 10);  // the wait was interrupted, many times
    EXPECT_EQ(answer.outcome, Outcome::Answered);
    EXPECT_EQ(answer.line.toStdString(), "shown");
    EXPECT_EQ(request, "show\n");
}

}  // namespace

#endif
