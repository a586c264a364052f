// The player tags: the row of pending throws, binding to seats (hidden
// seats, team badges), ranks, the highlight of the current seat and the
// move to the places of the turn order.
#include <gtest/gtest.h>

#include <vector>

#include "Game/YutRule.h"
#include "WidgetStage.h"
#include "engine/core/TextHolder.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "scenes/game/PlayerTag.h"
#include "scenes/game/PlayerTagControl.h"
#include "scenes/game/PlayerTagYut.h"
#include "scenes/game/YutMal.h"
#include "uikit/NodeUtil.h"
#include "uikit/SpriteSlot.h"

namespace {

// Puts a tag control on the widget stage and looks at its parts by node path, so the tests depend
// on the child names of the layout.
class TagTest : public WidgetStage {
protected:
    // Builds the control for the current game, as the game screen does.
    void build(int type) {
        // The control is created without arguments and works from the current game, so the game
        // has to be set up first.
        game = playGame(type);
        control = PlayerTagControl::create();
        ASSERT_NE(control, nullptr);
        screen->addChild(control);
    }

    // A texture per image name, so shown images can be told apart.
    qv::Texture* texture(const std::string& name) {
        // All these images hold the same white 4 x 4 pixels. The tests compare texture pointers,
        // and it is the cache name that ties each one to the image a tag asks for. A texture must
        // be in the cache before the tag shows that image.
        std::vector<uint8_t> px(4 * 4 * 4, 255);
        return qv::TextureCache::inst().addImage(qv::Image::createWithRGBA(4, 4, px.data()), name);
    }

    // Gives null both for a missing slot and for a slot without a texture, so a comparison with a
    // real texture fails in either case.
    qv::Texture* shown(int seat, const std::string& path) {
        auto* slot = dynamic_cast<SpriteSlot*>(NodeUtil::FindChild(control->getTag(seat), path));
        return slot ? slot->getTexture() : nullptr;
    }

    Game* game = nullptr;
    PlayerTagControl* control = nullptr;
};

}  // namespace

TEST_F(TagTest, PendingThrowsStandInACentredRowAndACountShowsFromTwo) {
    build(GameType::Solo11);
    GOPlayer* p = game->getPlayer(0);
    PlayerTag* tag = control->getTag(0);
    p->incYutCount(YutType::Yut);
    PlayerTagYut* yut = tag->getYutView(YutType::Yut);
    qv::Node* half = NodeUtil::FindChild(yut, "up");
    advance(0.1);
    EXPECT_GT(half->getScale(), 1.0f) << "the first throw of a type pulses its icon";
    EXPECT_FLOAT_EQ(yut->getPosition().x, 0.0f) << "alone, in the middle";

    p->incYutCount(YutType::Yut);
    p->incYutCount(YutType::Do);
    PlayerTagYut* dodo = tag->getYutView(YutType::Do);
    // Two types now wait, centred on 0: Do at -kSlotStep and Yut at +kSlotStep, so neighbours
    // stand two steps apart. The second Yut adds to the count and takes no place of its own. Do is
    // checked before any frame runs, while Yut stood at 0 and needs time to slide.
    EXPECT_FLOAT_EQ(dodo->getPosition().x, -PlayerTagYut::kSlotStep) << "a new type is placed at once";
    qv::Node* count = NodeUtil::FindChild(yut, "up/spCount");
    advance(0.2);
    EXPECT_GT(count->getScale(), 1.0f) << "the number pulses as it changes to 2";
    advance(0.4);
    EXPECT_FLOAT_EQ(yut->getPosition().x, PlayerTagYut::kSlotStep) << "an old one slides over";
    EXPECT_TRUE(NodeUtil::FindChild(yut, "up/spType")->isVisible());
    EXPECT_TRUE(count->isVisible());
    EXPECT_TRUE(NodeUtil::FindChild(dodo, "up/spType")->isVisible());
    EXPECT_FALSE(NodeUtil::FindChild(dodo, "up/spCount")->isVisible()) << "one throw: no count";
    qv::Node* name = NodeUtil::FindChild(dodo, "up/lbName");
    ASSERT_NE(dynamic_cast<qv::TextHolder*>(name), nullptr);
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(dynamic_cast<qv::TextHolder*>(name)->getString(), getYutName(YutType::Do)) << "each chip names its throw";
    // The list leaves out 2 and 5, the indices of the two types thrown here.
    for (int t : {0, 1, 3, 4, 6}) EXPECT_FALSE(NodeUtil::FindChild(tag->getYutView(t), "up/spType")->isVisible());
}

