#pragma once
// The state and rules of one game: game type and seats, turn order and how
// it is decided, whose turn it is, moves with captures and stacking,
// finishing and ranking, and the prize table.
//
// Game never sequences a turn by itself: the game screen drives the shown
// game step by step, and the computer player drives private copies (test
// play) with the same operations. Every visible change is announced on the
// message bus with delay 0, except in test play, where nothing is posted.
//
// Sections: setup · order phase · play · finishing · state access

#include "Game/GOPlayer.h"
#include "ael/AERef.h"
#include "ael/intrusive_ptr.h"

namespace AEL {
class AEXml;
}

// Game types.
enum GameType : int { Solo11 = 0, Solo111 = 1, Solo1111 = 2, Team = 3 };

class Game : public AEL::AEObject {
public:
    static constexpr int kMaxPlayers = 4;

    static int kEventSetting;     // seat setup, nack option changed (lobby)
    static int kEventUpdate;      // after every move, captures included (board)
    static int kEventStartGame;   // play begins (player tags)
    static int kEventFisishGame;  // prizes have been added to the scores

    // Four seats with their defaults; the other fields are meaningful after
    // setup().
    Game();
    // Deep copies: seats are copied into this game's own seat objects, so
    // assignment to an existing game allocates nothing new for them.
    Game(const Game& other);
    Game& operator=(const Game& other);

    // --- setup ---
    // Type 0-3 sets player count and team; other values keep the player
    // count and clear team. Seats below the count get default kinds, names,
    // characters and piece styles (seat 0 human, others Easy computers; in
    // Team mode partners take their team's style, teamMalType); scores 0,
    // prizes 10, 5, -5, -10. Posts nothing.
    void setup(int gameType);
    // The default piece style of a seat in Team mode, in the team's colour:
    // seats 0 and 1 (team A, blue) the wave, seats 2 and 3 (team B, red) the
    // sun.
    static constexpr int kTeamAMal = 1, kTeamBMal = 0;
    static int teamMalType(int seat);
    // Scores 0, default prizes; posts kEventSetting.
    void reset();
    // For a trial game: setup with other's type, then its nack flag, turn
    // index, and per seat below the count its turn order entry, ranks entry,
    // routes and pending throws.
    void copyFrom(const Game* other);
    // The one way to make a trial game: a new game in test play, copied
    // from other (copyFrom), with every seat below the player count a
    // computer player of level Easy (random moves), so that no trial game
    // runs trial games of its own.
    static AEL::intrusive_ptr<Game> NewRandomTrial(const Game* other);
    // On the game and its four seats: no messages at all while set.
    void setTestPlay(bool on);
    bool isTestPlay() const { return m_testPlay; }
    // Posts kEventSetting.
    void setEnableNack(bool on);
    bool isEnableNack() const { return m_nack; }
    // Rank in 0 ... player count - 1; prize clamped to -100 ... 100. Posts nothing.
    void setPrize(int rank, int prize);
    // Seat below the player count takes the value; a seat that had it gets
    // the seat's old one (no two seats share). A piece style in Team mode is
    // the team's: both partners take it, and the other team, if it had it,
    // takes the team's old one. Posts kEventSetting.
    void changeCharacter(int seat, int characterType);
    void changeMal(int seat, int malType);
    // 2 in Team mode, else the player count.
    int getTeamCount() const;

    // --- order phase (each seat, in Team mode one per team, throws once) ---
    void readyForOrder();
    // Turn index to the next seat that must throw; true when none is left.
    bool nextTurnOrder();
    // Decides the order from the seats' order throws (getHighestYutType).
    // False on ties: the turn index is the first seat to throw again.
    bool calcTurnOrder();
    // Clears every seat's pending throws; order values kept.
    void restartTurnOrder();
    // First index >= from below the count with an undecided order value;
    // the count when none; from itself when it is not below the count.
    int findNextTurnOrder(int from) const;
    // Turn position of the seat, or -1.
    int getPlayerTurnOrder(int seat) const;
    // Random turn order for a trial game: one rand() per seat.
    void readyForTest();

