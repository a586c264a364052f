// LocalGameScene: creation · top-level states · order phase · play phase ·
// decision step and moves · computer player · keyboard.

#include "scenes/game/LocalGameScene.h"

#include <algorithm>
#include <map>

#include "Game/Game.h"
#include "ael/AEConvert.h"
#include "engine/core/Menu.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/TimeSource.h"
#include "scenes/common/SceneUtil.h"
#include "scenes/game/BoardFocus.h"
#include "scenes/game/GameMenu.h"
#include "scenes/game/LocalResultDialog.h"
#include "scenes/game/NameNotice.h"
#include "scenes/game/PlayerTagControl.h"
#include "scenes/game/YutBoard.h"
#include "scenes/game/YutPan.h"
#include "system/ADManager.h"
#include "system/GameManager.h"
#include "system/SoundManager.h"
#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"
#include "system/base/Clock.h"
#include "system/base/StringBag.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"

namespace {

template <class T>
T& the() {
    return AEL::BaseSystem<T>::inst();
}

std::string text(const char* key) { return the<StringBag>().get(key); }
void sound(const char* name) { the<SoundManager>().playSFX(name); }
int frameClock() { return the<BasicSystem>().getCurrentTime(); }

// Ties two constants kept in different classes: after a capture the next step is booked
// kCaptureShowMs after the landing, so a longer burst must fail the build.
static_assert(LocalGameScene::kCaptureShowMs >= YutBoard::kEffectSeconds * 1000, "the burst ends before the next step");

// Live tables by serial, for answers that come back through the queue.
std::map<int, LocalGameScene*>& liveTables() {
    static std::map<int, LocalGameScene*> s;
    return s;
}
// Raised before use, so the first table gets 1 and a default AIAnswer, with sceneSerial 0, finds
// no table.
int g_nextSerial = 0;

// Z of the focus ring among the board's layers (above the pieces at 0).
constexpr int kFocusZ = 1;

int g_tempCreatorLocalGameScene = registerNodeCreator(
    "LocalGameScene", [](AEL::AEXml*) -> qv::Node* { return LocalGameScene::createScene(); });

}  // namespace

// --- creation ---------------------------------------------------------------

qv::Scene* LocalGameScene::createScene() {
    return SceneUtil::CreateTagged<LocalGameScene>(SceneUtil::kLayoutScreenTag);
}

LocalGameScene::LocalGameScene() : m_serial(++g_nextSerial) { liveTables()[m_serial] = this; }

LocalGameScene::~LocalGameScene() {
    liveTables().erase(m_serial);
    // The search may still run: wait for it here rather than let it outlive
    // the screen (its answer, still in the queue, finds no table).
    m_ai.join();
}

bool LocalGameScene::init() {
    if (!BaseScene::init()) return false;
    m_helper.addUpdator(10, [](int) { ADManager::HideBannerAD(); });
    m_helper.addUpdator(50, [](int) { ADManager::LoadInterstitialAD(); });
    // Later steps use game() without a null test in many places, so a missing game ends the set-up
    // here.
    Game* g = game();
    if (!g) return false;
    g->readyForOrder();
    // Must differ from kStart, or setState(kStart) at the end of init() would return without
    // starting anything.
    m_state = kBuilt;
    m_subState = 0;
    loadFromFile(this, "ui/localgamescene.xml");
    if (!the<SoundManager>().isBGMPlaying()) the<SoundManager>().playBGM("bgm");

    // A part missing from the layout, or of another class, becomes null here; that is why the code
    // below tests these pointers before use.
    m_board = dynamic_cast<YutBoard*>(NodeUtil::FindChild(this, "head/board"));
    m_pan = dynamic_cast<YutPan*>(NodeUtil::FindChild(this, "head/pan"));
    m_tagControl = dynamic_cast<PlayerTagControl*>(NodeUtil::FindChild(this, "head/tagControl"));
    m_menu = dynamic_cast<GameMenu*>(NodeUtil::FindChild(this, "head/gameMenu"));
    if (m_board) {
        m_board->setMoveHandler([this](int from, int to, int type) { humanMove(from, to, type); });
        m_focus = BoardFocus::create(m_board);
        // The ring goes just under the buttons, over the pieces: the
        // buttons' "Go"/"Pick" plates and throw names stay readable on it.
        qv::Node* menu = m_board->getMenu();
        if (m_focus && menu && menu->getParent()) {
            menu->setLocalZOrder(kFocusZ + 1);
            menu->getParent()->addChild(m_focus, kFocusZ);
        } else if (m_focus) {
            m_board->addChild(m_focus, 100);
        }
        if (m_focus) m_focus->setChangeHandler([this] { onBoardChoiceChanged(); });
    }
    m_helper.add(YutPan::kEventOnResult, [this](int) { onThrowResult(); });
    setKeyboardEnabled(true);
    setState(kStart);
    return true;
}

