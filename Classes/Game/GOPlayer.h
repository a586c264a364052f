#pragma once
// One seat of a game: who sits there, where its four pieces are (route
// codes, see YutRule.h) and which throws it has made and not yet used.
// Knows nothing of other seats: captures, turns and ranks are Game's.
//
// Every change of pieces or pending throws posts the seat's message
// kEventUpdate[player index] with delay 0, except in test play (the seats of
// the computer player's trial games), where nothing is posted.
//
// A plain value type apart from its reference count: copying a GOPlayer
// copies every field into a new, separately counted object.

#include <string>

#include "Game/YutRule.h"
#include "ael/AERef.h"

class GOPlayer : public AEL::AEObject {
public:
    static constexpr int kMalCount = 4;
    static constexpr int kMaxYutCount = 8;

    // Message id of each seat index, handed out at static initialisation.
    static int kEventUpdate[4];

    GOPlayer() = default;

    // Back to the defaults; the test-play flag is kept.
    void reset();

    // --- pending throws (each change posts) ---
    // One more pending throw of the type, saturating at 8; the new count.
    int incYutCount(int yutType);
    // One fewer, never below 0; the new count.
    int decYutCount(int yutType);
    void clearYutCount();
    int getYutCount(int yutType) const { return m_yutCounts[yutType]; }
    const int* getYutCounts() const { return m_yutCounts; }
    int getTotalYutCount() const {
        int total = 0;
        for (int c : m_yutCounts) total += c;
        return total;
    }
    // Best pending type Mo ... BackDo; 0 when none of types 1-6 is pending.
    int getHighestYutType() const;
    // Nothing but BackDo pending (also true with nothing pending).
    bool isOnlyBackdoLeft() const;
    // Only BackDo pending and no piece on the board: nothing can move.
    bool isUselessBackdo() const;

    // --- pieces ---
    // Moves the stack with code fromRoute to toRoute (from the start, only
    // one waiting piece); own pieces on the arrival station join it. Does
    // not check legality. Posts.
    void moveMal(int fromRoute, int toRoute);
    // All four pieces back to the start. Posts nothing.
    void clearMalRoute();
    int getMalRoute(int malIndex) const { return m_routes[malIndex]; }
    const int* getMalRoutes() const { return m_routes; }
    // Places one piece directly (setting up a position). Posts nothing.
    void setMalRoute(int malIndex, int route) { m_routes[malIndex] = route; }
    int getMalsAtStart() const { return getMalCountAtSame(kMalRouteStart); }
    int getMalsAtEnd() const { return getMalCountAtSame(kMalRouteHome); }
    int getMalsInBoard() const { return kMalCount - getMalsAtStart() - getMalsAtEnd(); }
    bool isFinished() const { return getMalsAtEnd() == kMalCount; }
    // Size of the stack with exactly this code.
    int getMalCountAtSame(int route) const {
        int n = 0;
        for (int r : m_routes) n += (r == route);
        return n;
    }
    // Place of piece malIndex in its stack: pieces with a lower index and
    // the same code.
    int getSameRouteIndex(int malIndex) const;

    // --- who sits here (plain fields, posting nothing) ---
    bool isTestPlay() const { return m_testPlay; }
    void setTestPlay(bool on) { m_testPlay = on; }
    int getPlayerIndex() const { return m_playerIndex; }
    void setPlayerIndex(int index) { m_playerIndex = index; }
    // 1 human, 2 computer, 3 online.
    int getPlayerType() const { return m_playerType; }
    void setPlayerType(int type) { m_playerType = type; }
    // 0 Easy, 1 Normal, 2 Expert.
    int getAILevel() const { return m_aiLevel; }
    void setAILevel(int level) { m_aiLevel = level; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    int getCharacterType() const { return m_characterType; }
    void setCharacterType(int type) { m_characterType = type; }
    int getMalType() const { return m_malType; }
    void setMalType(int type) { m_malType = type; }

    // Posts id with delay 0 unless in test play.
    void postMessage(int id) const;

    // Copies the pieces and pending throws only (what a trial game needs).
    void copyPlayState(const GOPlayer& other);

private:
    void postUpdate() const;

    bool m_testPlay = false;
    int m_playerIndex = 0;
    int m_playerType = 2;
    int m_aiLevel = 0;
    std::string m_name = "Player";
    int m_characterType = 0;
    int m_malType = 0;
    int m_routes[kMalCount] = {};
    int m_yutCounts[YutType::Count] = {};
};
