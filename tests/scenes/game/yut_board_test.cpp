// The board view: which buttons a human is offered, the hops a move takes
// on screen and for how long, and the stack, capture and goal effects.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "Game/YutRule.h"
#include "WidgetStage.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "scenes/game/YutBoard.h"
#include "scenes/game/YutMal.h"
#include "uikit/NodeUtil.h"
#include "uikit/SpriteSlot.h"

namespace {

// Board positions joined by one ink line: the start to station 1, the
// ring, both diagonals through the centre, and corner 20 to home.
std::set<std::pair<int, int>> boardLines() {
    std::set<std::pair<int, int>> lines;
    // Each line is stored in both directions, so a BackDo hop from 7 to 6 is found as readily as
    // the forward hop from 6 to 7.
    auto join = [&](int a, int b) {
        lines.insert({a, b});
        lines.insert({b, a});
    };
    join(0, 1);
    // The loop ends by joining 19 to 20, and the join of 20 to 1 closes the ring. Position 0, the
    // start, is a separate number that touches station 1 alone.
    for (int i = 1; i < 20; ++i) join(i, i + 1);
    join(20, 1);
    // Each row is a chain of six positions giving five joins, and both rows pass through 23, the
    // centre. The far ends, 25 and 29, are tied to ring corners 15 and 20 just below.
    const int diagonals[][6] = {{5, 21, 22, 23, 24, 25}, {10, 26, 27, 23, 28, 29}};
    for (const auto& d : diagonals)
        for (int i = 0; i < 5; ++i) join(d[i], d[i + 1]);
    join(25, 15);
    join(29, 20);
    join(20, kMalPosHome);
    return lines;
}

float distance(qv::Vec2 a, qv::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Every route code a piece can stand on in play.
std::set<int> reachableRoutes() {
    std::set<int> seen{0};
    std::vector<int> todo{0};
    while (!todo.empty()) {
        const int r = todo.back();
        todo.pop_back();
        // This relies on the throw types being consecutive values from BackDo to Mo. The hop test
        // below walks the same range.
        for (int t = YutType::BackDo; t <= YutType::Mo; ++t) {
            const int d = getNextMalRoute(r, t);
            if (d != kMalRouteHome && seen.insert(d).second) todo.push_back(d);
        }
    }
    return seen;
}

class BoardTest : public WidgetStage {
protected:
    void SetUp() override {
        WidgetStage::SetUp();
        game = playGame(GameType::Solo11, {1, 2});
        board = YutBoard::create();
        ASSERT_NE(board, nullptr);
        board->setName("board");
        // Plays the part of the table scene when a button is pressed: it notes the move, spends
        // the throw, then moves the piece. The throw is spent first, so whatever reacts to
        // moveMal() already sees the reduced count. Tests that call game->moveMal() themselves
        // bypass this handler and spend no throw.
        board->setMoveHandler([this](int f, int t, int y) {
            moves.push_back({f, t, y});
            game->getCurPlayer()->decYutCount(y);
            game->moveMal(f, t);
        });
        screen->addChild(board);
    }

    // Names come in child order, and the tests compare whole lists, so a change in the order in
    // which the board adds its buttons fails them too.
    std::vector<std::string> buttons() const {
        std::vector<std::string> names;
        for (qv::Node* n : board->getMenu()->getChildren()) names.push_back(n->getName());
        return names;
    }

    // Places pieces directly (routes per seat) and lets the board catch up
    // without animation.
    void place(int seat, std::vector<int> routes) {
        // Pieces without a given route go back to 0, so place(0, {19}) means 19, 0, 0, 0 and wipes
        // the seat's earlier layout. The other seat is left as it was.
        for (int m = 0; m < 4; ++m) game->getPlayer(seat)->setMalRoute(m, m < static_cast<int>(routes.size()) ? routes[m] : 0);
    }
    void settle() {
        board->updateMals();
        board->updateMals_InitPos();
    }

    qv::Vec2 routePos(int route) const { return YutBoard::GetMalRoutePos(route, false); }

    Game* game = nullptr;
    YutBoard* board = nullptr;
    // One {from, to, throw type} entry per call of the move handler, in order.
    std::vector<std::array<int, 3>> moves;
};

}  // namespace

TEST(BoardRoutes, EveryMoveHopsExactlyTheStationsItPassesAlongTheInkLines) {
    const auto lines = boardLines();
    int pairs = 0;
    for (int from : reachableRoutes()) {
        for (int t = YutType::BackDo; t <= YutType::Mo; ++t) {
            const int to = getNextMalRoute(from, t);
            if (to == from) continue;  // a BackDo on a waiting piece: no move
            ++pairs;
            const std::vector<int> hops = YutBoard::GetPosList_From_To(from, to);
            SCOPED_TRACE("from " + std::to_string(from) + " by " + std::to_string(t) + " to " + std::to_string(to));
            ASSERT_FALSE(hops.empty());
            EXPECT_EQ(hops.back(), to);
            // Routes and board positions are different numberings, so both ends of a hop are
            // converted before the lookup. Route 25, for instance, is a piece stopped on corner 5,
            // while position 25 is the last diagonal station before corner 15.
            int at = malRoute2Pos(from);
            for (int h : hops) {
                EXPECT_TRUE(lines.count({at, malRoute2Pos(h)})) << at << " -> " << malRoute2Pos(h);
                at = malRoute2Pos(h);
            }
            const int dist = std::abs(getYutDist(t));
            // A throw may be longer than the way home: Mo from 18 still takes just the three hops
            // 19, 20, 83. Any other destination must use up the full distance, with abs() covering
            // the backward throw.
            if (to == kMalRouteHome) {
                // Home is one step past corner 20; the rest of the throw is lost.
                EXPECT_LE(static_cast<int>(hops.size()), dist);
            } else {
                EXPECT_EQ(static_cast<int>(hops.size()), dist);
            }
        }
    }
    // Guards against an empty success: if the search found few routes, the loops above would check
    // next to nothing and still pass.
    EXPECT_GT(pairs, 150);
}

TEST(BoardRoutes, KnownMovesTakeTheirStations) {
    struct Case {
        int from, to;
        std::vector<int> hops;
    };
    const Case cases[] = {
        {18, 83, {19, 20, 83}},    // home from the last side
        {20, 19, {19}},            // BackDo from corner 20: one hop, not the whole ring
        {0, 3, {1, 2, 3}},         // a new piece
        {0, 25, {21, 22, 23, 24, 25}},  // Mo from the start stops on corner 5
        {25, 68, {66, 67, 68}},    // corner 5 down the diagonal to the centre
        {1, 82, {82}},             // BackDo from station 1 to corner 20
        {82, 83, {83}},            // and on home with another BackDo
        {20, 83, {83}},
    };
    for (const Case& c : cases) EXPECT_EQ(YutBoard::GetPosList_From_To(c.from, c.to), c.hops) << c.from << "->" << c.to;
}

TEST_F(BoardTest, OffersEachStackOnceAndOneNewPiece) {
    place(0, {0, 0, 7, 7});
    game->getCurPlayer()->incYutCount(YutType::Gae);
    settle();
    board->showMals();
    EXPECT_EQ(buttons(), (std::vector<std::string>{"btSelect0", "btSelect7"}));

    // Without this the Gae would still be pending and would rightly keep btSelect0 on offer. The
    // second exact list also shows that showMals() replaces the old buttons instead of adding to
    // them.
    game->getCurPlayer()->clearYutCount();
    game->getCurPlayer()->incYutCount(YutType::BackDo);
    board->showMals();
    EXPECT_EQ(buttons(), (std::vector<std::string>{"btSelect7"})) << "a back step brings no piece in";
}

TEST_F(BoardTest, ABackDoOffersNoMoveForAWaitingPiece) {
    game->getCurPlayer()->incYutCount(YutType::BackDo);
    game->getCurPlayer()->incYutCount(YutType::Gae);
    board->selectMal(0);
    // The number in a move button is the destination route: Gae takes a waiting piece from 0 to 2.
    // The BackDo would leave it on 0, so it gets no button.
    EXPECT_EQ(buttons(), (std::vector<std::string>{"btCancel", "btMove2"}));
}

TEST_F(BoardTest, ThrowsThatAllReachHomeShareOneButtonThatSpendsTheLowest) {
    place(0, {19});
    settle();
    GOPlayer* p = game->getCurPlayer();
    p->incYutCount(YutType::Mo);
    p->incYutCount(YutType::Yut);
    p->incYutCount(YutType::Gae);
    p->incYutCount(YutType::BackDo);
    board->selectMal(19);
    // From 19, BackDo leads to 18, while Gae, Yut and Mo all end at 83 and would otherwise give
    // three buttons for the same destination.
    EXPECT_EQ(buttons(), (std::vector<std::string>{"btCancel", "btMove18", "btMove83"}));
    ASSERT_TRUE(drv().tapNode("stage/board/menu/btMove83"));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], (std::array<int, 3>{19, 83, YutType::Gae}));
    EXPECT_EQ(p->getYutCount(YutType::Mo), 1);
    EXPECT_EQ(p->getYutCount(YutType::Yut), 1);
    EXPECT_TRUE(buttons().empty()) << "the move's update clears the buttons";
}

