/*
 * Defines the live capture counters, one atomic for each board position.
 */
#include "Game/GameAI.h"

std::atomic<int32_t> GameAI::DeadPos[kMalPosCount];
