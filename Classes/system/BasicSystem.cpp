/*
 * Reads the live clock once per frame, keeps the difference from the previous reading and
 * publishes the time before the message bus runs.
 */
#include "system/BasicSystem.h"

#include "system/BaseSystem.h"
#include "system/Clock.h"
#include "system/EventSystem.h"
#include "system/NodeUtilTick.h"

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
