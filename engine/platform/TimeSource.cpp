/*
 * Supplies microsecond time from either the steady clock or a virtual clock that moves only when
 * advanced. nowMicros() reads the active one live, while beginFrame() stores a reading as the
 * frame's time; each mode switch also calls it, so the frame time follows at once.
 */
#include "engine/platform/TimeSource.h"

#include <chrono>
#include <cmath>

namespace qv {

TimeSource& TimeSource::inst() {
    // Never destroyed: readings may be taken while other statics go away.
    static TimeSource* s = new TimeSource;
    return *s;
}

TimeSource::TimeSource() { m_wallStart.store(steadyMicros(), std::memory_order_relaxed); }

int64_t TimeSource::steadyMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t TimeSource::nowMicros() const {
    if (isVirtual()) return m_virtualNow.load(std::memory_order_acquire);
    return m_wallBase.load(std::memory_order_acquire) + steadyMicros() - m_wallStart.load(std::memory_order_acquire);
}

void TimeSource::useWall() {
    // Read before the switch so time carries on: from a virtual 5000000, a wall reading 200
    // microseconds later gives 5000200.
    const int64_t now = nowMicros();
    m_wallStart.store(steadyMicros(), std::memory_order_release);
    m_wallBase.store(now, std::memory_order_release);
    m_virtual.store(false, std::memory_order_release);
    beginFrame();
}

void TimeSource::useVirtual() { useVirtual(nowMicros()); }

void TimeSource::useVirtual(int64_t startMicros) {
    m_virtualNow.store(startMicros, std::memory_order_release);
    m_virtualCarry = 0;
    m_virtual.store(true, std::memory_order_release);
    beginFrame();
}

void TimeSource::advanceMicros(int64_t micros) {
    if (!isVirtual() || micros <= 0) return;
    m_virtualNow.fetch_add(micros, std::memory_order_acq_rel);
}

void TimeSource::advanceSeconds(double seconds) {
    // Written as !(seconds > 0) so that NaN is refused too.
    if (!isVirtual() || !(seconds > 0)) return;
    // The fraction is carried over: three steps of 1/60 s add 16666, 16667 and 16667, exactly
    // 50000, instead of losing two thirds of a microsecond each time.
    m_virtualCarry += seconds * 1e6;
    const double whole = std::floor(m_virtualCarry + 1e-6);  // 1e-6: rounding noise of 1/60 steps
    m_virtualCarry -= whole;
    advanceMicros(static_cast<int64_t>(whole));
}

void TimeSource::beginFrame() { m_frame.store(nowMicros(), std::memory_order_release); }

}  // namespace qv
