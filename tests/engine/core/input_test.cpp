/*
 * Injects keys, accelerometer samples and typed text through an EngineDriver and checks which
 * layers, listeners and text fields receive them. A node has to be in the running scene and have
 * its input enabled, or be attached in the case of a text field, before anything arrives. The
 * effect of a key can be checked straight after drv.key, while samples and typed text are followed
 * by drv.step before the checks. Several tests also remove the receiving node, to pin down how
 * long it lives and that no listener or text target is left behind.
 */
#include <gtest/gtest.h>

#include "engine/backend/driver/EngineDriver.h"
#include "engine/backend/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/TextField.h"

using namespace qv;

namespace {
struct InputLayer : Layer {
    static InputLayer* create() {
        auto* l = new InputLayer;
        l->autorelease();
        return l;
    }
    void onKeyReleased(KeyCode k) override { released.push_back(k); }
    void onAcceleration(const Acceleration& a) override { samples.push_back(a); }
    std::vector<KeyCode> released;
    std::vector<Acceleration> samples;
};
}  // namespace

TEST(Input, KeyboardLayerHearsTheBackKeyAsCodeSix) {
    EngineDriver drv;
    Scene* s = Scene::create();
    InputLayer* l = InputLayer::create();
    s->addChild(l);
    drv.runScene(s);
    drv.key(KeyCode::Back);
    EXPECT_TRUE(l->released.empty());  // not enabled yet
    l->setKeyboardEnabled(true);
    drv.key(KeyCode::Back);
    ASSERT_EQ(l->released.size(), 1u);
    EXPECT_EQ(static_cast<int>(l->released[0]), 6);
}

TEST(Input, AccelerometerSamplesReachEnabledLayersWithTheirTimeStamp) {
    EngineDriver drv;
    Scene* s = Scene::create();
    InputLayer* l = InputLayer::create();
    l->setAccelerometerEnabled(true);
    s->addChild(l);
    drv.runScene(s);
    drv.advance(0.5);
    drv.accelerometer(0.1, -0.2, 1.5);
    drv.step();
    ASSERT_EQ(l->samples.size(), 1u);
    EXPECT_DOUBLE_EQ(l->samples[0].z, 1.5);
    // The caller passes only x, y and z. The stamp comes from the engine's clock, which
    // drv.advance moved on by half a second.
    EXPECT_NEAR(l->samples[0].timestamp, 0.5, 1e-9);
}

TEST(Input, ListenersOfANodeOutsideTheSceneHearNothingAndGoWithTheNode) {
    EngineDriver drv;
    Scene* s = Scene::create();
    drv.runScene(s);
    int keys = 0;
    Node* n = Node::create();
    // Outside the scene n has no parent to own it, so the test holds its own reference across the
    // key events.
    n->retain();
    drv.director().getEventDispatcher().addKeyListener(n, {[&](KeyCode) { ++keys; }, nullptr});
    drv.key(KeyCode::Enter);
    s->addChild(n);
    drv.key(KeyCode::Enter);
    // The first Enter came while n was outside the scene and was not counted; the second one makes
    // the 1.
    EXPECT_EQ(keys, 1);
    n->removeFromParent();
    n->release();
    EXPECT_EQ(drv.director().getEventDispatcher().listenerCount(), 0u);
}

// A layer that closes itself from its own key and sensor handlers and then
// still writes to itself, as a "back closes this popup" handler does.
struct SelfClosingLayer : Layer {
    static SelfClosingLayer* create(bool* gone, bool* aliveAfterRemoval) {
        auto* l = new SelfClosingLayer;
        l->m_gone = gone;
        l->m_alive = aliveAfterRemoval;
        l->autorelease();
        return l;
    }
    ~SelfClosingLayer() override { *m_gone = true; }
    void onKeyReleased(KeyCode) override { close(); }
    void onAcceleration(const Acceleration&) override { close(); }
    // removeFromParent drops the parent's reference, yet the object is used twice more: m_alive
    // records that the destructor has not run, and setTag writes to the layer itself. The dispatch
    // must therefore keep the layer alive until its handler returns.
    void close() {
        removeFromParent();
        *m_alive = !*m_gone;
        setTag(1);
    }
    // Both flags live in the test, so they can still be read once the layer is destroyed.
    bool* m_gone = nullptr;
    bool* m_alive = nullptr;
};

