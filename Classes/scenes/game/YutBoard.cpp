#include "scenes/game/YutBoard.h"

// Sections: creation | choice buttons | route lists and hops | redraw

#include <cmath>
#include <new>
#include <string>

#include "Game/Game.h"
#include "Game/YutRule.h"
#include "engine/core/Director.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Scene.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/InstantActions.h"
#include "engine/core/actions/MoveActions.h"
#include "engine/core/actions/ScaleActions.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "scenes/game/ActionHop.h"
#include "scenes/game/YutMal.h"
#include "system/GameManager.h"
#include "system/SoundManager.h"
#include "system/base/BaseSystem.h"
#include "system/base/StringBag.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"
#include "uikit/Sprite3X.h"
#include "uikit/SpriteSlot.h"

namespace {

Game* currentGame() { return AEL::BaseSystem<GameManager>::inst().getCurGame(); }

std::string text(const std::string& key) { return AEL::BaseSystem<StringBag>::inst().get(key); }

// Images of a choice button's "spCircle".
constexpr int kCircleRing = 0;
constexpr int kCircleHome = 1;
constexpr int kCircleSelect = 2;
constexpr int kCircleNew = 3;
constexpr int kCircleCancel = 4;

void showCircle(qv::Node* item, int index) {
    if (auto* circle = dynamic_cast<SpriteSlot*>(NodeUtil::FindChild(item, "spCircle"))) circle->setTextureIDX(index);
}

// Board px a destination's centre keeps from "Back": its ring (46 px radius
// with the ticks) clears Back's ring and the plate hanging under it.
constexpr float kButtonClearance = 112.0f;
// Board px under which two buttons stand on one station.
constexpr float kSameStation = 30.0f;
// Board px "Back" steps aside, toward the board centre, when a destination
// button would cover it.
constexpr float kBackAside = 96.0f;
// Board px left of the ring where a button beside the chair puts its plate
// (below the ring lies the table's lower tag row).
constexpr float kSidePlateX = -86.0f;

float distance(const qv::Vec2& a, const qv::Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Puts the caption plate of a button standing beside the chair at the
// ring's left, level with it.
void movePlateAside(qv::Node* item) {
    for (const char* name : {"spPlate", "lb"}) {
        if (qv::Node* n = NodeUtil::FindChild(item, name)) n->setPosition(48 + kSidePlateX, 48);
    }
}

// Shows the throw name of a destination on its cream pill, sized to it.
void showThrowName(qv::Node* item, const std::string& name) {
    NodeUtil::ChildString(item, "lbType", name);
    qv::Node* label = NodeUtil::FindChild(item, "lbType");
    auto* pill = dynamic_cast<Sprite3X*>(NodeUtil::FindChild(item, "spType"));
    if (!label || !pill) return;
    const float w = label->getContentSize().width * label->getScaleX() + 22.0f;
    pill->setContentSize(qv::Size(w < 48.0f ? 48.0f : w, pill->getContentSize().height));
    pill->setVisible(!name.empty());
}

// Design px a piece rises at the middle of a hop.
constexpr float kHopHeight = 16.0f;
constexpr float kHopSeconds = YutBoard::kHopMs / 1000.0f;
// Seconds from the start of a k-hop move until the mover stands on its
// destination: the eased move of the last hop takes 0.2 s of its 0.25 s.
float arrivalSeconds(int hops) { return hops > 0 ? (hops - 1) * kHopSeconds + 0.2f : 0.0f; }

// 1-20 -> 0, 21-40 -> 1, 41-60 -> 2, 61-80 -> 3, 81-82 -> 4; 0 -> 0.
int blockOf(int route) { return route <= 0 ? 0 : (route - 1) / 20; }
// Place of a code inside its block of twenty, 1-20; 0 for the start.
int indexInBlock(int route) { return route <= 0 ? 0 : (route - 1) % 20 + 1; }

}  // namespace

// --- creation ---------------------------------------------------------------

YutBoard* YutBoard::create() {
    auto* node = new (std::nothrow) YutBoard();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

YutBoard::~YutBoard() = default;

bool YutBoard::init() {
    m_animationTime = 0;
    loadFromFile(this, "ui/yut/yutboard.xml");
    m_menu = dynamic_cast<qv::Menu*>(NodeUtil::FindChild(this, "menu"));
    m_image = NodeUtil::FindChild(this, "image");
    Game* game = currentGame();
    for (int p = 0; p < kPlayers; ++p) {
        const GOPlayer* player = (game && p < game->getPlayerCount()) ? game->getPlayer(p) : nullptr;
        for (int m = 0; m < kMals; ++m) {
            m_routes[p][m] = 0;
            auto* view = dynamic_cast<YutMal*>(NodeUtil::FindChild(this, "mal/" + std::to_string(p) + std::to_string(m)));
            m_mals[p][m] = view;
            if (!view) continue;
            view->setType(player ? player->getMalType() : 0);
            view->setShowCount(true);
            view->setCount(0, true);
            view->setVisible(false);
            view->setPosition(startSpot());
        }
    }
    addStationMarks();
    m_helper.add(Game::kEventUpdate, [this](int) { updateMals(); });
    return true;
}

void YutBoard::addStationMarks() {
    if (!m_image) return;
    for (int i = 0; i < kMalPosHome; ++i) {
        const char* file = "ui/yut/malpos_base.xml";
        if (i == 5 || i == 10 || i == 15 || i == 23) file = "ui/yut/malpos_conner.xml";
        if (i == 20) file = "ui/yut/malpos_end.xml";
        qv::Node* mark = NodeFromFile(file);
        if (!mark) continue;
        const AEL::Vector2& p = AEL::BaseSystem<GameManager>::inst().getMalPos(i);
        mark->setPosition(p.x, p.y);
        m_image->addChild(mark);
    }
}

YutMal* YutBoard::getMalView(int player, int mal) const {
    if (player < 0 || player >= kPlayers || mal < 0 || mal >= kMals) return nullptr;
    return m_mals[player][mal];
}

qv::Vec2 YutBoard::GetMalRoutePos(int route, bool useStartSpot) {
    if (useStartSpot && route == kMalRouteStart) return startSpot();
    const AEL::Vector2& p = AEL::BaseSystem<GameManager>::inst().getMalPos(malRoute2Pos(route));
    return qv::Vec2(p.x, p.y);
}

// --- choice buttons -----------------------------------------------------------

void YutBoard::clearButtons() {
    if (m_menu) m_menu->removeAllChildren();
}

qv::MenuItem* YutBoard::genYutBoardButton(int route, int kind) {
    auto* item = dynamic_cast<qv::MenuItem*>(NodeFromFile("ui/yut/yutboardbutton.xml"));
    if (!item) return nullptr;
    const bool besideChair = route == kMalRouteStart || (kind == kButtonMove && route == kMalRouteHome);
    item->setPosition(besideChair ? startSpot() : GetMalRoutePos(route, true));
    if (besideChair) movePlateAside(item);
    const std::string digits = std::to_string(route);
    switch (kind) {
        case kButtonSelect:
            item->setName("btSelect" + digits);
            NodeUtil::ChildString(item, "lb", text(route == kMalRouteStart ? "stAddNewMal" : "stSelectMal"));
            showCircle(item, route == kMalRouteStart ? kCircleNew : kCircleSelect);
            break;
        case kButtonMove:
            item->setName("btMove" + digits);
            NodeUtil::ChildString(item, "lb", text("stMoveMal"));
            showCircle(item, route == kMalRouteHome ? kCircleHome : kCircleRing);
            break;
        case kButtonCancel:
            item->setName("btCancel");
            NodeUtil::ChildString(item, "lb", text("stCancelMal"));
            // The chosen stack keeps its ring, so it stays clear which one goes;
            // a new piece has no stack to ring: the cross plate.
            showCircle(item, route == kMalRouteStart ? kCircleCancel : kCircleSelect);
            break;
        default:
            break;
    }
    return item;
}

void YutBoard::showMals() {
    clearButtons();
    Game* game = currentGame();
    GOPlayer* player = game ? game->getCurPlayer() : nullptr;
    if (!player || !m_menu) return;
    for (int i = 0; i < GOPlayer::kMalCount; ++i) {
        const int route = player->getMalRoute(i);
        if (route == kMalRouteHome) continue;
        if (player->getSameRouteIndex(i) != 0) continue;  // the stack has its button
        if (route == kMalRouteStart && player->isOnlyBackdoLeft()) continue;
        qv::MenuItem* item = genYutBoardButton(route, kButtonSelect);
        if (!item) continue;
        item->setCallback([this, route](qv::MenuItem*) { selectMal(route); });
        m_menu->addChild(item);
    }
}

void YutBoard::selectMal(int route) {
    clearButtons();
    if (!m_menu) return;
    if (qv::MenuItem* cancel = genYutBoardButton(route, kButtonCancel)) {
        cancel->setCallback([this](qv::MenuItem*) { showMals(); });
        m_menu->addChild(cancel);
    }
    Game* game = currentGame();
    GOPlayer* player = game ? game->getCurPlayer() : nullptr;
    if (!player) return;
    qv::MenuItem* cancel = dynamic_cast<qv::MenuItem*>(m_menu->getChildByName("btCancel"));
    // Lowest throw first: where several throws reach one destination (home,
    // typically), its one button spends the lowest of them.
    std::vector<int> offered;
    for (int t = 0; t < YutType::Count; ++t) {
        if (player->getYutCount(t) <= 0) continue;
        const int dest = getNextMalRoute(route, t);
        // A throw that leaves the stack where it is (a BackDo on a waiting
        // piece, a Nack) offers nothing.
        if (dest < 0 || dest == route) continue;
        bool taken = false;
        for (int d : offered) taken = taken || d == dest;
        if (taken) continue;
        offered.push_back(dest);
        qv::MenuItem* item = genYutBoardButton(dest, kButtonMove);
        if (!item) continue;
        showThrowName(item, getYutName(t));
        item->setCallback([this, route, dest, t](qv::MenuItem*) { pressMove(route, dest, t); });
        m_menu->addChild(item);
        // Neighbouring stations may touch rings, as everywhere on the board;
        // a destination on the stack's own station, or home beside the chair
        // under "Back"'s plate, would hide it.
        const float apart = cancel ? distance(item->getPosition(), cancel->getPosition()) : 1e9f;
        if (apart < kSameStation || (dest == kMalRouteHome && apart < kButtonClearance)) moveBackAside(cancel);
    }
}

void YutBoard::moveBackAside(qv::MenuItem* cancel) {
    // Toward the board centre (up from the centre itself): into the board,
    // away from the chair and the edge where the crowding happens.
    const qv::Vec2 at = cancel->getPosition();
    const float len = std::hypot(at.x, at.y);
    const qv::Vec2 dir = len > 1.0f ? qv::Vec2(-at.x / len, -at.y / len) : qv::Vec2(0, 1);
    cancel->setPosition(at.x + dir.x * kBackAside, at.y + dir.y * kBackAside);
    // Off the stack, a ring around nothing would mislead: the cross plate.
    showCircle(cancel, kCircleCancel);
}

void YutBoard::pressMove(int fromRoute, int toRoute, int yutType) {
    // Only a board on the running screen moves pieces.
    const qv::Node* n = this;
    while (n && n != qv::Director::inst().getRunningScene()) n = n->getParent();
    if (!n || !m_moveHandler) return;
    // The handler ends in Game::moveMal, whose update empties the menu and so
    // destroys the pressed button: keep a copy of the handler on the stack.
    MoveHandler handler = m_moveHandler;
    handler(fromRoute, toRoute, yutType);
}

// --- route lists and hops -----------------------------------------------------

bool YutBoard::isLastInRoute(int route) {
    return route == 20 || route == 36 || route == 56 || route == 71 || route == 82;
}

std::vector<int> YutBoard::GetPosList_From_To(int fromRoute, int toRoute) {
    std::vector<int> list;
    if (toRoute == kMalRouteHome) {
        for (int n = fromRoute; !isLastInRoute(n) && n < kMalRouteHome;) list.push_back(++n);
        list.push_back(kMalRouteHome);
        return list;
    }
    int n = fromRoute == 82 ? 0 : fromRoute;
    // The bands share their first stations: carry n to the same place in
    // the block of twenty codes that holds the destination. Blocks are
    // 1-20, 21-40, 41-60, 61-80, 81-82, so corner 20 (code 20) stays in
    // the first block and a BackDo from it takes one hop back to 19.
    n = indexInBlock(n) + blockOf(toRoute) * 20;
    while (n != toRoute && list.size() < 64) {
        n += toRoute > n ? 1 : -1;
        list.push_back(n);
    }
    return list;
}

qv::Action* YutBoard::GenActionMove(int route) {
    const qv::Vec2 p = GetMalRoutePos(route, true);
    auto* sound = qv::CallFunc::create([](qv::Node*) { AEL::BaseSystem<SoundManager>::inst().playSFX("move.wav"); });
    auto* squash = qv::Sequence::create({qv::ScaleTo::create(0.1f, 1.1f, 0.7f), qv::ScaleTo::create(0.1f, 1.0f, 1.0f)});
    auto* move = ActionHop::create(0.2f, p, kHopHeight);
    return qv::Sequence::create({qv::Spawn::create({sound, squash, move}), qv::MoveTo::create(0.05f, p)});
}

// --- redraw -------------------------------------------------------------------

void YutBoard::updateMals_InitPos() {
    for (int p = 0; p < kPlayers; ++p) {
        for (int m = 0; m < kMals; ++m) {
            YutMal* view = m_mals[p][m];
            if (!view) continue;
            view->stopAllActions();
            view->setOpacity(255);
            view->setScale(1.0f);
            view->setLocalZOrder(0);
            view->setVisible(false);
        }
        int copy[kMals];
        for (int m = 0; m < kMals; ++m) copy[m] = m_routes[p][m];
        for (int m = 0; m < kMals; ++m) {
            const int r = copy[m];
            if (r == kMalRouteStart || r == kMalRouteHome) continue;
            int count = 0;
            for (int& c : copy) {
                if (c != r) continue;
                ++count;
                c = 0;
            }
            YutMal* view = m_mals[p][m];
            if (!view) continue;
            view->setVisible(true);
            view->setPosition(GetMalRoutePos(r, false));
            view->setCount(count, true);
        }
    }
}

void YutBoard::updateMals() {
    updateMals_InitPos();
    m_animationTime = 0;
    clearButtons();
    Game* game = currentGame();
    if (!game) return;

    int old[kPlayers][kMals];
    int now[kPlayers * kMals];
    game->copyMalRoutes(now);
    for (int p = 0; p < kPlayers; ++p) {
        for (int m = 0; m < kMals; ++m) {
            old[p][m] = m_routes[p][m];
            m_routes[p][m] = now[p * kMals + m];
        }
    }

    int mover = -1, from = 0, to = 0;
    for (int p = 0; p < kPlayers; ++p) {
        for (int m = 0; m < kMals; ++m) {
            const int r = m_routes[p][m];
            if (r == kMalRouteStart || malRoute2Pos(old[p][m]) == malRoute2Pos(r)) continue;
            mover = p, from = old[p][m], to = r;
        }
    }
    if (mover < 0) {
        // Nothing moved (a reset, a capture-free clear): stand at the new
        // state; no piece is brought in from the start.
        updateMals_InitPos();
        return;
    }

    const std::vector<int> list = GetPosList_From_To(from, to);
    const int hops = static_cast<int>(list.size());
    m_animationTime = hops * kHopMs;
    const float arrival = arrivalSeconds(hops);

    int moving = 0, arriving = 0;
    for (int p = 0; p < kPlayers; ++p) {
        for (int m = 0; m < kMals; ++m) {
            moving += old[p][m] == from;
            arriving += m_routes[p][m] == to;
        }
    }
    if (from == kMalRouteStart) moving = 1;
    if (to == kMalRouteHome) arriving = moving;

    if (to == kMalRouteHome) scheduleEffect("ui/yut/yutboardgoal.xml", "goal", kMalRouteHome, arrival);
    bool captures = false;
    for (int p = 0; p < kPlayers; ++p)
        for (int m = 0; m < kMals; ++m) captures = captures || (old[p][m] != kMalRouteStart && m_routes[p][m] == kMalRouteStart);
    if (captures) scheduleEffect("ui/yut/yutboardcatch.xml", "catch", to, arrival);

    for (int m = 0; m < kMals; ++m) {
        if (old[mover][m] != from || m_routes[mover][m] != to) continue;
        YutMal* view = m_mals[mover][m];
        if (!view) continue;
        if (from == kMalRouteStart) {
            view->setVisible(true);
            view->setCount(1, true);
            view->setPosition(GetMalRoutePos(kMalRouteStart, false));
        }
        if (!view->isVisible()) continue;  // only the head of a stack is drawn
        std::vector<qv::IntervalAction*> steps;
        steps.push_back(qv::CallFunc::create([](qv::Node* n) { n->setLocalZOrder(1); }));
        for (int e : list) steps.push_back(static_cast<qv::IntervalAction*>(GenActionMove(e)));
        if (to == kMalRouteHome || arriving != moving) {
            // Home, or joining a stack already there: the mover shrinks away
            // once it stands on the destination.
            steps.push_back(qv::CallFunc::create([](qv::Node* n) { static_cast<YutMal*>(n)->setCount(0, false); }));
            steps.push_back(qv::DelayTime::create(YutMal::kGrowTime));
            steps.push_back(qv::Hide::create());
        }
        steps.push_back(qv::CallFunc::create([](qv::Node* n) { n->setLocalZOrder(0); }));
        view->runAction(qv::Sequence::create(steps));
    }

    for (int p = 0; p < kPlayers; ++p) {
        for (int m = 0; m < kMals; ++m) {
            YutMal* view = m_mals[p][m];
            if (!view || !view->isVisible()) continue;
            const bool waitingThere = old[p][m] != from && m_routes[p][m] == to;
            const bool captured = old[p][m] != kMalRouteStart && m_routes[p][m] == kMalRouteStart;
            if (waitingThere) {
                const int total = arriving;
                view->runAction(qv::Sequence::create(
                    {qv::DelayTime::create(arrival),
                     qv::CallFunc::create([total](qv::Node* n) { static_cast<YutMal*>(n)->setCount(total, false); })}));
            } else if (captured) {
                view->runAction(qv::Sequence::create(
                    {qv::DelayTime::create(arrival),
                     qv::CallFunc::create([](qv::Node* n) { static_cast<YutMal*>(n)->setCount(0, false); }),
                     qv::DelayTime::create(YutMal::kGrowTime), qv::Hide::create()}));
            }
        }
    }
}

void YutBoard::scheduleEffect(const std::string& file, const std::string& name, int route, float delaySeconds) {
    if (!m_image) return;
    const qv::Vec2 at = GetMalRoutePos(route, false);
    m_image->runAction(qv::Sequence::create(
        {qv::DelayTime::create(delaySeconds), qv::CallFunc::create([file, name, at](qv::Node* image) {
             qv::Node* effect = NodeFromFile(file);
             if (!effect) return;
             effect->setName(name);
             effect->setPosition(at);
             image->addChild(effect, 10);
             effect->runAction(qv::Sequence::create({qv::DelayTime::create(kEffectSeconds), qv::RemoveSelf::create()}));
         })}));
}

int g_tempCreatorYutBoard = registerNodeClass<YutBoard>("YutBoard");
