#pragma once
// Design-resolution scaling. Layouts are authored for 640 x 960 (portrait);
// the factors below stretch positions, sizes and scales to the real screen.
// Layouts read the factors when they are built, so a recomputation affects
// only nodes built afterwards. Frame thread only.

#include "engine/core/Geometry.h"
#include "system/base/BaseSystem.h"

struct ScaleSize {
    int width = 0, height = 0;
};

class ScaleManager : public AEL::BaseSystem<ScaleManager> {
public:
    ScaleSize designSize{640, 960};
    ScaleSize screenSize{640, 960};
    float screenAspect = 640.0f / 960.0f;
    float scaleW = 1, scaleH = 1;
    float scaleMin = 1, scaleMax = 1, scaleMean = 1;
    float invScaleW = 1, invScaleH = 1;
    float invScaleMin = 1, invScaleMax = 1, invScaleMean = 1;

    // Resets the design size and measures the engine's visible size (each
    // component truncated toward zero).
    void initialize();
    // Recomputes every factor for a screen of width x height pixels against
    // the current design size, and logs "Calc Scale(WxH)" and the factors.
    void calcScale(int width, int height);
};

// (v.x * scaleW, v.y * scaleH); v * scaleW; v * scaleH.
qv::Vec2 adjPos(const qv::Vec2& v);
qv::Vec2 adjPosW(const qv::Vec2& v);
qv::Vec2 adjPosH(const qv::Vec2& v);
