/*
 * Sets up the seats of a game, changes their settings and makes the copies on which trial games
 * run. The constructors allocate four seat objects; setup and copying then write into those
 * objects instead of replacing them. setup fixes the player count that bounds the loops over
 * playing seats, so copyFrom calls it before copying anything. Setting changes made on a shown
 * game end in a kEventSetting message, except setup and setPrize, which stay silent.
 */
#include "Game/Game.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Game/GameAI.h"
#include "system/base/BaseSystem.h"
#include "system/base/EventSystem.h"
#include "system/base/StringBag.h"

int Game::kEventSetting = EventSystem::GenUniqueID();
int Game::kEventUpdate = EventSystem::GenUniqueID();
int Game::kEventStartGame = EventSystem::GenUniqueID();
int Game::kEventFisishGame = EventSystem::GenUniqueID();

namespace {
constexpr int kDefaultPrizes[Game::kMaxPlayers] = {10, 5, -5, -10};
constexpr int kMaxPrize = 100;
}  // namespace

// ---------------------------------------------------------------- setup

// Each seat gets its own index at once (setup does it again for the seats
// that play), so that even a seat above the player count announces its
// changes with its own message rather than seat 0's.
Game::Game() {
    for (int s = 0; s < kMaxPlayers; ++s) {
        m_players[s] = new GOPlayer();
        m_players[s]->setPlayerIndex(s);
    }
}

// The seats must exist before the assignment, because operator= writes through the seat pointers
// and they start out null.
Game::Game(const Game& other) : AEL::AEObject(other) {
    for (auto& p : m_players) p = new GOPlayer();
    *this = other;
}

Game& Game::operator=(const Game& other) {
    if (this == &other) return *this;
    m_testPlay = other.m_testPlay;
    m_gameType = other.m_gameType;
    m_playerCount = other.m_playerCount;
    m_team = other.m_team;
    m_nack = other.m_nack;
    // Copies what the seats hold, not the pointers, so two games never share a seat and pointers
    // obtained from getPlayer stay valid. The test-play flag and player index of each seat come
    // along.
    for (int s = 0; s < kMaxPlayers; ++s) *m_players[s] = *other.m_players[s];
    m_turnIndex = other.m_turnIndex;
    std::copy(std::begin(other.m_turnOrder), std::end(other.m_turnOrder), m_turnOrder);
    std::copy(std::begin(other.m_ranks), std::end(other.m_ranks), m_ranks);
    std::copy(std::begin(other.m_scores), std::end(other.m_scores), m_scores);
    std::copy(std::begin(other.m_prizes), std::end(other.m_prizes), m_prizes);
    return *this;
}

int Game::teamMalType(int seat) { return seat < 2 ? kTeamAMal : kTeamBMal; }

void Game::setup(int gameType) {
    static constexpr int kCounts[] = {2, 3, 4, 4};
    m_gameType = gameType;
    // The range test also keeps kCounts from being read out of bounds; with any other type the
    // loop below uses the earlier count.
    if (gameType >= Solo11 && gameType <= Team) m_playerCount = kCounts[gameType];
    m_team = (gameType == Team);
    const StringBag& texts = AEL::BaseSystem<StringBag>::inst();
    for (int i = 0; i < m_playerCount; ++i) {
        GOPlayer& p = *m_players[i];
        p.setPlayerIndex(i);
        p.setCharacterType(i);
        p.setMalType(m_team ? teamMalType(i) : i);
        p.setPlayerType(2);
        p.setAILevel(0);
        p.setName(texts.get("wdDefaultPlayerName0" + std::to_string(i)));
    }
    m_players[0]->setPlayerType(1);
    std::fill(std::begin(m_scores), std::end(m_scores), 0);
    std::copy(std::begin(kDefaultPrizes), std::end(kDefaultPrizes), m_prizes);
}

void Game::reset() {
    std::fill(std::begin(m_scores), std::end(m_scores), 0);
    std::copy(std::begin(kDefaultPrizes), std::end(kDefaultPrizes), m_prizes);
    postMessage(kEventSetting);
}

