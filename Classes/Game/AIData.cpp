#include "Game/AIData.h"

#include <cstdlib>

#include "Game/Game.h"
#include "Game/GameAI.h"
#include "Game/YutRule.h"
#include "engine/platform/Log.h"

void AIData::genCandiData(const int* routes, const int* yutCounts) {
    // Pieces that share a route (a stack, or waiting pieces) give the same
    // move for every throw type, so the repeats are dropped once, keeping
    // each route's first piece in piece order.
    int froms[GOPlayer::kMalCount];
    int distinct = 0;
    for (int m = 0; m < GOPlayer::kMalCount; ++m) {
        bool seen = false;
        for (int i = 0; i < distinct; ++i) seen |= (froms[i] == routes[m]);
        if (!seen) froms[distinct++] = routes[m];
    }
    int n = 0;
    for (int type = 0; type < YutType::Count; ++type) {
        if (yutCounts[type] == 0) continue;
        for (int i = 0; i < distinct; ++i) {
            const int to = getNextMalRoute(froms[i], type);
            // Nack, a BackDo of a waiting piece, a piece already home.
            if (to == froms[i]) continue;
            m_from[n] = froms[i];
            m_to[n] = to;
            m_type[n] = type;
            ++n;
        }
    }
    m_count = n;
    QV_LOGV("CandiCount-%d", n);
}

int AIData::getResult_Random() const {
    if (m_count == 0) return -1;
    return std::rand() % m_count;
}

int AIData::getResult_TestPlay(Game* game, int trials) const {
    if (trials == 0 || m_count < 2) return getResult_Random();
    const int seat = game->getCurPlayerIDX();
    int totals[kMaxCandidates] = {};
    for (int k = 0; k < m_count; ++k)
        for (int t = 0; t < trials; ++t)
            totals[k] += GameAI::TestGameResult(game, seat, m_from[k], m_to[k], m_type[k]);
    // Ranks are 0…3, so trials × 100 lies above any reachable total.
    return chooseLowest(totals, m_count, trials * 100);
}

int AIData::chooseLowest(const int* totals, int count, int worst) {
    int best = worst, ties = 0, chosen = -1;
    for (int k = 0; k < count; ++k) {
        if (totals[k] < best) {
            best = totals[k];
            ties = 1;
            chosen = k;
        } else if (totals[k] == best) {
            ++ties;
        }
    }
    if (ties > 1) {
        int pick = std::rand() % ties;
        for (int k = 0; k < count; ++k) {
            if (totals[k] != best) continue;
            if (pick-- == 0) return k;
        }
    }
    return chosen;
}

void AIData::getResultData(int index, int& fromRoute, int& toRoute, int& yutType) const {
    if (index < 0 || index >= m_count) return;
    fromRoute = m_from[index];
    toRoute = m_to[index];
    yutType = m_type[index];
}
