#pragma once
// The engine's HTTP client (libcurl). Requests run one after another on one
// worker thread, never on the frame thread; each handler is posted to the
// MainThreadQueue, so it runs on the frame thread during runPending().
//
// Only http:// and https:// URLs are fetched, redirects are not followed,
// TLS peers are verified, and a body larger than maxBodyBytes fails the
// request. A request that cannot connect within the connect time-out, or
// does not finish within the total time-out, fails.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace qv {

struct HttpResponse {
    bool ok = false;   // transfer completed with a 2xx status
    long status = 0;   // HTTP status, 0 when none arrived
    std::string body;  // the body when ok, else empty
    std::string error; // why it failed, for the log
};

class HttpClient {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    static HttpClient& inst();
    ~HttpClient();

    // Queues a GET of url; handler (may be empty) runs on the frame thread.
    void get(const std::string& url, Handler handler);

    void setTimeouts(long connectMs, long totalMs);
    static constexpr size_t maxBodyBytes = 16u << 20;

private:
    HttpClient();
    struct Request {
        std::string url;
        Handler handler;
    };
    void workerLoop();
    HttpResponse perform(const std::string& url);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Request> m_requests;
    std::thread m_worker;
    bool m_stop = false;
    long m_connectMs = 15000;
    long m_totalMs = 60000;
};

}  // namespace qv
