/*
 * Exercises a draggable scroll frame, an edit box, a message box and a popup, all run against the
 * test fixture. Layouts are built from XML text, touches go either straight into the node or
 * through the driver `drv`, and time moves through `drv.step()`, `drv.advance()` and the shared
 * `NodeUtil::msCurTick`. Dialogs never reach a real platform: a fake presenter keeps the callback
 * it is given, the test calls it by hand, and the answer takes effect on the next `drv.step()`.
 * Glide tests must set `msCurTick` before the release and before the frame that reads it.
 */
#include "UikitFixture.h"

#include "engine/core/MenuItem.h"
#include "engine/render/LabelTTF.h"
#include "uikit/AEMessageBox.h"
#include "uikit/DragableNode.h"
#include "uikit/EditBox.h"
#include "uikit/Popup.h"

namespace {

// Lets a test call the touch methods directly, without the driver or a frame step. The layouts
// here sit unmoved at the origin, so these coordinates are also the frame's own.
qv::Touch touchAt(float x, float y) {
    qv::Touch t;
    t.location = qv::Vec2(x, y);
    return t;
}

// Answers nothing by itself: it records what was asked and holds the callback until the test
// invokes it. A later request overwrites the earlier one, so only the newest callback of each kind
// can be answered, while `shown` counts requests of both kinds.
struct FakePresenter : qv::PlatformDialogPresenter {
    void showMessageBox(const std::string& t, const std::string& m, std::function<void(int)> r) override {
        title = t, text = m, onMessage = std::move(r), ++shown;
    }
    void showTextEntry(const std::string& t, const std::string& x,
                       std::function<void(int, const std::string&)> r) override {
        title = t, text = x, onText = std::move(r), ++shown;
    }
    std::string title, text;
    std::function<void(int)> onMessage;
    std::function<void(int, const std::string&)> onText;
    int shown = 0;
};

}  // namespace

class Dragable : public UikitTest {
protected:
    // A 300 x 400 frame over a target of the given size.
    DragableNode* frameOver(const char* targetSize, const char* extra = "") {
        // `targetSize` lands inside the quotes of the content's size, while `extra` is pasted as
        // whole attributes into the DragableNode element, so it has to bring its own quotes.
        qv::Node* root = build(std::string(R"(<Node><Node name="content" size=")") + targetSize +
                               R"("/><DragableNode name="drag" target="content" size="300,400" )" + extra + "/></Node>");
        return dynamic_cast<DragableNode*>(NodeUtil::FindChild(root, "drag"));
    }
};

TEST_F(Dragable, TallTargetScrollsOnlyVertically) {
    DragableNode* d = frameOver("300,1000");
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->getTarget(), nullptr);
    EXPECT_EQ(d->getTarget()->getName(), "content");
    EXPECT_EQ(d->getMinX(), 0);
    EXPECT_EQ(d->getMaxX(), 0);
    EXPECT_EQ(d->getMinY(), 0);
    // The range is the part of the target that doesn't fit: 1000 - 400 = 600 vertically. The width
    // of 300 matches the frame, which leaves no horizontal range.
    EXPECT_EQ(d->getMaxY(), 600);
    // Both coordinates lie outside the range and are clamped separately: -50 becomes 0 and 700
    // becomes 600. Only the bar of the axis that can scroll is shown.
    d->setTargetPos(qv::Vec2(-50, 700));
    EXPECT_EQ(d->getTarget()->getPosition(), qv::Vec2(0, 600));
    EXPECT_EQ(NodeUtil::FindChild(d, "width")->getOpacity(), 0);
    EXPECT_EQ(NodeUtil::FindChild(d, "height")->getOpacity(), 255);
}

TEST_F(Dragable, SmallTargetGetsNoRangeAndDoesNotMove) {
    DragableNode* d = frameOver("100,100");
    EXPECT_EQ(d->getMinX(), 0);
    EXPECT_EQ(d->getMaxY(), 0);
    // The touch is still taken although there is nothing to scroll. The drag of (40, 60) is then
    // clamped away by the empty range.
    EXPECT_TRUE(d->touchBegan(touchAt(150, 200)));
    d->touchMoved(touchAt(190, 260));
    EXPECT_EQ(d->getTarget()->getPosition(), qv::Vec2(0, 0));
}