TEST_F(BoardTest, APressOnABoardThatIsNotOnTheRunningScreenMovesNothing) {
    game->getCurPlayer()->incYutCount(YutType::Do);
    board->selectMal(0);
    auto* item = dynamic_cast<qv::MenuItem*>(NodeUtil::FindChild(board, "menu/btMove1"));
    ASSERT_NE(item, nullptr);
    // The extra reference keeps the board, and the item inside its menu, alive once the parent
    // lets go of it. Without it, activate() could run on a freed object. The release() at the end
    // balances it.
    board->retain();
    board->removeFromParent();
    // The item is activated directly because a tap looks its node up from the stage, where the
    // board no longer is.
    item->activate();
    EXPECT_TRUE(moves.empty());
    board->release();
}

TEST_F(BoardTest, AStackOfThreeHopsFourStationsAsOneViewAndBooksTheTimeItTakes) {
    place(0, {3, 3, 3});
    settle();
    effects.clear();
    game->moveMal(3, 7);
    // The time is booked as soon as moveMal() returns, before any frame has run, so a caller can
    // read at once how long to wait.
    EXPECT_EQ(board->getAnimationTime(), 4 * YutBoard::kHopMs);
    YutMal* head = board->getMalView(0, 0);
    EXPECT_TRUE(head->isVisible());
    EXPECT_FALSE(board->getMalView(0, 1)->isVisible());
    // The slots shown tell the size of a stack: slot 3 beside the piece means two, slots 1 and 2
    // mean three. The merge tests below read stacks the same way.
    EXPECT_TRUE(head->isShown(1) && head->isShown(2) && !head->isShown(3));  // three pieces
    advance(0.9);
    EXPECT_NE(head->getPosition(), routePos(7)) << "still hopping";
    advance(0.2);
    EXPECT_EQ(head->getPosition(), routePos(7));
    EXPECT_EQ(count("move.wav"), 4);
}