TEST_F(TagTest, TheLowerRowUsesTheLowerHalvesOnceTheOrderIsKnown) {
    build(GameType::Solo1111);
    // The first argument is the place in the turn order, the second the seat. Seats 2 and 3 take
    // places 0 and 1, the upper row, which leaves seats 0 and 1 in the lower one.
    game->setTurnOrder(0, 2);
    game->setTurnOrder(1, 3);
    game->setTurnOrder(2, 0);
    game->setTurnOrder(3, 1);
    game->readyForPlay();
    EXPECT_TRUE(control->getTag(2)->getYutView(0)->isUpside());
    EXPECT_TRUE(control->getTag(3)->getYutView(6)->isUpside());
    EXPECT_FALSE(control->getTag(0)->getYutView(0)->isUpside());
    EXPECT_FALSE(control->getTag(1)->getYutView(6)->isUpside());
}

TEST_F(TagTest, ThreeSeatsShowThreeTagsAndRanksFirstSecondAndLast) {
    qv::Texture* rank[4];
    for (int r = 0; r < 4; ++r) rank[r] = texture("game/rank/rank" + std::to_string(r) + ".png");
    build(GameType::Solo111);
    EXPECT_FALSE(control->getTag(3)->isVisible());
    for (int s = 0; s < 3; ++s) EXPECT_TRUE(control->getTag(s)->isVisible());
    for (int s = 0; s < 3; ++s) control->setTagRank(s, s);
    EXPECT_EQ(shown(0, "spRank"), rank[0]);
    EXPECT_EQ(shown(1, "spRank"), rank[1]);
    // With three seats, rank 2 is already the last one, so it shows the picture rank3 and rank2
    // stays unused.
    EXPECT_EQ(shown(2, "spRank"), rank[3]);
    // The rank picture takes the place of the pieces on a ranked tag.
    EXPECT_FALSE(NodeUtil::FindChild(control->getTag(0), "mal")->isVisible());
    EXPECT_TRUE(NodeUtil::FindChild(control->getTag(0), "spRank")->isVisible());
}

TEST_F(TagTest, TeamSeatsWearTheTeamBadgesAndTheLosingTeamIsLast) {
    qv::Texture* seat[8];
    for (int i = 0; i < 8; ++i) seat[i] = texture("game/tag/seat" + std::to_string(i) + ".png");
    qv::Texture* last = texture("game/rank/rank3.png");
    build(GameType::Team);
    // Team seats 0 to 3 use the badge images 4 to 7.
    for (int s = 0; s < 4; ++s) EXPECT_EQ(shown(s, "character/spNo"), seat[s + 4]) << s;
    // Only two ranks exist between teams, so rank 1 is the last and shows the same picture as the
    // last seat of a solo game.
    control->setTagRank(2, 1);
    EXPECT_EQ(shown(2, "spRank"), last);
}

TEST_F(TagTest, TheSeatWhoseTurnItIsStandsOutAndTheOthersAreGreyed) {
    build(GameType::Solo1111);
    control->selectPlayer(2);
    // Leaves time for the highlight to settle, as the final colour and scale are compared exactly.
    advance(1.0);
    for (int s = 0; s < 4; ++s) {
        qv::Node* bg = NodeUtil::FindChild(control->getTag(s), "spBG");
        ASSERT_NE(bg, nullptr);
        const qv::Color3B want = s == 2 ? qv::Color3B(255, 255, 255) : qv::Color3B(150, 150, 150);
        EXPECT_EQ(bg->getColor(), want) << s;
        EXPECT_EQ(NodeUtil::FindChild(control->getTag(s), "mal/sp0")->getColor(), want) << s;
        EXPECT_FLOAT_EQ(NodeUtil::FindChild(control->getTag(s), "character")->getScale(), s == 2 ? 1.2f : 1.0f) << s;
    }
}

