// Game: moves, captures, passing the turn, finishing and prizes.

#include "Game/Game.h"
#include "Game/GameAI.h"

// Resets all kMaxPlayers seats, also those beyond m_playerCount. The -1 put in m_ranks has two
// readings: in the order phase the seat competes for position 0 onward, in play the finishing
// place is still free. Turn order, scores and prizes stay.
void Game::clearBoard() {
    m_turnIndex = 0;
    for (int s = 0; s < kMaxPlayers; ++s) {
        m_players[s]->clearYutCount();
        m_players[s]->clearMalRoute();
        m_ranks[s] = -1;
    }
}

void Game::readyForPlay() {
    // Wipes the order values out of m_ranks, so that it can collect finishers, but keeps the
    // m_turnOrder just decided.
    clearBoard();
    postMessage(kEventStartGame);
}

int Game::throwYut() const { return calcThrowYut(m_nack); }

int Game::moveMal(int fromRoute, int toRoute) {
    const int mover = getCurPlayerIDX();
    if (mover < 0) return 0;  // no current seat: a caller error, nothing moves
    m_players[mover]->moveMal(fromRoute, toRoute);
    int captured = 0;
    // Nothing is captured at the start or at home, where pieces of several players may gather.
    if (toRoute != kMalRouteStart && toRoute != kMalRouteHome) {
        const int pos = malRoute2Pos(toRoute);
        for (int s = 0; s < kMaxPlayers; ++s) {
            if (s == mover) continue;
            GOPlayer& other = *m_players[s];
            for (int m = 0; m < GOPlayer::kMalCount; ++m) {
                // Read afresh: an earlier capture of this move sent pieces home.
                const int route = other.getMalRoute(m);
                // Compares positions, not codes, since one station has several codes: 28, 53 and
                // 68 are all the centre, position 23.
                if (malRoute2Pos(route) != pos) continue;
                // The stack must be counted before the move below takes it off this route.
                captured += other.getMalCountAtSame(route);
                other.moveMal(route, kMalRouteStart);
                // The running total of this move, as the statistics count it.
                GameAI::DeadPos[pos].fetch_add(captured, std::memory_order_relaxed);
            }
        }
    }
    postMessage(kEventUpdate);
    return captured;
}

bool Game::nextTurn() {
    for (auto& p : m_players) p->clearYutCount();
    // m_turnIndex is a place in m_turnOrder, not a seat. With order {2, 0, 1} and index 2, the
    // next index is 0, seat 2; if that seat has finished, index 1, seat 0. The last try is the
    // current place again, so a sole remaining player keeps the turn.
    for (int i = 0; i < m_playerCount; ++i) {
        m_turnIndex = (m_turnIndex + 1) % m_playerCount;
        const int seat = m_turnOrder[m_turnIndex];
        if (seat >= 0 && !m_players[seat]->isFinished()) return true;
    }
    return false;
}

// The caller provides room for kMaxPlayers * kMalCount values, grouped by seat.
void Game::copyMalRoutes(int* out) const {
    for (int s = 0; s < kMaxPlayers; ++s) {
        for (int m = 0; m < GOPlayer::kMalCount; ++m)
            out[s * GOPlayer::kMalCount + m] = m_players[s]->getMalRoute(m);
    }
}

// In play, m_ranks[r] is the seat that finished in place r. A seat already listed keeps its place,
// so repeated calls do no harm.
void Game::addFinishedPlayer(int seat) {
    for (int r : m_ranks) {
        if (r == seat) return;
    }
    for (int& r : m_ranks) {
        if (r == -1) {
            r = seat;
            return;
        }
    }
}

int Game::getFinishedPlayerCount() const {
    int n = 0;
    for (int r : m_ranks) n += (r != -1);
    return n;
}

bool Game::isOver() const {
    const int finished = getFinishedPlayerCount();
    // Without this check a game with one player would be over at once, as 0 >= 1 - 1.
    if (finished == 0) return false;
    if (m_team) return true;
    return finished >= m_playerCount - 1;
}

void Game::addLeftFinishedPlayers() {
    if (m_team) {
        // The first finisher's whole team wins; each team lower seat first.
        // (Called once the game is over; were nobody ranked, team 0 would lead.)
        const int t = m_ranks[0] >= 0 ? m_ranks[0] / 2 : 0;
        // Seats 0 and 1 form team 0, seats 2 and 3 team 1. If seat 3 finished first, t is 1 and
        // the ranks become 2, 3, 0, 1.
        const int other = 1 - t;
        m_ranks[0] = 2 * t;
        m_ranks[1] = 2 * t + 1;
        m_ranks[2] = 2 * other;
        m_ranks[3] = 2 * other + 1;
        return;
    }
    // Appends the missing seats in ascending order: {2, 0, -1, -1} becomes {2, 0, 1, 3}.
    for (int s = 0; s < kMaxPlayers; ++s) addFinishedPlayer(s);
}

int Game::getPlayerRank(int seat) const {
    for (int r = 0; r < kMaxPlayers; ++r) {
        if (m_ranks[r] == seat) return m_team ? r / 2 : r;
    }
    return -1;
}

// Adds to the scores on each call, so it must run once per game, after the ranks are filled; empty
// places earn nothing. In a team game both partners receive the full prize of their team's place.
void Game::finishTheGame() {
    if (m_team) {
        for (int r = 0; r < kMaxPlayers; ++r) {
            if (m_ranks[r] >= 0) m_scores[m_ranks[r]] += m_prizes[r / 2];
        }
    } else {
        for (int r = 0; r < m_playerCount; ++r) {
            if (m_ranks[r] >= 0) m_scores[m_ranks[r]] += m_prizes[r];
        }
    }
    postMessage(kEventFisishGame);
}
