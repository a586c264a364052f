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

#include <array>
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
inline int getNextMalRoute(int route, int yutType);
// Board position of a route code; 0 for invalid codes.
inline int malRoute2Pos(int route);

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

// ---------------------------------------------------------------------------
// Route arithmetic, inline: trial games of the computer player call these
// millions of times per move, so both answer from tables built at compile
// time from the rules below.

namespace yut_detail {

constexpr int routeToPos(int route) {
    if (route >= 0 && route <= 20) return route;
    if (route >= 21 && route <= 25) return route - 20;
    if (route >= 26 && route <= 30) return route - 5;
    if (route >= 31 && route <= 36) return route - 16;
    if (route >= 41 && route <= 50) return route - 40;
    if (route >= 51 && route <= 56) {
        constexpr int kCorner10Path[] = {26, 27, 23, 28, 29, 20};
        return kCorner10Path[route - 51];
    }
    if (route >= 61 && route <= 65) return route - 60;
    if (route >= 66 && route <= 68) return route - 45;
    if (route >= 69 && route <= 71) return route == 71 ? 20 : route - 41;
    if (route == 81) return 1;  // never produced by play; drawn on station 1
    if (route == 82) return 20;
    if (route == 83) return kMalPosHome;
    return 0;
}

// Home once the piece passes the last station of its band.
constexpr bool goesPastBand(int route, int a) {
    if (route >= 1 && route <= 20) return a > 20;
    if (route >= 21 && route <= 36) return a > 36;
    if (route >= 41 && route <= 56) return a > 56;
    if (route >= 61 && route <= 71) return a > 71;
    return false;
}

constexpr int nextRoute(int route, int yutType) {
    if (route < 0 || route > 82) return route;  // home stays home
    if (yutType == YutType::Nack) return route;
    int step = 0;
    if (yutType == YutType::BackDo) {
        switch (route) {
            case 0:
                return 0;  // a waiting piece cannot go back
            case 1:
                return 82;
            case 25:
                return 4;
            case 50:
                return 9;
            case 68:
                return 27;
            case 82:
                return kMalRouteHome;
            default:
                step = -1;
        }
    } else if (yutType >= YutType::Do && yutType <= YutType::Mo) {
        step = yutType - 1;
    }
    // From the start, or from corner 20 after a BackDo: as from the start.
    if (route == 0 || route == 82) return step == 5 ? 25 : step;
    const int a = route + step;
    if (goesPastBand(route, a)) return kMalRouteHome;
    // Stopping on corner 5, corner 10 or the centre (from the corner-5
    // diagonal) puts the piece on the path that takes the shortcut next.
    if (a == 5 || a == 25) return 25;
    if (a == 10 || a == 50) return 50;
    if (a == 28 || a == 68) return 68;
    return a;
}

inline constexpr auto kPos = [] {
    std::array<signed char, 84> t{};
    for (int r = 0; r < 84; ++r) t[r] = static_cast<signed char>(routeToPos(r));
    return t;
}();

inline constexpr auto kNext = [] {
    std::array<std::array<signed char, YutType::Count>, 83> t{};
    for (int r = 0; r < 83; ++r) {
        for (int y = 0; y < YutType::Count; ++y) t[r][y] = static_cast<signed char>(nextRoute(r, y));
    }
    return t;
}();

}  // namespace yut_detail

inline int getNextMalRoute(int route, int yutType) {
    if (static_cast<unsigned>(route) < 83u && static_cast<unsigned>(yutType) < unsigned(YutType::Count)) {
        return yut_detail::kNext[route][yutType];
    }
    return yut_detail::nextRoute(route, yutType);
}

inline int malRoute2Pos(int route) {
    return static_cast<unsigned>(route) < 84u ? yut_detail::kPos[route] : 0;
}