TEST_F(TagTest, TheTagsMoveToThePlacesOfTheTurnOrder) {
    build(GameType::Solo111);
    // Seat 1 plays first, then seat 2, then seat 0. Tag 1 therefore ends at the upper left, tag 2
    // at the upper right and tag 0 at the lower left.
    game->setTurnOrder(0, 1);
    game->setTurnOrder(1, 2);
    game->setTurnOrder(2, 0);
    control->shuffle();
    // After 0.8 s tag 0 must be in the centre and not yet on its way out to its place.
    advance(0.5 + 0.2 * 0 + 0.2 + 0.1);
    EXPECT_EQ(control->getTag(0)->getPosition(), qv::Vec2(0, 0)) << "gathered in the centre";
    advance(4.0);
    EXPECT_EQ(control->getTag(1)->getPosition(), qv::Vec2(-150, 344));
    EXPECT_EQ(control->getTag(2)->getPosition(), qv::Vec2(170, 344));
    EXPECT_EQ(control->getTag(0)->getPosition(), qv::Vec2(-150, -356));
    EXPECT_EQ(control->getTag(3)->getPosition(), qv::Vec2(170, -356)) << "an empty seat stays";
}

TEST_F(TagTest, TheTagCountsWaitingPiecesAndShowsTheHomeOnesInTheirHomeLook) {
    build(GameType::Solo11);
    GOPlayer* p = game->getPlayer(0);
    // One piece is home, one is on the board at route 7, and two still wait at the start. The tag
    // leaves out the one on the board and shows 1 + 2 = 3 pieces, of which one has the home look.
    p->setMalRoute(0, kMalRouteHome);
    p->setMalRoute(1, 7);
    p->incYutCount(YutType::Do);  // any change posts the update
    advance(0.6);
    auto* mal = dynamic_cast<YutMal*>(NodeUtil::FindChild(control->getTag(0), "mal"));
    ASSERT_NE(mal, nullptr);
    EXPECT_TRUE(mal->isShown(0) && mal->isShown(1) && mal->isShown(2) && !mal->isShown(3));
    EXPECT_EQ(mal->getSpecial(), 1);
}

TEST_F(TagTest, ALongNameIsDrawnSmallerToKeepClearOfThePieces) {
    build(GameType::Solo11);
    game->getPlayer(1)->setName("김하늘김하늘김하늘김하늘");
    // The tag was built with the earlier name, so it is bound to the seat again to take in the new
    // one.
    control->getTag(1)->setPlayerIDX(1);
    qv::Node* name = NodeUtil::FindChild(control->getTag(1), "lbName");
    EXPECT_LT(name->getScale(), 1.0f);
    // The content size does not include the node's own scale, so the drawn width is the product of
    // the two.
    EXPECT_LE(name->getContentSize().width * name->getScale(), 136.5f);
    EXPECT_FLOAT_EQ(NodeUtil::FindChild(control->getTag(0), "lbName")->getScale(), 1.0f);
}

TEST_F(TagTest, TheTagSaysHowManyPiecesAreHomeAndNamesTheScore) {
    build(GameType::Solo11);
    GOPlayer* p = game->getPlayer(0);
    PlayerTag* tag = control->getTag(0);
    auto textOf = [tag](const char* path) {
        auto* holder = dynamic_cast<qv::TextHolder*>(NodeUtil::FindChild(tag, path));
        // A missing label gives "?", which fails the comparison instead of crashing the test.
        return holder ? holder->getString() : std::string("?");
    };
    const StringBag& bag = AEL::BaseSystem<StringBag>::inst();
    EXPECT_EQ(textOf("lbHome"), bag.get("wdTagHome") + " 0/4");
    p->setMalRoute(0, kMalRouteHome);
    p->setMalRoute(1, kMalRouteHome);
    // Changing a route does not refresh the tag by itself here, so the update is posted by hand;
    // the frames that follow let the message bus deliver it.
    AEL::BaseSystem<EventSystem>::inst().postMessage(GOPlayer::kEventUpdate[0], 0);
    advance(0.1);
    EXPECT_EQ(textOf("lbHome"), bag.get("wdTagHome") + " 2/4");
    // Finding the prefix at position 0 means the text starts with it; the score after it is left
    // open.
    EXPECT_EQ(textOf("lbScore").rfind(bag.get("wdTotal") + " ", 0), 0u) << textOf("lbScore");
}
