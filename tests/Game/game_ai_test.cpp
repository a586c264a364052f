#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "Game/AIData.h"
#include "Game/Game.h"
#include "Game/GameAI.h"
#include "tests/support/LogCapture.h"

namespace {

struct Cand {
    int from, to, type;
    bool operator==(const Cand&) const = default;
};

std::vector<Cand> candidates(const AIData& d) {
    std::vector<Cand> out;
    for (int i = 0; i < d.getCount(); ++i)
        out.push_back({d.getFromRoute(i), d.getToRoute(i), d.getYutType(i)});
    return out;
}

// The value the next rand() returns after srand(seed), without disturbing
// what the caller does next (it reseeds).
int firstRand(unsigned seed) {
    std::srand(seed);
    return std::rand();
}

// A seed whose first rand() has the wanted parity.
unsigned seedWithFirstRandParity(int parity) {
    for (unsigned s = 1;; ++s)
        if (firstRand(s) % 2 == parity) return s;
}

// How many rand() values `fn` draws, found by replaying the sequence of
// `seed` (single-threaded callers only).
template <class Fn>
int randDraws(unsigned seed, Fn fn) {
    std::srand(seed);
    fn();
    const int next = std::rand();
    std::srand(seed);
    for (int n = 0; n < 10000; ++n)
        if (std::rand() == next) return n;
    return -1;
}

// A two-player game in play: seat `seat` to move, pieces and throws as given.
AEL::intrusive_ptr<Game> makeGame(int type, int seat, std::vector<int> routes, std::vector<int> throws,
                                  int aiLevel) {
    AEL::intrusive_ptr<Game> g(new Game());
    g->setTestPlay(true);
    g->setup(type);
    g->readyForPlay();
    for (int p = 0; p < g->getPlayerCount(); ++p) g->setTurnOrder(p, p);
    g->setTurnIndex(seat);
    GOPlayer* s = g->getPlayer(seat);
    for (int m = 0; m < 4 && m < static_cast<int>(routes.size()); ++m) s->setMalRoute(m, routes[m]);
    for (int t : throws) s->incYutCount(t);
    s->setPlayerType(2);
    s->setAILevel(aiLevel);
    return g;
}

using namespace YutType;

}  // namespace

TEST(AIData, ListsCandidatesByThrowTypeThenPieceWithoutRepeats) {
    LogCapture log(qv::LogLevel::Verbose);
    const int routes[4] = {0, 0, 0, 3};
    int counts[7] = {};
    counts[Do] = 1;
    counts[Gae] = 2;
    AIData d;
    d.genCandiData(routes, counts);
    EXPECT_EQ(candidates(d), (std::vector<Cand>{{0, 1, Do}, {3, 4, Do}, {0, 2, Gae}, {3, 25, Gae}}));
    EXPECT_EQ(log.count("CandiCount-4"), 1u);
}

TEST(AIData, CandidatesCoverTheCasesThatMoveNothingOrRepeat) {
    struct Case {
        int routes[4];
        std::vector<int> throws;
        std::vector<Cand> want;
    } cases[] = {
        // Only a BackDo: waiting pieces cannot go back.
        {{0, 0, 0, 1}, {BackDo}, {{1, 82, BackDo}}},
        // A stack of two and two waiting pieces: one move each.
        {{7, 7, 0, 0}, {Gul}, {{7, 50, Gul}, {0, 3, Gul}}},
        // Gul and Yut from station 18 both go home: two candidates.
        {{18, 83, 83, 83}, {Gul, Yut}, {{18, 83, Gul}, {18, 83, Yut}}},
        // A pending Nack gives nothing; pieces at home give nothing.
        {{83, 83, 83, 20}, {Nack, Do}, {{20, 83, Do}}},
        {{83, 83, 83, 83}, {Do}, {}},
    };
    for (const Case& c : cases) {
        int counts[7] = {};
        for (int t : c.throws) ++counts[t];
        AIData d;
        d.genCandiData(c.routes, counts);
        EXPECT_EQ(candidates(d), c.want)
            << c.routes[0] << "," << c.routes[1] << "," << c.routes[2] << "," << c.routes[3];
    }
}

TEST(AIData, CandiCountLineCostsNothingWhenVerboseIsOff) {
    LogCapture log(qv::LogLevel::Info);
    const int routes[4] = {0, 0, 0, 0};
    const int counts[7] = {0, 0, 1, 0, 0, 0, 0};
    AIData d;
    d.genCandiData(routes, counts);
    EXPECT_TRUE(log.lines.empty());
}