Game* LocalGameScene::game() const { return the<GameManager>().getCurGame(); }

void LocalGameScene::setNotice(const std::string& t) { NodeUtil::ChildString(this, "head/lbNotice", t); }

int LocalGameScene::stepDelay() const {
    // With no board, or no animation running, a step still lasts kStepMs; a longer animation
    // stretches it.
    return std::max(kStepMs, m_board ? m_board->getAnimationTime() : 0);
}

// --- top-level states -------------------------------------------------------

void LocalGameScene::setState(int state) {
    if (state == m_state) return;
    m_state = state;
    m_subState = 0;
    switch (state) {
        case kStart:
            the<GameManager>().startGame();
            setNotice(text("stGameStart"));
            sound("start.wav");
            m_helper.addUpdator(kStartMs, [this](int) { setState(kOrder); });
            break;
        case kOrder:
            // The order phase's first step runs here, once: the timer that
            // leads here does not run it a second time.
            setOrderState(1);
            break;
        case kPlay:
            setPlayState(1);
            break;
        case kOver:
            finishOrLeave();
            break;
        default:
            break;
    }
}

void LocalGameScene::finishOrLeave() {
    the<GameManager>().finishGame();
    the<SoundManager>().stopBGM();
    sound("win.wav");
    if (m_menu) {
        m_menu->setOpen(false);
        m_menu->setBackKeyEnabled(false);
    }
    if (m_focus) m_focus->setEnabled(false);
    m_result = LocalResultDialog::create();
    if (m_result) {
        m_result->setName("resultDialog");
        addChild(m_result, 50);
    }
}

// --- order phase ------------------------------------------------------------

void LocalGameScene::setOrderState(int subState) {
    // No same-step test, unlike setState(): step 2 is entered again for each seat that throws.
    m_subState = subState;
    enterOrderStep(subState);
}

// Steps run 1 (announce), 2 (a seat throws), 3 (book it), then back to 2 for the next seat. Once
// nextTurnOrder() returns true, calcTurnOrder() picks 5, the order is decided, or 4, show the
// ranks and throw again from 2. Steps 1, 4 and 5 move on by timer; 2 waits for the pan's result,
// which onThrowResult() turns into 3.
void LocalGameScene::enterOrderStep(int subState) {
    Game* g = game();
    switch (subState) {
        case 1:
            setNotice(text("stOrder"));
            if (m_pan) {
                m_pan->setInside();
                m_pan->setState(YutPan::kStateIdle);
            }
            m_helper.addUpdator(kOrderAnnounceMs, [this](int) { setOrderState(2); });
            break;
        case 2:
            announceTurn();
            if (m_pan) m_pan->setState(YutPan::kStateWaiting);
            break;
        case 3: {
            if (GOPlayer* p = g->getCurPlayer()) p->incYutCount(m_pan ? m_pan->getResult() : 0);
            if (!g->nextTurnOrder())
                setOrderState(2);
            else
                setOrderState(g->calcTurnOrder() ? 5 : 4);
            break;
        }
        case 4:
            setNotice(text("stReOrder"));
            for (int i = 0; i < g->getPlayerCount(); ++i) {
                // A rank from 0 up is shown one higher, so 0 reads 1; a negative one only loses
                // its sign, so -2 reads 2.
                const int v = g->getRank(i);
                if (m_tagControl) m_tagControl->setTagMessage(i, AEL::toString(v < 0 ? -v : v + 1));
            }
            m_helper.addUpdator(kReOrderMs, [this](int) {
                game()->restartTurnOrder();
                setOrderState(2);
            });
            break;
        case 5: {
            if (m_tagControl)
                for (int i = 0; i < 4; ++i) m_tagControl->setTagMessage(i, "");
            g->readyForPlay();
            // The order is decided: the first of it is the current seat.
            const GOPlayer* first = g->getCurPlayer();
            setNotice(first ? formatNameNotice(text("stFirstTurn"), first->getName()) : std::string());
            if (m_pan) m_pan->setOutside();
            if (m_tagControl) {
                m_tagControl->shuffle();
                m_tagControl->selectAll();
            }
            m_helper.addUpdator(kOrderDecidedMs, [this](int) { setState(kPlay); });
            break;
        }
        default:
            break;
    }
}

