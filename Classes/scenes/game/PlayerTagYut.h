#pragma once
// The pending throws of one throw type on a player tag: its icon, its name and, from
// two on, its count. Uses the half "up" or "down" of its layout
// ("ui/yut/playertagyut.xml"; each half holds SpriteSlots "spType",
// "spCount" and the Label "lbName").

#include "engine/core/Node.h"

class PlayerTagYut : public qv::Node {
public:
    // Design px between neighbouring slots' centres is 2 x kSlotStep.
    static constexpr float kSlotStep = 26.0f;

    static PlayerTagYut* create();
    virtual bool init();

    void setUpside(bool up);
    bool isUpside() const { return m_upside; }
    void setType(int type);
    int getType() const { return m_type; }
    // Shows `count` throws, standing at x = 18 x slot.
    void setCount(int count, int slot);
    int getCount() const { return m_prevCount; }

protected:
    PlayerTagYut() = default;

private:
    bool m_upside = false;
    qv::Node* m_half = nullptr;
    int m_type = 0;
    int m_prevCount = 0;
};
