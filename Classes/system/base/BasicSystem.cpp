/*
 * Takes the time source's frame reading, stores the difference from the last update and publishes
 * the tick before the message bus runs, so that callbacks find the current frame's time.
 */
#include "system/base/BasicSystem.h"

#include "engine/platform/TimeSource.h"
#include "system/base/BaseSystem.h"
#include "system/base/EventSystem.h"
#include "system/base/NodeUtilTick.h"

namespace {

int frameMs() { return static_cast<int>(qv::TimeSource::inst().frameMillis()); }

}  // namespace

int BasicSystem::getCurrentTime() const { return frameMs(); }

void BasicSystem::startClock() {
    m_curTime = frameMs();
    m_elapsed = 0;
}

void BasicSystem::update() {
    const int t = frameMs();
    m_elapsed = t - m_curTime;
    m_curTime = t;
    NodeUtilTick::msCurTick = t;
    AEL::BaseSystem<EventSystem>::inst().update();
}
