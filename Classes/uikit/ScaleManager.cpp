/*
 * Computes the ratios between the real screen and the design size and keeps them in one shared
 * object, which the adjPos functions read on each call. Until initialize or calcScale has run, the
 * factors are 1 and positions pass through unscaled.
 */
#include "uikit/ScaleManager.h"

#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "uikit/NodeAttributes.h"

void ScaleManager::initialize() {
    designSize = {640, 960};
    const qv::Size visible = qv::Director::inst().getVisibleSize();
    calcScale(truncToInt(visible.width), truncToInt(visible.height));
}

void ScaleManager::calcScale(int width, int height) {
    screenSize = {width, height};
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    screenAspect = w / h;
    // A 1280 x 1440 screen gives scaleW 2 and scaleH 1.5, hence max 2, min 1.5 and mean 1.75.
    scaleW = w / static_cast<float>(designSize.width);
    scaleH = h / static_cast<float>(designSize.height);
    scaleMax = scaleW > scaleH ? scaleW : scaleH;
    scaleMin = scaleW < scaleH ? scaleW : scaleH;
    scaleMean = (scaleW + scaleH) * 0.5f;
    // The inverses divide by the scales, so width and height must not be 0.
    invScaleW = 1.0f / scaleW;
    invScaleH = 1.0f / scaleH;
    invScaleMin = 1.0f / scaleMin;
    invScaleMax = 1.0f / scaleMax;
    invScaleMean = 1.0f / scaleMean;
    qv::logLine(qv::LogLevel::Info, "Calc Scale(%dX%d)", width, height);
    qv::logLine(qv::LogLevel::Info, "w=%.2f,h=%.2f,m=%.2f", scaleW, scaleH, scaleMean);
}

qv::Vec2 adjPos(const qv::Vec2& v) {
    const ScaleManager& s = ScaleManager::inst();
    return {v.x * s.scaleW, v.y * s.scaleH};
}

qv::Vec2 adjPosW(const qv::Vec2& v) { return v * ScaleManager::inst().scaleW; }
qv::Vec2 adjPosH(const qv::Vec2& v) { return v * ScaleManager::inst().scaleH; }
