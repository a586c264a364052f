#pragma once
// The game table: drives the current game (GameManager) through its order
// and play phases with two nested state machines, tells the board, the
// throw pad and the player tags what to show, plays the game's sounds, runs
// the computer player on a worker thread and opens the result dialog.
//
// Top-level states: 0 built, 1 start, 2 order, 3 play, 4 over. Order
// sub-states: 1 announce, 2 throw, 3 book the throw, 4 re-throw on a tie,
// 5 decided, 6 waiting. Play sub-states: 1 announce, 2 new turn, 3 throw,
// 4 book the throw, 5 decide what comes next, 6 waiting. Every delayed step
// is an updator on the screen's own helper (milliseconds of the service
// clock), so nothing outlives the screen.
//
// Computer moves: the decision step starts AIWorker on a copy of the game.
// The answer comes back through the main-thread queue with the screen's
// serial and the decision serial (DeliverAIAnswer); it is applied only to
// the screen that asked, still waiting in play sub-state 5 for that same
// decision, and no sooner than kAIMinMs after the search started. Under the
// virtual clock the frame that reaches that moment waits for the search, so
// a seeded fast game replays identically; in real time nothing waits.
//
// Keyboard: Space or Enter throws; Tab and the arrows move the focus ring
// over the board's buttons (stacks, then destinations) and Enter picks;
// Escape (the back key) is the in-game menu's.
//
// Layout "ui/localgamescene.xml": "head/board" (YutBoard), "head/pan"
// (YutPan), "head/tagControl" (PlayerTagControl), "head/lbNotice",
// "head/gameMenu" (GameMenu).

#include <memory>
#include <string>

#include "engine/core/InputEvent.h"
#include "scenes/common/BaseScene.h"
#include "scenes/game/AIWorker.h"

namespace qv {
class Scene;
}
class BoardFocus;
class Game;
class GameMenu;
class LocalResultDialog;
class PlayerTagControl;
class YutBoard;
class YutPan;

class LocalGameScene : public BaseScene {
public:
    enum State { kBuilt = 0, kStart = 1, kOrder = 2, kPlay = 3, kOver = 4 };
    static constexpr int kWaiting = 6;  // sub-state: a result is in, the next step booked

    static constexpr int kStartMs = 2400;
    static constexpr int kOrderAnnounceMs = 1200;
    static constexpr int kResultMs = 800;
    static constexpr int kReOrderMs = 800;
    static constexpr int kOrderDecidedMs = 2400;
    static constexpr int kPlayAnnounceMs = 1600;
    static constexpr int kStepMs = 800;
    static constexpr int kAIMinMs = 1200;
    // Milliseconds a capture is given on screen after the mover lands (the
    // board's burst) before the bonus throw or the next decision.
    static constexpr int kCaptureShowMs = 800;

    // A new scene holding a new table layer with tag 1 (the layout element's
    // form; the game itself builds the table with SceneUtil::Create).
    static qv::Scene* createScene();

    LocalGameScene();
    ~LocalGameScene() override;
    bool init() override;
    void onUpdate() override;
    void onKeyReleased(qv::KeyCode key) override;

    // Entering the current state again does nothing.
    void setState(int state);
    // Always run the entry step.
    void setOrderState(int subState);
    void setPlayState(int subState);
    // One move of the current seat with one pending throw of yutType.
    void moveMal(int fromRoute, int toRoute, int yutType);
    void setNotice(const std::string& text);

    // Main-thread end of a search: hands the answer to the screen whose
    // serial it carries, if that screen still exists.
    static void DeliverAIAnswer(const AIAnswer& answer);
    // The live table with that serial, or null.
    static LocalGameScene* FindBySerial(int serial);

    int getState() const { return m_state; }
    int getSubState() const { return m_subState; }
    int serial() const { return m_serial; }
    int decisionSerial() const { return m_decisionSerial; }
    bool isThinking() const { return m_aiPending; }
    YutBoard* board() const { return m_board; }
    YutPan* pan() const { return m_pan; }
    PlayerTagControl* tagControl() const { return m_tagControl; }
    GameMenu* gameMenu() const { return m_menu; }
    BoardFocus* focus() const { return m_focus; }
    LocalResultDialog* resultDialog() const { return m_result; }

private:
    Game* game() const;
    void onThrowResult();
    void enterOrderStep(int subState);
    void enterPlayStep(int subState);
    void bookThrow();
    void waitForThrow();
    void decide();
    void finishOrLeave();
    void startComputerMove();
    void onAIAnswer(const AIAnswer& answer);
    void applyAIAnswer(const AIAnswer& answer);
    void announceTurn();
    void onBoardChoiceChanged();
    void humanMove(int fromRoute, int toRoute, int yutType);
    void throwByKey();
    int stepDelay() const;

    int m_state = kBuilt;
    int m_subState = 0;
    int m_serial = 0;
    YutBoard* m_board = nullptr;
    YutPan* m_pan = nullptr;
    PlayerTagControl* m_tagControl = nullptr;
    GameMenu* m_menu = nullptr;
    BoardFocus* m_focus = nullptr;
    LocalResultDialog* m_result = nullptr;

    AIWorker m_ai;
    int m_decisionSerial = 0;
    bool m_aiPending = false;  // a search was started for m_decisionSerial
    bool m_aiBooked = false;   // its answer is booked on the helper
    int m_aiDueMs = 0;         // service clock: search start + kAIMinMs
};