void LocalGameScene::announceTurn() {
    Game* g = game();
    const GOPlayer* p = g->getCurPlayer();
    setNotice(formatNameNotice(text("stOrderWho"), p ? p->getName() : std::string()));
    sound("turn.wav");
    if (m_tagControl) m_tagControl->selectPlayer(g->getCurPlayerIDX());
}

// A throw's result counts only while its phase waits for one. kWaiting closes that gate at once,
// so a second result arriving before the timer fires cannot book the step twice. The next step
// follows kResultMs later.
void LocalGameScene::onThrowResult() {
    if (m_state == kOrder && m_subState == 2) {
        m_subState = kWaiting;
        m_helper.addUpdator(kResultMs, [this](int) { setOrderState(3); });
    } else if (m_state == kPlay && m_subState == 3) {
        m_subState = kWaiting;
        m_helper.addUpdator(kResultMs, [this](int) { setPlayState(4); });
    }
}

// --- play phase -------------------------------------------------------------

void LocalGameScene::setPlayState(int subState) {
    m_subState = subState;
    enterPlayStep(subState);
}

// Sets sub-state 3 itself, because timers and bookThrow() call it without going through
// setPlayState(); without the 3, onThrowResult() would ignore the throw.
void LocalGameScene::waitForThrow() {
    m_subState = 3;
    if (m_pan) {
        m_pan->setInside();
        m_pan->setState(YutPan::kStateWaiting);
    }
}

// One turn runs 2 (announce), 3 (wait for the throw), 4 (book it) and 5 (decide). A Yut or Mo
// leads from 4 back to 3; a move returns to 5, or to 3 when a capture earns a throw. decide() ends
// the turn by going to 2 for the next seat or to kOver. Step 1 is played once, on entering kPlay.
void LocalGameScene::enterPlayStep(int subState) {
    switch (subState) {
        case 1:
            setNotice(text("stGameStart"));
            sound("start.wav");
            m_helper.addUpdator(kPlayAnnounceMs, [this](int) { setPlayState(2); });
            break;
        case 2:
            announceTurn();
            if (m_pan) m_pan->setInside();
            m_helper.addUpdator(stepDelay(), [this](int) { waitForThrow(); });
            break;
        case 3:
            waitForThrow();
            break;
        case 4:
            bookThrow();
            break;
        case 5:
            m_helper.addUpdator(stepDelay(), [this](int) { decide(); });
            break;
        default:
            break;
    }
}

void LocalGameScene::bookThrow() {
    GOPlayer* p = game()->getCurPlayer();
    // Without a pan the throw counts as Nack, so the turn still moves on.
    const int r = m_pan ? m_pan->getResult() : YutType::Nack;
    if (p && r != YutType::Nack) {
        p->incYutCount(r);
        // Asked after incYutCount(), so the answer takes the new throw into account.
        if (!p->isUselessBackdo()) {
            if (r == YutType::Yut || r == YutType::Mo) {
                setNotice(text("stOnceMore"));
                sound("nice.wav");
                // Throws pile up in the player's counts until one that is neither Yut nor Mo ends
                // the throwing; decide() then has them played one by one.
                waitForThrow();
            } else {
                setPlayState(5);
            }
            return;
        }
    }
    setNotice(text("wdCry"));
    sound("cry.wav");
    // Even a failed throw goes to the decision step: earlier throws of this turn may still be
    // waiting to be played.
    setPlayState(5);
}

// --- decision step and moves ------------------------------------------------