TEST_F(BoardTest, AStackJoiningAnotherGrowsItOnlyWhenTheMoverArrives) {
    place(0, {2, 6, 6});
    settle();
    game->moveMal(2, 6);  // a Gul: four hops, arriving after 0.95 s
    // A stack is drawn by the view of its lowest-numbered piece, so piece 1 stands for the pair on
    // 6 and piece 0 is the mover.
    YutMal* mover = board->getMalView(0, 0);
    YutMal* waiting = board->getMalView(0, 1);
    advance(0.9);
    EXPECT_TRUE(waiting->isShown(3) && !waiting->isShown(1)) << "still two before the mover arrives";
    EXPECT_TRUE(mover->isShown(0));
    advance(0.15);
    EXPECT_TRUE(waiting->isShown(1) && waiting->isShown(2)) << "three once it has arrived";
    // The mover's picture goes first and its node is hidden later, once the effect has run, which
    // is why isShown() and isVisible() are checked at different times.
    EXPECT_FALSE(mover->isShown(0));
    advance(0.6);
    EXPECT_FALSE(mover->isVisible());
    EXPECT_TRUE(waiting->isVisible());
}

TEST_F(BoardTest, ACapturedStackShrinksAwayWhenTheCapturerArrives) {
    place(0, {4});
    place(1, {7, 7});
    settle();
    // The return value is the number of pieces captured. The victim's view has to stay on station
    // 7 for the three hops, about 0.75 s, until the capturer lands.
    EXPECT_EQ(game->moveMal(4, 7), 2);
    YutMal* victim = board->getMalView(1, 0);
    EXPECT_EQ(board->getAnimationTime(), 3 * YutBoard::kHopMs);
    advance(0.6);
    EXPECT_TRUE(victim->isVisible());
    EXPECT_TRUE(victim->isShown(0)) << "not before the capturer lands";
    advance(0.2);
    EXPECT_FALSE(victim->isShown(0));
    EXPECT_NE(NodeUtil::FindChild(board, "image/catch"), nullptr) << "a burst where it happens";
    advance(0.6);
    EXPECT_FALSE(victim->isVisible());
    EXPECT_EQ(board->getMalView(0, 0)->getPosition(), routePos(7));
    advance(0.5);
    EXPECT_EQ(NodeUtil::FindChild(board, "image/catch"), nullptr);
}