TEST(Input, KeyAndSensorHandlersMayRemoveTheirOwnNode) {
    for (bool keyboard : {true, false}) {
        SCOPED_TRACE(keyboard ? "key" : "sensor");
        EngineDriver drv;
        Scene* s = Scene::create();
        bool gone = false, aliveAfterRemoval = false;
        SelfClosingLayer* l = SelfClosingLayer::create(&gone, &aliveAfterRemoval);
        // Just one kind of input is enabled per round, so only the event under test can close the
        // layer.
        l->setKeyboardEnabled(keyboard);
        l->setAccelerometerEnabled(!keyboard);
        s->addChild(l);
        drv.runScene(s);
        if (keyboard)
            drv.key(KeyCode::Back);
        else
            drv.accelerometer(0, 0, 1);
        drv.step();
        EXPECT_TRUE(aliveAfterRemoval);
        EXPECT_TRUE(gone);
    }
}

TEST(TextField, TypedTextGoesToTheAttachedFieldAndBackspaceDeletesAWholeCharacter) {
    EngineDriver drv;
    Scene* s = Scene::create();
    TextField* f = TextField::create("name?", "", 20);
    s->addChild(f);
    drv.runScene(s);
    Size placeholder = f->getContentSize();
    EXPECT_GT(placeholder.width, 0);
    std::vector<std::string> changes;
    f->onTextChanged = [&](const std::string& t) { changes.push_back(t); };
    drv.typeText("a");
    drv.step();
    EXPECT_EQ(f->getString(), "");  // not attached
    f->attachWithIME();
    drv.typeText("a");
    drv.typeText("한");
    drv.step();
    EXPECT_EQ(f->getString(), "a한");
    // The Korean character takes three bytes in UTF-8, and one Backspace has to remove all three.
    drv.key(KeyCode::Backspace);
    EXPECT_EQ(f->getString(), "a");
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "a한", "a"}));
    // Removing the attached field also clears the director's text target, which would otherwise
    // point to a node that may be destroyed.
    f->removeFromParent();
    EXPECT_EQ(drv.director().getTextInputTarget(), nullptr);
}

TEST(TextField, TypedTextIsCleanedAndStopsAtTheLengthLimit) {
    // One character below the field's limit of 256, and exactly at it.
    const std::string x255(255, 'x'), x256(256, 'x');
    // A field holding before receives typed and must end up as after. In the invalid bytes case
    // \xff, the pair c0 80 and the cut-off e0 80 all vanish, so "a" gains only b and c. The
    // literals are split there because a hex escape would take a following b or c as another
    // digit.
    struct Case {
        const char* name;
        std::string before, typed, after;
    } cases[] = {
        {"control characters dropped", "", "ab\n\tc\x7f\r", "abc"},
        {"invalid bytes dropped", "a", "\xff" "b\xc0\x80" "c\xe0\x80", "abc"},
        {"a lone surrogate adds nothing", "a", "\xed\xa0\x80", "a"},
        {"Korean kept", "", "안녕하세요", "안녕하세요"},
        {"long paste cut at the limit", "", std::string(300, 'x'), x256},
        {"limit counts characters, not bytes", x255, "한글", x255 + "한"},
        {"a full field takes nothing", x256, "y", x256},
    };
    EngineDriver drv;
    Scene* s = Scene::create();
    drv.runScene(s);
    for (const Case& c : cases) {
        TextField* f = TextField::create("", "", 20);
        s->addChild(f);
        f->setString(c.before);
        f->attachWithIME();
        int changes = 0;
        // Set after setString and attachWithIME, so only typing is counted. One typeText call
        // gives at most one change: 300 typed characters count 1, a lone surrogate 0.
        f->onTextChanged = [&](const std::string&) { ++changes; };
        drv.typeText(c.typed);
        drv.step();
        EXPECT_EQ(f->getString(), c.after) << c.name;
        EXPECT_EQ(changes, c.after != c.before ? 1 : 0) << c.name;
        f->removeFromParent();
    }
}

TEST(TextField, ShowsACursorOnlyWhileAttached) {
    EngineDriver drv;
    Scene* s = Scene::create();
    TextField* f = TextField::create("", "", 20);
    f->setString("abc");
    f->setCursorEnabled(true);
    s->addChild(f);
    drv.runScene(s);
    auto& r = static_cast<NullRenderer&>(drv.renderer());
    // The cursor is already enabled here but the field is not attached, so this counts the quads
    // without it.
    int plain = r.quadCount();
    f->attachWithIME();
    drv.step();
    EXPECT_EQ(r.quadCount(), plain + 1);
    f->detachWithIME();
    drv.step();
    EXPECT_EQ(r.quadCount(), plain);
}
