#pragma once
// The one time source of the frame loop, in seconds. The app uses wall
// time; tests and the fast headless mode use a virtual clock that moves
// only when told to.

#include <chrono>

namespace qv {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

class WallClock : public Clock {
public:
    double now() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

class VirtualClock : public Clock {
public:
    double now() const override { return m_now; }
    void advance(double seconds) { m_now += seconds; }
    void set(double seconds) { m_now = seconds; }

private:
    double m_now = 0;
};

}  // namespace qv
