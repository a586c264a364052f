#pragma once
// One seat's tag on the game screen: its background, character and seat
// badge, name, score and computer marker, the pieces waiting and home, the
// pending throws, a message line and at the end its rank. Keeps itself up
// to date from its seat's GOPlayer::kEventUpdate.
//
// Layout "ui/yut/playertag.xml": "spBG0" ... "spBG3", "character" with
// "character/spImage" and "character/spNo", "mal" (a YutMal), "lbAI",
// "lbName", "lbScore", "lbMessage", "spRank" and "yut/0" ... "yut/6"
// (PlayerTagYut).

#include "engine/core/Node.h"
#include "system/base/EventSystem.h"

class PlayerTagYut;

class PlayerTag : public qv::Node {
public:
    static constexpr int kYutViews = 7;

    static PlayerTag* create();
    virtual bool init();

    // Binds the tag to seat `index` of the current game.
    void setPlayerIDX(int index);
    int getPlayerIDX() const { return m_playerIndex; }
    void setSelect(bool selected);
    bool isSelected() const { return m_selected; }
    void setMessage(const std::string& text);
    // -1: no rank yet (pieces shown); else the rank badge (0 first).
    void setRank(int rank);

    // Follows the seat: pieces, pending throws (handler of its update).
    void refresh();
    // Upper or lower halves of the throw views by turn order (play start).
    void orientYuts();

    PlayerTagYut* getYutView(int type) const {
        return (type >= 0 && type < kYutViews) ? m_yuts[type] : nullptr;
    }

protected:
    PlayerTag() = default;

private:
    int m_playerIndex = -1;
    bool m_selected = false;
    PlayerTagYut* m_yuts[kYutViews] = {};
    EventSystem::Helper m_helper;
};
