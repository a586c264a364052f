/*
 * Runs one throw as a chain of states driven by timers and input. Entering the waiting state shows
 * the gathered sticks and either arms the button and shake detector or schedules a computer's
 * throw. Both ways meet in doThrow(), which takes the result from the game, starts the animation
 * through play() and schedules the result state, whose entry step shows the name and posts the
 * event. Sliding in and out is separate from these states, except that setInside() leaves a
 * running throw's picture alone.
 */
#include "scenes/game/YutPan.h"

#include <cmath>
#include <new>
#include <string>

#include "Game/Game.h"
#include "Game/YutRule.h"
#include "engine/core/actions/InstantActions.h"
#include "engine/core/actions/MoveActions.h"
#include "engine/core/actions/Sequence.h"
#include "scenes/game/ActionYutPan.h"
#include "system/GameManager.h"
#include "system/SoundManager.h"
#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"
#include "system/base/StringBag.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"
#include "uikit/SpriteSlot.h"

int YutPan::kEventOnResult = EventSystem::GenUniqueID();

namespace {

// Null when no game is running, which currentIsComputer() then treats as not a computer.
GOPlayer* currentPlayer() {
    Game* game = AEL::BaseSystem<GameManager>::inst().getCurGame();
    return game ? game->getCurPlayer() : nullptr;
}

bool currentIsComputer() {
    const GOPlayer* player = currentPlayer();
    return player && player->getPlayerType() == 2;
}

std::string text(const std::string& key) { return AEL::BaseSystem<StringBag>::inst().get(key); }

}  // namespace

YutPan* YutPan::create() {
    auto* node = new (std::nothrow) YutPan();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    // Reached with a null node when allocation failed, or with a node whose init() failed;
    // deleting null does nothing.
    delete node;
    return nullptr;
}

bool YutPan::init() {
    loadFromFile(this, "ui/yut/yutpan.xml");
    m_result = 0;
    m_dim = NodeUtil::FindChild(this, "dim");
    if (m_dim) {
        // The layout's own position and opacity are kept because placeDim() overwrites both on the
        // node and must start from the originals each time.
        m_dimOrigin = m_dim->getPosition();
        m_dimOpacity = m_dim->getOpacity();
    }
    placeDim();
    NodeUtil::ChildCallback(this, "menu/bt", [this](qv::MenuItem*) { doThrow(); }, false);
    setAccelerometerEnabled(true);
    return true;
}

// Placing the dim again after each position change is what keeps it still while the pad moves
// under it.
void YutPan::setPosition(const qv::Vec2& p) {
    qv::Layer::setPosition(p);
    placeDim();
}

void YutPan::placeDim() {
    if (!m_dim) return;
    // The dim stays on the screen while the pad slides: it cancels the pad's
    // offset and only fades, fully in at x 0, gone at kOutsideX.
    const qv::Vec2& at = getPosition();
    m_dim->setPosition(m_dimOrigin.x - at.x, m_dimOrigin.y - at.y);
    // With kOutsideX at 640, x = 160 gives 1 - 160 / 640 = 0.75, so a layout opacity of 200
    // becomes 150. The clamp below keeps positions beyond 640 from giving a negative opacity.
    float in = 1.0f - std::fabs(at.x) / kOutsideX;
    in = in < 0.0f ? 0.0f : (in > 1.0f ? 1.0f : in);
    m_dim->setOpacity(static_cast<uint8_t>(std::lround(m_dimOpacity * in)));
}

void YutPan::showReadySticks() {
    for (int i = 0; i < YutType::Count; ++i) {
        qv::Node* sp = NodeUtil::FindChild(this, "sp" + std::to_string(i));
        if (!sp) continue;
        // An unfinished throw animation would go on changing the sheet's frame after it has been
        // reset here.
        sp->stopAllActions();
        sp->setVisible(i == kReadySheet);
        auto* slot = dynamic_cast<SpriteSlot*>(sp);
        if (i != kReadySheet || !slot) continue;
        // The first frame of the sheet: the sticks gathered, ready to throw.
        slot->setTextureIDX(0);
        // Must be read after setTextureIDX(0), which brings back the whole sheet; dividing a
        // rectangle already cut to one frame would leave only a part of that frame. With four
        // columns a 512 x 512 sheet gives a 128 x 128 frame.
        const qv::Rect sheet = slot->getTextureRect();
        slot->setTextureRect(qv::Rect(sheet.origin.x, sheet.origin.y, sheet.size.width / ActionYutPan::kColumns,
                                      sheet.size.height / ActionYutPan::kColumns));
    }
}

