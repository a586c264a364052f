/*
 * Sends touches through an EngineDriver and counts callbacks to check which menu item or layer
 * receives them. The MenuTouches fixture builds a scene with one menu and one item for every test
 * that uses it. A touch activates an item when the menu took it at its beginning and it ends on an
 * enabled, visible item, so many tests split a tap into touchDown, touchMove and touchUp, with
 * drv.step before an intermediate state is read. The remaining tests cover overlapping menus,
 * layers that swallow touches or have fixed priorities, and clip nodes that narrow the area where
 * an item can be hit.
 */
#include <gtest/gtest.h>

#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItemSprite.h"
#include "engine/core/Scene.h"
#include "engine/render/ClippingNode.h"

#include <vector>

using namespace qv;

namespace {

// A scene holding a menu at the origin with one 100 × 50 item whose centre
// is at (200, 300).
class MenuTouches : public testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        menu = Menu::create();
        menu->setPosition({0, 0});
        normal = Node::create();
        normal->setContentSize({100, 50});
        // This node gets no size: the touch area of 100 × 50 comes from the normal node.
        pressed = Node::create();
        item = MenuItemSprite::create(normal, pressed, nullptr, [this](MenuItem*) { ++activations; });
        item->setPosition({200, 300});
        item->setName("bt");
        menu->setName("menu");
        menu->addChild(item);
        scene->addChild(menu);
        drv.runScene(scene);
    }
    // The driver is built with the fixture, before SetUp creates the first node. The node pointers
    // below own nothing and are valid only as long as something else, such as the scene tree,
    // holds the nodes.
    EngineDriver drv;
    Scene* scene = nullptr;
    Menu* menu = nullptr;
    Node *normal = nullptr, *pressed = nullptr;
    MenuItemSprite* item = nullptr;
    int activations = 0;
};

}  // namespace

TEST_F(MenuTouches, TouchEndingOnTheItemActivatesIt) {
    drv.tap({200, 300});
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(drv.tapNode("menu/bt"));
    EXPECT_EQ(activations, 2);
}

TEST_F(MenuTouches, TouchThatEndsOutsideTheItemDoesNotActivateIt) {
    drv.touchDown({200, 300});
    drv.step();
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    // The item ends at x = 250, so at 400 the touch has left it. That deselects the item and
    // brings the normal node back before the touch ends.
    drv.touchMove({400, 300});
    drv.touchUp({400, 300});
    drv.step();
    EXPECT_EQ(activations, 0);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(normal->isVisible());
}

TEST_F(MenuTouches, TouchBeganOutsideIsNotTakenEvenIfItEndsOnTheItem) {
    drv.touchDown({10, 10});
    drv.touchMove({200, 300});
    drv.touchUp({200, 300});
    drv.step();
    EXPECT_EQ(activations, 0);
}

TEST_F(MenuTouches, DisabledItemNeverActivates) {
    item->setEnabled(false);
    drv.tap({200, 300});
    drv.touchDown({200, 300});
    drv.step();
    // Enabling the item in the middle of a touch does not help: the touch began while it was
    // disabled, so the menu never took it.
    item->setEnabled(true);
    drv.touchUp({200, 300});
    drv.step();
    EXPECT_EQ(activations, 0);
    item->setEnabled(false);
    // A direct call obeys the enabled flag as well, not only the touch path.
    item->activate();
    EXPECT_EQ(activations, 0);
}

TEST_F(MenuTouches, HiddenMenuOrItemTakesNoTouches) {
    item->setVisible(false);
    drv.tap({200, 300});
    item->setVisible(true);
    // The item itself is visible again here, so the tap fails because of a hidden ancestor two
    // levels up.
    scene->setVisible(false);
    drv.tap({200, 300});
    EXPECT_EQ(activations, 0);
}

