// Game: the order phase and the random order of trial games.
//
// During the order phase the ranks field holds each seat's order value: a
// value v >= 0 is a decided turn position; -k marks a seat that competes,
// with the other seats of value -k, for turn positions k - 1 onward. The turn
// order stays the identity, so the seat that throws is the turn index.

#include <algorithm>
#include <cstdlib>

#include "Game/Game.h"

void Game::readyForOrder() {
    for (int s = 0; s < kMaxPlayers; ++s) m_turnOrder[s] = s;
    clearBoard();
}

bool Game::nextTurnOrder() {
    if (m_team) {
        m_turnIndex += 2;  // one thrower per team: seats 0 and 2
    } else {
        int next = m_turnIndex + 1;
        while (next < m_playerCount && m_ranks[next] >= 0) ++next;
        m_turnIndex = next;
    }
    return m_turnIndex >= m_playerCount;
}

bool Game::calcTurnOrder() {
    if (m_team) {
        const int a = m_players[0]->getHighestYutType();
        const int b = m_players[2]->getHighestYutType();
        m_turnIndex = 0;
        if (a == b) return false;
        // The teams alternate, the winning team's lower seat first.
        static constexpr int kTeam0First[] = {0, 2, 1, 3};
        static constexpr int kTeam1First[] = {2, 0, 3, 1};
        const int* order = a > b ? kTeam0First : kTeam1First;
        std::copy(order, order + kMaxPlayers, m_turnOrder);
        return true;
    }
    for (int k = 1; k <= m_playerCount; ++k) {
        int best = -1, ties = 0, bestSeat = -1;
        for (int s = 0; s < m_playerCount; ++s) {
            if (m_ranks[s] != -k) continue;
            const int t = m_players[s]->getHighestYutType();
            if (t > best) {
                best = t;
                ties = 1;
                bestSeat = s;
            } else if (t == best) {
                ++ties;
            }
        }
        if (ties == 0) continue;
        if (ties == 1) m_ranks[bestSeat] = k - 1;
        // The others of the group compete for the positions after the tied ones.
        for (int s = 0; s < m_playerCount; ++s) {
            if (m_ranks[s] == -k && m_players[s]->getHighestYutType() != best) m_ranks[s] = -k - ties;
        }
    }
    for (int s = 0; s < m_playerCount; ++s) {
        if (m_ranks[s] < 0) {
            m_turnIndex = s;
            return false;
        }
    }
    for (int s = 0; s < m_playerCount; ++s) m_turnOrder[m_ranks[s]] = s;
    return true;
}

void Game::restartTurnOrder() {
    for (auto& p : m_players) p->clearYutCount();
}

int Game::findNextTurnOrder(int from) const {
    if (from >= m_playerCount) return from;
    for (int s = from < 0 ? 0 : from; s < m_playerCount; ++s) {
        if (m_ranks[s] < 0) return s;
    }
    return m_playerCount;
}

int Game::getPlayerTurnOrder(int seat) const {
    for (int pos = 0; pos < m_playerCount; ++pos) {
        if (m_turnOrder[pos] == seat) return pos;
    }
    return -1;
}

void Game::readyForTest() {
    clearBoard();
    std::fill(std::begin(m_turnOrder), std::end(m_turnOrder), -1);
    for (int seat = 0; seat < m_playerCount; ++seat) {
        int r = std::rand() % (m_playerCount - seat);
        for (int pos = 0; pos < kMaxPlayers; ++pos) {
            if (m_turnOrder[pos] != -1) continue;
            if (r-- == 0) {
                m_turnOrder[pos] = seat;
                break;
            }
        }
    }
}
