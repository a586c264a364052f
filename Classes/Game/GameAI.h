#pragma once
// The computer player. For now: the live capture statistics, which every
// Game::moveMal of every game (shown or trial, on either thread) adds to.
// The move search and the self-play tools join this class.

#include <atomic>
#include <cstdint>

#include "Game/YutRule.h"

class GameAI {
public:
    // Captures per board position 0-30: at each capture, the running total
    // of pieces captured by that move so far. Relaxed atomic additions; all
    // 0 at start-up.
    static std::atomic<int32_t> DeadPos[kMalPosCount];
};
