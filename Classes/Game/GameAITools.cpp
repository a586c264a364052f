// GameAI: the capture statistics tables and the self-play diagnostics.

#include <string>

#include "Game/Game.h"
#include "Game/GameAI.h"
#include "engine/platform/Log.h"

int32_t GameAI::DeadPos_Solo11[kMalPosCount];
int32_t GameAI::DeadPos_Solo111[kMalPosCount];
int32_t GameAI::DeadPos_Solo1111[kMalPosCount];
int32_t GameAI::DeadPos_Team[kMalPosCount];

// Gives null for any type without a table. DeadPosLine reads through its pointer unchecked, so a
// caller passing an arbitrary type must test the result first.
int32_t* GameAI::RecordedDeadPos(int gameType) {
    switch (gameType) {
        case Solo11:
            return DeadPos_Solo11;
        case Solo111:
            return DeadPos_Solo111;
        case Solo1111:
            return DeadPos_Solo1111;
        case Team:
            return DeadPos_Team;
        default:
            return nullptr;
    }
}

// Reads exactly kMalPosCount entries, so the table needs one for each board position 0 to 30.
// Every number is followed by a comma, the last one too.
std::string GameAI::DeadPosLine(const int32_t* table) {
    std::string line;
    for (int p = 0; p < kMalPosCount; ++p) line += std::to_string(table[p]) + ",";
    return line;
}

void GameAI::ResetDeadPos() {
    for (auto& counter : DeadPos) counter.store(0, std::memory_order_relaxed);
}

void GameAI::PrintDeadPos() {
    int32_t snapshot[kMalPosCount];
    // The live counters are atomics, while DeadPosLine takes plain integers, hence the copy. Each
    // load is separate, so captures made meanwhile may show in some positions and not in others.
    for (int p = 0; p < kMalPosCount; ++p) snapshot[p] = DeadPos[p].load(std::memory_order_relaxed);
    QV_LOGI("PrintDeadPos");
    QV_LOGI("%s", DeadPosLine(snapshot).c_str());
}

void GameAI::DebugPrintDeadPos() {
    // Needs the types from Solo11 to Team to be consecutive, each with a case in RecordedDeadPos.
    for (int type = Solo11; type <= Team; ++type) QV_LOGI("%s", DeadPosLine(RecordedDeadPos(type)).c_str());
}

void GameAI::TestGame(Game* game) {
    // Clears the board and draws a fresh random turn order, which lets one Game object serve for a
    // whole series.
    game->readyForTest();
    PlayOut(game, true);
}

void GameAI::TestDeadPos(int count, int gameType, int aiLevel, const Progress& progress) {
    QV_LOGI("TestDeadPos Times-%d, Type-%d, AI-%d", count, gameType, aiLevel);
    // The counters are shared by all games, because Game::moveMal adds to them directly. Without
    // the reset, the line printed at the end would include earlier captures.
    ResetDeadPos();
    AEL::intrusive_ptr<Game> game(new Game());
    game->setTestPlay(true);
    game->setup(gameType);
    for (int s = 0; s < game->getPlayerCount(); ++s) {
        game->getPlayer(s)->setPlayerType(2);
        game->getPlayer(s)->setAILevel(aiLevel);
    }
    for (int i = 0; i < count; ++i) {
        TestGame(game.get());
        if (progress) progress(i + 1, count);
    }
    PrintDeadPos();
}

void GameAI::TestMatch(int count, int aiLevel0, int aiLevel1, int* wins, const Progress& progress) {
    QV_LOGI("TestMatch Times-%d, AI0-%d, AI1-%d", count, aiLevel0, aiLevel1);
    AEL::intrusive_ptr<Game> game(new Game());
    game->setTestPlay(true);
    game->setup(Solo11);
    const int levels[2] = {aiLevel0, aiLevel1};
    for (int s = 0; s < 2; ++s) {
        game->getPlayer(s)->setPlayerType(2);
        game->getPlayer(s)->setAILevel(levels[s]);
    }
    int won[2] = {0, 0};
    for (int i = 0; i < count; ++i) {
        TestGame(game.get());
        const int first = game->getRank(0);
        // Only seats 0 and 1 may index the array. A game that yields another value counts for
        // neither side, so the two totals can add up to less than count.
        if (first == 0 || first == 1) ++won[first];
        if (progress) progress(i + 1, count);
    }
    QV_LOGI("TestMatch Result AI0-%d, AI1-%d", won[0], won[1]);
    if (wins) {
        wins[0] = won[0];
        wins[1] = won[1];
    }
}
