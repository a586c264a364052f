/*
 * Exercises saving, loading and path handling on real files. The fixture points the shared
 * FileService at two folders of its own, one for resources and one for saved data, and puts the
 * service back afterwards. Loads must answer a missing or refused name with a null or empty
 * result, and a save must replace a file as a whole, which the last test tries by killing a
 * process while it saves.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "tests/support/TempDir.h"
#include "ael/FileUtil.h"
#include "engine/platform/FileService.h"

using namespace AEL;
using qv::FileService;

namespace {

struct FileUtilTest : ::testing::Test {
    void SetUp() override {
        // The service outlives the test, so its search paths are kept here for TearDown.
        savedPaths = FileService::inst().searchPaths();
        FileService::inst().setSearchPaths({res.path});
        FileService::inst().setWritableDir(data.path);
    }
    void TearDown() override {
        // Runs before the TempDir members are destroyed, so the service no longer refers to their
        // folders by then.
        FileService::inst().setSearchPaths(savedPaths);
        FileService::inst().setWritableDir("");
        FileService::inst().setDeviceLanguage("");
    }
    void putRes(const std::string& name, const std::string& bytes) {
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before the test loads it. The name is joined without a separator.
        std::ofstream(res.path + name, std::ios::binary) << bytes;
    }
    TempDir res, data;
    std::vector<std::string> savedPaths;
};

// The size grows with n by over 200 characters per Game, so the caller chooses how long a save
// takes.
AEXmlPtr sampleTree(int n) {
    AEXmlPtr root(new AEXml("GameConfig"));
    root->addAttr("nack", n % 2 == 0);
    for (int i = 0; i < n; ++i) {
        AEXmlPtr g(new AEXml("Game"));
        g->addAttr("type", i);
        g->addAttr("name", std::string(200, char('a' + i % 26)));
        root->addChild(g);
    }
    return root;
}

}  // namespace

TEST_F(FileUtilTest, SavedXmlReadsBackAsAnEqualTree) {
    EXPECT_FALSE(FileUtil::LoadSavedXml("game.cfg"));
    AEXmlPtr tree = sampleTree(4);
    // A grandchild makes the comparison cover nesting and not just one level of children.
    tree->getChildren()[1]->addChild(AEXmlPtr(new AEXml("Player")));
    FileUtil::SaveFile(tree, "game.cfg");
    AEXmlPtr back = FileUtil::LoadSavedXml("game.cfg");
    ASSERT_TRUE(back);
    EXPECT_TRUE(AEXml::isEqualTree(tree.get(), back.get()));
    EXPECT_EQ(FileUtil::LoadSavedString("game.cfg"), toString(tree));
}

TEST_F(FileUtilTest, SavedBytesAndTextReplaceTheFile) {
    // The first content is longer than the second, so a length of 4 below proves that no old tail
    // remains.
    FileUtil::SaveFile(std::string("first, longer text"), "blob.bin");
    FileUtil::SaveFile(Bytes{0, 1, 2, 255}, "blob.bin");
    MemData m = FileUtil::LoadSavedFile("blob.bin");
    ASSERT_EQ(m.length(), 4u);
    EXPECT_EQ(m.data()[3], 255);
    EXPECT_EQ(m.getPosition(), 0u);
    EXPECT_EQ(FileUtil::LoadSavedFile("never.bin").size(), 0u);
}

TEST_F(FileUtilTest, SavedNamesCannotLeaveTheWritableFolder) {
    // Covers climbing out directly and through a subfolder, an absolute path, no name, and a
    // folder without a file name. SavedPath answers each with an empty path.
    for (const char* name : {"../escape.cfg", "a/../../b", "/tmp/abs.cfg", "", "dir/"}) {
        EXPECT_EQ(FileUtil::SavedPath(name), "") << name;
        FileUtil::SaveFile(std::string("x"), name);
        EXPECT_EQ(FileUtil::LoadSavedString(name), "") << name;
    }
    EXPECT_FALSE(std::filesystem::exists(res.path + "escape.cfg"));
}

TEST_F(FileUtilTest, ResourcesDecodeUtf16AndMissingFilesGiveDefaults) {
    // The length is passed because the text holds NUL bytes: FF FE marks little-endian UTF-16, and
    // four characters of two bytes bring it to 10.
    putRes("wide.xml", std::string("\xFF\xFE<\0a\0/\0>\0", 10));
    putRes("odd.xml", std::string("\xFF\xFE<\0a\0/\0>\0\0", 11));
    putRes("t.csv", "1,2\n3");
    EXPECT_EQ(FileUtil::LoadResString("wide.xml"), "<a/>");
    EXPECT_TRUE(FileUtil::LoadResXml("wide.xml"));
    // The eleventh byte leaves half a character, so the bytes come back undecoded at their full
    // length and then fail to parse as XML.
    EXPECT_EQ(FileUtil::LoadResString("odd.xml").size(), 11u);
    EXPECT_FALSE(FileUtil::LoadResXml("odd.xml"));
    EXPECT_EQ(FileUtil::LoadResCsv("t.csv")->getItem(1, 0), "3");

    EXPECT_EQ(FileUtil::LoadResString("missing.txt"), "");
    EXPECT_FALSE(FileUtil::LoadResXml("missing.xml"));
    AECsvPtr empty = FileUtil::LoadResCsv("missing.csv");
    ASSERT_TRUE(empty);
    // A missing CSV acts like empty text: a table with one line and one empty cell, not null.
    EXPECT_EQ(empty->lineCount(), 1);
    EXPECT_EQ(empty->getItem(0, 0), "");
}

TEST_F(FileUtilTest, LocalizedPathsFollowTheDeviceLanguage) {
    struct { const char* lang; const char* path; const char* want; } cases[] = {
        {"kr", "ui/title.png", "ui/title@kr.png"}, {"jp", "a.b.png", "a@jp.b.png"},
        {"cn", "noext", "noext@cn"},               {"zz", "ui/title.png", "ui/title.png"},
        {"fr", "ui/title.png", "ui/title.png"},
    };
    for (auto& c : cases) {
        FileService::inst().setDeviceLanguage(c.lang);
        EXPECT_EQ(convertLocalizedPath(std::string(c.path)), c.want) << c.lang;
        EXPECT_EQ(convertLocalizedPath(c.path), c.want) << c.lang;
    }
    FileService::inst().setDeviceLanguage("kr");
    EXPECT_EQ(getLanguagePathSuffix(), "@kr");
    // The stored code is separate from the device language: it is still zz while the device says
    // kr.
    EXPECT_EQ(getStoredLanguageCode(), "zz");
    setStoredLanguageCode("kr");
    EXPECT_EQ(getStoredLanguageCode(), "kr");
    // TearDown does not reset the stored code, so the test puts it back itself.
    setStoredLanguageCode("zz");
}

TEST_F(FileUtilTest, PlainFileHelpersWriteAndDelete) {
    std::string path = data.path + "plain.bin";
    writeFile(Bytes{'h', 'i'}, path);
    EXPECT_EQ(getStringFromFile(path), "hi");
    EXPECT_EQ(deleteFile(path), 0);
    // Deleting again must report failure, which also shows that the first call removed the file.
    EXPECT_NE(deleteFile(path), 0);
    writeFile(Bytes{'x'}, data.path + "no/such/dir/f");  // logged, no crash
}

// A process killed in the middle of a stream of saves leaves the old or the
// new file, never a torn one.
TEST_F(FileUtilTest, KilledSaverNeverLeavesAFileThatFailsToRead) {
    // The two trees differ greatly in size, so a partly written file would equal neither of them.
    AEXmlPtr small = sampleTree(2), big = sampleTree(300);
    // Saved before the first fork, so a whole file exists even if the child is killed before
    // finishing a save.
    FileUtil::SaveFile(small, "game.cfg");
    for (int round = 0; round < 6; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child must not leave this loop, or it would go on running the tests as a second
            // process; the signal ends it.
            for (int i = 0;; ++i) FileUtil::SaveFile(i % 2 ? small : big, "game.cfg");
        }
        // Waits of 20 to 55 milliseconds make the kill fall at different points of a save.
        usleep(20000 + round * 7000);
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure the child has ended and can write no more before the file is read.
        waitpid(child, &status, 0);
        AEXmlPtr back = FileUtil::LoadSavedXml("game.cfg");
        ASSERT_TRUE(back) << "round " << round;
        EXPECT_TRUE(AEXml::isEqualTree(back.get(), small.get()) || AEXml::isEqualTree(back.get(), big.get()));
    }
}
