/*
 * Checks how a game is saved to XML and read back. writeToXml puts ranks, scores and prizes on the
 * root, followed by one child for each of the four seats. readFromXml fills a game that has
 * already been set up, because the game type and player count are not stored. Children are matched
 * to seats by position, and the turn order is not restored.
 */
#include <gtest/gtest.h>

#include "Game/Game.h"
#include "ael/AEXml.h"

namespace {

// Gives the seats differing values so that mixed-up seats or fields show, and names that need
// UTF-8 and XML escaping. Ranks become 2, 3, 0, 1 and scores -15, -5, 5, 15.
AEL::intrusive_ptr<Game> played(int type) {
    AEL::intrusive_ptr<Game> g(new Game());
    g->setTestPlay(true);
    g->setup(type);
    const char* names[4] = {"철수", "Anna", "영희 & \"Bo\"", "<Dee>"};
    for (int s = 0; s < 4; ++s) {
        GOPlayer* p = g->getPlayer(s);
        p->setName(names[s]);
        p->setPlayerType(s == 3 ? 3 : 2);
        p->setAILevel(s % 3);
        p->setCharacterType(3 - s);
        p->setMalType((s + 1) % 4);
        g->setScore(s, 10 * s - 15);
        g->setRank(s, (s + 2) % 4);
    }
    g->setPrize(0, 40);
    g->setPrize(1, -7);
    return g;
}

}  // namespace

TEST(GameRecord, WritesRanksScoresPrizesThenFourSeatsInOrder) {
    // Three seats play, yet the fourth seat, rank and prize are written too. Prizes 2 and 3 are
    // the defaults from setup.
    auto g = played(Solo111);
    EXPECT_EQ(
        AEL::toString(g->writeToXml()),
        "<Game ranks_0=\"2\" scores_0=\"-15\" prizes_0=\"40\" ranks_1=\"3\" scores_1=\"-5\" prizes_1=\"-7\" "
        "ranks_2=\"0\" scores_2=\"5\" prizes_2=\"-5\" ranks_3=\"1\" scores_3=\"15\" prizes_3=\"-10\">"
        "<GOPlayer name=\"철수\" playerType=\"2\" aiLevel=\"0\" characterType=\"3\" malType=\"1\"/>"
        "<GOPlayer name=\"Anna\" playerType=\"2\" aiLevel=\"1\" characterType=\"2\" malType=\"2\"/>"
        "<GOPlayer name=\"영희 &amp; &quot;Bo&quot;\" playerType=\"2\" aiLevel=\"2\" characterType=\"1\" "
        "malType=\"3\"/>"
        "<GOPlayer name=\"&lt;Dee&gt;\" playerType=\"3\" aiLevel=\"0\" characterType=\"0\" malType=\"0\"/>"
        "</Game>");
}

TEST(GameRecord, RoundTripsThroughTextIntoASecondGame) {
    auto g = played(Solo1111);
    auto text = AEL::toString(g->writeToXml());
    AEL::intrusive_ptr<Game> back(new Game());
    back->setup(Solo1111);
    back->readFromXml(AEL::AEXml::loadXmlFromString(text));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(back->getRank(i), g->getRank(i));
        EXPECT_EQ(back->getScore(i), g->getScore(i));
        EXPECT_EQ(back->getPrize(i), g->getPrize(i));
        const GOPlayer &a = *g->getPlayer(i), &b = *back->getPlayer(i);
        EXPECT_EQ(b.getName(), a.getName());
        // Seat 0 was saved with type 2, so the 1 is put there by the reader.
        EXPECT_EQ(b.getPlayerType(), i == 0 ? 1 : a.getPlayerType());  // seat 0 is always human
        EXPECT_EQ(b.getAILevel(), a.getAILevel());
        EXPECT_EQ(b.getCharacterType(), a.getCharacterType());
        EXPECT_EQ(b.getMalType(), a.getMalType());
        EXPECT_EQ(back->getTurnOrder(i), -1);
    }
}

TEST(GameRecord, MissingAttributesReadAsZeroAndMissingSeatsKeepTheirValues) {
    AEL::intrusive_ptr<Game> g(new Game());
    g->setup(Solo1111);
    g->getPlayer(2)->setName("kept");
    g->getPlayer(3)->setAILevel(2);
    // The tag name does not matter: item fills seat 0. A seat with a child loses the old value of
    // an attribute the child lacks, while seats 2 and 3 have no child and stay as they were.
    g->readFromXml(AEL::AEXml::loadXmlFromString(
        "<Game><item playerType='2' aiLevel='1'/><GOPlayer name='B' malType='x'/></Game>"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g->getRank(i), 0);
        EXPECT_EQ(g->getScore(i), 0);
        EXPECT_EQ(g->getPrize(i), 0);
    }
    EXPECT_EQ(g->getPlayer(0)->getName(), "");
    EXPECT_EQ(g->getPlayer(0)->getPlayerType(), 1);
    EXPECT_EQ(g->getPlayer(0)->getAILevel(), 1);
    EXPECT_EQ(g->getPlayer(1)->getName(), "B");
    EXPECT_EQ(g->getPlayer(1)->getPlayerType(), 0);
    EXPECT_EQ(g->getPlayer(2)->getName(), "kept");
    EXPECT_EQ(g->getPlayer(3)->getAILevel(), 2);
    EXPECT_EQ(g->getPlayerCount(), 4);  // type and count are not part of the record
}

TEST(GameRecord, ChildrenBeyondTheFourthAreIgnored) {
    AEL::intrusive_ptr<Game> g(new Game());
    // Seat 3 does not play in a two-player game but is still filled from the fourth child.
    g->setup(Solo11);
    std::string text = "<Game>";
    for (int i = 0; i < 6; ++i) text += "<GOPlayer name='n" + std::to_string(i) + "'/>";
    g->readFromXml(AEL::AEXml::loadXmlFromString(text + "</Game>"));
    EXPECT_EQ(g->getPlayer(3)->getName(), "n3");
    g->readFromXml(nullptr);  // nothing to read: nothing changes, no crash
    EXPECT_EQ(g->getPlayer(3)->getName(), "n3");
}
