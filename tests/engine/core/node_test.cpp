/*
 * Checks the node tree: mapping points between local, parent and world space, drawing order,
 * reference counts, entering and leaving the running scene, cascaded opacity and colour, and
 * lookup by tag, name or path. Counted raises a counter when destroyed and Marker logs a letter
 * when drawn, so lifetime and order become values a test can compare. Every test builds its
 * EngineDriver before its first node. New nodes are autoreleased, so a node that nobody has
 * retained by the end of the frame is destroyed there.
 */
#include <gtest/gtest.h>

#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Renderer.h"

using namespace qv;

namespace {

// The tolerance absorbs float rounding, as the sine and cosine of a right angle are not exact.
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

struct Counted : Node {
    explicit Counted(int* destroyed) : destroyed(destroyed) {}
    ~Counted() override { ++*destroyed; }
    static Counted* create(int* destroyed) {
        auto* n = new Counted(destroyed);
        n->autorelease();
        return n;
    }
    int* destroyed;
};

// Records the order in which nodes draw themselves.
struct Marker : Node {
    Marker(std::string* log, char c) : log(log), c(c) {}
    static Marker* create(std::string* log, char c) {
        auto* m = new Marker(log, c);
        m->autorelease();
        return m;
    }
    void draw(Renderer&, const AffineTransform&) override { *log += c; }
    std::string* log;
    char c;
};

}  // namespace

// The anchor is a fraction of the size. The expected point is the local point minus the anchor
// point, scaled, rotated clockwise and added to the position. With ignoreAnchor the anchor point
// is added back at the end, so it remains the pivot but no longer shifts the node.
struct TransformCase {
    const char* what;
    Vec2 position, anchor;
    Size size;
    float scaleX, scaleY, rotation;
    bool ignoreAnchor;
    Vec2 local, expectedInParent;
};

class NodeTransform : public testing::TestWithParam<TransformCase> {};

