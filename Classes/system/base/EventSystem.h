#pragma once
// The message bus: integer messages, delivered at once or after a delay, and
// one-shot timers. Driven once per frame by BasicSystem::update on the frame
// thread; nothing here is locked, and no other thread may reach it.
//
// Sections: message ids · registrations · posting · frame update · Helper

#include <functional>
#include <map>
#include <vector>

class EventSystem {
public:
    using Callback = std::function<void(int)>;

    // One registration. For a handler, value is the message id listened to
    // (kAnyMessage for all); for a timer, the absolute due time in ms of the
    // frame clock.
    struct Item {
        Item(int v, Callback cb) : value(v), callback(std::move(cb)) {}
        int value;
        Callback callback;
    };

    struct WaitingEvent {
        int id;
        int dueTime;  // ms of the frame clock
    };

    // A handler registered for this id receives every message.
    static constexpr int kAnyMessage = 1;

    // Next message id: 2, 3, ... (1 is never handed out). Used at static
    // initialisation to give each message of the system its id.
    static int GenUniqueID();

    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Start-up: registration ids count from 0 again. While registrations
    // are alive the counter is kept, so that an id never names two entries.
    void initialize();

    // Both return the registration id, shared by handlers and timers.
    int registerEvent(const Item& item);
    // Due at frame clock + delayMs; item.value is ignored.
    int registerUpdator(const Item& item, int delayMs);
    // Removes the handler or timer with that id; unknown ids are ignored.
    void unregister(int regId);

    // delayMs 0 delivers before returning (nested inside a running callback
    // when called from one); otherwise delivered by the first update whose
    // frame clock reaches frame clock + delayMs.
    void postMessage(int id, int delayMs);
    void postMessageNow(int id);

    // Fires due timers (registration order), then delivers due delayed
    // messages (earliest due first, equal due times in posting order).
    void update();

    size_t handlerCount() const { return m_handlers.size(); }
    size_t timerCount() const { return m_timers.size(); }
    size_t waitingCount() const { return m_waiting.size(); }

    // False once the process-wide instance has been destroyed at exit, so
    // that owners destroyed after it do not reach it.
    static bool isAlive();

    class Helper;

private:
    static void call(const Item& item, int arg);

    int m_nextRegId = 0;
    // Ordered latest due first; the back is delivered next.
    std::vector<WaitingEvent> m_waiting;
    std::map<int, Item> m_handlers;
    std::map<int, Item> m_timers;
};

// Owns registrations on the bus instance: everything added through it is
// removed by clear() or when the Helper is destroyed, so no callback outlives
// its owner. Held by value by screens and widgets; not copyable, since two
// owners of one registration would remove it twice.
class EventSystem::Helper {
public:
    Helper() = default;
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;
    virtual ~Helper();

    // Listens to message id (or kAnyMessage); returns the registration id.
    int add(int messageId, Callback callback);
    // One-shot timer after delayMs; the callback receives 1.
    int addUpdator(int delayMs, Callback callback);
    void clear();

    const std::vector<int>& ids() const { return m_ids; }

private:
    std::vector<int> m_ids;
};