TEST_F(Dragable, WideTargetRangeAndExplicitRanges) {
    DragableNode* wide = frameOver("1000,400");
    // Horizontally the range runs below zero, 300 - 1000 = -700 up to 0, whereas the vertical one
    // runs from 0 upwards.
    EXPECT_EQ(wide->getMinX(), -700);
    EXPECT_EQ(wide->getMaxY(), 0);
    // The bounds are given larger first; they must come back ordered as minimum and maximum.
    wide->setRangeW(30, -20);
    wide->setRangeH(5, 1);
    EXPECT_EQ(wide->getMinX(), -20);
    EXPECT_EQ(wide->getMaxX(), 30);
    EXPECT_EQ(wide->getMinY(), 1);
    EXPECT_EQ(wide->getMaxY(), 5);
    // A new page size recomputes both ranges and discards the explicit ones: the width fits again,
    // and 900 - 400 gives 500.
    wide->setPageSize(qv::Size(300, 900));
    EXPECT_EQ(wide->getMinX(), 0);
    EXPECT_EQ(wide->getMaxY(), 500);
    wide->scrollToBase();
    EXPECT_EQ(wide->getTarget()->getPosition(), qv::Vec2(0, 0));
}

TEST_F(Dragable, TouchesOutsideTheFrameAreNotTaken) {
    DragableNode* d = frameOver("300,1000");
    EXPECT_FALSE(d->touchBegan(touchAt(301, 10)));
    EXPECT_FALSE(d->touchBegan(touchAt(10, -1)));
    // The frame's edges belong to it: x = 0 and y = 400 lie exactly on the border and still count
    // as inside.
    EXPECT_TRUE(d->touchBegan(touchAt(0, 400)));
}

TEST_F(Dragable, InsideAClipOnlyTheShownPartTakesTouches) {
    // The frame is 300 x 400, so each point lies within it and only the clip decides. The (0, 0)
    // case matters because an inclusive edge test alone would accept the corner of an empty clip.
    struct Case {
        const char* clipRect;
        qv::Vec2 at;
        bool taken;
    } cases[] = {
        {"0,0,100,400", {50, 200}, true},
        {"0,0,100,400", {150, 200}, false},  // in the frame, clipped away
        {"0,0,0,0", {0, 0}, false},          // a zero clip shows nothing
        {"0,0,0,0", {150, 200}, false},
    };
    for (const Case& c : cases) {
        qv::Node* clip = build(std::string(R"(<ClippingNode clipRect=")") + c.clipRect +
                               R"("><DragableNode name="drag" size="300,400"/></ClippingNode>)");
        auto* d = dynamic_cast<DragableNode*>(NodeUtil::FindChild(clip, "drag"));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->touchBegan(touchAt(c.at.x, c.at.y)), c.taken) << c.clipRect << " " << c.at.x << "," << c.at.y;
    }
}

TEST_F(Dragable, AFrameShrunkToNothingTakesNoTouches) {
    DragableNode* d = frameOver("300,1000");
    // A scale of 0 can't be inverted, so there is no way to map a screen point back into the
    // frame. Such a frame must refuse touches rather than work with a meaningless local position.
    d->getParent()->setScale(0);
    EXPECT_FALSE(d->touchBegan(touchAt(10, 10)));
    EXPECT_FALSE(d->touchBegan(touchAt(150, 200)));
}

TEST_F(Dragable, VelocityIsSmoothedOverMoveEvents) {
    DragableNode* d = frameOver("300,1000");
    drv.touchDown(qv::Vec2(150, 100));
    drv.step();
    // Each move is 10 points, and the velocity becomes the mean of its old value and the new move:
    // (0 + 10) / 2 = 5, (5 + 10) / 2 = 7.5, and so on towards 10. The target itself follows the
    // finger unsmoothed, 40 points in total.
    const float expected[] = {5, 7.5f, 8.75f, 9.375f};
    for (int i = 0; i < 4; ++i) {
        drv.touchMove(qv::Vec2(150, 110.0f + 10.0f * i));
        drv.step();
        EXPECT_FLOAT_EQ(d->getVelocity().x, 0);
        EXPECT_FLOAT_EQ(d->getVelocity().y, expected[i]) << i;
    }
    EXPECT_EQ(d->getTarget()->getPosition(), qv::Vec2(0, 40));
    NodeUtil::msCurTick = 1234;
    drv.touchUp(qv::Vec2(150, 140));
    drv.step();
    EXPECT_EQ(d->getReleaseTick(), 1234);
}