void LocalGameScene::decide() {
    // The wait that led here has covered the old animation. Left in place, its time would be
    // counted again, for example by step 2's stepDelay() when the turn passes without a move.
    if (m_board) m_board->setAnimationTime(0);
    Game* g = game();
    const int seat = g->getCurPlayerIDX();
    GOPlayer* p = g->getCurPlayer();
    if (!p) return;
    if (p->isFinished()) {
        g->addFinishedPlayer(seat);
        const bool over = g->isOver();
        if (over) g->addLeftFinishedPlayers();
        if (m_tagControl)
            for (int i = 0; i < 4; ++i) m_tagControl->setTagRank(i, g->getPlayerRank(i));
        if (over) {
            setState(kOver);
        } else {
            g->nextTurn();
            setPlayState(2);
        }
        return;
    }
    // Each move uses up one throw and comes back here in the end, so the seat goes on until none
    // is left or the rest is a useless backdo; then the turn passes.
    if (p->getTotalYutCount() > 0 && !p->isUselessBackdo()) {
        if (m_pan) m_pan->setOutside();
        // Type 1 is the human seat: showMals() offers buttons and the choice returns through
        // humanMove(). For any other type the search answers through onAIAnswer().
        if (p->getPlayerType() == 1) {
            setNotice(text("stChoiceMal"));
            if (m_board) m_board->showMals();
        } else {
            setNotice(text("stConsidering"));
            startComputerMove();
        }
        return;
    }
    g->nextTurn();
    setPlayState(2);
}

void LocalGameScene::onBoardChoiceChanged() {
    // The prompt follows the human's step on the board: a stack, then where
    // it goes (and back again on "Back"). No buttons: the move is made and
    // the move step sets its own notice.
    const GOPlayer* p = game() ? game()->getCurPlayer() : nullptr;
    if (m_state != kPlay || m_subState != 5 || !p || p->getPlayerType() != 1 || !m_focus || !m_focus->hasTargets())
        return;
    setNotice(text(m_focus->showsDestinations() ? "stChoiceDest" : "stChoiceMal"));
}

void LocalGameScene::humanMove(int fromRoute, int toRoute, int yutType) {
    // Only the human seat's own decision: a late tap after the move, or a
    // button left over from another turn, changes nothing.
    const GOPlayer* p = game()->getCurPlayer();
    if (m_state != kPlay || m_subState != 5 || m_aiPending || !p || p->getPlayerType() != 1) return;
    moveMal(fromRoute, toRoute, yutType);
}

// Makes one move for either kind of player and books what follows. Spending the throw comes first,
// then the move, then the waits, which are measured from now: the landing at landMs, and after a
// capture the next step at least kCaptureShowMs later.
void LocalGameScene::moveMal(int fromRoute, int toRoute, int yutType) {
    setNotice("");
    Game* g = game();
    if (GOPlayer* p = g->getCurPlayer()) p->decYutCount(yutType);
    const int captured = g->moveMal(fromRoute, toRoute);
    // The board has booked this move's animation by now: what the move
    // brings is told when the mover lands, and the next step waits until
    // the capture burst has played, so the player sees what was caught.
    const int landMs = m_board ? m_board->getAnimationTime() : 0;
    if (captured > 0) {
        m_helper.addUpdator(landMs, [this](int) {
            setNotice(text("stCatch"));
            sound("nice.wav");
        });
        const int afterBurstMs = std::max(kStepMs, landMs + kCaptureShowMs);
        // A capture earns a throw unless the move used a Yut or Mo, which already brought one in
        // bookThrow(); then the remaining throws are decided instead.
        if (yutType != YutType::Yut && yutType != YutType::Mo) {
            m_subState = kWaiting;
            m_helper.addUpdator(afterBurstMs, [this](int) { waitForThrow(); });
        } else {
            // Set directly: setPlayState(5) would book a second decide() besides the one below.
            m_subState = 5;
            m_helper.addUpdator(afterBurstMs, [this](int) { decide(); });
        }
        return;
    }
    if (toRoute == kMalRouteHome) m_helper.addUpdator(landMs, [](int) { sound("nice.wav"); });
    setPlayState(5);
}

// --- computer player --------------------------------------------------------

