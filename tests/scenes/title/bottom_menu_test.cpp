/*
 * Drives the row of link, mail and sound buttons at the foot of the main screen. Each test starts
 * the services, sets any string-table entries it needs, and only then shows the scene, so the
 * buttons are built from those entries. Taps go to nodes by path, and the results are read from
 * button visibility, recorded platform calls and recorded dialogs.
 */
#include "TitleFixture.h"
#include "scenes/title/BottomMenu.h"
#include "scenes/title/MainScene.h"

namespace {

const char* const kLinkButtons[] = {"btRecommand", "btFacebook", "btTwitter"};

}  // namespace

using BottomMenuTest = TitleTest;

TEST_F(BottomMenuTest, TheShippedTablesHoldTheLinkKeysSoTheirButtonsHideUntilAddressesExist) {
    startServices();
    // A missing entry is recognised by "!" followed by its key, so an entry that exists but holds
    // no usable address passes here.
    for (const BottomMenu::Link& link : BottomMenu::kLinks)
        EXPECT_NE(text(link.key), "!" + std::string(link.key));
    show<MainScene>();
    for (const char* b : kLinkButtons) EXPECT_FALSE(visible(std::string("bottomMenu/menu/") + b)) << b;
    // The row closes up: mail and the two switches, evenly spaced about the middle.
    const float mail = node("bottomMenu/menu/btMail")->getPosition().x;
    const float music = node("bottomMenu/menu/btBGMOff")->getPosition().x;
    const float effects = node("bottomMenu/menu/btSFXOff")->getPosition().x;
    EXPECT_FLOAT_EQ(music - mail, effects - music);
    // 320 is the middle of the fixture's default 640-wide screen.
    EXPECT_FLOAT_EQ(music, 320);
    EXPECT_FLOAT_EQ(node("bottomMenu/menu/btBGMOn")->getPosition().x, music);
}

TEST_F(BottomMenuTest, OnlyAnHttpAddressShowsItsButtonWhichOpensIt) {
    startServices();
    auto& bag = AEL::BaseSystem<StringBag>::inst();
    // One value for each case: a web address, another scheme, and blanks only.
    bag.add("linkStore_GooglePlay", "https://example.org/store");
    bag.add("linkFB", "ftp://example.org/page");
    bag.add("linkTW", "   ");
    show<MainScene>();
    EXPECT_TRUE(visible("bottomMenu/menu/btRecommand"));
    EXPECT_FALSE(visible("bottomMenu/menu/btFacebook"));
    EXPECT_FALSE(visible("bottomMenu/menu/btTwitter"));
    platformCalls.clear();
    ASSERT_TRUE(tap("bottomMenu/menu/btRecommand"));
    EXPECT_EQ(platformCalls, std::vector<std::string>{"OpenURL|https://example.org/store"});
    // A hidden button takes no touch.
    platformCalls.clear();
    // tap() is true whenever the node exists, even hidden, so this proves only that the touch was
    // sent.
    ASSERT_TRUE(tap("bottomMenu/menu/btFacebook"));
    for (const std::string& c : platformCalls) EXPECT_EQ(c.find("ftp:"), std::string::npos) << c;
}

TEST_F(BottomMenuTest, MailThatNoProgramTakesShowsTheMailMessage) {
    startServices();
    show<MainScene>();
    for (bool works : {true, false}) {
        bridge->mailWorks = works;
        dialogs.boxes.clear();
        platformCalls.clear();
        ASSERT_TRUE(tap("bottomMenu/menu/btMail"));
        drv.step();
        ASSERT_EQ(platformCalls.size(), 1u);
        // The recorder joins method and arguments with bars, so the closing bar stands for an
        // empty fourth argument.
        EXPECT_EQ(platformCalls[0], "SendMail|" + text("stMailTo") + "|" + text("stMailSubject") + "|" +
                                        text("stMailBody") + "|");
        if (works) {
            EXPECT_TRUE(dialogs.boxes.empty());
        } else {
            ASSERT_EQ(dialogs.boxes.size(), 1u);
            EXPECT_EQ(dialogs.boxes[0].message, text("stMailMessage"));
            EXPECT_EQ(dialogs.boxes[0].title, text("wdTitle"));
        }
    }
}
