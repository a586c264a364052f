/*
 * Opens message boxes and text entries, answers them with keys, text and touches, and checks the
 * results handed to the callbacks. Requests come either through the static platform interface,
 * which passes them through the main-thread queue when they come from another thread, or straight
 * to the presenter. An answer closes its dialog at once, but the callback waits in the queue until
 * the next frame runs it. The tests therefore check the dialog's state first, call nextFrame(),
 * and only then read results.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/backend/null/NullFontRasterizer.h"
#include "engine/core/Node.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformDialogs.h"
#include "engine/shell/DialogPresenter.h"

using qv::DialogModel;
using qv::DialogPresenter;
using qv::KeyCode;
using qv::MainThreadQueue;

namespace {

// Each case starts with an empty main-thread queue and the presenter
// installed; results are read after the queue has run, as the next frame would.
class DialogPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThreadQueue::inst().clear();
        qv::PlatformDialogs::setPresenter(&presenter);
    }
    // The presenter is a member of the fixture, so the global pointer to it is taken back before
    // it is destroyed. Clearing the queue drops callbacks still waiting, which may hold references
    // to a finished test's locals.
    void TearDown() override {
        qv::PlatformDialogs::setPresenter(nullptr);
        MainThreadQueue::inst().clear();
    }
    // The queue runs before the tick, so a dialog opened by a queued request already gets its tick
    // in this same frame.
    void nextFrame() {
        MainThreadQueue::inst().runPending();
        presenter.tick(1 / 60.0f);
    }
    void keys(std::initializer_list<KeyCode> ks) {
        for (KeyCode k : ks) presenter.modalKey(k);
    }
    // Began and ended use the same touch id and the button's own position, which makes a full
    // press. A failed assertion leaves only this helper, not the test that called it.
    void tapButton(int button) {
        const qv::Node* b = presenter.view().root()->getChildByName(button == 0 ? "btOk" : "btCancel");
        ASSERT_NE(b, nullptr);
        qv::Vec2 p = b->getPosition();
        presenter.modalTouch(qv::InputEvent::Type::TouchBegan, 0, p);
        presenter.modalTouch(qv::InputEvent::Type::TouchEnded, 0, p);
    }

    DialogPresenter presenter;
};

}  // namespace

TEST_F(DialogPresenterTest, AnAnswerFromAnyThreadReachesItsHandlerOnTheFrameThreadAtTheNextFrame) {
    std::thread::id ranOn;
    int result = -1;
    std::thread platform([&] {
        qv::PlatformDialogs::showMessageBox("Quorvel", "Quit?", [&](int r) {
            result = r;
            ranOn = std::this_thread::get_id();
        });
    });
    // Joining first makes sure the request has been made before the checks below, so the result
    // does not depend on thread timing.
    platform.join();
    EXPECT_FALSE(presenter.isModalOpen());  // moved to the frame thread first
    nextFrame();
    ASSERT_TRUE(presenter.isModalOpen());
    presenter.modalKey(KeyCode::Enter);
    EXPECT_FALSE(presenter.isModalOpen());
    EXPECT_EQ(result, -1);  // not from inside the key handling
    nextFrame();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(DialogPresenterTest, MessageBoxKeysAndClicksGiveTheButtonsResult) {
    // Result 0 is btOk and 1 is btCancel. The focus starts on the first button, so Right then
    // Enter gives 1, while two Tabs go round and back to 0. In the last row the click on btOk wins
    // although the keys had moved the focus to btCancel.
    struct Case {
        std::initializer_list<KeyCode> keys;
        int tap;  // button to click after the keys, -1 none
        int result;
    } cases[] = {
        {{KeyCode::Enter}, -1, 0},
        {{KeyCode::Back}, -1, 1},
        {{KeyCode::Right, KeyCode::Enter}, -1, 1},
        {{KeyCode::Tab, KeyCode::Tab, KeyCode::Enter}, -1, 0},
        {{KeyCode::Right, KeyCode::Left, KeyCode::Enter}, -1, 0},
        {{}, 0, 0},
        {{}, 1, 1},
        {{KeyCode::Right}, 0, 0},
    };
    for (const auto& c : cases) {
        int result = -1;
        presenter.showMessageBox("T", "M", [&](int r) { result = r; });
        keys(c.keys);
        if (c.tap >= 0) tapButton(c.tap);
        nextFrame();
        EXPECT_FALSE(presenter.isModalOpen());
        EXPECT_EQ(result, c.result);
    }
}

TEST_F(DialogPresenterTest, TextEntryHandsBackTheTypedTextOrTheOldTextWhenCancelled) {
    int result = -1;
    std::string text;
    auto cb = [&](int r, const std::string& t) { result = r, text = t; };
    presenter.showTextEntry("Name", "Kim", cb);
    // End drops the selection around Kim and puts the cursor after it. The two compositions are
    // only previews, the commits make Kim민준 with the newline dropped, and Left then Backspace
    // removes 민. The last three keys move only the cursor, so Kim준 stays.
    presenter.modalKey(KeyCode::End);  // keep the old text, type after it
    presenter.modalComposition("ㅁ");
    presenter.modalComposition("민");
    presenter.modalText("민");
    presenter.modalText("준\n");
    keys({KeyCode::Left, KeyCode::Backspace, KeyCode::End, KeyCode::Left, KeyCode::Left});
    EXPECT_EQ(presenter.model().buffer().text(), "Kim준");
    presenter.modalKey(KeyCode::Enter);
    nextFrame();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(text, "Kim준");

    presenter.showTextEntry("Name", "Kim", cb);
    // The typed zzz replaces the selected Kim, yet Back hands over the text the entry was opened
    // with, along with result 1.
    presenter.modalText("zzz");
    presenter.modalKey(KeyCode::Back);
    nextFrame();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(text, "Kim");
}

TEST_F(DialogPresenterTest, TextEntryOpensWithTheOldTextSelectedAndKeepsTheCallersLimit) {
    int result = -1;
    std::string text;
    auto cb = [&](int r, const std::string& t) { result = r, text = t; };
    // Typing replaces the old value instead of appending to it.
    ASSERT_TRUE(qv::PlatformDialogs::showTextEntry("Reward for 2nd", "5", cb, 4));
    EXPECT_TRUE(presenter.model().buffer().hasSelection());
    presenter.modalText("40");
    presenter.modalKey(KeyCode::Enter);
    nextFrame();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(text, "40");

    // What does not fit the caller's limit is refused while typing.
    qv::PlatformDialogs::showTextEntry("Reward for 2nd", "10", cb, 4);
    // Five characters meet a limit of four: the old 10 is selected and gives way, then -100 goes
    // in and the last 0 is refused.
    presenter.modalText("-1000");
    EXPECT_EQ(presenter.model().buffer().text(), "-100");
    presenter.modalKey(KeyCode::Enter);
    nextFrame();
    EXPECT_EQ(text, "-100");

    // The next entry, with no limit of its caller, has the entry's own.
    qv::PlatformDialogs::showTextEntry("Name", "Kim", cb);
    presenter.modalText(std::string(qv::TextEditBuffer::kMaxChars + 5, 'w'));
    EXPECT_EQ(presenter.model().buffer().charCount(), qv::TextEditBuffer::kMaxChars);
}

TEST_F(DialogPresenterTest, RequestsWaitTheirTurnAndEachAnswerGoesToItsOwnHandler) {
    std::vector<std::string> got;
    // The second request comes while the first is open, so it waits and the title stays A.
    presenter.showMessageBox("A", "first", [&](int r) { got.push_back("A" + std::to_string(r)); });
    presenter.showTextEntry("B", "x", [&](int r, const std::string& t) { got.push_back("B" + std::to_string(r) + t); });
    EXPECT_EQ(presenter.model().title(), "A");
    // Answering A opens B within the same call, with no frame between. Both answers then sit in
    // the queue in the order they were given, and a single nextFrame() delivers A1 before B0y.
    presenter.modalKey(KeyCode::Back);
    ASSERT_TRUE(presenter.isModalOpen());
    EXPECT_EQ(presenter.model().title(), "B");
    presenter.modalText("y");
    presenter.modalKey(KeyCode::Enter);
    nextFrame();
    EXPECT_EQ(got, (std::vector<std::string>{"A1", "B0y"}));  // "y" typed over the selected "x"
}

TEST_F(DialogPresenterTest, ATouchThatLeavesTheButtonBeforeEndingPressesNothing) {
    int result = -1;
    presenter.showMessageBox("T", "M", [&](int r) { result = r; });
    qv::Vec2 ok = presenter.view().root()->getChildByName("btOk")->getPosition();
    // The press starts on the button but ends at (5, 5), off the panel, so the dialog stays open
    // and no callback runs.
    presenter.modalTouch(qv::InputEvent::Type::TouchBegan, 0, ok);
    presenter.modalTouch(qv::InputEvent::Type::TouchMoved, 0, qv::Vec2(5, 5));
    presenter.modalTouch(qv::InputEvent::Type::TouchEnded, 0, qv::Vec2(5, 5));
    // A touch outside the panel is swallowed too.
    presenter.modalTouch(qv::InputEvent::Type::TouchBegan, 1, qv::Vec2(5, 5));
    presenter.modalTouch(qv::InputEvent::Type::TouchEnded, 1, qv::Vec2(5, 5));
    nextFrame();
    EXPECT_TRUE(presenter.isModalOpen());
    EXPECT_EQ(result, -1);
}

TEST_F(DialogPresenterTest, TextInputIsOnExactlyWhileATextEntryIsOpen) {
    std::vector<bool> switches;
    presenter.setTextInputHook([&](bool on, const qv::Rect& box) {
        switches.push_back(on);
        if (on) {
            EXPECT_GT(box.size.width, 0);
        }
    });
    // The message box makes no call to the hook. Each entry that opens reports true, even when it
    // directly follows another entry, and false comes once, after the last one closes. The null
    // callbacks show that a dialog can be answered with nobody listening.
    presenter.showMessageBox("T", "M", nullptr);
    presenter.showTextEntry("E", "", nullptr);
    presenter.showTextEntry("F", "", nullptr);
    presenter.modalKey(KeyCode::Enter);  // message box closes: the entry opens
    presenter.modalKey(KeyCode::Enter);  // the next entry opens
    presenter.modalKey(KeyCode::Enter);
    EXPECT_EQ(switches, (std::vector<bool>{true, true, false}));
}

TEST(DialogView, WrapsAtSpacesOrBetweenKoreanCharactersToFitTheWidth) {
    qv::NullFontRasterizer measure;  // 0.6 × size per character
    qv::FontRasterizer::install(&measure);
    // At size 10 each character is 6 wide. The line aaa bbb has 7 characters and takes 42 of 45,
    // while all 11 would take 66 and must break. Three Korean characters take 18 of 20 and a
    // fourth would need 24.
    struct Case {
        const char* text;
        float width;
        const char* wrapped;
    } cases[] = {
        {"aaa bbb ccc", 45, "aaa bbb\nccc"},
        {"aaa bbb ccc", 100, "aaa bbb ccc"},
        {"가나다라마", 20, "가나다\n라마"},
        {"abcdefghij xy", 30, "abcdefghij\nxy"},  // a long word keeps its own line
        {"", 30, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(qv::DialogView::wrap(c.text, 10, c.width), c.wrapped) << c.text;
    // The rasterizer is a local variable, so the global pointer to it has to go before the test
    // returns.
    qv::FontRasterizer::install(nullptr);
}
