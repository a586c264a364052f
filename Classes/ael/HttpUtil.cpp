#include "HttpUtil.h"

#include "engine/platform/HttpClient.h"

namespace AEL {

void HttpUtil::Get(const std::string& url) { qv::HttpClient::inst().get(url, nullptr); }

void HttpUtil::Get(const std::string& url, HttpCallback callback) {
    qv::HttpClient::inst().get(url, [cb = std::move(callback)](const qv::HttpResponse& r) {
        if (!cb) return;
        if (r.ok) cb(r.body, 0);
        else cb(std::string(), 1);
    });
}

void HttpUtil::Get(const std::string& url, const std::string& extra, HttpCallback callback) {
    HttpManager::inst().addItem(url, extra, std::move(callback));
}

std::string HttpUtil::ReplaceSpecialCharacter(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch == '+') out += "%2B";
        else out += ch;
    }
    return out;
}

HttpManager& HttpManager::inst() {
    static HttpManager m;
    return m;
}

void HttpManager::addItem(const std::string& url, const std::string& extra, HttpCallback callback) {
    HttpItemPtr item(new HttpItem());
    item->url = url;
    item->extra = extra;
    item->callback = std::move(callback);
    m_queue.push_back(std::move(item));
    update();
}

void HttpManager::update() {
    if (m_busy || m_queue.empty()) return;
    m_busy = true;
    HttpItemPtr item = std::move(m_queue.front());
    m_queue.pop_front();
    HttpUtil::Get(item->url, [this, item](const std::string& text, int code) { onResponse(item, text, code); });
}

void HttpManager::onResponse(const HttpItemPtr& item, const std::string& text, int code) {
    // A successful body that starts with "session_" is not for the caller:
    // its callback is skipped and the item dropped, but the queue goes on
    // to the next item so that it never stalls on such a reply.
    bool session = code == 0 && text.compare(0, 8, "session_") == 0;
    // An item without a callback is simply finished.
    if (!session && item->callback) item->callback(text, code);
    m_busy = false;
    update();
}

}  // namespace AEL
