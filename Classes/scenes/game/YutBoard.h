#pragma once
// The board widget: the station marks, every seat's pieces (a stack is one
// YutMal with a count), the choice buttons for a human turn, and the
// station-by-station animation of each move. It keeps its own snapshot of
// the piece routes and redraws from the difference with the game whenever
// the game posts Game::kEventUpdate.
//
// Buttons (children of "menu", named for scripts and the keyboard):
//   "btSelect<route>"  choose the stack at route (0: bring in a new piece)
//   "btMove<route>"    move the chosen stack to route (83: home)
//   "btCancel"         back to the stack choice
// Effects added to "image" while a move plays, each removing itself:
//   "goal" (ui/yut/yutboardgoal.xml) at home, "catch" (ui/yut/yutboardcatch.xml)
//   where a capture happens, both when the mover lands.
// A destination reached by several pending throws gets one button, which
// spends the lowest of them.
//
// Animation time: the milliseconds the last move's animation lasts on
// screen, 250 per hop (GenActionMove). Set by every board update, read and
// reset by the game screen, which waits that long before its next step.
//
// Layout "ui/yut/yutboard.xml": children "menu" (a Menu), "image" (station
// marks and goal effects) and the sixteen YutMal "mal/00" ... "mal/33".

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "system/base/EventSystem.h"

namespace qv {
class Action;
class Menu;
class MenuItem;
}  // namespace qv
class YutMal;

class YutBoard : public qv::Node {
public:
    static constexpr int kPlayers = 4;
    static constexpr int kMals = 4;
    // Milliseconds one hop lasts on screen (the sequence GenActionMove builds).
    static constexpr int kHopMs = 250;
    // Button kinds of genYutBoardButton.
    static constexpr int kButtonSelect = 0;
    static constexpr int kButtonMove = 1;
    static constexpr int kButtonCancel = 2;
    // Seconds a goal or capture effect stays before it removes itself.
    static constexpr float kEffectSeconds = 0.8f;

    // Called with (fromRoute, toRoute, yutType) when a human picks a
    // destination. The game screen sets it; unset, a press does nothing.
    using MoveHandler = std::function<void(int fromRoute, int toRoute, int yutType)>;

    static YutBoard* create();
    virtual bool init();
    ~YutBoard() override;

    void setMoveHandler(MoveHandler handler) { m_moveHandler = std::move(handler); }

    // Offers the current seat's stacks (and one new piece) as buttons.
    void showMals();
    // Offers the destinations of the stack at `route` plus a cancel button.
    void selectMal(int route);
    // Redraws and animates after a game change (handler of Game::kEventUpdate).
    void updateMals();
    // Snaps every piece view to the known routes, without animation.
    void updateMals_InitPos();
    // One choice button (kind 0 select, 1 move, 2 cancel) at the board
    // position of `route`; the caller sets its callback and adds it.
    qv::MenuItem* genYutBoardButton(int route, int kind);

    // Route codes a move from `fromRoute` to `toRoute` passes, in order of
    // travel, `fromRoute` excluded: one entry per hop.
    static std::vector<int> GetPosList_From_To(int fromRoute, int toRoute);
    // The last station of a path before home: 20, 36, 56, 71, 82.
    static bool isLastInRoute(int route);
    // One hop onto `route`: a move sound, a squash and an eased move along a
    // small arc, lasting kHopMs.
    qv::Action* GenActionMove(int route);
    // Board coordinates of a route code; useStartSpot puts route 0 on the
    // start spot instead of its table entry.
    static qv::Vec2 GetMalRoutePos(int route, bool useStartSpot);
    // Beside the chair, off the board: where the new-piece button and the
    // home destination stand (never both at once), with their plates at the
    // ring's left. Board coordinates.
    static qv::Vec2 startSpot() { return qv::Vec2(206, -346); }

    int getAnimationTime() const { return m_animationTime; }
    void setAnimationTime(int ms) { m_animationTime = ms; }

    qv::Menu* getMenu() const { return m_menu; }
    YutMal* getMalView(int player, int mal) const;
    int getKnownRoute(int player, int mal) const { return m_routes[player][mal]; }

protected:
    YutBoard() = default;

private:
    void clearButtons();
    // Moves "Back" off a destination button that stands on or by it.
    void moveBackAside(qv::MenuItem* cancel);
    void addStationMarks();
    void pressMove(int fromRoute, int toRoute, int yutType);
    // Adds the effect of layout `file` at the route's station after
    // delaySeconds, named `name`; it removes itself kEffectSeconds later.
    void scheduleEffect(const std::string& file, const std::string& name, int route, float delaySeconds);

    qv::Menu* m_menu = nullptr;
    qv::Node* m_image = nullptr;
    YutMal* m_mals[kPlayers][kMals] = {};
    int m_routes[kPlayers][kMals] = {};
    int m_animationTime = 0;
    MoveHandler m_moveHandler;
    EventSystem::Helper m_helper;
};