void LocalGameScene::startComputerMove() {
    // A new serial makes the answer of an earlier search stale. The flags are set before the
    // search starts, since onAIAnswer() accepts nothing while m_aiPending is false.
    ++m_decisionSerial;
    m_aiPending = true;
    m_aiBooked = false;
    // The earliest moment the move may be made, however fast the search is; onAIAnswer() waits out
    // the rest.
    m_aiDueMs = frameClock() + kAIMinMs;
    m_ai.start(*game(), m_serial, m_decisionSerial);
}

LocalGameScene* LocalGameScene::FindBySerial(int serial) {
    auto it = liveTables().find(serial);
    return it == liveTables().end() ? nullptr : it->second;
}

void LocalGameScene::DeliverAIAnswer(const AIAnswer& answer) {
    // The queue carries a serial, not a pointer, so an answer that arrives after its table is gone
    // finds nothing and is dropped.
    if (LocalGameScene* table = FindBySerial(answer.sceneSerial)) table->onAIAnswer(answer);
}

void LocalGameScene::onAIAnswer(const AIAnswer& answer) {
    // One search can answer twice: onUpdate() takes the answer directly and the thread's own post
    // arrives as well. m_aiBooked stops the second before the move, m_aiPending after it, and the
    // serial once a new search runs.
    if (!m_aiPending || m_aiBooked || answer.decisionSerial != m_decisionSerial) return;
    if (m_state != kPlay || m_subState != 5) return;
    m_aiBooked = true;
    // With the move due at 5000, an answer at 4700 waits 300 ms and one at 5200 waits 0.
    const int delay = std::max(0, m_aiDueMs - frameClock());
    m_helper.addUpdator(delay, [this, answer](int) { applyAIAnswer(answer); });
}

void LocalGameScene::applyAIAnswer(const AIAnswer& answer) {
    // Tested again because the state may have changed while the timer ran. m_aiPending is cleared
    // before moveMal(), so the same answer cannot be applied twice.
    if (!m_aiPending || answer.decisionSerial != m_decisionSerial) return;
    if (m_state != kPlay || m_subState != 5) return;
    m_aiPending = false;
    m_aiBooked = false;
    if (!answer.hasMove()) {
        // No candidate although throws are pending: the turn passes.
        QV_LOGW("Table: seat %d has no move; the turn passes", game()->getCurPlayerIDX());
        game()->nextTurn();
        setPlayState(2);
        return;
    }
    moveMal(answer.fromRoute, answer.toRoute, answer.yutType);
}

void LocalGameScene::onUpdate() {
    // Virtual time must not pass the moment a computer move is due while
    // the move is still being computed: the frame that reaches it waits for
    // the search, and the answer is booked to fire in this same frame.
    if (m_aiPending && !m_aiBooked && m_ai.isRunning() && qv::TimeSource::inst().isVirtual() &&
        getCurTime() >= m_aiDueMs)
        onAIAnswer(m_ai.waitForAnswer());
    BaseScene::onUpdate();
}

// --- keyboard ---------------------------------------------------------------

void LocalGameScene::throwByKey() {
    const GOPlayer* p = game()->getCurPlayer();
    // The key stands for the human's throw only: in a computer seat's turn, or when the pan is not
    // waiting, it does nothing.
    if (m_pan && p && p->getPlayerType() == 1 && m_pan->getState() == YutPan::kStateWaiting) m_pan->doThrow();
}

void LocalGameScene::onKeyReleased(qv::KeyCode key) {
    if (m_result) return;  // the result dialog takes the keys
    switch (key) {
        case qv::KeyCode::Space:
            throwByKey();
            break;
        case qv::KeyCode::Enter:
            // Enter serves both steps: with buttons on the board it picks the ringed one,
            // otherwise it throws. Space never picks.
            if (m_focus && m_focus->hasTargets())
                m_focus->pick();
            else
                throwByKey();
            break;
        case qv::KeyCode::Tab:
        case qv::KeyCode::Right:
        case qv::KeyCode::Down:
            if (m_focus) m_focus->next();
            break;
        case qv::KeyCode::Left:
        case qv::KeyCode::Up:
            if (m_focus) m_focus->prev();
            break;
        default:
            break;
    }
}
