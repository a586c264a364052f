#pragma once
// The lobby's settings panel: the mode (solo or team), the nack switch,
// one reward per final place, and the three commands Play, Main and
// Reset. Layout "ui/lobby/localsetting.xml"; layout element "LocalSetting".
//
// It keeps nothing of its own but whether rewards are being edited:
// everything shown is read from the current game and the game manager at
// each refresh (on creation, after every command, on Game::kEventSetting).
// Every edit is saved at once.
//
// Play and Main leave the lobby. The first of them pressed wins: later
// presses (a double tap landing in one frame, or Play then Main) do
// nothing, so one press starts one game.

#include "engine/core/Node.h"
#include "system/base/EventSystem.h"

class LocalSetting : public qv::Node {
public:
    static constexpr int kPlaces = 4;
    static LocalSetting* create();  // autoreleased
    ~LocalSetting() override;

    void refresh();
    bool isEditingRewards() const { return m_editing; }
    // Whether Play or Main was pressed (the lobby is being left).
    bool isLeaving() const { return m_leaving; }

private:
    LocalSetting() = default;
    bool init();
    void play();
    void goMain();
    void setNack(bool on);
    void setReward(int place, const std::string& typed);
    void setEditing(bool on);

    bool m_editing = false;
    bool m_leaving = false;
    EventSystem::Helper m_helper;
};