void YutPan::setState(int state) {
    // Stored before the entry step, so the helpers and listeners called below already see the new
    // state.
    m_state = state;
    if (state == kStateWaiting) {
        showReadySticks();
        if (currentIsComputer()) {
            // The computer throws by itself: no button for a finger to beat it to.
            if (qv::Node* menu = NodeUtil::FindChild(this, "menu")) menu->setVisible(false);
            setText(text("stAIWorking"));
            // The delayed call goes through doThrow(), so it does nothing if the pad has left the
            // waiting state by then.
            m_helper.addUpdator(kResultDelayMs, [this](int) { doThrow(); });
        } else {
            m_primed = false;  // the next sample only primes the detector
            if (qv::Node* menu = NodeUtil::FindChild(this, "menu")) menu->setVisible(true);
            setText(text("stShakeOrTouch"));
        }
    } else if (state == kStateResult) {
        setText(getYutName(m_result));
        // The message carries 0, not the throw; a listener reads the throw from getResult(), which
        // play() has set by then.
        AEL::BaseSystem<EventSystem>::inst().postMessage(kEventOnResult, 0);
    }
}

void YutPan::doThrow() {
    // Makes a tap and a shake that come close together count as one throw: play() leaves the
    // waiting state at once, so the second call ends here.
    if (m_state != kStateWaiting) return;
    if (qv::Node* menu = NodeUtil::FindChild(this, "menu")) menu->setVisible(false);
    Game* game = AEL::BaseSystem<GameManager>::inst().getCurGame();
    // The game decides the result before the animation starts; the sticks only act it out. Without
    // a game the pad falls back to Do.
    const int result = game ? game->throwYut() : YutType::Do;
    play(result);
    m_helper.addUpdator(kResultDelayMs, [this](int) { setState(kStateResult); });
}

// Called directly, this shows the animation but schedules no result state; only doThrow() adds
// that timer.
void YutPan::play(int result) {
    AEL::BaseSystem<SoundManager>::inst().playSFX("throw.wav");
    m_result = result;
    for (int i = 0; i < YutType::Count; ++i) {
        if (qv::Node* sp = NodeUtil::FindChild(this, "sp" + std::to_string(i))) sp->setVisible(i == result);
    }
    const std::string path = "sp" + std::to_string(result);
    if (qv::Node* sp = NodeUtil::FindChild(this, path)) {
        sp->stopAllActions();
        // The sheet's whole rectangle, from which the animation cuts its frames.
        if (auto* slot = dynamic_cast<SpriteSlot*>(sp)) slot->setTextureIDX(0);
    }
    NodeUtil::ChildAction(this, path, ActionYutPan::create());
    m_state = kStateAnimating;
}

void YutPan::setInside() {
    setText("");
    // A new throw is coming: from the first frame of the slide the mat shows
    // the gathered sticks, not the last throw.
    if (m_state != kStateAnimating) showReadySticks();
    // Ends a slide still under way. A leftover outward sequence would otherwise finish with its
    // Hide and make the pad vanish after it came in.
    stopAllActions();
    setVisible(true);
    runAction(qv::Sequence::create({qv::MoveTo::create(0.15f, qv::Vec2(0, 0))}));
}

void YutPan::setOutside() {
    stopAllActions();
    setVisible(true);
    // Hide comes last in the sequence so that the pad stays visible until it has left the screen.
    runAction(qv::Sequence::create({qv::MoveTo::create(0.15f, qv::Vec2(kOutsideX, 0)), qv::Hide::create()}));
}

void YutPan::setText(const std::string& value) { NodeUtil::ChildString(this, "lbNotice", value); }

void YutPan::onAcceleration(const qv::Acceleration& acc) {
    if (m_state != kStateWaiting || currentIsComputer()) return;
    const int now = AEL::BaseSystem<BasicSystem>::inst().getCurrentTime();
    // The first sample after waiting begins has nothing recent to be compared with, so it is only
    // stored; a stale one could look like a shake.
    if (!m_primed) {
        m_prevX = acc.x, m_prevY = acc.y, m_prevZ = acc.z;
        m_prevTime = now;
        m_primed = true;
        return;
    }
    const int before = m_prevTime;
    m_prevTime = now;
    // Two samples in the same millisecond would divide by zero. The older components are kept, so
    // the next sample is measured against them.
    if (now == before) return;
    const float seconds = static_cast<float>(now - before) * 0.001f;
    // A change of 0.8 in the summed components over 20 ms gives 0.8 / 0.02 = 40 per second and
    // throws; a change of 0.5 gives 25 and does not.
    const double speed = std::fabs((acc.x + acc.y + acc.z) - (m_prevX + m_prevY + m_prevZ)) / seconds;
    m_prevX = acc.x, m_prevY = acc.y, m_prevZ = acc.z;
    if (speed > kShakeSpeed) doThrow();
}

int g_tempCreatorYutPan = registerNodeClass<YutPan>("YutPan");