TEST_F(MenuTouches, TouchAreaIsTheItemsContentRectangleInItsParent) {
    // The item spans x from 150 to 250 and y from 275 to 325. This point is one unit inside the
    // lower left corner, and the next is one unit outside the left edge.
    drv.tap({151, 276});  // inside the corner
    drv.tap({149, 300});  // just left of it
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTouches, ItemCallbackMayRemoveTheItemAndTheMenu) {
    item->setCallback([this](MenuItem* it) {
        ++activations;
        // The item is removed while its own callback runs, and then the menu while it is still
        // handling the touch. Both must stay usable until the callback has returned.
        it->removeFromParent();
        menu->removeFromParent();
    });
    drv.tap({200, 300});
    // This tap lands where the item was and must find nothing, so the count stays at 1.
    drv.tap({200, 300});
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(MenuTouches, ItemRemovedWhileTouchedIsForgottenByTheMenu) {
    drv.touchDown({200, 300});
    drv.step();
    ASSERT_TRUE(item->isSelected());
    item->removeFromParent();
    drv.step();  // the item is destroyed here
    Node* look = Node::create();
    look->setContentSize({100, 50});
    MenuItemSprite* next = MenuItemSprite::create(look, nullptr, nullptr, [this](MenuItem*) { ++activations; });
    next->setPosition({400, 300});
    menu->addChild(next);
    // The menu still owns this touch although the item it began on is gone. It can therefore slide
    // onto the new item, select it and activate it on release, without touching the old pointer.
    drv.touchMove({400, 300});
    drv.step();
    EXPECT_TRUE(next->isSelected());
    drv.touchUp({400, 300});
    drv.step();
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTouches, MenuOrParentShrunkToNothingTakesNoTouches) {
    for (Node* shrunk : {static_cast<Node*>(menu), static_cast<Node*>(scene)}) {
        // A scale of 0 has no inverse, so a touch point cannot be mapped back into the item's
        // space. Taps at the item's usual place and at the origin must both miss.
        shrunk->setScale(0);
        drv.tap({200, 300});
        drv.tap({0, 0});
        EXPECT_EQ(activations, 0);
        shrunk->setScale(1);
    }
    // The scales are back at 1, so this hit shows that the misses came from the shrinking alone.
    drv.tap({200, 300});
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTouches, TopmostMenuTakesTheTouchAndSwallowsIt) {
    Menu* top = Menu::create();
    top->setPosition({0, 0});
    Node* img = Node::create();
    img->setContentSize({100, 50});
    int topHits = 0;
    MenuItem* cover = MenuItemSprite::create(img, nullptr, nullptr, [&](MenuItem*) { ++topHits; });
    cover->setPosition({200, 300});
    top->addChild(cover);
    // Both menus have the same z order, so the one added later is drawn on top and is asked first.
    scene->addChild(top);
    drv.tap({200, 300});
    EXPECT_EQ(topHits, 1);
    EXPECT_EQ(activations, 0);
    // Touch order follows drawing order: the first menu now takes the tap, and topHits stays at 1.
    top->setLocalZOrder(-1);  // now drawn below the first menu
    drv.tap({200, 300});
    EXPECT_EQ(topHits, 1);
    EXPECT_EQ(activations, 1);
}

namespace {
// Logs its letter in lower case when a touch begins and in upper case when it ends, so 'a' gives
// "aA" for a taken tap. The end is reported only if take made onTouchBegan return true.
struct TouchLayer : Layer {
    static TouchLayer* create(std::string* log, char c, bool take) {
        auto* l = new TouchLayer;
        l->log = log, l->c = c, l->take = take;
        l->setTouchEnabled(true);
        l->autorelease();
        return l;
    }
    bool onTouchBegan(const Touch&) override {
        *log += c;
        return take;
    }
    void onTouchEnded(const Touch&) override { *log += static_cast<char>(c - 'a' + 'A'); }
    std::string* log;
    char c;
    bool take;
};
}  // namespace

TEST(LayerTouches, SwallowingLayerOnTopHidesTheTouchFromLayersBelow) {
    EngineDriver drv;
    std::string log;
    Scene* s = Scene::create();
    TouchLayer* below = TouchLayer::create(&log, 'b', true);
    TouchLayer* above = TouchLayer::create(&log, 'a', true);
    s->addChild(below);
    s->addChild(above);
    drv.runScene(s);
    drv.tap({5, 5});
    // Without swallowing, both layers take the touch, and each phase goes from the top layer down:
    // a, b, then A, B.
    EXPECT_EQ(log, "abAB");
    log.clear();
    above->setSwallowsTouches(true);
    drv.tap({5, 5});
    EXPECT_EQ(log, "aA");
}

TEST(LayerTouches, FixedPrioritiesComeBeforeAndAfterTheSceneGraph) {
    EngineDriver drv;
    std::string log;
    Scene* s = Scene::create();
    TouchLayer* early = TouchLayer::create(&log, 'e', false);
    TouchLayer* graph = TouchLayer::create(&log, 'g', false);
    TouchLayer* late = TouchLayer::create(&log, 'l', false);
    // The priority is changed after create has enabled touches, so it must also apply to a layer
    // that is already enabled. Negative values are asked before layers in scene order, positive
    // ones after them. No layer takes the touch, so the log has no upper case letters.
    late->setTouchPriority(5);
    early->setTouchPriority(-5);
    s->addChild(late);
    s->addChild(graph);
    s->addChild(early);
    drv.runScene(s);
    drv.tap({5, 5});
    EXPECT_EQ(log, "egl");
}

namespace {

// One level of clipping between the scene and the menu: a clip node at
// the origin with the given rectangle.
struct ClipCase {
    const char* name;
    std::vector<Rect> clips;  // outermost first
    Vec2 menuOffset;          // scrolls the menu inside the innermost clip
    Vec2 tap;
    int activations;
};

}  // namespace

// A 100 x 50 item at (200, 300) in a menu offset by menuOffset, under a
// chain of clip nodes (outermost first) in a new scene run by drv.
static MenuItemSprite* clippedItem(EngineDriver& drv, const std::vector<Rect>& clips, Vec2 menuOffset,
                                   int& activations) {
    Scene* scene = Scene::create();
    // Every clip becomes the parent of the next and the menu goes into the innermost one. With an
    // empty list the menu would hang directly on the scene.
    Node* parent = scene;
    for (const Rect& r : clips) {
        ClippingNode* clip = ClippingNode::create(r);
        parent->addChild(clip);
        parent = clip;
    }
    Menu* menu = Menu::create();
    menu->setPosition(menuOffset);
    Node* normal = Node::create();
    normal->setContentSize({100, 50});
    // The callback keeps a reference to the caller's counter, which must exist for as long as
    // touches are sent.
    auto* item = MenuItemSprite::create(normal, Node::create(), nullptr, [&activations](MenuItem*) { ++activations; });
    item->setPosition({200, 300});
    menu->addChild(item);
    parent->addChild(menu);
    drv.runScene(scene);
    return item;
}

TEST(MenuInClip, OnlyTheShownPartOfAnItemTakesTouches) {
    // The item is 100 × 50 centred at (200, 300) plus the menu's offset.
    const ClipCase cases[] = {
        {"clip covers the item", {Rect(0, 0, 400, 400)}, {0, 0}, {200, 300}, 1},
        {"tap on the shown half", {Rect(0, 0, 200, 400)}, {0, 0}, {175, 300}, 1},
        {"tap on the clipped half", {Rect(0, 0, 200, 400)}, {0, 0}, {225, 300}, 0},
        {"item scrolled out of view", {Rect(0, 0, 400, 400)}, {0, 200}, {200, 500}, 0},
        {"item scrolled into view", {Rect(0, 0, 400, 400)}, {0, -200}, {200, 100}, 1},
        {"zero clip hides everything", {Rect()}, {0, 0}, {200, 300}, 0},
        {"zero clip at the item's corner", {Rect()}, {-150, -275}, {0, 0}, 0},
        {"nested: both show the point", {Rect(0, 0, 400, 400), Rect(100, 0, 300, 400)}, {0, 0}, {175, 300}, 1},
        {"nested: inner clip hides it", {Rect(0, 0, 400, 400), Rect(0, 0, 200, 400)}, {0, 0}, {225, 300}, 0},
        {"nested: outer clip hides it", {Rect(0, 0, 200, 400), Rect(0, 0, 400, 400)}, {0, 0}, {225, 300}, 0},
    };
    // With a clip from x = 0 to 200, a tap at 225 is inside the item (150 to 250) but outside the
    // clip, so it counts 0, while 175 counts 1. In the corner case the offset (-150, -275) moves
    // the item's lower left corner to (0, 0), and even that point of an empty clip must not hit. A
    // new driver per case keeps the cases apart.
    for (const ClipCase& c : cases) {
        EngineDriver drv;
        int activations = 0;
        clippedItem(drv, c.clips, c.menuOffset, activations);
        drv.tap(c.tap);
        EXPECT_EQ(activations, c.activations) << c.name;
    }
}

TEST(MenuInClip, ATouchSlidingOutOfTheClipDoesNotActivate) {
    EngineDriver drv;
    int activations = 0;
    MenuItemSprite* item = clippedItem(drv, {Rect(0, 0, 200, 400)}, {0, 0}, activations);
    drv.touchDown({175, 300});
    drv.step();
    EXPECT_TRUE(item->isSelected());
    // At 225 the touch is still within the item's own rectangle but past the clip's edge at 200,
    // so the clip alone causes the deselection.
    drv.touchMove({225, 300});
    drv.touchUp({225, 300});
    drv.step();
    EXPECT_EQ(activations, 0);
    EXPECT_FALSE(item->isSelected());
}