TEST_F(BoardTest, ANewPieceSetsOffFromCornerTwentyAndHopsOn) {
    game->moveMal(0, 3);
    YutMal* view = board->getMalView(0, 0);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->getPosition(), routePos(0));
    advance(0.25);
    // A hop takes about a quarter of a second, so the checks at 0.25 s and 0.75 s fall right at
    // the end of the first and third hops. The half-pixel tolerance allows for an action that is a
    // fraction short of its end.
    EXPECT_LT(distance(view->getPosition(), routePos(1)), 0.5f);
    advance(0.5);
    EXPECT_LT(distance(view->getPosition(), routePos(3)), 0.5f);
    for (int m = 1; m < 4; ++m) EXPECT_FALSE(board->getMalView(0, m)->isVisible());
}

TEST_F(BoardTest, AnUpdateThatMovesNothingLeavesTheWaitingPiecesOffTheBoard) {
    place(0, {6});
    settle();
    game->postMessage(Game::kEventUpdate);
    EXPECT_EQ(board->getAnimationTime(), 0);
    // All four seats are checked although two play, so the views of unused seats must stay hidden
    // as well.
    for (int p = 0; p < 4; ++p)
        for (int m = 0; m < 4; ++m) EXPECT_EQ(board->getMalView(p, m)->isVisible(), p == 0 && m == 0) << p << m;
    EXPECT_EQ(board->getMalView(0, 0)->getPosition(), routePos(6));
}

