#pragma once
// One row of the result dialog: the rank badge, the name, this game's prize
// and the seat's new total for one place. Built from the layout element
// "LocalResultPlayerSlot" (attribute "placeIDX", default 0), which loads
// "ui/game/localresultplayerslot.xml": "spRank" (SpriteSlot, textures 0-2
// for places 1-3 and 3 for last), "lbName", "lbScore", "lbSum".

#include "engine/core/Node.h"

class LocalResultPlayerSlot : public qv::Node {
public:
    static LocalResultPlayerSlot* create();
    // Fills the row for place 0-3; a place nobody reached hides the row.
    void setPlaceIDX(int place);

private:
    LocalResultPlayerSlot() = default;
    bool init();
};