void Game::copyFrom(const Game* other) {
    // Has to run first, because it sets the player count that bounds the loop below. It also puts
    // the scores at 0 and the prizes at their defaults, so other's values for those are not
    // carried over.
    setup(other->m_gameType);
    m_nack = other->m_nack;
    m_turnIndex = other->m_turnIndex;
    for (int s = 0; s < m_playerCount; ++s) {
        m_turnOrder[s] = other->m_turnOrder[s];
        m_ranks[s] = other->m_ranks[s];
        m_players[s]->copyPlayState(*other->m_players[s]);
    }
}

AEL::intrusive_ptr<Game> Game::NewRandomTrial(const Game* other) {
    AEL::intrusive_ptr<Game> trial(new Game());
    trial->setTestPlay(true);
    trial->copyFrom(other);
    // setup has made seat 0 human, so the type is set again here. Level 0 gets 0 trials from
    // TrialsForLevel, which stops a trial game from starting further ones.
    for (int s = 0; s < trial->m_playerCount; ++s) {
        trial->m_players[s]->setPlayerType(2);
        trial->m_players[s]->setAILevel(0);
    }
    return trial;
}

void Game::setTestPlay(bool on) {
    m_testPlay = on;
    // Seats post through their own flag, so setting the game's flag alone would not silence them.
    for (auto& p : m_players) p->setTestPlay(on);
}

void Game::setEnableNack(bool on) {
    m_nack = on;
    postMessage(kEventSetting);
}

void Game::setPrize(int rank, int prize) {
    if (rank < 0 || rank >= m_playerCount) return;
    m_prizes[rank] = std::clamp(prize, -kMaxPrize, kMaxPrize);
}

namespace {

// Gives seat the value; the first seat that held it takes seat's old one.
template <class Get, class Set>
void swapSeatValue(AEL::intrusive_ptr<GOPlayer>* players, int count, int seat, int value, Get get, Set set) {
    // Read before the loop, since the seat may itself be the first holder found. With characters
    // {0, 1, 2}, seat 0 asking for 2 gives {2, 1, 0}; if no seat holds the value, only the asking
    // seat changes.
    const int old = (players[seat].get()->*get)();
    for (int s = 0; s < count; ++s) {
        if ((players[s].get()->*get)() == value) {
            (players[s].get()->*set)(old);
            break;
        }
    }
    (players[seat].get()->*set)(value);
}

}  // namespace

void Game::changeCharacter(int seat, int characterType) {
    if (seat < 0 || seat >= m_playerCount) return;
    swapSeatValue(m_players, m_playerCount, seat, characterType, &GOPlayer::getCharacterType,
                  &GOPlayer::setCharacterType);
    postMessage(kEventSetting);
}

void Game::changeMal(int seat, int malType) {
    if (seat < 0 || seat >= m_playerCount) return;
    if (m_team) {
        // Partners share their team's style; the other team, if it had the
        // new one, takes this team's old one.
        const int old = m_players[seat]->getMalType();
        // Seats 0 and 1 give team 0, seats 2 and 3 team 1. From the default styles {1, 1, 0, 0},
        // seat 0 asking for 0 leads to {0, 0, 1, 1}.
        const int team = seat / 2;
        for (int s = 0; s < m_playerCount; ++s) {
            if (s / 2 == team) m_players[s]->setMalType(malType);
            else if (m_players[s]->getMalType() == malType) m_players[s]->setMalType(old);
        }
        postMessage(kEventSetting);
        return;
    }
    swapSeatValue(m_players, m_playerCount, seat, malType, &GOPlayer::getMalType, &GOPlayer::setMalType);
    postMessage(kEventSetting);
}

int Game::getTeamCount() const { return m_team ? 2 : m_playerCount; }

void Game::postMessage(int id) const {
    if (!m_testPlay) AEL::BaseSystem<EventSystem>::inst().postMessage(id, 0);
}
