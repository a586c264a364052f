// Frame cost of the game table in play with all sixteen pieces on the board,
// four seats, null backend, virtual time (target: mean under 0.3 ms).
// Every seat is human, so the table holds still in the state set up:
//   TableFrame_WaitingForThrow        seat 0 to throw, the pad waiting
//   TableFrame_ChoosingDestination    seat 0 with a Gae and a Do pending,
//                                     its stack on 5 chosen, the
//                                     destination buttons up
//   TableUpdate_ChoosingDestination   the same without the draw walk
// Counters: quads drawn and visible nodes in a frame.
// One iteration is one whole frame (input, tasks, callbacks and the message
// bus, actions, draw, release pool).

#include <benchmark/benchmark.h>

#include "Game/YutRule.h"
#include "TableStage.h"
#include "engine/backend/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "scenes/game/YutBoard.h"
#include "scenes/game/YutMal.h"

namespace {

// Seat s's piece m stands on ring station 1 + 4s + m: sixteen distinct
// stations, no capture pending.
bool setUpSixteenPieces(TableStage& stage) {
    Game* g = TableStage::game();
    LocalGameScene* t = TableStage::table();
    if (!t) return false;
    // The order phase waits for seat 0's throw; play starts from there.
    if (!stage.runUntil([] { return TableStage::inState(LocalGameScene::kOrder, 2); }, 6.0)) return false;
    g->readyForPlay();
    t->setState(LocalGameScene::kPlay);
    if (!stage.runUntil([] { return TableStage::inState(LocalGameScene::kPlay, 3); }, 5.0)) return false;
    for (int s = 0; s < 4; ++s)
        for (int m = 0; m < 4; ++m) g->getPlayer(s)->setMalRoute(m, 1 + 4 * s + m);
    // The board takes in the new routes (it animates one mover per update),
    // then every piece is snapped to its station.
    g->postMessage(Game::kEventUpdate);
    for (int i = 0; i < 60 * 6; ++i) stage.frame();
    if (!t->board()) return false;
    t->board()->updateMals_InitPos();
    t->board()->setAnimationTime(0);
    stage.frame();
    int onBoard = 0;
    for (int s = 0; s < 4; ++s) onBoard += g->getPlayer(s)->getMalsInBoard();
    for (int s = 0; s < 4 && t->board(); ++s)
        for (int m = 0; m < 4; ++m) {
            const YutMal* view = t->board()->getMalView(s, m);
            if (!view || !view->isVisible()) return false;
        }
    return onBoard == 16 && TableStage::inState(LocalGameScene::kPlay, 3);
}

bool chooseDestination(TableStage& stage) {
    Game* g = TableStage::game();
    LocalGameScene* t = TableStage::table();
    GOPlayer* p = g->getCurPlayer();
    if (!p || !t->board()) return false;
    p->incYutCount(YutType::Gae);
    p->incYutCount(YutType::Do);
    t->setPlayState(5);
    for (int i = 0; i < 30; ++i) stage.frame();
    t->board()->selectMal(p->getMalRoute(0));
    for (int i = 0; i < 30; ++i) stage.frame();
    return true;
}

int visibleNodes(const qv::Node* n) {
    if (!n->isVisible()) return 0;
    int count = 1;
    for (const qv::Node* c : n->getChildren()) count += visibleNodes(c);
    return count;
}

void runTableFrames(benchmark::State& state, bool choosing, bool draw) {
    TableStage stage(Solo1111, "hhhh");
    if (!setUpSixteenPieces(stage)) {
        state.SkipWithError("could not put sixteen pieces on the board in play");
        return;
    }
    if (choosing && !chooseDestination(stage)) {
        state.SkipWithError("could not bring up the destination buttons");
        return;
    }
    qv::Director& d = stage.driver().director();
    if (!draw) d.setRenderer(nullptr);
    for (auto _ : state) stage.frame();
    d.setRenderer(&stage.driver().renderer());
    if (!TableStage::inState(LocalGameScene::kPlay, choosing ? 5 : 3))
        state.SkipWithError("the table left the state under measurement");
    stage.frame();
    if (auto* null = dynamic_cast<qv::NullRenderer*>(&stage.driver().renderer()))
        state.counters["quads"] = null->quadCount();
    state.counters["nodes"] = visibleNodes(d.getRunningScene());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void TableFrame_WaitingForThrow(benchmark::State& state) { runTableFrames(state, false, true); }
void TableFrame_ChoosingDestination(benchmark::State& state) { runTableFrames(state, true, true); }
void TableUpdate_ChoosingDestination(benchmark::State& state) { runTableFrames(state, true, false); }

}  // namespace

BENCHMARK(TableFrame_WaitingForThrow)->Unit(benchmark::kMicrosecond);
BENCHMARK(TableFrame_ChoosingDestination)->Unit(benchmark::kMicrosecond);
BENCHMARK(TableUpdate_ChoosingDestination)->Unit(benchmark::kMicrosecond);
