// The table's state machines with the real layout: announcements, a broken
// translation of the turn notice.

#include <algorithm>

#include "TableFixture.h"
#include "scenes/game/YutPan.h"
#include "system/base/StringBag.h"

namespace {

int count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

}  // namespace

TEST_F(TableTest, EnteringTheOrderPhaseAnnouncesItOnce) {
    setUpGame(Solo1111, "hxxx");
    takeSounds();
    LocalGameScene* t = startTable();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getState(), LocalGameScene::kStart);
    wait(2.4);
    EXPECT_TRUE(inState(LocalGameScene::kOrder, 1));
    EXPECT_EQ(label("head/lbNotice"), the<StringBag>().get("stOrder"));
    wait(1.2 + 0.1);
    EXPECT_TRUE(inState(LocalGameScene::kOrder, 2));
    EXPECT_EQ(label("head/lbNotice"), "Seat1, your turn");
    wait(2.0);  // the human seat has not thrown: nothing more may happen
    const std::vector<std::string> sounds = takeSounds();
    EXPECT_EQ(count(sounds, "start.wav"), 1);
    EXPECT_EQ(count(sounds, "turn.wav"), 1);
    EXPECT_TRUE(inState(LocalGameScene::kOrder, 2));
}

TEST_F(TableTest, EnteringPlayAnnouncesTheStartOnce) {
    setUpGame(Solo11, "hx");
    LocalGameScene* t = startTable();
    wait(3.7);
    game()->readyForPlay();
    takeSounds();
    t->setState(LocalGameScene::kPlay);
    wait(1.7);
    EXPECT_TRUE(inState(LocalGameScene::kPlay, 2));
    wait(1.0);
    EXPECT_TRUE(inState(LocalGameScene::kPlay, 3));
    const std::vector<std::string> sounds = takeSounds();
    EXPECT_EQ(count(sounds, "start.wav"), 1);
    EXPECT_EQ(count(sounds, "turn.wav"), 1);
}

TEST_F(TableTest, ABrokenTurnNoticeTranslationShowsAsWritten) {
    StringBag& bag = the<StringBag>();
    const std::string good = bag.get("stOrderWho");
    for (const char* broken : {"%d %s %", "%s%s%n", "%"}) {
        bag.add("stOrderWho", broken);
        setUpGame(Solo11, "hx");
        startTable();
        wait(3.7);
        EXPECT_TRUE(inState(LocalGameScene::kOrder, 2));
        const std::string shown = label("head/lbNotice");
        const std::string expected = std::string(broken) == "%d %s %" ? "%d Seat1 %"
                                     : std::string(broken) == "%"     ? "%"
                                                                      : "Seat1%s%n";
        EXPECT_EQ(shown, expected) << broken;
    }
    bag.add("stOrderWho", good);
}

TEST_F(TableTest, FindsItsPartsInTheLayout) {
    setUpGame(Solo11, "hx");
    LocalGameScene* t = startTable();
    EXPECT_NE(t->board(), nullptr);
    EXPECT_NE(t->pan(), nullptr);
    EXPECT_NE(t->tagControl(), nullptr);
    EXPECT_NE(t->gameMenu(), nullptr);
    EXPECT_NE(node("head/lbNotice"), nullptr);
}

TEST_F(TableTest, TheLayoutElementBuildsATableThatTheRunningScreenLookupDoesNotFind) {
    setUpGame(Solo11, "hx");
    driver();
    qv::Scene* scene = LocalGameScene::createScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(dynamic_cast<LocalGameScene*>(scene->getChildByTag(1)), nullptr);
    m_driver->runScene(scene);
    EXPECT_EQ(SceneUtil::runningScreen(), nullptr);
}
