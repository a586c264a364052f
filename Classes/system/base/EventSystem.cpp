#include "system/base/EventSystem.h"

#include <atomic>

#include "engine/platform/Log.h"
#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"

// Removal or registration from inside a callback: every walk (delivery and
// timers) works on a snapshot of the registration ids it is to visit, taken
// when the walk starts, and looks each id up again just before calling it.
// So an entry removed by an earlier callback of the same walk is skipped and
// never touched, and an entry registered during a walk is not reached by that
// walk (a new handler hears the next message; a new timer, even with delay 0,
// fires at the next update at the earliest).

namespace {

// Constant-initialised, so it is ready before any dynamic static
// initialisation that hands out message ids.
int g_lastMessageId = 1;

// Live EventSystem objects; in the app only the process-wide one.
std::atomic<int> g_liveBuses{0};

int frameClock() { return AEL::BaseSystem<BasicSystem>::inst().getCurrentTime(); }

EventSystem& bus() { return AEL::BaseSystem<EventSystem>::inst(); }

}  // namespace

int EventSystem::GenUniqueID() { return ++g_lastMessageId; }

EventSystem::EventSystem() { g_liveBuses.fetch_add(1); }

EventSystem::~EventSystem() { g_liveBuses.fetch_sub(1); }

bool EventSystem::isAlive() { return g_liveBuses.load() > 0; }

void EventSystem::initialize() {
    if (m_handlers.empty() && m_timers.empty()) m_nextRegId = 0;
}

int EventSystem::registerEvent(const Item& item) {
    const int id = m_nextRegId++;
    m_handlers.emplace(id, item);
    return id;
}

int EventSystem::registerUpdator(const Item& item, int delayMs) {
    const int id = m_nextRegId++;
    m_timers.emplace(id, Item(frameClock() + delayMs, item.callback));
    return id;
}

void EventSystem::unregister(int regId) {
    if (m_handlers.erase(regId) == 0) m_timers.erase(regId);
}

// An empty callback is a caller error; rather than throwing from the frame
// loop, it is skipped and reported.
void EventSystem::call(const Item& item, int arg) {
    if (!item.callback) {
        QV_LOGW("EventSystem: empty callback skipped (value %d)", item.value);
        return;
    }
    Item copy = item;  // the stored entry may be removed by the call itself
    copy.callback(arg);
}

void EventSystem::postMessage(int id, int delayMs) {
    if (delayMs == 0) {
        postMessageNow(id);
        return;
    }
    const int due = frameClock() + delayMs;
    auto pos = m_waiting.end();
    while (pos != m_waiting.begin() && (pos - 1)->dueTime <= due) --pos;
    m_waiting.insert(pos, WaitingEvent{id, due});
}

void EventSystem::postMessageNow(int id) {
    std::vector<int> snapshot;
    for (const auto& [regId, item] : m_handlers) {
        if (item.value == id || item.value == kAnyMessage) snapshot.push_back(regId);
    }
    for (int regId : snapshot) {
        auto it = m_handlers.find(regId);
        if (it != m_handlers.end()) call(it->second, id);
    }
}

void EventSystem::update() {
    const int now = frameClock();
    if (!m_timers.empty()) {
        std::vector<int> due;
        for (const auto& [regId, item] : m_timers) {
            if (item.value <= now) due.push_back(regId);
        }
        for (int regId : due) {
            auto it = m_timers.find(regId);
            if (it == m_timers.end()) continue;  // removed by an earlier timer
            Item fired = std::move(it->second);
            m_timers.erase(it);  // one-shot: gone before it runs
            call(fired, 1);
        }
    }
    if (!m_waiting.empty()) {
        std::vector<int> ids;
        while (!m_waiting.empty() && m_waiting.back().dueTime <= now) {
            ids.push_back(m_waiting.back().id);
            m_waiting.pop_back();
        }
        for (int id : ids) postMessageNow(id);
    }
}

EventSystem::Helper::~Helper() { clear(); }

int EventSystem::Helper::add(int messageId, Callback callback) {
    const int id = bus().registerEvent(Item(messageId, std::move(callback)));
    m_ids.push_back(id);
    return id;
}

int EventSystem::Helper::addUpdator(int delayMs, Callback callback) {
    const int id = bus().registerUpdator(Item(0, std::move(callback)), delayMs);
    m_ids.push_back(id);
    return id;
}

void EventSystem::Helper::clear() {
    if (EventSystem::isAlive()) {
        EventSystem& b = bus();
        for (int id : m_ids) b.unregister(id);
    }
    m_ids.clear();
}
