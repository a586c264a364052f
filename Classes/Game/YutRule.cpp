#include "Game/YutRule.h"

#include <array>
#include <cstdlib>

#include "engine/platform/Log.h"
#include "system/BaseSystem.h"
#include "system/StringBag.h"

namespace {

std::string text(const char* key) { return AEL::BaseSystem<StringBag>::inst().get(key); }

constexpr int routeToPos(int route) {
    if (route >= 0 && route <= 20) return route;
    if (route >= 21 && route <= 25) return route - 20;
    if (route >= 26 && route <= 30) return route - 5;
    if (route >= 31 && route <= 36) return route - 16;
    if (route >= 41 && route <= 50) return route - 40;
    if (route >= 51 && route <= 56) {
        constexpr int kPos[] = {26, 27, 23, 28, 29, 20};
        return kPos[route - 51];
    }
    if (route >= 61 && route <= 65) return route - 60;
    if (route >= 66 && route <= 68) return route - 45;
    if (route >= 69 && route <= 71) return route == 71 ? 20 : route - 41;
    // 81 is never produced by play; it is drawn on station 1.
    if (route == 81) return 1;
    if (route == 82) return 20;
    if (route == 83) return kMalPosHome;
    return 0;
}

constexpr std::array<int, 84> kRoutePos = [] {
    std::array<int, 84> t{};
    for (int r = 0; r < 84; ++r) t[r] = routeToPos(r);
    return t;
}();

// Home once the piece passes the last station of its band.
bool goesPastBand(int route, int a) {
    if (route >= 1 && route <= 20) return a > 20;
    if (route >= 21 && route <= 36) return a > 36;
    if (route >= 41 && route <= 56) return a > 56;
    if (route >= 61 && route <= 71) return a > 71;
    return false;
}

// Stopping on corner 5, corner 10 or the centre (from the corner-5
// diagonal) puts the piece on the path that takes the shortcut next.
int stoppingCode(int a) {
    if (a == 5 || a == 25) return 25;
    if (a == 10 || a == 50) return 50;
    if (a == 28 || a == 68) return 68;
    return a;
}

}  // namespace

int calcThrowYut(bool enableNack) {
    int sticks = 0;
    for (int i = 0; i < 4; ++i) {
        if (std::rand() % 10 > 3) ++sticks;
    }
    if (enableNack && std::rand() % 100 < 4) return YutType::Nack;
    switch (sticks) {
        case 0: return YutType::Mo;
        case 1: return (std::rand() & 3) == 0 ? YutType::BackDo : YutType::Do;
        case 2: return YutType::Gae;
        case 3: return YutType::Gul;
        default: return YutType::Yut;
    }
}

int getYutDist(int yutType) {
    if (yutType < YutType::BackDo || yutType > YutType::Mo) return 0;
    return yutType == YutType::BackDo ? -1 : yutType - 1;
}

int getYutRatio(int dist) {
    static constexpr int kRatio[] = {384, 0, 1152, 3456, 3456, 1296, 256};
    if (dist < -1 || dist > 5) return 0;
    return kRatio[dist + 1];
}

std::string getYutName(int yutType) {
    static constexpr const char* kKeys[] = {"wdNack", "wdBackDo", "wdDo", "wdGae", "wdGul", "wdYut", "wdMo"};
    if (yutType < 0 || yutType >= YutType::Count) return std::string();
    return text(kKeys[yutType]);
}

int getNextMalRoute(int route, int yutType) {
    if (route < 0 || route > 82) return route;
    if (yutType == YutType::Nack) return route;
    int step = 0;
    if (yutType == YutType::BackDo) {
        switch (route) {
            case 0: return 0;  // a waiting piece cannot go back
            case 1: return 82;
            case 25: return 4;
            case 50: return 9;
            case 68: return 27;
            case 82: return kMalRouteHome;
            default: step = -1;
        }
    } else if (yutType >= YutType::Do && yutType <= YutType::Mo) {
        step = yutType - 1;
    }
    // From the start, or from corner 20 after a BackDo: as from the start.
    if (route == 0 || route == 82) return step == 5 ? 25 : step;
    const int a = route + step;
    if (goesPastBand(route, a)) return kMalRouteHome;
    return stoppingCode(a);
}

int malRoute2Pos(int route) {
    if (route < 0 || route >= static_cast<int>(kRoutePos.size())) return 0;
    return kRoutePos[route];
}

bool isGoodConner(int route) {
    switch (route) {
        case 5: case 10: case 25: case 28: case 45: case 50: case 65: case 68: return true;
        default: return false;
    }
}

bool isGoodConnerPos(int pos) { return pos == 5 || pos == 10 || pos == 15; }

void TestThrowYut(int count, bool enableNack) {
    QV_LOGI("Throw Yut test %d times", count);
    int counts[YutType::Count] = {};
    for (int i = 0; i < count; ++i) ++counts[calcThrowYut(enableNack)];
    int total = 0;
    for (int type = 0; type < YutType::Count; ++type) {
        QV_LOGI("%s,%d", getYutName(type).c_str(), counts[type]);
        total += counts[type];
    }
    QV_LOGI("total,%d", total);
}

std::string getAILevelName(int aiLevel) {
    switch (aiLevel) {
        case 0: return text("wdAIEasy");
        case 1: return text("wdAINormal");
        case 2: return text("wdAIExpert");
        default: return text("wdError");
    }
}

std::string getSlotName(int playerType, int aiLevel) {
    switch (playerType) {
        case 1: return text("wdPlayer");
        case 2: return getAILevelName(aiLevel);
        case 3: return text("wdOnlinePlayer");
        default: return text("wdError");
    }
}
