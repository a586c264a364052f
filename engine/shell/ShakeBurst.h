#pragma once
// Synthetic shakes for a desktop without an accelerometer.
//
// A burst is a short run of samples, one per frame, that swing hard along
// x while gravity stays on z, the way a phone reads when shaken. Shake
// detectors compare the component sums of consecutive samples over the time
// between them; a swing of 4 g between frames stays above 30 g/s even at
// 10 frames per second, so one burst counts as a shake at any usable rate.

namespace qv {

struct AccelSample {
    double x = 0, y = 0, z = 0;  // in g
};

class ShakeBurst {
public:
    static constexpr int kSamples = 8;
    static constexpr double kSwing = 2.0;  // g, each way

    // (Re)starts a burst.
    void start() { m_left = kSamples; }
    bool active() const { return m_left > 0; }
    // The next sample of the burst; false (and out untouched) when none is due.
    bool next(AccelSample& out);

private:
    int m_left = 0;
};

// Recognises a mouse flick: a quick stroke one way and back, as a player
// would jiggle the mouse to mean "shake". Positions in design points.
class FlickDetector {
public:
    static constexpr float kStroke = 100;  // points each way
    static constexpr int kWindowMs = 400;  // stroke and return within this
    static constexpr int kCooldownMs = 600;

    // Feeds a pointer position; true when it completes a flick.
    bool feed(long long timeMs, float x, float y);

private:
    bool m_have = false;
    float m_originX = 0, m_extremeX = 0;
    long long m_originMs = 0;
    int m_dir = 0;  // direction of the first stroke: -1, 0 (none yet), 1
    long long m_lastFlickMs = -1000000;
};

}  // namespace qv
