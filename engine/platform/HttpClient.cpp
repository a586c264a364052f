/*
 * Fetches URLs with libcurl off the calling thread. get() queues a request and starts the worker
 * on first use; workerLoop() takes requests oldest first, lets perform() run the blocking
 * transfer, and posts the handler with its response to MainThreadQueue. m_mutex guards the queue,
 * the stop flag and the time-outs, and is not held during a transfer. The destructor sets both
 * stop flags, wakes the worker and joins it.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <atomic>

#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"

namespace qv {

namespace {

struct Transfer {
    std::string body;
    bool tooLarge = false;
    const std::atomic<bool>* stop = nullptr;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // The limit is 16777216 bytes: a body of exactly that size passes, while 16777000 bytes held
    // plus a chunk of 300 makes 16777300 and fails. Returning fewer bytes than were offered makes
    // libcurl end with a write error.
    if (t->body.size() + n > HttpClient::maxBodyBytes) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->body.append(data, n);
    return n;
}

// libcurl also calls this while no data arrives. A non-zero return aborts the transfer, so
// shutdown need not wait for the total time-out.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stop->load() ? 1 : 0;
}

std::atomic<bool> g_stopping{false};

}  // namespace

HttpClient& HttpClient::inst() {
    static HttpClient c;
    return c;
}

HttpClient::HttpClient() {
    MainThreadQueue::inst();  // built first, so it outlives this client
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() {
    {
        // Set under the lock, so the worker cannot test the old value and then sleep through the
        // notify.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        g_stopping = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
    // Only after the join, when no transfer can still be using libcurl.
    curl_global_cleanup();
}

void HttpClient::setTimeouts(long connectMs, long totalMs) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connectMs = connectMs;
    m_totalMs = totalMs;
}

void HttpClient::get(const std::string& url, Handler handler) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stop) return;
        m_requests.push_back(Request{url, std::move(handler)});
        if (!m_worker.joinable()) m_worker = std::thread([this] { workerLoop(); });
    }
    m_wake.notify_one();
}

void HttpClient::workerLoop() {
    for (;;) {
        Request r;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_requests.empty(); });
            if (m_stop) return;  // queued requests are dropped at shutdown
            r = std::move(m_requests.front());
            m_requests.pop_front();
        }
        HttpResponse resp = perform(r.url);
        // Must come before the post, which moves resp away.
        if (!resp.ok) QV_LOGD("http get failed (%s): %s", resp.error.c_str(), r.url.c_str());
        if (r.handler)
            MainThreadQueue::inst().post(
                [h = std::move(r.handler), resp = std::move(resp)]() mutable { h(resp); });
    }
}

HttpResponse HttpClient::perform(const std::string& url) {
    HttpResponse resp;
    CURL* curl = curl_easy_init();
    if (!curl) {
        resp.error = "no curl handle";
        return resp;
    }
    long connectMs, totalMs;
    {
        // Copied once per request, so setTimeouts() affects the next transfer, not a running one.
        std::lock_guard<std::mutex> lock(m_mutex);
        connectMs = m_connectMs;
        totalMs = m_totalMs;
    }
    Transfer t;
    t.stop = &g_stopping;
    char err[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for time-outs, which do not suit a transfer on a worker
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, err);
    CURLcode rc = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &resp.status);
    curl_easy_cleanup(curl);

    // A redirect is not followed, so a 302 completes with CURLE_OK yet fails here as "status 302".
    resp.ok = rc == CURLE_OK && resp.status >= 200 && resp.status < 300;
    // tooLarge is tested before rc, because an oversized body also sets a curl error and would be
    // logged as a mere write failure.
    if (resp.ok) resp.body = std::move(t.body);
    else if (t.tooLarge) resp.error = "body too large";
    else if (rc != CURLE_OK) resp.error = err[0] ? err : curl_easy_strerror(rc);
    else resp.error = "status " + std::to_string(resp.status);
    return resp;
}

}  // namespace qv
