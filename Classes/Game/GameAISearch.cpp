// GameAI: the move search of a computer seat and its trial games.

#include <cstdlib>

#include "Game/AIData.h"
#include "Game/Game.h"
#include "Game/GameAI.h"
#include "engine/platform/Log.h"

std::atomic<long long> GameAI::msTrialGames{0};

int GameAI::TrialsForLevel(int aiLevel) {
    switch (aiLevel) {
        case 1:
            return 5;
        case 2:
            // With 4 candidates this makes 4 × 13 = 52 trial games for one move.
            return 13;
        default:
            return 0;
    }
}

void GameAI::CalcAI(Game* game, int& fromRoute, int& toRoute, int& yutType) {
    if (!game) return;
    const GOPlayer* seat = game->getCurPlayer();
    if (!seat) {
        QV_LOGE("assertion failed: CalcAI: no current seat");
        return;
    }
    // The seat's own routes and throws are all the candidate list needs.
    int routes[GOPlayer::kMalCount];
    int counts[YutType::Count];
    for (int m = 0; m < GOPlayer::kMalCount; ++m) routes[m] = seat->getMalRoute(m);
    for (int t = 0; t < YutType::Count; ++t) counts[t] = seat->getYutCount(t);
    const int level = seat->getAILevel();
    const int index = seat->getPlayerIndex();

    // On the stack: a search inside a trial game must not pay for the heap.
    AIData data;
    data.genCandiData(routes, counts);
    const int chosen = data.getResult_TestPlay(game, TrialsForLevel(level));
    // An empty candidate list gives -1. The outputs stay as the caller set them, and PlayOut
    // relies on that to find its type still at -1.
    if (chosen < 0) {
        QV_LOGE("assertion failed: CalcAI: seat %d has no move", index);
        return;
    }
    data.getResultData(chosen, fromRoute, toRoute, yutType);
}

int GameAI::TestGameResult(Game* game, int seat, int fromRoute, int toRoute, int yutType) {
    msTrialGames.fetch_add(1, std::memory_order_relaxed);
    AEL::intrusive_ptr<Game> trial = Game::NewRandomTrial(game);
    // The trial has the game's turn index and order, so its current seat is the one being searched
    // for. PlayOut then starts without a throw, letting that seat spend its remaining throws
    // first.
    trial->moveMal(fromRoute, toRoute);
    trial->getCurPlayer()->decYutCount(yutType);
    PlayOut(trial.get(), false);
    // PlayOut stops as soon as the game is over, when some seats may still have no rank, so they
    // are added before the rank is read.
    trial->addLeftFinishedPlayers();
    return trial->getPlayerRank(seat);
}

bool GameAI::PlayOut(Game* game, bool startWithThrow) {
    bool throwing = startWithThrow;
    for (;;) {
        GOPlayer* s = game->getCurPlayer();
        if (!s) return false;
        if (throwing) {
            const int t = game->throwYut();
            // A Nack ends the throwing without being counted; throws gathered earlier in the turn
            // can still be used.
            if (t == YutType::Nack) {
                throwing = false;
                continue;
            }
            s->incYutCount(t);
            // Yut and Mo earn another throw, so Yut, Mo and then a lower type leave three throws
            // pending before the first move.
            throwing = (t == YutType::Yut || t == YutType::Mo);
            continue;
        }
        // Tested before the check for spent throws, because the move that brings the last piece
        // home may also use the last throw; the seat would otherwise pass without being ranked.
        if (s->isFinished()) {
            game->addFinishedPlayer(game->getCurPlayerIDX());
            if (game->isOver()) return true;
            if (!game->nextTurn()) return false;
            throwing = true;
            continue;
        }
        if (s->getTotalYutCount() == 0 || s->isUselessBackdo()) {
            if (!game->nextTurn()) return false;
            throwing = true;
            continue;
        }
        // The -1 marks that no move was found, as type 0 is a valid index.
        int from = 0, to = 0, type = -1;
        game->calcAI(from, to, type);
        if (type < 0) {
            // No move although throws are pending: pass rather than spin.
            if (!game->nextTurn()) return false;
            throwing = true;
            continue;
        }
        s->decYutCount(type);
        game->moveMal(from, to);
    }
}

// Closes the loop between search and play: PlayOut calls this, and CalcAI may start trial games
// that run PlayOut on their own copies.
void Game::calcAI(int& fromRoute, int& toRoute, int& yutType) {
    GameAI::CalcAI(this, fromRoute, toRoute, yutType);
}
