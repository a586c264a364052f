#include "scenes/game/YutBoard.h"

#include <new>

#include "uikit/NodeCreator.h"

YutBoard* YutBoard::create() {
    auto* node = new (std::nothrow) YutBoard();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool YutBoard::init() { return true; }

int g_tempCreatorYutBoard = registerNodeClass<YutBoard>("YutBoard");
YutBoard::~YutBoard() = default;
void YutBoard::showMals() {}
void YutBoard::selectMal(int) {}
void YutBoard::updateMals() {}
void YutBoard::updateMals_InitPos() {}
qv::MenuItem* YutBoard::genYutBoardButton(int, int) { return nullptr; }
std::vector<int> YutBoard::GetPosList_From_To(int, int) { return {}; }
bool YutBoard::isLastInRoute(int route) { return route == 20 || route == 36 || route == 56 || route == 71 || route == 82; }
qv::Action* YutBoard::GenActionMove(int) { return nullptr; }
qv::Vec2 YutBoard::GetMalRoutePos(int, bool) { return {}; }
YutMal* YutBoard::getMalView(int p, int m) const { return (p >= 0 && p < kPlayers && m >= 0 && m < kMals) ? m_mals[p][m] : nullptr; }