TEST_F(Dragable, GlideLastsUntilTheSpeedHasFallenAtTwoHundredPointsPerSecond) {
    for (float speed : {10.0f, 40.0f}) {
        DragableNode* d = frameOver("300,1000");
        d->touchBegan(touchAt(150, 100));
        d->touchMoved(touchAt(150, 100 + 2 * speed));  // velocity = half the first move
        ASSERT_FLOAT_EQ(d->getVelocity().y, speed);
        NodeUtil::msCurTick = 1000;
        d->touchEnded(touchAt(150, 100 + 2 * speed));
        // The speed drops by 0.2 per millisecond, so a speed of 10 lasts 50 ms and 40 lasts 200
        // ms. Adding 0.5 rounds to the nearest integer, since the float division may land just
        // below it. The test then looks one millisecond before the end, where the target still
        // moves, and at the end itself.
        const int lasts = static_cast<int>(speed / 0.2f + 0.5f);
        NodeUtil::msCurTick = 1000 + lasts - 1;
        const float before = d->getTarget()->getPosition().y;
        drv.step();
        EXPECT_EQ(d->getReleaseTick(), 1000) << speed;
        EXPECT_GT(d->getTarget()->getPosition().y, before) << speed;
        NodeUtil::msCurTick = 1000 + lasts;
        drv.step();
        // A release tick of 0 means that no glide is under way. Ending the glide also starts the
        // action that fades the bar out.
        EXPECT_EQ(d->getReleaseTick(), 0) << speed;
        EXPECT_EQ(NodeUtil::FindChild(d, "height")->getNumberOfRunningActions(), 1u);
        drv.advance(0.9);
        EXPECT_EQ(NodeUtil::FindChild(d, "height")->getOpacity(), 0);
        // Takes this round's layout away before the next speed builds its own.
        d->getParent()->removeFromParent();
    }
}

TEST_F(Dragable, BarsFollowTheTargetAlongTheirTracks) {
    DragableNode* d = frameOver("300,1000");
    qv::Node* bar = NodeUtil::FindChild(d, "height");
    d->setTargetPos(qv::Vec2(0, 0));
    // The bar keeps 8 points from the frame's edges and is 8 wide: x = 300 - 8 - 8 = 284. Its
    // track is 400 - 16 = 384 long, and the bar covers the visible share, 384 * 400 / 1000 =
    // 153.6. At target position 0 it sits at the upper end, 8 + 384 - 153.6 = 238.4; at 600 it
    // reaches the lower end, 8.
    EXPECT_NEAR(bar->getPosition().x, 284, 1e-3);
    EXPECT_NEAR(bar->getPosition().y, 238.4f, 1e-3);
    EXPECT_NEAR(bar->getContentSize().width, 8, 1e-4);
    EXPECT_NEAR(bar->getContentSize().height, 153.6f, 1e-3);
    d->setTargetPos(qv::Vec2(0, 600));
    EXPECT_NEAR(bar->getPosition().y, 8, 1e-3);
}

TEST_F(Dragable, ShowBarFalseHidesBothBars) {
    DragableNode* d = frameOver("300,1000", R"(showBar="false")");
    // Moving the target would normally bring up the vertical bar, so the check comes after a move.
    d->setTargetPos(qv::Vec2(0, 10));
    EXPECT_FALSE(NodeUtil::FindChild(d, "width")->isVisible());
    EXPECT_FALSE(NodeUtil::FindChild(d, "height")->isVisible());
}