    // --- play ---
    // Clears throws, routes and ranks; keeps the turn order; posts
    // kEventStartGame.
    void readyForPlay();
    // The seat at the turn index; -1 while the turn index is past the
    // player count (at the end of the order phase, until readyForPlay).
    int getCurPlayerIDX() const {
        return m_turnIndex >= 0 && m_turnIndex < m_playerCount ? m_turnOrder[m_turnIndex] : -1;
    }
    int throwYut() const;
    // Moves the current seat's stack; sends every other seat's stack on the
    // arrival station to the start (team mates too) and counts the capture
    // statistics. Returns the number of pieces captured. Posts kEventUpdate.
    int moveMal(int fromRoute, int toRoute);
    // Clears pending throws; the turn goes to the next unfinished seat.
    // False when every seat is finished.
    bool nextTurn();
    // 16 routes, seat s piece m at 4s + m.
    void copyMalRoutes(int* out) const;

    // --- finishing ---
    void addFinishedPlayer(int seat);
    void addLeftFinishedPlayers();
    bool isOver() const;
    int getFinishedPlayerCount() const;
    // Rank 0-3 of the seat, -1 if unranked; in Team mode 0 for the winning
    // team, 1 for the other.
    int getPlayerRank(int seat) const;
    // Adds the prizes of the ranks to the scores; posts kEventFisishGame.
    void finishTheGame();

    // Posts id with delay 0 unless in test play.
    void postMessage(int id) const;

    // Computer player: the move for the current seat (defined with the
    // computer player, GameAI).
    void calcAI(int& fromRoute, int& toRoute, int& yutType);
    // Saved record of the game type (defined with the record, GameRecord).
    AEL::intrusive_ptr<AEL::AEXml> writeToXml() const;
    void readFromXml(AEL::intrusive_ptr<AEL::AEXml> element);

    // --- state access ---
    int getGameType() const { return m_gameType; }
    int getPlayerCount() const { return m_playerCount; }
    bool isTeam() const { return m_team; }
    GOPlayer* getPlayer(int seat) const { return m_players[seat].get(); }
    // Null when there is no current seat.
    GOPlayer* getCurPlayer() const {
        const int seat = getCurPlayerIDX();
        return seat >= 0 ? getPlayer(seat) : nullptr;
    }
    int getTurnIndex() const { return m_turnIndex; }
    void setTurnIndex(int index) { m_turnIndex = index; }
    int getTurnOrder(int position) const { return m_turnOrder[position]; }
    void setTurnOrder(int position, int seat) { m_turnOrder[position] = seat; }
    // Seat at rank r (-1 free); during the order phase, seat r's order value.
    int getRank(int r) const { return m_ranks[r]; }
    void setRank(int r, int value) { m_ranks[r] = value; }
    int getScore(int seat) const { return m_scores[seat]; }
    void setScore(int seat, int score) { m_scores[seat] = score; }
    int getPrize(int rank) const { return m_prizes[rank]; }

private:
    // Turn index 0; every seat's pending throws and routes cleared; ranks
    // (order values) all -1. The start of the order phase, of play and of
    // a trial game's random order.
    void clearBoard();

    bool m_testPlay = false;
    int m_gameType = Solo11;
    int m_playerCount = 2;
    bool m_team = false;
    bool m_nack = false;
    AEL::intrusive_ptr<GOPlayer> m_players[kMaxPlayers];
    int m_turnIndex = 0;
    int m_turnOrder[kMaxPlayers] = {0, 1, 2, 3};
    int m_ranks[kMaxPlayers] = {-1, -1, -1, -1};
    int m_scores[kMaxPlayers] = {};
    int m_prizes[kMaxPlayers] = {10, 5, -5, -10};
};