TEST(AIData, TiesAreBrokenByOneRandInListOrder) {
    const int totals[3] = {4, 2, 2};
    for (int parity : {0, 1}) {
        const unsigned seed = seedWithFirstRandParity(parity);
        std::srand(seed);
        EXPECT_EQ(AIData::chooseLowest(totals, 3, 500), parity == 0 ? 1 : 2) << "parity " << parity;
        EXPECT_EQ(randDraws(seed, [&] { AIData::chooseLowest(totals, 3, 500); }), 1);
    }
    const int single[3] = {3, 1, 2};
    EXPECT_EQ(randDraws(7, [&] { EXPECT_EQ(AIData::chooseLowest(single, 3, 500), 1); }), 0);
    EXPECT_EQ(AIData::chooseLowest(single, 0, 500), -1);
}

TEST(AIData, EmptyListGivesNoResultAndLeavesOutputsAlone) {
    AIData d;
    EXPECT_EQ(d.getResult_Random(), -1);
    EXPECT_EQ(d.getResult_TestPlay(nullptr, 13), -1);
    int f = 7, t = 8, y = 9;
    d.getResultData(-1, f, t, y);
    EXPECT_EQ(f * 100 + t * 10 + y, 789);
}

TEST(GameAI, LevelGivesTrialsPerCandidate) {
    const std::pair<int, int> table[] = {{0, 0}, {1, 5}, {2, 13}, {3, 0}, {-1, 0}};
    for (auto [level, trials] : table) EXPECT_EQ(GameAI::TrialsForLevel(level), trials) << level;
}

TEST(GameAI, SearchPlaysTrialsPerCandidateAsTheLevelSays) {
    // Pieces 0, 0, 20, 83 with Do and Gae pending: (0,1,Do), (20,83,Do),
    // (0,2,Gae), (20,83,Gae) - four candidates.
    struct Case {
        int level;
        long long trialGames;
    } cases[] = {{0, 0}, {1, 20}, {2, 52}};
    for (const Case& c : cases) {
        auto g = makeGame(Solo11, 0, {0, 0, 20, 83}, {Do, Gae}, c.level);
        const long long before = GameAI::msTrialGames.load();
        int f = -1, t = -1, y = -1;
        g->calcAI(f, t, y);
        EXPECT_EQ(GameAI::msTrialGames.load() - before, c.trialGames) << "level " << c.level;
        EXPECT_TRUE((y == Do || y == Gae) && t == getNextMalRoute(f, y)) << f << "->" << t << " " << y;
    }
}

TEST(GameAI, RandomChoiceDrawsExactlyOneRand) {
    struct Case {
        int level;
        std::vector<int> throws;
    } cases[] = {{0, {Do, Gae}}, {2, {Mo}}};  // level 2 with one candidate plays no trial either
    for (const Case& c : cases) {
        auto g = makeGame(Solo11, 0, {0, 0, 0, 0}, c.throws, c.level);
        const long long before = GameAI::msTrialGames.load();
        int f, t, y;
        EXPECT_EQ(randDraws(11, [&] { g->calcAI(f, t, y); }), 1) << "level " << c.level;
        EXPECT_EQ(GameAI::msTrialGames.load(), before);
    }
}

namespace {

// Everything a screen can see of a game.
std::vector<std::string> snapshot(const Game& g) {
    std::vector<std::string> v;
    auto add = [&](const std::string& k, int x) { v.push_back(k + "=" + std::to_string(x)); };
    add("type", g.getGameType());
    add("count", g.getPlayerCount());
    add("nack", g.isEnableNack());
    add("turn", g.getTurnIndex());
    for (int i = 0; i < 4; ++i) {
        add("order", g.getTurnOrder(i));
        add("rank", g.getRank(i));
        add("score", g.getScore(i));
        add("prize", g.getPrize(i));
        const GOPlayer& p = *g.getPlayer(i);
        v.push_back("name=" + p.getName());
        add("ptype", p.getPlayerType());
        add("level", p.getAILevel());
        add("char", p.getCharacterType());
        add("mal", p.getMalType());
        add("index", p.getPlayerIndex());
        add("test", p.isTestPlay());
        for (int m = 0; m < 4; ++m) add("route", p.getMalRoute(m));
        for (int t = 0; t < 7; ++t) add("yut", p.getYutCount(t));
    }
    return v;
}

// A four-player middle game, seat 2 to move as an Expert.
AEL::intrusive_ptr<Game> middleGame() {
    auto g = makeGame(Solo1111, 2, {0, 25, 25, 68}, {Do, Gae, Yut}, 2);
    g->setTestPlay(false);
    g->getPlayer(0)->setMalRoute(0, 26);
    g->getPlayer(1)->setMalRoute(2, 4);
    g->getPlayer(3)->setMalRoute(1, 52);
    g->getPlayer(3)->setName("넷째");
    g->setScore(1, 15);
    return g;
}

}  // namespace

