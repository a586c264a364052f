/*
 * Draws random throws, describes them by distance, chance and display name, and tells which route
 * codes and positions count as shortcut corners. The functions keep no state of their own: throws
 * depend on the shared rand() sequence, and names are looked up in the StringBag on each call.
 * TestThrowYut ties the parts together by tallying calcThrowYut results and logging them under
 * their names.
 */
#include "Game/YutRule.h"

#include <cstdlib>

#include "engine/platform/Log.h"
#include "system/base/BaseSystem.h"
#include "system/base/StringBag.h"

namespace {

std::string text(const char* key) { return AEL::BaseSystem<StringBag>::inst().get(key); }

}  // namespace

int calcThrowYut(bool enableNack) {
    int sticks = 0;
    for (int i = 0; i < 4; ++i) {
        // Values 4 to 9 count, so each stick has a chance of 6 in 10.
        if (std::rand() % 10 > 3) ++sticks;
    }
    if (enableNack && std::rand() % 100 < 4) return YutType::Nack;
    switch (sticks) {
        case 0:
            return YutType::Mo;
        case 1:
            return (std::rand() & 3) == 0 ? YutType::BackDo : YutType::Do;
        case 2:
            return YutType::Gae;
        case 3:
            return YutType::Gul;
        default:
            return YutType::Yut;
    }
}

int getYutDist(int yutType) {
    if (yutType < YutType::BackDo || yutType > YutType::Mo) return 0;
    return yutType == YutType::BackDo ? -1 : yutType - 1;
}

int getYutRatio(int dist) {
    // Indexed by dist + 1. Exactly one stick has the chance 4 * 0.6 * 0.4^3 = 0.1536, and a
    // quarter of that is BackDo: 384, leaving 1152 for Do. The entries add up to 10000.
    static constexpr int kRatio[] = {384, 0, 1152, 3456, 3456, 1296, 256};
    if (dist < -1 || dist > 5) return 0;
    return kRatio[dist + 1];
}

std::string getYutName(int yutType) {
    static constexpr const char* kKeys[] = {"wdNack", "wdBackDo", "wdDo", "wdGae", "wdGul", "wdYut", "wdMo"};
    if (yutType < 0 || yutType >= YutType::Count) return std::string();
    return text(kKeys[yutType]);
}

bool isGoodConner(int route) {
    // Code 53 is the centre too, but is left out: nextRoute keeps a piece there on its path
    // instead of switching it to 68.
    static constexpr int kCodes[] = {5, 10, 25, 28, 45, 50, 65, 68};
    for (int c : kCodes) {
        if (c == route) return true;
    }
    return false;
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
        case 0:
            return text("wdAIEasy");
        case 1:
            return text("wdAINormal");
        case 2:
            return text("wdAIExpert");
        default:
            return text("wdError");
    }
}

std::string getSlotName(int playerType, int aiLevel) {
    switch (playerType) {
        case 1:
            return text("wdPlayer");
        case 2:
            return getAILevelName(aiLevel);
        case 3:
            return text("wdOnlinePlayer");
        default:
            return text("wdError");
    }
}
