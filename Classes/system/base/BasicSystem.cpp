#include "system/base/BasicSystem.h"

#include "system/base/BaseSystem.h"
#include "system/base/Clock.h"
#include "system/base/EventSystem.h"
#include "system/base/NodeUtilTick.h"

void BasicSystem::startClock() {
    m_curTime = getCurTime();
    m_elapsed = 0;
}

void BasicSystem::update() {
    const int t = getCurTime();
    m_elapsed = t - m_curTime;
    m_curTime = t;
    NodeUtilTick::msCurTick = t;
    AEL::BaseSystem<EventSystem>::inst().update();
}