TEST_F(Dragable, WithoutTargetTouchesMoveNothing) {
    qv::Node* root = build(R"(<Node><DragableNode name="drag" target="missing" size="300,400"/></Node>)");
    auto* d = dynamic_cast<DragableNode*>(NodeUtil::FindChild(root, "drag"));
    EXPECT_EQ(d->getTarget(), nullptr);
    EXPECT_TRUE(d->touchBegan(touchAt(10, 10)));
    d->touchMoved(touchAt(20, 30));
    // The tick must not be 0, the value that stands for no glide. With 5, the frames that follow
    // run after a real release and have to cope with the null target.
    NodeUtil::msCurTick = 5;
    d->touchEnded(touchAt(20, 30));
    drv.advance(0.1);
}

class EditBoxes : public UikitTest {
protected:
    EditBox* box(const char* attrs = "") {
        return buildAs<EditBox>(std::string(R"(<EditBox name="eb" text="old" title="Name" size="200,50" )") + attrs +
                                "/>");
    }
    FakePresenter presenter;
};

TEST_F(EditBoxes, ACancelledDialogKeepsTheTextAndAnAcceptedOneReplacesIt) {
    qv::PlatformDialogs::setPresenter(&presenter);
    EditBox* b = box();
    std::vector<std::string> changes;
    b->onTextChanged = [&](const std::string& t) { changes.push_back(t); };
    ASSERT_TRUE(drv.tapNode("eb/menu/bt"));
    ASSERT_EQ(presenter.shown, 1);
    EXPECT_EQ(presenter.title, "Name");
    EXPECT_EQ(presenter.text, "old");
    // Result 1 is a cancel: its text is discarded and no change is reported. Result 0 accepts the
    // text.
    presenter.onText(1, "new");
    drv.step();
    EXPECT_EQ(b->getString(), "old");
    EXPECT_TRUE(changes.empty());
    ASSERT_TRUE(drv.tapNode("eb/menu/bt"));
    presenter.onText(0, "abc");
    EXPECT_EQ(b->getString(), "old");  // delivered on the frame thread, next frame
    drv.step();
    EXPECT_EQ(b->getString(), "abc");
    EXPECT_EQ(changes, (std::vector<std::string>{"abc"}));
}

TEST_F(EditBoxes, WithoutAPlatformDialogNothingShowsAndTheCallbackStaysPending) {
    EditBox* b = box();
    ASSERT_TRUE(drv.tapNode("eb/menu/bt"));
    // Called directly, the delivery takes effect at once, without the frame step that answers
    // through the presenter need. The tap alone must have registered the box as the receiver.
    EditBox::DeliverResult(0, "late");
    EXPECT_EQ(b->getString(), "late");
}

TEST_F(EditBoxes, AnAnswerForABoxThatIsGoneIsDropped) {
    qv::PlatformDialogs::setPresenter(&presenter);
    EditBox* b = box();
    ASSERT_TRUE(drv.tapNode("eb/menu/bt"));
    b->removeFromParent();
    // Runs a frame so that the removed box is let go, while the presenter still holds the callback
    // made for it.
    drv.step();
    // A box made later, most likely where the old one lived, must not take
    // the old box's answer.
    EditBox* other = box();
    int changes = 0;
    other->onTextChanged = [&](const std::string&) { ++changes; };
    presenter.onText(0, "abc");
    drv.step();
    EXPECT_EQ(other->getString(), "old");
    EXPECT_EQ(changes, 0);
}

TEST_F(EditBoxes, SetEnableHidesTheBackgroundAndTheTouchArea) {
    EditBox* b = box(R"(enable="false")");
    EXPECT_FALSE(NodeUtil::FindChild(b, "bg")->isVisible());
    EXPECT_FALSE(NodeUtil::FindChild(b, "menu")->isVisible());
    EXPECT_TRUE(NodeUtil::FindChild(b, "lb")->isVisible());
    b->setEnable(true);
    EXPECT_TRUE(NodeUtil::FindChild(b, "menu")->isVisible());
}

