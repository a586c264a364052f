#pragma once
// The four player tags ("0" ... "3" of "ui/yut/playertagcontrol.xml"; tag
// i shows seat i): highlights the seat whose turn it is and moves the
// tags to their places by turn order once it is known.

#include <string>

#include "engine/core/Node.h"

class PlayerTag;

class PlayerTagControl : public qv::Node {
public:
    static constexpr int kTags = 4;

    static PlayerTagControl* create();
    virtual bool init();

    void selectPlayer(int index);
    void selectAll();
    void setTagMessage(int index, const std::string& text);
    void setTagRank(int index, int rank);
    // The tags gather in the centre, then leave for their places by turn order.
    void shuffle();

    PlayerTag* getTag(int index) const { return (index >= 0 && index < kTags) ? m_tags[index] : nullptr; }

protected:
    PlayerTagControl() = default;

private:
    PlayerTag* m_tags[kTags] = {};
};