TEST_P(NodeTransform, MapsLocalPointsIntoTheParent) {
    EngineDriver drv;
    const TransformCase& c = GetParam();
    Node* n = Node::create();
    n->setContentSize(c.size);
    n->setAnchorPoint(c.anchor);
    n->setPosition(c.position);
    n->setScaleX(c.scaleX);
    n->setScaleY(c.scaleY);
    n->setRotation(c.rotation);
    n->setIgnoreAnchorForPosition(c.ignoreAnchor);
    // Scale case: the anchor point is (20, 10), so (40, 20) lies (20, 10) away from it. Scaled by
    // 2 and 3 that is (40, 30), and adding the position (100, 50) gives (140, 80).
    expectNear(n->nodeToParentTransform().apply(c.local), c.expectedInParent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NodeTransform,
    testing::Values(
        TransformCase{"anchor point sits at the position", {100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, false,
                      {20, 10}, {100, 50}},
        TransformCase{"bottom-left anchor puts the origin at the position", {100, 50}, {0, 0}, {40, 20}, 1, 1, 0,
                      false, {0, 0}, {100, 50}},
        TransformCase{"ignoring the anchor puts the origin at the position", {100, 50}, {0.5f, 0.5f}, {40, 20}, 1,
                      1, 0, true, {0, 0}, {100, 50}},
        TransformCase{"scale pivots about the anchor", {100, 50}, {0.5f, 0.5f}, {40, 20}, 2, 3, 0, false,
                      {40, 20}, {140, 80}},
        TransformCase{"rotation is clockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, false, {10, 0}, {0, -10}},
        TransformCase{"rotation pivots about the anchor", {50, 50}, {0.5f, 0.5f}, {20, 20}, 1, 1, 90, false,
                      {20, 10}, {50, 40}},
        TransformCase{"ignored anchor still pivots the rotation", {0, 0}, {0.5f, 0.5f}, {20, 20}, 1, 1, 180,
                      true, {0, 0}, {20, 20}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores and must be unique, so the
        // descriptions have to differ in more than punctuation. The cast is needed because isalnum
        // is undefined for negative char values.
        std::string s = info.param.what;
        for (char& ch : s)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

TEST(Node, ConvertsWorldPointsThroughNestedTransformsAndBack) {
    EngineDriver drv;
    Node* a = Node::create();
    a->setPosition({100, 200});
    a->setScale(2);
    Node* b = Node::create();
    b->setPosition({10, 0});
    b->setRotation(90);
    a->addChild(b);
    // In b the clockwise turn takes (5, 0) to (0, -5), and its position makes that (10, -5). In a
    // the scale gives (20, -10), and its position (120, 190).
    expectNear(b->convertToWorldSpace({5, 0}), {120, 190});
    expectNear(b->convertToNodeSpace({120, 190}), {5, 0});
}

TEST(Node, ScenesAndLayersIgnoreTheirAnchorAndFillTheScreen) {
    EngineDriver drv(DriverOptions{{320, 480}});
    Scene* s = Scene::create();
    Layer* l = Layer::create();
    EXPECT_TRUE(s->isIgnoreAnchorForPosition());
    EXPECT_TRUE(l->isIgnoreAnchorForPosition());
    EXPECT_EQ(l->getContentSize(), Size(320, 480));
    // Ignoring the anchor keeps the lower left corner at the position, although the layer fills
    // the whole screen.
    expectNear(l->convertToWorldSpace({0, 0}), {0, 0});
}

TEST(Node, DrawsChildrenByZOrderThenArrivalWithNegativeZBehindTheParent) {
    EngineDriver drv;
    std::string log;
    Scene* s = Scene::create();
    Marker* p = Marker::create(&log, 'P');
    s->addChild(p);
    p->addChild(Marker::create(&log, 'a'), 1);
    p->addChild(Marker::create(&log, 'b'), -1);
    Node* c = Marker::create(&log, 'c');
    p->addChild(c, 0);
    p->addChild(Marker::create(&log, 'd'), 1);
    Node* e = Marker::create(&log, 'e');
    p->addChild(e, 0);
    drv.runScene(s);
    // runScene has already drawn a frame. b has a negative z and comes before the parent P, then
    // follow c and e with z 0 in order of arrival, then a and d with z 1.
    EXPECT_EQ(log, "bPcead");
    log.clear();
    e->setLocalZOrder(2);
    drv.step();
    EXPECT_EQ(log, "bPcade");
    log.clear();
    e->setLocalZOrder(0);  // back among the z 0 children, as the latest of them
    drv.step();
    EXPECT_EQ(log, "bPcead");
    log.clear();
    // Leaving z 0 and coming back counts as a new arrival even with no frame in between, so c is
    // now drawn after e.
    c->setLocalZOrder(1);
    c->setLocalZOrder(0);
    drv.step();
    EXPECT_EQ(log, "bPecad");
}

TEST(Node, NewNodeIsReleasedAtTheEndOfTheFrameUnlessAParentRetainsIt) {
    EngineDriver drv;
    int destroyed = 0;
    Scene* s = Scene::create();
    drv.runScene(s);
    Counted::create(&destroyed);
    Node* kept = Counted::create(&destroyed);
    s->addChild(kept);
    EXPECT_EQ(destroyed, 0);
    drv.step();
    EXPECT_EQ(destroyed, 1);
    // The pool's reference went with the frame and only the parent's is left. That is why the
    // removal below destroys the node at once, without another step.
    EXPECT_EQ(kept->refCount(), 1);
    kept->removeFromParent();
    EXPECT_EQ(destroyed, 2);
}

TEST(Node, RemovalFromTheTreeReleasesTheParentsReference) {
    EngineDriver drv;
    int destroyed = 0;
    Scene* s = Scene::create();
    drv.runScene(s);
    Node* n = Counted::create(&destroyed);
    s->addChild(n);
    // This frame drops the pool's reference, so the parent is the only owner before the test adds
    // its own.
    drv.step();
    // Needed so that n can still be queried after its parent has let it go. The release below then
    // drops the last reference.
    n->retain();
    n->removeFromParent();  // cleanup
    EXPECT_EQ(n->getParent(), nullptr);
    EXPECT_FALSE(n->isRunning());
    n->release();
    EXPECT_EQ(destroyed, 1);
}

TEST(Node, RefusesToAdoptANodeThatHasAParentOrItself) {
    EngineDriver drv;
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(c);
    // c already belongs to a, so this call changes nothing. Adding a node to itself and adding
    // null are ignored in the same way.
    b->addChild(c);
    a->addChild(a);
    a->addChild(nullptr);
    EXPECT_EQ(c->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

TEST(Node, EntersAndExitsTheRunningSceneWithItsSubtree) {
    EngineDriver drv;
    Scene* s = Scene::create();
    drv.runScene(s);
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    EXPECT_FALSE(a->isRunning());
    // The scene is already running, so a and its child enter during this call, not at the next
    // frame.
    s->addChild(a);
    EXPECT_TRUE(b->isRunning());
    // Passing false skips the cleanup, but the subtree still exits. No frame has ended since a and
    // b were created, so the pool still holds a and b can be read afterwards.
    a->removeFromParent(false);
    EXPECT_FALSE(b->isRunning());
}

TEST(Node, CascadedOpacityAndColourMultiplyIntoChildrenOnlyWhenEnabled) {
    EngineDriver drv;
    Scene* s = Scene::create();
    Node* p = Node::create();
    Node* c = Node::create();
    p->addChild(c);
    s->addChild(p);
    p->setOpacity(128);
    p->setColor({255, 0, 0});
    c->setOpacity(128);
    drv.runScene(s);
    // Without cascading the child shows only its own values, whatever the parent has.
    EXPECT_EQ(c->getDisplayedOpacity(), 128);
    EXPECT_EQ(c->getDisplayedColor(), Color3B::white());
    p->setCascadeOpacityEnabled(true);
    p->setCascadeColorEnabled(true);
    drv.step();
    // Both opacities are scaled by 255: 128 × 128 / 255 is about 64.3, which becomes 64. The
    // child's white times red gives red.
    EXPECT_EQ(c->getDisplayedOpacity(), 64);
    EXPECT_EQ(c->getDisplayedColor(), Color3B(255, 0, 0));
}

TEST(Node, FindsChildrenByTagNameAndPath) {
    EngineDriver drv;
    Scene* s = Scene::create();
    Node* panel = Node::create();
    panel->setName("panel");
    Node* ok = Node::create();
    ok->setName("ok");
    ok->setTag(7);
    panel->addChild(ok);
    s->addChild(panel);
    drv.runScene(s);
    EXPECT_EQ(panel->getChildByTag(7), ok);
    EXPECT_EQ(s->getChildByName("panel"), panel);
    EXPECT_EQ(drv.findNode("panel/ok"), ok);
    EXPECT_EQ(drv.findNode("panel/ok/.."), panel);
    EXPECT_EQ(drv.findNode("ok"), ok) << "paths may also start below the scene's direct children";
    Node* deep = Node::create();
    deep->setName("deep");
    ok->addChild(deep);
    // deep sits one level further down, under panel/ok. A path may start at the scene's children
    // or at their children, but no deeper.
    EXPECT_EQ(drv.findNode("deep"), nullptr);
}