TEST_F(EditBoxes, ChildrenFollowTheSizeAnchorAndGap) {
    EditBox* b = box(R"(gap="5" anchorPt="0,0.5" fontSize="20" scaleF="1.5" color="1,2,3")");
    // The gap is taken off on both sides, 200 - 10 by 50 - 10, and the button keeps the full size.
    // The label sits at anchor times size, (0, 0.5 * 50), and its font size is 20 * 1.5 = 30.
    EXPECT_EQ(NodeUtil::FindChild(b, "bg")->getContentSize(), qv::Size(190, 40));
    EXPECT_EQ(NodeUtil::FindChild(b, "bg")->getPosition(), qv::Vec2(5, 5));
    EXPECT_EQ(NodeUtil::FindChild(b, "menu/bt")->getContentSize(), qv::Size(200, 50));
    EXPECT_EQ(NodeUtil::FindChild(b, "lb")->getPosition(), qv::Vec2(0, 25));
    EXPECT_EQ(NodeUtil::FindChild(b, "lb")->getAnchorPoint(), qv::Vec2(0, 0.5f));
    ASSERT_NE(b->getLabel(), nullptr);
    EXPECT_FLOAT_EQ(b->getLabel()->getFontSize(), 30);
    EXPECT_EQ(b->getLabel()->getColor(), qv::Color3B(1, 2, 3));
    EXPECT_EQ(b->getString(), "old");
}

TEST_F(EditBoxes, MessageBoxAnswerGoesToTheLatestCallbackUnchanged) {
    qv::PlatformDialogs::setPresenter(&presenter);
    std::vector<std::string> got;
    AEMessageBox::Show("t", "first", [&](int r) { got.push_back("first " + std::to_string(r)); });
    // Shown before the first box is answered, so this callback replaces the first, which is never
    // called.
    AEMessageBox::Show("t", "second", [&](int r) { got.push_back("second " + std::to_string(r)); });
    EXPECT_EQ(presenter.text, "second");
    presenter.onMessage(1);
    EXPECT_TRUE(got.empty());
    drv.step();
    EXPECT_EQ(got, (std::vector<std::string>{"second 1"}));
}

TEST_F(EditBoxes, PopupHangsBelowItsStyleFrameAndShrinksAway) {
    qv::Node* layer = qv::Node::create();
    scene->addChild(layer);
    Popup* popup = Popup::create();
    Popup::Head* head = Popup::Head::create();
    head->setBase(popup);
    EXPECT_EQ(popup->getHead(), head);
    EXPECT_NE(NodeUtil::FindChild(head->getStyleNode(), "panel/frame"), nullptr);
    popup->attatch();
    EXPECT_EQ(head->getParent(), layer);
    popup->detatch();
    // The head and popup are held from here on because detaching takes them out of the tree, and
    // both are still inspected afterwards.
    qv::RefPtr<Popup::Head> keep(head);
    qv::RefPtr<Popup> keepPopup(popup);
    drv.advance(0.2);
    EXPECT_EQ(head->getParent(), nullptr);
    EXPECT_LT(popup->getScale(), 0.5f);  // shrinking when the head left
    Popup* other = Popup::create();
    // Giving the head another body must also clear the old popup's link back to it.
    head->setBase(other);
    EXPECT_EQ(head->getPopup(), other);
    EXPECT_EQ(popup->getHead(), nullptr);
}

TEST_F(EditBoxes, PopupSetAgainAsItsHeadsBodyStaysAlive) {
    Popup::Head* head = Popup::Head::create();
    qv::RefPtr<Popup::Head> keep(head);
    Popup* popup = Popup::create();
    qv::Node* content = qv::Node::create();
    qv::RefPtr<qv::Node> keepContent(content);  // tells, after the frame, whether its popup lives
    popup->addChild(content);
    head->setBase(popup);
    drv.step();  // now only the head holds the popup
    // Letting go of the old body before holding the new one would destroy the popup here, as both
    // are the same object.
    head->setBase(popup);
    drv.step();
    // The content is asked first because the test holds it itself; the popup may only be touched
    // once this shows that it still exists.
    ASSERT_EQ(content->getParent(), popup);
    EXPECT_EQ(popup->getParent(), head);
    EXPECT_EQ(head->getPopup(), popup);
    EXPECT_EQ(popup->getHead(), head);
}
