#pragma once
// HTTP GET requests through the engine's HTTP client, and a queue that sends
// them strictly one at a time. Callbacks get (body, 0) on success and
// ("", 1) on failure, always on the frame thread (through the main-thread
// queue), never during the call that sent the request.

#include <deque>
#include <functional>
#include <string>

#include "AERef.h"
#include "intrusive_ptr.h"

namespace AEL {

using HttpCallback = std::function<void(const std::string& text, int code)>;

class HttpUtil {
public:
    // Fire and forget: the response is ignored.
    static void Get(const std::string& url);
    static void Get(const std::string& url, HttpCallback callback);
    // Queued: HttpManager::inst().addItem(url, extra, callback).
    static void Get(const std::string& url, const std::string& extra, HttpCallback callback);
    // Every "+" becomes "%2B".
    static std::string ReplaceSpecialCharacter(const std::string& text);
};

class HttpItem : public AEObject {
public:
    std::string url;
    std::string extra;  // kept for the caller, not used by the queue
    HttpCallback callback;
};

using HttpItemPtr = intrusive_ptr<HttpItem>;

// Frame thread only. Sends the oldest queued item once the previous one's
// callback has run, so requests leave in order and one after another.
class HttpManager {
public:
    static HttpManager& inst();

    void addItem(const std::string& url, const std::string& extra, HttpCallback callback);
    // Sends the next item unless one is in flight.
    void update();

    bool isBusy() const { return m_busy; }
    size_t queuedCount() const { return m_queue.size(); }

private:
    void onResponse(const HttpItemPtr& item, const std::string& text, int code);

    std::deque<HttpItemPtr> m_queue;
    bool m_busy = false;
};

}  // namespace AEL
