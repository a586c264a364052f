#pragma once
// The owner of the games: one Game per game type (each remembers its own
// seats, scores and prizes), the current one that the lobby and the game
// table work on, the option that enables Nack throws, and the screen point
// of every board position. Saved as "game.cfg" when a game starts and when
// it ends; restored at start-up. Reached through
// AEL::BaseSystem<GameManager>::inst(); frame thread only, except that the
// computer player's thread reads the current game while it computes.

#include "Game/Game.h"
#include "Game/YutRule.h"
#include "ael/AEValueTypes.h"

class GameManager {
public:
    static constexpr const char* kSaveName = "game.cfg";
    static constexpr const char* kMalPosName = "game/malpos.xml";
    static constexpr const char* kDeadPosName = "game/deadpos.csv";

    // Start-up: throw statistics (20000 throws), board positions, recorded
    // capture statistics, a fresh game of every type (type 0 current, Nack
    // on), then the saved data.
    void initialize();

    // The caller passes 0…3.
    void setGameType(int type);
    // The current game takes the Nack option, then everything is saved.
    void startGame();
    // The current game's prizes go to its scores, then everything is saved.
    void finishGame();

    // Board position k := (2x − 320, 524 − 2y) of the k-th child of
    // "game/malpos.xml" (attributes x, y; top-left origin at half scale).
    void loadMalPos();
    // The four recorded capture statistics tables from "game/deadpos.csv",
    // then logged.
    void loadDeadPos();
    // Restores "game.cfg". A missing, unreadable or damaged file (not XML,
    // or a root other than "GameConfig") changes nothing.
    void loadData();
    // Writes "game.cfg": the Nack option and the four records.
    void saveData();

    Game* getCurGame() const { return m_curGame.get(); }
    Game* getGame(int type) const { return type >= 0 && type < 4 ? m_games[type].get() : nullptr; }
    bool isEnableNack() const { return m_enableNack; }
    void setEnableNack(bool on) { m_enableNack = on; }
    // Screen point of board position 0…30 in the board's coordinates.
    const AEL::Vector2& getMalPos(int pos) const { return m_malPos[pos]; }

private:
    AEL::intrusive_ptr<Game> m_curGame;
    AEL::intrusive_ptr<Game> m_games[4];
    bool m_enableNack = false;
    AEL::Vector2 m_malPos[kMalPosCount];
};
