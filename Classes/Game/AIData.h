#pragma once
// The candidate moves of one computer search: which pending throw to spend
// on which stack (or on a waiting piece), as three parallel arrays in
// generation order. No two candidates share the same (from, to, type).
//
// A seat has at most 6 useful throw types × 4 pieces = 24 distinct
// candidates, so the arrays live inside the object: a search inside a trial
// game allocates nothing for them.

#include "ael/AERef.h"

class Game;

class AIData : public AEL::AEObject {
public:
    static constexpr int kMaxCandidates = 24;

    // Fills the list from a seat's four route codes and seven pending-throw
    // counts: for throw type 0…6 with a count, for piece 0…3, the move
    // (route, getNextMalRoute(route, type), type), skipping moves that go
    // nowhere and repeats. Logs "CandiCount-%d" at the verbose level.
    void genCandiData(const int* routes, const int* yutCounts);

    // A random candidate index (one rand()), −1 when the list is empty.
    int getResult_Random() const;
    // The candidate whose `trials` trial games each give the lowest total
    // rank for the game's current seat; ties are broken by one rand(). With
    // trials 0 or fewer than two candidates no trial is played and the
    // result is getResult_Random(). −1 when the list is empty.
    int getResult_TestPlay(Game* game, int trials) const;
    // Copies candidate `index` into the outputs; nothing for −1 or an
    // index outside the list.
    void getResultData(int index, int& fromRoute, int& toRoute, int& yutType) const;

    // The index among `count` totals with the lowest value below `worst`;
    // when several share it, one rand() picks among them in list order
    // (rand() % ties, counting from 0). −1 when count is 0.
    static int chooseLowest(const int* totals, int count, int worst);

    int getCount() const { return m_count; }
    int getFromRoute(int index) const { return m_from[index]; }
    int getToRoute(int index) const { return m_to[index]; }
    int getYutType(int index) const { return m_type[index]; }

private:
    // Only the first m_count entries are meaningful (left uninitialised:
    // every move of every trial game builds a list).
    int m_count = 0;
    int m_from[kMaxCandidates];
    int m_to[kMaxCandidates];
    int m_type[kMaxCandidates];
};
