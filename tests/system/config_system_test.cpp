/*
 * Checks that settings survive from one launch to the next, a launch being a call of initialize()
 * on the one shared ConfigSystem. ServiceFixture gives each test its own writable folder, so
 * initialize() finds either no config.cfg or the one the test left there. Changes stay in the tree
 * under getRoot() until saveConfig() writes it.
 */
#include "ServiceFixture.h"
#include "system/base/BaseSystem.h"
#include "system/ConfigSystem.h"

namespace {

ConfigSystem& config() { return AEL::BaseSystem<ConfigSystem>::inst(); }

}  // namespace

using ConfigSystemTest = ServiceFixture;

TEST_F(ConfigSystemTest, FirstLaunchGivesAnEmptyConfigRoot) {
    config().initialize();
    ASSERT_TRUE(config().getRoot());
    EXPECT_EQ(AEL::toString(config().getRoot()), "<config/>");
}

TEST_F(ConfigSystemTest, SavedSettingsComeBackAtTheNextLaunch) {
    config().initialize();
    config().getRoot()->setAttrValue("BGM", "false");
    config().getSub("lobby")->addAttr("seats", "3");
    config().saveConfig();
    EXPECT_EQ(readSaved("config.cfg"), "<config BGM=\"false\"><lobby seats=\"3\"/></config>");
    config().initialize();
    EXPECT_EQ(config().getRoot()->getAttrValue("BGM"), "false");
    EXPECT_EQ(config().getSub("lobby")->getAttrValue("seats"), "3");
}

TEST_F(ConfigSystemTest, GetSubCreatesOneChildOnlyOnce) {
    config().initialize();
    auto a = config().getSub("x");
    auto b = config().getSub("x");
    EXPECT_EQ(a, b);
    EXPECT_EQ(config().getRoot()->childCount(), 1u);
}

TEST_F(ConfigSystemTest, SetSubReplacesTheOldChildAndPutsTheNewOneLast) {
    config().initialize();
    // x is made first, so that finding it last shows the old child was removed and the new one
    // appended, not exchanged in place.
    config().getSub("x")->addAttr("v", "old");
    config().getSub("y");
    config().getSub("z");
    AEL::AEXmlPtr fresh(new AEL::AEXml("x"));
    fresh->addAttr("v", "new");
    config().setSub(fresh);
    EXPECT_EQ(AEL::toString(config().getRoot()), "<config><y/><z/><x v=\"new\"/></config>");
}

TEST_F(ConfigSystemTest, DamagedFileStartsWithDefaultsAndTheNextSaveIsGood) {
    const std::string good = "<config BGM=\"false\" SFX=\"false\"><lobby seats=\"3\"/></config>";
    for (const auto& [what, bytes] : damaged(good, "<settings BGM=\"false\"/>")) {
        writeSaved("config.cfg", bytes);
        // Loading has to replace the tree even when the file is unusable: the SFX value set in the
        // round before must not show up in this one.
        EXPECT_TRUE(config().loadConfig()) << what;
        EXPECT_EQ(AEL::toString(config().getRoot()), "<config/>") << what;
        config().getRoot()->setAttrValue("SFX", "true");
        config().saveConfig();
        EXPECT_EQ(readSaved("config.cfg"), "<config SFX=\"true\"/>") << what;
    }
}
