/*
 * Checks how the string table is filled from XML resources, how lookups answer, and which language
 * file is chosen. The table is a singleton, so the fixture tests clear it before loading to get
 * rid of earlier entries. The last test skips the table and compares the key lists of the two
 * shipped files directly.
 */
#include <algorithm>

#include "ServiceFixture.h"
#include "ael/FileUtil.h"
#include "system/base/BaseSystem.h"
#include "system/base/StringBag.h"

namespace {

StringBag& bag() { return AEL::BaseSystem<StringBag>::inst(); }

}  // namespace

using StringBagFileTest = ServiceFixture;

TEST_F(StringBagFileTest, ChildrenOfAnyNameAddTheirKeyAndValueLaterOnesWinning) {
    writeRes("data/stringbag.xml",
             "<strings><s key=\"wdYut\" value=\"Yut!\"/><item key=\"wdMo\" value=\"Mo\"/>"
             "<s key=\"wdYut\" value=\"Yut again\"/><s key=\"wdEmpty\"/><s value=\"no key\"/></strings>");
    bag().clear();
    bag().initialize();
    EXPECT_EQ(bag().get("wdYut"), "Yut again");
    EXPECT_EQ(bag().get("wdMo"), "Mo");
    EXPECT_EQ(bag().get("wdEmpty"), "");
    EXPECT_EQ(bag().get(""), "no key");
    // An unknown key comes back with "!" in front, which sets it apart from a key stored with an
    // empty value.
    EXPECT_EQ(bag().get("wdGul"), "!wdGul");
}

TEST_F(StringBagFileTest, MissingOrUnreadableFileLeavesTheTableEmpty) {
    bag().clear();
    bag().initialize();
    EXPECT_TRUE(bag().empty());
    // The root element is never closed, so the text does not parse and nothing is added.
    writeRes("data/stringbag.xml", "<strings><s key=\"a\" value=\"b\"/>");
    bag().initialize();
    EXPECT_TRUE(bag().empty());
    bag().add(AEL::AEXmlPtr());
    EXPECT_TRUE(bag().empty());
}

TEST_F(StringBagFileTest, DeviceLanguagePicksItsOwnTableFirst) {
    writeRes("data/stringbag.xml", "<s><s key=\"wdYut\" value=\"Yut\"/></s>");
    writeRes("data/stringbag@kr.xml", "<s><s key=\"wdYut\" value=\"윷\"/></s>");
    // No table is written for "zz" or "jp", so both fall back to stringbag.xml.
    const std::pair<const char*, const char*> cases[] = {{"kr", "윷"}, {"zz", "Yut"}, {"jp", "Yut"}};
    for (auto [lang, text] : cases) {
        qv::FileService::inst().setDeviceLanguage(lang);
        bag().clear();
        bag().initialize();
        EXPECT_EQ(bag().get("wdYut"), text) << lang;
    }
}

// The shipped tables hold every key the game looks up, in both languages.
TEST(ShippedStringBag, EnglishAndKoreanTablesHoldTheSameKeys) {
    auto keys = [](const std::string& name) {
        std::vector<std::string> out;
        AEL::AEXmlPtr root = AEL::FileUtil::LoadResXml("data/" + name);  // the app's own Resources/
        if (root)
            for (const auto& c : root->getChildren()) out.push_back(c->getAttrValue("key"));
        // Sorting makes the comparison independent of file order, puts duplicates side by side for
        // adjacent_find, and is required by binary_search.
        std::sort(out.begin(), out.end());
        return out;
    };
    auto en = keys("stringbag.xml");
    auto kr = keys("stringbag@kr.xml");
    EXPECT_GE(en.size(), 38u);
    EXPECT_EQ(en, kr);
    EXPECT_TRUE(std::adjacent_find(en.begin(), en.end()) == en.end()) << "a key is listed twice";
    for (const char* k : {"wdNack", "wdMo", "wdDefaultPlayerName00", "wdDefaultPlayerName03", "wdAIExpert",
                          "wdPlayer", "wdOnlinePlayer", "wdError", "stMailTo", "stMailSubject", "stMailBody"})
        EXPECT_TRUE(std::binary_search(en.begin(), en.end(), std::string(k))) << k;
}
