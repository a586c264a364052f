/*
 * Drives the HTTP helpers against a real loopback server that runs on its own thread, while the
 * test thread plays the frame loop. A request given to HttpUtil::Get reaches the server over a
 * socket and is logged there; its callback runs later, when runFrames pumps the main-thread queue.
 * Server and callbacks write to one EventLog, so its order shows which request went out before
 * which callback ran. The callbacks capture test locals by reference, so a test has to keep
 * pumping until they have arrived.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "ael/HttpUtil.h"
#include "engine/platform/MainThreadQueue.h"

using namespace AEL;

namespace {

// Shared record of what the server saw and what the callbacks got, in the
// order it happened.
struct EventLog {
    // The server thread and the callbacks on the test thread both append, so each access takes the
    // lock.
    void add(std::string e) {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(std::move(e));
    }
    // Copies under the lock, so the caller can compare the result while the server goes on
    // logging.
    std::vector<std::string> get() {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }
    std::mutex mutex;
    std::vector<std::string> events;
};

// A one-connection-at-a-time HTTP server on 127.0.0.1. "/fail" answers 500,
// "/session" a body starting with "session_"; any other path P answers 200
// with the body "body P". Each request is logged as "req P".
class LoopbackServer {
public:
    explicit LoopbackServer(EventLog& log) : m_log(log) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_fd, 8);
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        // Port 0 in the bind lets the kernel pick a free port, which getsockname has now filled
        // in. The socket is already listening before the thread starts, so a client may connect as
        // soon as the constructor returns, even if accept has not been reached.
        m_port = ntohs(a.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    // The shutdown makes a blocked accept return an error, which ends serve(); without it the join
    // would wait forever.
    ~LoopbackServer() {
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
        m_thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    void serve() {
        for (;;) {
            int c = ::accept(m_fd, nullptr, nullptr);
            if (c < 0) return;
            std::string req;
            char buf[1024];
            // The header may arrive in several pieces, so it is collected up to the blank line
            // that ends it.
            while (req.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::read(c, buf, sizeof buf);
                if (n <= 0) break;
                req.append(buf, size_t(n));
            }
            // In "GET /1 HTTP/1.1" the path starts at index 4 and the next space is at 6, so 2
            // characters, "/1", are taken.
            std::string path = req.substr(4, req.find(' ', 4) - 4);
            m_log.add("req " + path);
            std::string status = path == "/fail" ? "500 Oops" : "200 OK";
            std::string body = path == "/session" ? "session_expired" : "body " + path;
            // Each connection carries a single reply, and the close header tells the client not to
            // reuse it.
            std::string resp = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                               "\r\nConnection: close\r\n\r\n" + body;
            (void)!::write(c, resp.data(), resp.size());
            ::close(c);
        }
    }
    // The thread logs through this reference until it is joined, so the log must outlive the
    // server; the tests declare it first.
    EventLog& m_log;
    int m_fd = -1;
    int m_port = 0;
    std::thread m_thread;
};

// Runs frames (the main-thread queue) until done() or 10 s pass.
template <class Done>
void runFrames(Done done) {
    // The limit turns a callback that never comes into a failed expectation instead of a hang.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
        qv::MainThreadQueue::inst().runPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Gives a port nobody listens on: the kernel assigns a free one to a probe socket, which is closed
// again before the number is returned. Nothing holds the port afterwards, so it is meant for
// immediate use.
int unusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

}  // namespace

TEST(HttpManager, SendsQueuedRequestsOneAfterAnotherWithCallbacksOnTheFrameThread) {
    EventLog log;
    LoopbackServer server(log);
    auto frame = std::this_thread::get_id();
    int done = 0;
    bool offThread = false;
    // The path is captured by value because the loop variable has moved on by the time the
    // callback runs.
    for (const char* path : {"/1", "/2", "/3"})
        HttpUtil::Get(server.url(path), path, [&, path](const std::string& text, int code) {
            offThread |= std::this_thread::get_id() != frame;
            log.add(std::string("cb ") + path + " " + std::to_string(code) + " " + text);
            ++done;
        });
    EXPECT_TRUE(HttpManager::inst().isBusy());
    // The first request is already in progress and no longer counts as queued, which leaves two of
    // the three.
    EXPECT_EQ(HttpManager::inst().queuedCount(), 2u);
    runFrames([&] { return done == 3; });
    // Strict alternation shows that the next request waits until the previous callback has run.
    // The code is 0 for success, not the HTTP status 200.
    EXPECT_EQ(log.get(), (std::vector<std::string>{"req /1", "cb /1 0 body /1", "req /2", "cb /2 0 body /2",
                                                   "req /3", "cb /3 0 body /3"}));
    EXPECT_FALSE(offThread);
    EXPECT_FALSE(HttpManager::inst().isBusy());
}

TEST(HttpManager, FailuresGiveCodeOneWithEmptyTextAndSessionRepliesAreSkipped) {
    EventLog log;
    LoopbackServer server(log);
    std::vector<std::pair<std::string, int>> got;
    auto record = [&](const std::string& text, int code) { got.emplace_back(text, code); };
    HttpUtil::Get(server.url("/fail"), "", record);
    HttpUtil::Get("http://127.0.0.1:" + std::to_string(unusedPort()) + "/", "", record);
    HttpUtil::Get("file:///etc/passwd", "", record);
    HttpUtil::Get(server.url("/session"), "", record);
    HttpUtil::Get(server.url("/after"), "", record);
    // Five requests give four callbacks, as the session reply produces none. Had it called back,
    // it would have taken fourth place and the comparison with "/after" would fail.
    runFrames([&] { return got.size() == 4; });
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{"", 1}, {"", 1}, {"", 1}, {"body /after", 0}}));
    EXPECT_FALSE(HttpManager::inst().isBusy());
}

TEST(HttpUtil, DirectGetReportsOnTheFrameThreadOnly) {
    EventLog log;
    LoopbackServer server(log);
    // Neither of the reported codes, 0 and 1, equals -1, so this value means that no callback has
    // run.
    int code = -1;
    std::string text;
    HttpUtil::Get(server.url("/d"), [&](const std::string& t, int c) { text = t, code = c; });
    // Gives the reply time to arrive, so the next check shows a result held back for the frame and
    // not just a slow one.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(code, -1);  // nothing happens until the frame runs its tasks
    runFrames([&] { return code != -1; });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(text, "body /d");
}

TEST(HttpUtil, ReplaceSpecialCharacterEscapesPlus) {
    EXPECT_EQ(HttpUtil::ReplaceSpecialCharacter("a+b+c"), "a%2Bb%2Bc");
    EXPECT_EQ(HttpUtil::ReplaceSpecialCharacter("plain"), "plain");
    EXPECT_EQ(HttpUtil::ReplaceSpecialCharacter("++"), "%2B%2B");
}
