/*
 * Checks how touches reach menu items and layers, by sending taps and single touch steps through
 * the driver and comparing activation counts or a log string. The menu tests share a fixture whose
 * item counts its activations, while the layer tests build their own scene from layers that log
 * the touches they see. Touches are sent in world points, and a step follows before the result is
 * read when a test sends the parts of a touch itself. Between them the tests fix who gets a touch:
 * visible, enabled and topmost items first, with layers ordered by priority.
 */
#include <gtest/gtest.h>

#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItemSprite.h"
#include "engine/core/Scene.h"

using namespace qv;

namespace {

// A scene holding a menu at the origin with one 100 × 50 item whose centre
// is at (200, 300).
class MenuTouches : public testing::Test {
protected:
    // The item is centred on its position, so it covers x from 150 to 250 and y from 275 to 325.
    // The touch points in the tests are chosen against these edges. The names set here form the
    // path "menu/bt" that tapNode looks up.
    void SetUp() override {
        scene = Scene::create();
        menu = Menu::create();
        menu->setPosition({0, 0});
        normal = Node::create();
        normal->setContentSize({100, 50});
        pressed = Node::create();
        item = MenuItemSprite::create(normal, pressed, nullptr, [this](MenuItem*) { ++activations; });
        item->setPosition({200, 300});
        item->setName("bt");
        menu->setName("menu");
        menu->addChild(item);
        scene->addChild(menu);
        drv.runScene(scene);
    }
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
    // This touch goes down while the item is disabled and comes up after it has been enabled. It
    // must not activate, since what counts is the item's state when the touch began.
    drv.touchDown({200, 300});
    drv.step();
    item->setEnabled(true);
    drv.touchUp({200, 300});
    drv.step();
    EXPECT_EQ(activations, 0);
    item->setEnabled(false);
    // Calling activate directly skips the touch handling, so the item has to check its enabled
    // state here as well.
    item->activate();
    EXPECT_EQ(activations, 0);
}

TEST_F(MenuTouches, HiddenMenuOrItemTakesNoTouches) {
    item->setVisible(false);
    drv.tap({200, 300});
    item->setVisible(true);
    // The menu and the item are themselves visible here; a hidden ancestor is enough to keep
    // touches away.
    scene->setVisible(false);
    drv.tap({200, 300});
    EXPECT_EQ(activations, 0);
}

TEST_F(MenuTouches, TouchAreaIsTheItemsContentRectangleInItsParent) {
    // The left edge is at 200 - 50 = 150 and the lower edge at 300 - 25 = 275, so this point is
    // one unit inside both.
    drv.tap({151, 276});  // inside the corner
    drv.tap({149, 300});  // just left of it
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTouches, ItemCallbackMayRemoveTheItemAndTheMenu) {
    // Replaces the fixture's callback. It detaches the item whose callback is still running, and
    // then the menu that is handling the touch, so both must stay usable until the touch has been
    // dealt with.
    item->setCallback([this](MenuItem* it) {
        ++activations;
        it->removeFromParent();
        menu->removeFromParent();
    });
    drv.tap({200, 300});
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
    // The touch that began on the destroyed item is still down. The menu must not reach for the
    // old item when the touch moves, yet it goes on tracking the touch, so sliding onto a new item
    // selects it and lifting there activates it.
    Node* look = Node::create();
    look->setContentSize({100, 50});
    MenuItemSprite* next = MenuItemSprite::create(look, nullptr, nullptr, [this](MenuItem*) { ++activations; });
    next->setPosition({400, 300});
    menu->addChild(next);
    drv.touchMove({400, 300});
    drv.step();
    EXPECT_TRUE(next->isSelected());
    drv.touchUp({400, 300});
    drv.step();
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTouches, MenuOrParentShrunkToNothingTakesNoTouches) {
    // A scale of 0 has no inverse, so a touch point cannot be converted to the item's own
    // coordinates. The point (0, 0) is tried too because the whole menu collapses onto it.
    // Restoring the scale brings the item back, as the last tap shows.
    for (Node* shrunk : {static_cast<Node*>(menu), static_cast<Node*>(scene)}) {
        shrunk->setScale(0);
        drv.tap({200, 300});
        drv.tap({0, 0});
        EXPECT_EQ(activations, 0);
        shrunk->setScale(1);
    }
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
    // Added after the first menu with the same z order, so it lies in front and is asked first.
    scene->addChild(top);
    drv.tap({200, 300});
    EXPECT_EQ(topHits, 1);
    EXPECT_EQ(activations, 0);
    top->setLocalZOrder(-1);  // now drawn below the first menu
    drv.tap({200, 300});
    EXPECT_EQ(topHits, 1);
    EXPECT_EQ(activations, 1);
}

namespace {
// Writes its letter in lower case when a touch begins and in upper case when it ends, so one
// string shows both the order of the layers and which of them followed the touch. It only borrows
// the log, which must exist for as long as touches arrive.
struct TouchLayer : Layer {
    static TouchLayer* create(std::string* log, char c, bool take) {
        auto* l = new TouchLayer;
        l->log = log, l->c = c, l->take = take;
        l->setTouchEnabled(true);
        // The caller gets no reference of its own, so the layer has to be added to a parent to
        // stay alive.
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
    // The layer added last is asked first. Both take the touch, so both also see it end: "ab",
    // then "AB".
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
    // The layers are added in the order late, graph, early, so only the priorities can produce
    // "egl": negative ones come before the scene graph and positive ones after it. No capitals
    // appear because a layer that declines the start of a touch is not told of its end.
    late->setTouchPriority(5);
    early->setTouchPriority(-5);
    s->addChild(late);
    s->addChild(graph);
    s->addChild(early);
    drv.runScene(s);
    drv.tap({5, 5});
    EXPECT_EQ(log, "egl");
}
