// quorvel-demo [players 2|3|4|team] [seed] [level 0|1|2]
// Plays one game between computer seats (level 0, the default, moves at
// random) with the rules engine alone and prints it move by move.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "Game/Game.h"
#include "system/base/BaseSystem.h"
#include "system/base/StringBag.h"

namespace {

// Fills the shared StringBag with the throw names and with four seat names, one for each seat that
// the largest game can have. The number in the key counts from 0 and the shown name from 1, so
// wdDefaultPlayerName00 gives P1.
void loadTexts() {
    StringBag& bag = AEL::BaseSystem<StringBag>::inst();
    const char* names[][2] = {{"wdNack", "Nack"}, {"wdBackDo", "BackDo"}, {"wdDo", "Do"}, {"wdGae", "Gae"},
                              {"wdGul", "Gul"},   {"wdYut", "Yut"},       {"wdMo", "Mo"}};
    for (auto& n : names) bag.add(n[0], n[1]);
    for (int i = 0; i < 4; ++i)
        bag.add("wdDefaultPlayerName0" + std::to_string(i), "P" + std::to_string(i + 1));
}

const char* name(const Game& g, int seat) { return g.getPlayer(seat)->getName().c_str(); }

// Every seat throws once (one per team) until the order is decided.
void playOrderPhase(Game& g) {
    g.readyForOrder();
    for (;;) {
        // The seat is read before the throw because nextTurnOrder() below moves on, and the
        // printed line must name the seat that threw.
        const int seat = g.getTurnIndex();
        const int t = g.throwYut();
        g.getPlayer(seat)->incYutCount(t);
        std::printf("order: %s throws %s\n", name(g, seat), getYutName(t).c_str());
        // False means the round still has throws to come. Only after a full round does
        // calcTurnOrder() try to settle the order, and its false result is a tie that starts
        // another round.
        if (!g.nextTurnOrder()) continue;
        if (g.calcTurnOrder()) break;
        std::printf("order: tie, throw again\n");
        g.restartTurnOrder();
    }
    std::printf("turn order:");
    for (int i = 0; i < g.getPlayerCount(); ++i) std::printf(" %s", name(g, g.getTurnOrder(i)));
    std::printf("\n");
}

// Throws until a throw other than Yut or Mo; Nack books nothing.
void throwTurn(Game& g, GOPlayer& p) {
    int t;
    do {
        t = g.throwYut();
        std::printf("%s throws %s\n", p.getName().c_str(), getYutName(t).c_str());
        if (t != YutType::Nack) p.incYutCount(t);
    } while (t == YutType::Yut || t == YutType::Mo);
}

void playTurn(Game& g) {
    GOPlayer& p = *g.getCurPlayer();
    throwTurn(g, p);
    while (p.getTotalYutCount() > 0 && !p.isUselessBackdo()) {
        int from = -1, to = -1, type = -1;
        g.calcAI(from, to, type);
        // calcAI() reports its choice through the three variables. A type still at -1 means no
        // move was chosen, and leaving here keeps -1 away from decYutCount() and moveMal().
        if (type < 0) break;
        p.decYutCount(type);
        const int captured = g.moveMal(from, to);
        std::printf("  %s %s: %d -> %d (pos %d)", p.getName().c_str(), getYutName(type).c_str(), from, to,
                    malRoute2Pos(to));
        if (captured) std::printf(", captures %d", captured);
        std::printf("\n");
        // Checked before the bonus throw, so a player whose last piece comes home on a capture
        // ends the turn at once, without throwing again or playing the throws still booked.
        if (p.isFinished()) {
            g.addFinishedPlayer(p.getPlayerIndex());
            std::printf("  %s is home with all four pieces\n", p.getName().c_str());
            return;
        }
        // A capture earns another throw unless it was made with Yut or Mo, which already earned
        // theirs inside throwTurn(). Capturing with Gae throws again; capturing with Yut just goes
        // on with the booked throws.
        if (captured && type != YutType::Yut && type != YutType::Mo) throwTurn(g, p);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string kind = argc > 1 ? argv[1] : "2";
    // Any word other than team, 4 or 3 selects the two-player game.
    const int type = kind == "team" ? Team : kind == "4" ? Solo1111 : kind == "3" ? Solo111 : Solo11;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10))
                                   : static_cast<unsigned>(std::time(nullptr));
    std::srand(seed);
    loadTexts();
    std::printf("Quorvel demo: %s game, seed %u\n", kind == "team" ? "team" : (kind + "-player").c_str(),
                seed);

    AEL::intrusive_ptr<Game> game(new Game());
    Game& g = *game;
    g.setup(type);
    const int level = argc > 3 ? std::atoi(argv[3]) : 0;
    for (int s = 0; s < g.getPlayerCount(); ++s) g.getPlayer(s)->setAILevel(level);
    playOrderPhase(g);
    g.readyForPlay();
    // The first player moves before nextTurn() is called, and the && keeps the turn from passing
    // on once the game is over.
    do {
        playTurn(g);
    } while (!g.isOver() && g.nextTurn());
    // Seats that never came home are added before the game is closed, so the loop below can print
    // a rank for every seat. Ranks count from 0, hence the + 1.
    g.addLeftFinishedPlayers();
    g.finishTheGame();
    for (int s = 0; s < g.getPlayerCount(); ++s) {
        std::printf("%s: rank %d, score %d\n", name(g, s), g.getPlayerRank(s) + 1, g.getScore(s));
    }
    return 0;
}
