#pragma once
// Throws and board routes: the stateless vocabulary of the rules engine.
//
// Throw type (int): 0 Nack, 1 BackDo, 2 Do, 3 Gae, 4 Gul, 5 Yut, 6 Mo; a
// higher value is a better throw. Yut and Mo earn another throw.
//
// Route code (int): where a piece is and which way it will travel. 0 waits
// at the start, 83 is home. Bands, each one way round the board:
//   1-20  outer ring (5 and 10 are never kept: stopping there gives 25 / 50)
//   21-36 via corner 5: 25 corner 5, 26-27 its diagonal, 28 centre (passed
//         only), 29-30 on to corner 15, 31-35 corner 15 and the ring, 36 corner 20
//   41-56 via corner 10: 50 corner 10, 51-52 diagonal, 53 centre, 54-55, 56 corner 20
//   61-71 centre turn: 68 centre reached down the corner-5 diagonal, 69-70, 71 corner 20
//   82    corner 20 reached by a BackDo from station 1
// The last code of each band (20, 36, 56, 71) is still on the board; any
// forward move from there goes home.
//
// Board position (int 0-30, malRoute2Pos): 0 start, 1-20 the outer ring
// (corners 5, 10, 15, 20), 21-22 corner 5 -> centre, 23 centre, 24-25 centre
// -> corner 15, 26-27 corner 10 -> centre, 28-29 centre -> corner 20, 30 home.

#include <string>

namespace YutType {
constexpr int Nack = 0;
constexpr int BackDo = 1;
constexpr int Do = 2;
constexpr int Gae = 3;
constexpr int Gul = 4;
constexpr int Yut = 5;
constexpr int Mo = 6;
constexpr int Count = 7;
}  // namespace YutType

constexpr int kMalRouteStart = 0;
constexpr int kMalRouteHome = 83;
constexpr int kMalPosHome = 30;
constexpr int kMalPosCount = 31;

// One random throw from rand(): four draws (a stick counts when value % 10
// > 3), then one more only when Nack is enabled (value % 100 < 4: Nack),
// then one more only when exactly one stick counted (low two bits 0: BackDo,
// else Do). Sticks counted: 0 Mo, 2 Gae, 3 Gul, 4 Yut.
int calcThrowYut(bool enableNack);

// Stations moved by a throw type: -1 for BackDo ... 5 for Mo; 0 otherwise.
int getYutDist(int yutType);
// Chance in 1/10000 of the throw that moves dist stations (-1...5), without
// the Nack option; 0 for any other distance.
int getYutRatio(int dist);
// Display text of a throw type from the string bag; "" for other values.
std::string getYutName(int yutType);

// Route code reached from route by one throw of yutType. Codes outside
// 0...82 (home included) and Nack leave the route unchanged.
int getNextMalRoute(int route, int yutType);
// Board position of a route code; 0 for invalid codes.
int malRoute2Pos(int route);

// Codes standing on corner 5, corner 10 or the centre on a path where
// stopping there opens a shortcut.
bool isGoodConner(int route);
// Board positions of corners 5, 10 and 15.
bool isGoodConnerPos(int pos);

// Diagnostic: throws count times and logs how often each type came up.
void TestThrowYut(int count, bool enableNack);

// Display text of a seat kind (1 human, 2 computer of aiLevel, 3 online).
std::string getSlotName(int playerType, int aiLevel);
// Display text of a computer level 0 Easy, 1 Normal, 2 Expert.
std::string getAILevelName(int aiLevel);
