#pragma once
// The computer player: the move search of a computer seat by random trial
// games, the capture statistics tables and the self-play diagnostics.
//
// Sections: live and recorded capture statistics · search · self-play tools
//
// The search runs on the computer player's worker thread while the frame
// thread keeps running: it only reads the game it is given and plays its
// trials on private copies. Shared between the threads are rand(), the live
// statistics (atomic) and the trial counter (atomic).

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "Game/YutRule.h"

class Game;

class GameAI {
public:
    // --- live and recorded capture statistics -------------------------------
    // Captures per board position 0-30: at each capture, the running total
    // of pieces captured by that move so far. Relaxed atomic additions; all
    // 0 at start-up.
    static std::atomic<int32_t> DeadPos[kMalPosCount];
    // Recorded statistics per game type, read once at start-up
    // (GameManager::loadDeadPos) and not changed afterwards.
    static int32_t DeadPos_Solo11[kMalPosCount];
    static int32_t DeadPos_Solo111[kMalPosCount];
    static int32_t DeadPos_Solo1111[kMalPosCount];
    static int32_t DeadPos_Team[kMalPosCount];
    // The recorded table of game type 0-3; nullptr for other values.
    static int32_t* RecordedDeadPos(int gameType);

    static void ResetDeadPos();
    // Logs "PrintDeadPos", then the live table's line.
    static void PrintDeadPos();
    // Logs the four recorded tables' lines, Solo11 … Team.
    static void DebugPrintDeadPos();
    // The 31 values in position order, each followed by a comma: one line
    // of the data file "game/deadpos.csv".
    static std::string DeadPosLine(const int32_t* table);

    // --- search -------------------------------------------------------------
    // Chooses a move for the current seat of `game` (which must have one):
    // every distinct candidate gets TrialsForLevel(level) random trial games
    // and the lowest total rank wins. Writes the move into the outputs;
    // leaves them as they were (and logs an assertion line) when the seat
    // has no move. Null game: nothing.
    static void CalcAI(Game* game, int& fromRoute, int& toRoute, int& yutType);
    // Trial games per candidate: 5 for level 1, 13 for level 2, else 0
    // (a random candidate).
    static int TrialsForLevel(int aiLevel);
    // One trial: a test-play copy of `game` with every seat a random player,
    // the move applied for the current seat, then played to the end. The
    // rank `seat` reaches (in Team mode 0 won, 1 lost).
    static int TestGameResult(Game* game, int seat, int fromRoute, int toRoute, int yutType);
    // Trial games played since start-up, by every thread.
    static std::atomic<long long> msTrialGames;

    // Plays `game` on with computer moves until it is over: throws for the
    // current seat first when startWithThrow, else lets it act on its
    // pending throws. The finishers stand in the ranks in order. True when
    // the game is over; false when it stopped without being over (no
    // current seat, or every seat finished), which a valid game never does.
    static bool PlayOut(Game* game, bool startWithThrow);

    // --- self-play tools ----------------------------------------------------
    // Reports done / total after each game of a long run.
    using Progress = std::function<void(int done, int total)>;

    // One complete game on `game` (test play expected): readyForTest, then
    // play with each seat's own level until isOver().
    static void TestGame(Game* game);
    // Live statistics over `count` games of `gameType` with every seat at
    // `aiLevel`; logs them with PrintDeadPos.
    static void TestDeadPos(int count, int gameType, int aiLevel, const Progress& progress = {});
    // `count` two-player games, seat 0 at aiLevel0 against seat 1 at
    // aiLevel1, each with its own random turn order; logs the wins, and
    // stores them in wins[0], wins[1] when given.
    static void TestMatch(int count, int aiLevel0, int aiLevel1, int* wins = nullptr,
                          const Progress& progress = {});
};