TEST_F(BoardTest, ASnapInTheMiddleOfAMergeLeavesTheWholeStackStanding) {
    place(0, {2, 3});
    settle();
    game->moveMal(2, 3);  // one hop: the mover shrinks, the waiting piece grows
    advance(0.3);
    game->postMessage(Game::kEventUpdate);  // the next update snaps mid-effect
    // Long enough for a leftover merge effect to finish. If the snap had not stopped it, it would
    // shrink or hide the pieces during this wait.
    advance(1.0);
    // After the snap the pair is drawn by piece 0, the lowest number on the station, although
    // piece 1 was the one waiting there. The roles during the animation therefore do not outlast
    // the next update.
    YutMal* head = board->getMalView(0, 0);
    EXPECT_TRUE(head->isVisible());
    EXPECT_TRUE(head->isShown(0) && head->isShown(3));
    EXPECT_TRUE(head->getSlot(0)->isVisible());
    // The slots' own visibility and scale are checked besides isShown(), since an effect cut off
    // halfway could leave a slot switched on but partly shrunk. In a pair, slot 3 rests at half
    // size.
    EXPECT_FLOAT_EQ(head->getSlot(0)->getScale(), 1.0f);
    EXPECT_TRUE(head->getSlot(3)->isVisible());
    EXPECT_FLOAT_EQ(head->getSlot(3)->getScale(), 0.5f);
    EXPECT_FALSE(board->getMalView(0, 1)->isVisible());
}

TEST_F(BoardTest, TheGoalEffectComesWhenThePieceGetsHomeAndRemovesItself) {
    place(0, {18});
    settle();
    qv::Node* image = NodeUtil::FindChild(board, "image");
    game->moveMal(18, 83);
    EXPECT_EQ(board->getAnimationTime(), 3 * YutBoard::kHopMs);
    EXPECT_EQ(NodeUtil::FindChild(image, "goal"), nullptr);
    // The hops are 19, 20 and 83, so the piece gets home at about 0.75 s and the effect must exist
    // by then.
    advance(0.75);
    qv::Node* goal = NodeUtil::FindChild(image, "goal");
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->getPosition(), routePos(83));
    advance(1.0);
    EXPECT_EQ(NodeUtil::FindChild(image, "goal"), nullptr);
    EXPECT_FALSE(board->getMalView(0, 0)->isVisible());
}

TEST_F(BoardTest, HomeStandsBesideTheChairAndBackStepsOffItButStaysOnItsStackOtherwise) {
    struct Case {
        int stack, throwType;
        const char* dest;
        bool backMoves;
    };
    const Case cases[] = {
        {20, YutType::Do, "btMove83", true},   // home right under corner 20's Back
        {19, YutType::Gae, "btMove83", true},  // home under station 19's Back plate
        {3, YutType::Do, "btMove4", false},    // a neighbour station: Back stays on the stack
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dest + std::string(" from ") + std::to_string(c.stack));
        place(0, {c.stack});
        settle();
        // The cases share one board and player, so a throw left from the previous case would add a
        // destination of its own.
        game->getCurPlayer()->clearYutCount();
        game->getCurPlayer()->incYutCount(c.throwType);
        board->selectMal(c.stack);
        qv::Node* dest = NodeUtil::FindChild(board, std::string("menu/") + c.dest);
        qv::Node* back = NodeUtil::FindChild(board, "menu/btCancel");
        ASSERT_TRUE(dest && back);
        const qv::Vec2 b = back->getPosition(), d = dest->getPosition();
        if (std::string(c.dest) == "btMove83") {
            EXPECT_EQ(d, YutBoard::startSpot());
            EXPECT_LT(d.y, routePos(20).y) << "below the board's bottom row, by the chair";
        }
        // Back sits exactly on the stack's station unless this case expects it to move aside. When
        // it does move, its centre must be more than 110 units from the home button's.
        EXPECT_EQ(b == routePos(c.stack), !c.backMoves);
        if (c.backMoves) EXPECT_GT(std::hypot(b.x - d.x, b.y - d.y), 110.0f);
    }
}

TEST_F(BoardTest, TheNewPieceButtonStandsBesideTheChairNotOnTheBoard) {
    game->getCurPlayer()->incYutCount(YutType::Do);
    board->showMals();
    qv::Node* add = NodeUtil::FindChild(board, "menu/btSelect0");
    ASSERT_NE(add, nullptr);
    // This is the same spot the home button takes in the test above: pieces enter and leave the
    // board beside the chair.
    EXPECT_EQ(add->getPosition(), YutBoard::startSpot());
    EXPECT_LT(add->getPosition().y, routePos(20).y);
}
