#pragma once
// The base of every screen: a layer that drives the service layer once per
// frame and owns the screen's registrations on the message bus.
//
// A screen lives as the only child of an engine scene (see SceneUtil). Its
// per-frame callback, scheduled under the key "main", runs onUpdate(),
// which runs BasicSystem::update(): the service clock advances and the bus
// fires its due timers and delayed messages. Everything registered through
// the screen's helper is unregistered when the screen is destroyed, so no
// handler or timer of a screen runs after it is gone.

#include "engine/core/Layer.h"
#include "system/base/EventSystem.h"

class BaseScene : public qv::Layer {
public:
    ~BaseScene() override;

    // The creation step. Derived screens override it and call the base
    // step first; false means the screen could not be built.
    virtual bool init();
    // The per-frame work: BasicSystem::update().
    virtual void onUpdate();

    EventSystem::Helper& helper() { return m_helper; }

protected:
    BaseScene() = default;

    EventSystem::Helper m_helper;
};