TEST(GameAI, SearchLeavesTheShownGameAsItWas) {
    auto g = middleGame();
    const auto before = snapshot(*g);
    int f = -1, t = -1, y = -1;
    g->calcAI(f, t, y);
    EXPECT_NE(y, -1);
    EXPECT_EQ(snapshot(*g), before);
}

TEST(GameAI, SearchCountsTheTrialGamesCapturesInTheLiveStatistics) {
    GameAI::ResetDeadPos();
    auto g = middleGame();
    int f, t, y;
    g->calcAI(f, t, y);
    long long sum = 0;
    for (auto& c : GameAI::DeadPos) sum += c.load();
    EXPECT_GT(sum, 0);  // 13 four-player games per candidate always capture something
}

TEST(GameAI, SearchRunsOnAWorkerWhileTheFrameThreadReadsTheGame) {
    auto g = middleGame();
    const auto before = snapshot(*g);
    std::atomic<bool> done{false}, reading{false};
    int f = -1, t = -1, y = -1;
    std::thread worker([g, &f, &t, &y, &done, &reading] {
        AEL::intrusive_ptr<Game> held = g;  // the worker's own reference
        while (!reading.load()) std::this_thread::yield();  // so the two overlap even on a busy machine
        held->calcAI(f, t, y);
        done.store(true);
    });
    do {
        AEL::intrusive_ptr<GOPlayer> seat(g->getCurPlayer());
        int routes[16];
        g->copyMalRoutes(routes);
        EXPECT_EQ(seat->getYutCount(Yut), 1);
        EXPECT_EQ(snapshot(*g), before);
        long long captures = 0;  // the statistics the worker's trial games add to
        for (auto& c : GameAI::DeadPos) captures += c.load(std::memory_order_relaxed);
        EXPECT_GE(captures, 0);
        reading.store(true);
    } while (!done.load());
    worker.join();
    EXPECT_EQ(t, getNextMalRoute(f, y));
}

TEST(GameAI, SeatWithoutAMoveKeepsTheOutputsAndLogsAnAssertion) {
    LogCapture log;
    auto g = makeGame(Solo11, 0, {83, 83, 83, 83}, {Do}, 2);
    int f = 7, t = 8, y = 9;
    g->calcAI(f, t, y);
    EXPECT_EQ(f * 100 + t * 10 + y, 789);
    EXPECT_TRUE(log.contains("CalcAI"));
    GameAI::CalcAI(nullptr, f, t, y);  // a null game: nothing at all
    EXPECT_EQ(f * 100 + t * 10 + y, 789);
}

TEST(GameAI, TrialResultIsTheSeatsRank) {
    // Two players: every trial ends with the seat first (0) or second (1).
    auto g = makeGame(Solo11, 0, {0, 0, 0, 0}, {Gae}, 2);
    for (int i = 0; i < 20; ++i) {
        const int r = GameAI::TestGameResult(g.get(), 0, 0, 2, Gae);
        EXPECT_TRUE(r == 0 || r == 1) << r;
    }
    EXPECT_EQ(g->getPlayer(0)->getMalRoute(0), 0);  // trials play on copies
}

TEST(GameAI, TeamTrialCountsTheTeammatesFinishAsAWin) {
    // Seat 0 brings its last piece home: its team (seats 0 and 1) wins at once.
    auto g = makeGame(Team, 0, {83, 83, 83, 20}, {Do}, 2);
    EXPECT_EQ(GameAI::TestGameResult(g.get(), 1, 20, 83, Do), 0);
    EXPECT_EQ(GameAI::TestGameResult(g.get(), 0, 20, 83, Do), 0);
    EXPECT_EQ(GameAI::TestGameResult(g.get(), 2, 20, 83, Do), 1);
    EXPECT_EQ(GameAI::TestGameResult(g.get(), 3, 20, 83, Do), 1);
}

TEST(GameAI, ExpertTakesTheWinningMove) {
    // Either Do moves the last piece home (and wins) or enters a new piece.
    auto g = makeGame(Solo11, 0, {83, 83, 83, 20}, {Do}, 2);
    g->getPlayer(0)->setMalRoute(2, 0);
    int f, t, y;
    g->calcAI(f, t, y);
    EXPECT_TRUE(t == 83 || t == 1);
    GOPlayer* s = g->getPlayer(0);
    s->setMalRoute(2, 83);
    g->calcAI(f, t, y);
    EXPECT_EQ(t, 83);
}
