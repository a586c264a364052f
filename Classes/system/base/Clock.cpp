#include "system/base/Clock.h"

#include <sys/time.h>

#include <atomic>
#include <cstdint>

namespace {

double wallMs() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<double>(tv.tv_sec) * 1000.0 + static_cast<double>(tv.tv_usec) / 1000.0;
}

// The reading that defines time 0; taken by the first getCurTime call.
double startMs() {
    static const double s_start = wallMs();
    return s_start;
}

std::atomic<bool> g_virtual{false};
std::atomic<int64_t> g_virtualNow{0};

}  // namespace

int getCurTime() {
    const double start = startMs();
    if (g_virtual.load(std::memory_order_acquire)) {
        return static_cast<int>(g_virtualNow.load(std::memory_order_relaxed));
    }
    return static_cast<int>(wallMs() - start);
}

void useVirtualClock(int startMs) {
    g_virtualNow.store(startMs, std::memory_order_relaxed);
    g_virtual.store(true, std::memory_order_release);
}

void advanceVirtualClock(int ms) { g_virtualNow.fetch_add(ms, std::memory_order_relaxed); }

void useWallClock() { g_virtual.store(false, std::memory_order_release); }

bool isVirtualClock() { return g_virtual.load(std::memory_order_acquire); }
