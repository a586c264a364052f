/*
 * Keeps one seat's pieces and pending throws in two int arrays that the methods edit in place.
 * moveMal and the changes to the throw counts end in postUpdate, which picks the seat's message id
 * and passes it to postMessage; in test play nothing goes out. Throw types index the counts
 * unchecked, so callers must pass 0 to YutType::Count - 1.
 */
#include "Game/GOPlayer.h"

#include <algorithm>

#include "system/base/BaseSystem.h"
#include "system/base/EventSystem.h"

int GOPlayer::kEventUpdate[4] = {EventSystem::GenUniqueID(), EventSystem::GenUniqueID(),
                                 EventSystem::GenUniqueID(), EventSystem::GenUniqueID()};

void GOPlayer::reset() {
    // Saved because the assignment below overwrites the flag too. The player index falls back to
    // 0, so any other seat needs setPlayerIndex again.
    const bool testPlay = m_testPlay;
    *this = GOPlayer();
    m_testPlay = testPlay;
}

void GOPlayer::postMessage(int id) const {
    if (!m_testPlay) AEL::BaseSystem<EventSystem>::inst().postMessage(id, 0);
}

void GOPlayer::postUpdate() const {
    if (m_testPlay || m_playerIndex < 0 || m_playerIndex > 3) return;
    postMessage(kEventUpdate[m_playerIndex]);
}

int GOPlayer::incYutCount(int yutType) {
    int& c = m_yutCounts[yutType];
    c = std::min(c + 1, kMaxYutCount);
    postUpdate();
    return c;
}

int GOPlayer::decYutCount(int yutType) {
    int& c = m_yutCounts[yutType];
    c = std::max(c - 1, 0);
    postUpdate();
    return c;
}

void GOPlayer::clearYutCount() {
    std::fill(std::begin(m_yutCounts), std::end(m_yutCounts), 0);
    postUpdate();
}

int GOPlayer::getHighestYutType() const {
    for (int t = YutType::Mo; t >= YutType::BackDo; --t) {
        if (m_yutCounts[t] != 0) return t;
    }
    return 0;
}

bool GOPlayer::isOnlyBackdoLeft() const {
    for (int t = 0; t < YutType::Count; ++t) {
        if (t != YutType::BackDo && m_yutCounts[t] != 0) return false;
    }
    return true;
}

bool GOPlayer::isUselessBackdo() const { return isOnlyBackdoLeft() && getMalsInBoard() == 0; }

void GOPlayer::moveMal(int fromRoute, int toRoute) {
    for (int& r : m_routes) {
        if (r != fromRoute) continue;
        r = toRoute;
        if (fromRoute == kMalRouteStart) break;  // one waiting piece enters per move
    }
    // Stations are compared rather than codes, and own pieces found there take the mover's code.
    // Without this getMalCountAtSame, which compares codes, would not count them as one stack.
    const int arrival = malRoute2Pos(toRoute);
    for (int& r : m_routes) {
        if (malRoute2Pos(r) == arrival) r = toRoute;
    }
    postUpdate();
}

void GOPlayer::clearMalRoute() { std::fill(std::begin(m_routes), std::end(m_routes), 0); }

int GOPlayer::getSameRouteIndex(int malIndex) const {
    // Piece 0 has no lower index, so it shares the result 0 with out-of-range input. With codes
    // {5, 0, 5, 5}, piece 3 gives 2.
    if (malIndex < 1 || malIndex >= kMalCount) return 0;
    int n = 0;
    for (int m = 0; m < malIndex && m < kMalCount; ++m) n += (m_routes[m] == m_routes[malIndex]);
    return n;
}

void GOPlayer::copyPlayState(const GOPlayer& other) {
    std::copy(std::begin(other.m_routes), std::end(other.m_routes), m_routes);
    std::copy(std::begin(other.m_yutCounts), std::end(other.m_yutCounts), m_yutCounts);
}
