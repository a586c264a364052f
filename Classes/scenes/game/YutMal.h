#pragma once
// One piece, or a stack of up to four pieces of one seat, drawn as one to
// four sprites: "sp0" the main piece at scale 1.0, "sp1" ... "sp3" small
// pieces at scale 0.5. Used on the board and in the player tags.
//
// Textures: every slot holds index t for piece style t and t + 5 for that
// style's alternate ("home") look. Layout "ui/yut/yutmal.xml".

#include "engine/core/Node.h"

class SpriteSlot;

class YutMal : public qv::Node {
public:
    static constexpr int kSlotCount = 4;
    // Texture index offset of the alternate look.
    static constexpr int kSpecialOffset = 5;
    // Seconds a slot takes to grow in or shrink away.
    static constexpr float kGrowTime = 0.5f;

    static YutMal* create();
    virtual bool init();

    // Stores the style and shows texture `type` on all four slots.
    void setType(int type);
    int getType() const { return m_type; }

    // Shows a stack of `count` pieces. immediate: visibility and scale at
    // once (textures untouched); otherwise slots grow in / shrink away over
    // 0.5 s and take their textures.
    void setCount(int count, bool immediate);
    // count normal pieces plus `special` in the alternate look, animated.
    void setCount(int count, int special);

    // Board pieces also show the size of a stack of two or more as a number
    // ("spCount", texture index = count); the tags count their tokens only.
    void setShowCount(bool on);

    // Stops the slots' own grow/shrink animations and gives every slot its
    // normal scale, so an immediate count stands as it says.
    void stopSlotActions();

    SpriteSlot* getSlot(int k) const { return (k >= 0 && k < kSlotCount) ? m_slots[k] : nullptr; }
    // Whether slot k is meant to be visible (after the last setCount).
    bool isShown(int k) const { return (k >= 0 && k < kSlotCount) ? m_shown[k] : false; }
    int getSpecial() const { return m_special; }

protected:
    YutMal() = default;

private:
    static float normalScale(int k) { return k == 0 ? 1.0f : 0.5f; }

    SpriteSlot* m_slots[kSlotCount] = {};
    bool m_shown[kSlotCount] = {};
    int m_type = 0;
    int m_special = 0;
    bool m_showCount = false;
    SpriteSlot* m_countBadge = nullptr;  // "spCount", optional
};
