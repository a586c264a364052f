/*
 * Builds a scene once and then changes it only in answer to events. create() runs build(), which
 * adds the parts from back to front and stores the nodes that change later. After that, menu
 * callbacks and the DemoInput layer call the scene's public actions, which update the counters,
 * the token and the status line. Dialog answers arrive through callbacks of their own. The token
 * can run three actions side by side: an untagged bob, the tap's pop with tag 7 and the shake's
 * spin with tag 8.
 */
#include "app/demo/DemoScene.h"

// Index: create/build · title · card with the token · buttons · key and
//        shake listener · actions of the buttons

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItemSprite.h"
#include "engine/core/RefPtr.h"
#include "engine/core/actions/EaseActions.h"
#include "engine/core/actions/Repeat.h"
#include "engine/core/actions/RotateActions.h"
#include "engine/core/actions/ScaleActions.h"
#include "engine/core/actions/MoveActions.h"
#include "engine/core/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformDialogs.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "app/demo/DemoArt.h"
#include "engine/shell/DialogView.h"
#include "engine/shell/RoundedRect.h"

namespace qv {

namespace {

// Indexed by m_color together with kTintNames, so a new tint needs an entry at the same position
// in both and a higher kColorCount.
constexpr Color3B kTints[DemoScene::kColorCount] = {
    {214, 48, 49}, {9, 132, 227}, {0, 168, 120}, {253, 185, 40}, {142, 68, 173}};
const char* const kTintNames[DemoScene::kColorCount] = {"red", "blue", "green", "gold", "purple"};
constexpr Color3B kInk{87, 19, 0};
constexpr int kTokenRadius = 92;

LabelTTF* text(const std::string& s, float size, Color3B color, bool bold = false) {
    LabelTTF* l = LabelTTF::create(s, bold ? DialogView::kFont : DialogView::kBodyFont, size, Size(),
                                   TextHAlign::Center, TextVAlign::Top);
    l->setColor(color);
    return l;
}

// Keys and accelerometer samples for the demo: back asks to quit, a shake
// (the throw pad's measure: |Δ(x+y+z)| per second above 30) spins the token.
class DemoInput : public Layer {
public:
    static DemoInput* create(DemoScene* owner) {
        auto* l = new DemoInput(owner);
        l->autorelease();
        l->setKeyboardEnabled(true);
        l->setAccelerometerEnabled(true);
        return l;
    }
    void onKeyReleased(KeyCode k) override {
        if (k == KeyCode::Back) m_owner->askQuit();
    }
    void onAcceleration(const Acceleration& a) override {
        // The first sample has nothing to compare with, and a repeated or earlier timestamp would
        // give a zero or negative time to divide by.
        if (m_have && a.timestamp > m_prev.timestamp) {
            double speed = std::fabs((a.x + a.y + a.z) - (m_prev.x + m_prev.y + m_prev.z)) /
                           (a.timestamp - m_prev.timestamp);
            // For example, a sum that moves from 1.0 to 1.5 within 0.01 s gives 50 and counts; the
            // same move over 0.1 s gives 5 and does not.
            if (speed > 30.0) m_owner->onShake();
        }
        // Stored even when the sample was not measured, so after a clock that jumps back the next
        // sample is compared with the new time.
        m_prev = a;
        m_have = true;
    }

private:
    explicit DemoInput(DemoScene* owner) : m_owner(owner) {}
    // A plain pointer, because the scene holds this layer as its child; a counting pointer back
    // would keep both alive for good.
    DemoScene* m_owner;  // the parent scene
    Acceleration m_prev;
    bool m_have = false;
};

}  // namespace

// The constructor is private, so this is the way to get a scene, and build() has set the token and
// label pointers before it is returned. The actions use those pointers without a null check.
DemoScene* DemoScene::create() {
    auto* s = new DemoScene;
    s->autorelease();
    s->build();
    return s;
}

// The layout is worked out once from the size the scene has now; a later change of size moves
// nothing. The order of the add calls is also the drawing order of parts that overlap.
bool DemoScene::build() {
    setName("demo");
    Size sz = getContentSize();
    Sprite* bg = Sprite::createWithTexture(
        makePaperBackground(static_cast<int>(sz.width), static_cast<int>(sz.height)));
    bg->setName("bg");
    bg->setPosition(sz.width / 2, sz.height / 2);
    // The negative order keeps the paper behind the children added without one.
    addChild(bg, -10);
    addTitle();
    addCard();
    addButtons();
    addListener();
    return true;
}

void DemoScene::addTitle() {
    Size sz = getContentSize();
    LabelTTF* title = text("Quorvel", 92, Color3B{150, 42, 12}, true);
    title->setName("lbTitle");
    title->enableOutline(Color4B(255, 248, 232, 255), 4);
    title->setPosition(sz.width / 2, sz.height - 120);
    addChild(title);
    LabelTTF* sub = text("engine demo  ·  엔진 데모", 28, Color3B{150, 96, 50});
    sub->setName("lbSub");
    sub->setPosition(sz.width / 2, sz.height - 196);
    addChild(sub);
}

// Horizontal places follow the scene's width, while heights are fixed distances from the bottom.
// The card spans 522 ± 210, that is 312 to 732, and the token and the three labels are placed to
// fall within it, so moving the card means moving them as well.
void DemoScene::addCard() {
    Size sz = getContentSize();
    RoundedRectStyle cs;
    cs.width = 540;
    cs.height = 420;
    cs.radius = 28;
    cs.fill = Color4B(255, 250, 240, 235);
    cs.top = Color4B(255, 253, 249, 240);
    cs.border = Color4B(220, 180, 128, 255);
    cs.borderWidth = 3;
    cs.shadow = 16;
    Sprite* card = Sprite::createWithTexture(makeRoundedRect(cs));
    card->setName("card");
    card->setPosition(sz.width / 2, 522);
    addChild(card);

    m_token = Sprite::createWithTexture(makeTokenDisc(kTokenRadius));
    m_token->setName("spToken");
    m_token->setColor(kTints[m_color]);
    m_token->setPosition(sz.width / 2, 584);
    Sprite* shine = Sprite::createWithTexture(makeTokenShine(kTokenRadius));
    // The middle in the token's own coordinates: with radius 92 both pictures are 192 pixels wide,
    // so this is (96, 96). As a child, the shine bobs, grows and turns with the token.
    shine->setPosition(m_token->getContentSize().width / 2, m_token->getContentSize().height / 2);
    m_token->addChild(shine);
    addChild(m_token);
    // A slow bob, so the screen is visibly alive.
    auto* up = EaseInOut::create(MoveBy::create(1.4f, Vec2(0, 10)), 2);
    auto* down = EaseInOut::create(MoveBy::create(1.4f, Vec2(0, -10)), 2);
    // The two moves cancel out, so the token is back at its start every 2.8 s and does not drift.
    // They are relative moves and touch neither scale nor rotation, which leaves those to the pop
    // and the spin.
    m_token->runAction(RepeatForever::create(Sequence::create({up, down})));

    m_count = text("Taps: 0", 32, kInk, true);
    m_count->setName("lbCount");
    m_count->setPosition(sz.width / 2, 440);
    addChild(m_count);
    m_greeting = text("Hello!", 26, Color3B{120, 70, 40});
    m_greeting->setName("lbGreeting");
    m_greeting->setPosition(sz.width / 2, 394);
    addChild(m_greeting);
    m_status = text("S or a mouse flick shakes · Esc quits", 22, Color3B{150, 110, 75});
    m_status->setName("lbStatus");
    m_status->setPosition(sz.width / 2, 346);
    addChild(m_status);
}

// style picks a row of fills and must be 0, 1 or 2; it is not checked. y is the button's height in
// the scene, as the menu sits at (0, 0).
MenuItem* DemoScene::makeButton(const std::string& name, const std::string& caption, int style, float y) {
    static const Color4B fills[3][2] = {{{246, 150, 70, 255}, {222, 104, 36, 255}},
                                        {{86, 180, 170, 255}, {32, 132, 128, 255}},
                                        {{150, 130, 200, 255}, {104, 82, 164, 255}}};
    // Called once per state, because each state needs a node tree of its own. The pressed face
    // looks pushed in: the plate sits 2 pixels lower, the caption 3 lower, the shadow shrinks from
    // 7 to 3 and the plate is tinted darker. Capturing by reference works since the lambda is not
    // used after makeButton returns.
    auto face = [&](bool pressed) {
        Node* n = Node::create();
        n->setContentSize(Size(420, 78));
        RoundedRectStyle bs;
        bs.width = 420;
        bs.height = 78;
        bs.radius = 22;
        bs.top = fills[style][0];
        bs.fill = fills[style][1];
        bs.border = Color4B(0, 0, 0, 60);
        bs.borderWidth = 2;
        bs.shadow = pressed ? 3 : 7;
        Sprite* s = Sprite::createWithTexture(makeRoundedRect(bs));
        s->setPosition(210, pressed ? 37 : 39);
        if (pressed) s->setColor(Color3B{215, 215, 215});
        n->addChild(s);
        LabelTTF* l = text(caption, 30, Color3B{255, 255, 255}, true);
        l->enableOutline(Color4B(0, 0, 0, 70), 2);
        l->setPosition(210, pressed ? 38 : 41);
        n->addChild(l);
        return n;
    };
    MenuItemSprite* item = MenuItemSprite::create(face(false), face(true));
    item->setName(name);
    item->setPosition(getContentSize().width / 2, y);
    return item;
}

void DemoScene::addButtons() {
    Menu* menu = Menu::create();
    menu->setName("menu");
    // Puts the menu's origin on the scene's, so the positions set in makeButton are scene
    // positions.
    menu->setPosition(0, 0);
    auto* color = makeButton("btColor", "Change colour", 0, 250);
    // The callbacks capture a plain this: the buttons sit below the scene in the tree, and a
    // counted reference would form a cycle.
    color->setCallback([this](MenuItem*) { nextColor(); });
    auto* message = makeButton("btMessage", "Show a message", 1, 160);
    message->setCallback([this](MenuItem*) { askMessage(); });
    auto* name = makeButton("btName", "Enter your name", 2, 70);
    name->setCallback([this](MenuItem*) { askName(); });
    menu->addChild(color);
    menu->addChild(message);
    menu->addChild(name);
    addChild(menu);
}

void DemoScene::addListener() { addChild(DemoInput::create(this)); }

void DemoScene::setStatus(const std::string& s) { m_status->setString(s); }

void DemoScene::nextColor() {
    // Wraps from 4 back to 0, which keeps the index inside both tint tables.
    m_color = (m_color + 1) % kColorCount;
    ++m_taps;
    m_token->setColor(kTints[m_color]);
    // Ends a pop that is still running; otherwise quick taps would leave two actions setting the
    // scale at once. The bob and a spin go on, as they don't carry this tag.
    m_token->stopActionByTag(7);
    // An absolute scale, and the action ends at exactly 1, so repeated taps don't make the token
    // grow step by step.
    m_token->setScale(1.12f);
    Action* pop = EaseOut::create(ScaleTo::create(0.25f, 1.0f), 2);
    pop->setTag(7);
    m_token->runAction(pop);
    m_count->setString("Taps: " + std::to_string(m_taps));
    setStatus(std::string("The token is ") + kTintNames[m_color] + " now");
}

void DemoScene::askMessage() {
    RefPtr<DemoScene> self(this);  // kept alive until the answer comes
    bool shown = PlatformDialogs::showMessageBox(
        "Quorvel", "This box is drawn by the engine. Pick a button.", [self](int result) {
            // Result 0 is OK; another value is reported as a cancel with its number, so 1 shows
            // "Message box: Cancel (1)".
            self->setStatus(result == 0 ? "Message box: OK (0)" : "Message box: Cancel (" + std::to_string(result) + ")");
        });
    if (!shown) setStatus("No dialogs on this platform");
}

void DemoScene::askName() {
    // Held by the callback as well, since the answer uses the scene's members and may come after
    // the scene has been left.
    RefPtr<DemoScene> self(this);
    bool shown = PlatformDialogs::showTextEntry("Your name", m_name, [self](int result, const std::string& t) {
        // A cancelled entry leaves the stored name and the greeting as they were.
        if (result != 0) {
            self->setStatus("Name entry cancelled");
            return;
        }
        // An empty name is accepted too: it replaces the old one and brings back the plain
        // "Hello!".
        self->m_name = t;
        self->m_greeting->setString(t.empty() ? "Hello!" : "Hello, " + t + "!");
        self->setStatus("Name entered");
        QV_LOGI("Demo: name entered: %s", t.c_str());
    });
    if (!shown) setStatus("No dialogs on this platform");
}

void DemoScene::askQuit() {
    // Captures nothing, so unlike the other two dialogs it does not need the scene to stay alive
    // for the answer.
    PlatformDialogs::showMessageBox("Quorvel", "Quit the demo?", [](int result) {
        if (result == 0) Director::inst().requestEnd();
    });
}

void DemoScene::onShake() {
    // One spin per shake gesture: samples of the same burst do not restart it.
    if (m_token->getActionByTag(8)) return;
    // Counts spins, not samples: while the 0.8 s spin runs, further samples above the limit return
    // before this.
    ++m_shakes;
    // A full turn ends at the angle it began with, so the token stays upright however often it is
    // shaken. Tag 8 is what the check above looks for; without it each sample would start another
    // spin.
    Action* spin = EaseOut::create(RotateBy::create(0.8f, 360), 2);
    spin->setTag(8);
    m_token->runAction(spin);
    setStatus("Shaken! (" + std::to_string(m_shakes) + ")");
    QV_LOGI("Demo: shake %d", m_shakes);
}

}  // namespace qv
