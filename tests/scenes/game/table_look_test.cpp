// Golden screenshots of the whole table at 640x960 and 1080x1920: the order
// phase, a human choosing among destinations with a stack of two, the result
// dialog and the open in-game menu. QV_UPDATE_GOLDENS=1 rewrites them.

#include "TableFixture.h"
#include "tests/support/GoldenImage.h"
#include "engine/core/Menu.h"
#include "scenes/game/PlayerTagControl.h"
#include "scenes/game/YutBoard.h"
#include "scenes/game/YutPan.h"

struct LookSize {
    int width, height;
};

class GoldenTable : public TableTest, public ::testing::WithParamInterface<LookSize> {
protected:
    LocalGameScene* start(int type, const std::string& seats, unsigned seed) {
        setUpGame(type, seats, seed);
        const qv::Size size(static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
        LocalGameScene* t = startTable(true, size);
        if (!m_driver->isOffscreen()) {
            ADD_FAILURE() << "the offscreen renderer did not start";
            return nullptr;
        }
        return t;
    }
    void expectLooks(const std::string& name) {
        frame();
        const std::string file = std::string(QV_GOLDEN_DIR) + "/table_" + name + "_" +
                                 std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
        EXPECT_TRUE(qvtest::matchesGolden(m_driver->capture(), file));
    }
    // Play with a human seat 0 until its turn to decide; pieces and throws
    // are then set by hand.
    void reachHumanDecision() {
        ASSERT_TRUE(runUntil(
            [&] {
                LocalGameScene* t = table();
                if (t->getState() == LocalGameScene::kOrder && t->pan()->getState() == YutPan::kStateWaiting &&
                    game()->getCurPlayer()->getPlayerType() == 1)
                    t->pan()->doThrow();
                return inState(LocalGameScene::kPlay, 3) && game()->getCurPlayerIDX() == 0;
            },
            120));
    }
};

TEST_P(GoldenTable, OrderPhase) {
    ASSERT_TRUE(start(Solo1111, "hxen", 4));
    // Seat 0 has thrown for the order; the next seat is on.
    ASSERT_TRUE(runUntil([&] { return inState(LocalGameScene::kOrder, 2); }, 10));
    table()->pan()->doThrow();
    ASSERT_TRUE(runUntil([&] { return inState(LocalGameScene::kOrder, 2) && game()->getTurnIndex() == 1; }, 10));
    wait(0.5);
    expectLooks("order");
}

TEST_P(GoldenTable, AHumanChoosesWhereAStackOfTwoGoes) {
    ASSERT_TRUE(start(Solo1111, "hxen", 4));
    reachHumanDecision();
    Game* g = game();
    // Seat 0: a stack of two on station 3, one piece on corner 10; seat 1
    // sits where the Gae would land, seat 2 elsewhere on the ring.
    GOPlayer* me = g->getPlayer(0);
    me->setMalRoute(0, 3), me->setMalRoute(1, 3), me->setMalRoute(2, 50);
    g->getPlayer(1)->setMalRoute(0, 25);
    g->getPlayer(2)->setMalRoute(0, 13), g->getPlayer(2)->setMalRoute(1, 13);
    g->getPlayer(3)->setMalRoute(0, 17);
    g->postMessage(Game::kEventUpdate);
    table()->board()->updateMals_InitPos();  // every piece straight to its station
    table()->board()->setAnimationTime(0);
    for (int s = 0; s < 4; ++s) g->getPlayer(s)->postMessage(GOPlayer::kEventUpdate[s]);
    me->incYutCount(YutType::Do), me->incYutCount(YutType::Gae), me->incYutCount(YutType::Yut);
    table()->setPlayState(5);
    ASSERT_TRUE(runUntil([] { return NodeUtil::FindChild(table(), "head/board/menu/btSelect3") != nullptr; }, 3))
        << "state " << table()->getState() << "/" << table()->getSubState() << " seat " << g->getCurPlayerIDX()
        << " buttons " << table()->board()->getMenu()->getChildrenCount();
    wait(0.3);
    ASSERT_TRUE(tap("head/board/menu/btSelect3"));
    wait(0.5);
    expectLooks("destinations");
}

TEST_P(GoldenTable, ResultDialog) {
    // A game that ended: seat 2 first, then 0 and 3; seat 1 last, two of
    // its pieces still out.
    LocalGameScene* t = start(Solo1111, "hxen", 8);
    ASSERT_TRUE(t);
    wait(0.2);
    Game* g = game();
    g->readyForPlay();
    const int routes[4][4] = {{83, 83, 83, 83}, {83, 83, 12, 0}, {83, 83, 83, 83}, {83, 83, 83, 83}};
    for (int s = 0; s < 4; ++s)
        for (int m = 0; m < 4; ++m) g->getPlayer(s)->setMalRoute(m, routes[s][m]);
    g->postMessage(Game::kEventUpdate);
    table()->board()->updateMals_InitPos();
    for (int s = 0; s < 4; ++s) g->getPlayer(s)->postMessage(GOPlayer::kEventUpdate[s]);
    const int places[4] = {2, 0, 3, 1};
    for (int r = 0; r < 4; ++r) {
        g->setRank(r, places[r]);
        table()->tagControl()->setTagRank(places[r], r);
    }
    t->pan()->setOutside();  // as at the end of every real game
    t->setState(LocalGameScene::kOver);
    wait(1.0);
    expectLooks("result");
}

TEST_P(GoldenTable, OpenMenu) {
    ASSERT_TRUE(start(Solo11, "hx", 4));
    reachHumanDecision();
    key(qv::KeyCode::Back);
    wait(0.6);
    expectLooks("menu");
}

INSTANTIATE_TEST_SUITE_P(Sizes, GoldenTable, ::testing::Values(LookSize{640, 960}, LookSize{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
