/*
 * Checks how files are found, read and written, where the writable folder lies, which language
 * code the device reports and which leftover temporaries are deleted. The tests work in two
 * temporary folders and go through the one shared FileService, so the fixture puts its search
 * paths back and clears the folder and language overrides after each test. Environment variables
 * and the current directory belong to the whole process too, and the tests that change them
 * restore them on their own.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/TempDir.h"
#include "engine/platform/FileService.h"

using qv::FileService;

namespace {

// The stream is a temporary, so the file is complete and closed when the call returns.
void put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Restores the process-wide settings each test changes.
struct FileServiceTest : ::testing::Test {
    void SetUp() override { saved = fs().searchPaths(); }
    void TearDown() override {
        fs().setSearchPaths(saved);
        fs().setWritableDir("");
        fs().setDeviceLanguage("");
    }
    static FileService& fs() { return FileService::inst(); }
    std::vector<std::string> saved;
    TempDir a, b;
};

}  // namespace

TEST_F(FileServiceTest, DefaultSearchPathsPutTheGeneratedArtAheadOfResources) {
    // Must stop the test on failure, as the next lines index both entries.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_NE(saved[0].find("Resources/gen/"), std::string::npos);
    EXPECT_EQ(saved[1].substr(saved[1].size() - 10), "Resources/");
}

TEST_F(FileServiceTest, ResolvesThroughSearchPathsInOrder) {
    std::filesystem::create_directories(b.path + "ui");
    put(a.path + "x.txt", "from a");
    put(b.path + "x.txt", "from b");
    put(b.path + "ui/y.txt", "only b");
    // Dropping the final slash from the first folder checks that the service adds one when
    // joining. The file x.txt exists in both folders, so finding the copy in a shows that the
    // first match wins.
    fs().setSearchPaths({a.path.substr(0, a.path.size() - 1), b.path});  // with and without '/'
    EXPECT_EQ(fs().fullPathForFile("x.txt"), a.path + "x.txt");
    EXPECT_EQ(fs().fullPathForFile("ui/y.txt"), b.path + "ui/y.txt");
    EXPECT_EQ(fs().fullPathForFile("missing.txt"), "");
    EXPECT_EQ(fs().fullPathForFile("ui"), "");  // a folder is not a file
    EXPECT_EQ(fs().fullPathForFile(""), "");
    std::string text;
    EXPECT_TRUE(fs().readFile("ui/y.txt", text));
    EXPECT_EQ(text, "only b");
}

TEST_F(FileServiceTest, AbsolutePathsPassThroughOnlyIfTheyExist) {
    // The length is given because a string built from the literal alone would end at its first
    // zero byte. The read must bring back all three bytes.
    put(a.path + "abs.bin", std::string("\0\1\2", 3));
    // With no search paths left, an absolute path can only be found as it stands.
    fs().setSearchPaths({});
    EXPECT_EQ(fs().fullPathForFile(a.path + "abs.bin"), a.path + "abs.bin");
    EXPECT_EQ(fs().fullPathForFile(a.path + "nope.bin"), "");
    std::string text = "stale";
    EXPECT_TRUE(fs().readFile(a.path + "abs.bin", text));
    EXPECT_EQ(text, std::string("\0\1\2", 3));
    // A failed read empties the output, so a caller cannot mistake older content for the file's.
    EXPECT_FALSE(fs().readFile(a.path + "nope.bin", text));
    EXPECT_EQ(text, "");
}

TEST_F(FileServiceTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    std::string path = a.path + "save.cfg";
    ASSERT_TRUE(fs().writeFileAtomic(path, "old"));
    // The second text is far longer than the first, so the comparison below would show a partial
    // write or a remnant of the old file.
    ASSERT_TRUE(fs().writeFileAtomic(path, std::string(100000, 'n')));
    std::string text;
    ASSERT_TRUE(fs().readFile(path, text));
    EXPECT_EQ(text, std::string(100000, 'n'));
    int entries = 0;
    // Counts what is in the folder; a temporary left behind would make it two.
    for (auto& e : std::filesystem::directory_iterator(a.path)) entries += e.exists();
    EXPECT_EQ(entries, 1);
}

TEST_F(FileServiceTest, AtomicWriteFailsIntoAMissingFolderAndKeepsNothing) {
    EXPECT_FALSE(fs().writeFileAtomic(a.path + "no/such/dir/f", "x"));
    // The target is the folder itself, which cannot be replaced by a file. The check below shows
    // that this failure leaves no temporary in it either.
    EXPECT_FALSE(fs().writeFileAtomic(a.path, "x"));
    EXPECT_TRUE(std::filesystem::is_empty(a.path));
}

TEST_F(FileServiceTest, WritableDirEndsWithSlashAndIsCreated) {
    fs().setWritableDir(a.path + "deep/er");
    EXPECT_EQ(fs().writableDir(), a.path + "deep/er/");
    EXPECT_TRUE(std::filesystem::is_directory(a.path + "deep/er"));

    // Drops the folder set above, so the next call works it out from XDG_DATA_HOME and appends
    // "quorvel/".
    fs().setWritableDir("");
    std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    ::setenv("XDG_DATA_HOME", (b.path + "xdg").c_str(), 1);
    EXPECT_EQ(fs().writableDir(), b.path + "xdg/quorvel/");
    EXPECT_TRUE(std::filesystem::is_directory(b.path + "xdg/quorvel"));
    if (oldXdg.empty()) ::unsetenv("XDG_DATA_HOME"); else ::setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
}

TEST_F(FileServiceTest, RelativeWritableDirIsReadBackFromWhereItWasWritten) {
    const std::filesystem::path oldCwd = std::filesystem::current_path();
    // The relative name is given while the current directory is a, and that directory is changed
    // back before the folder is read. The result must still lie in a, so the name has to be made
    // absolute when it is set and not when it is used.
    std::filesystem::current_path(a.path);
    fs().setWritableDir("saves");
    std::filesystem::current_path(oldCwd);

    const std::string dir = fs().writableDir();
    EXPECT_EQ(dir, a.path + "saves/");
    ASSERT_TRUE(fs().writeFileAtomic(dir + "config.cfg", "x"));
    std::string text;
    EXPECT_TRUE(fs().readFile(dir + "config.cfg", text));
    EXPECT_EQ(text, "x");
}

TEST_F(FileServiceTest, DefaultWritableDirIsAbsoluteWhateverTheEnvironmentSays) {
    const char* names[] = {"XDG_DATA_HOME", "HOME"};
    std::string old[2];
    // Remembers whether a variable existed, since an unset one and an empty one must be restored
    // differently. The values are copied because the pointer from getenv may not survive a later
    // setenv.
    bool had[2];
    for (int i = 0; i < 2; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        old[i] = v ? v : "";
    }
    ::setenv("XDG_DATA_HOME", "rel-xdg", 1);
    ::setenv("HOME", "rel-home", 1);
    const std::string dir = fs().writableDir();
    // The environment is restored before the checks, because a failing ASSERT leaves the test at
    // once.
    for (int i = 0; i < 2; ++i) {
        if (had[i]) ::setenv(names[i], old[i].c_str(), 1); else ::unsetenv(names[i]);
    }
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir[0], '/') << dir;
}

TEST(FileServiceLanguage, MapsLocaleNamesToLanguageCodes) {
    // The codes are the program's own and not the ISO ones: ko gives kr, ja gives jp and zh gives
    // cn. Any other locale here gives zz, including names too short to hold a language.
    struct { const char* locale; const char* code; } cases[] = {
        {"ko_KR.UTF-8", "kr"}, {"ja_JP", "jp"}, {"zh_TW.UTF-8", "cn"}, {"en_US.UTF-8", "zz"},
        {"C", "zz"}, {"", "zz"}, {"k", "zz"},
    };
    for (auto& c : cases) EXPECT_EQ(FileService::languageFromLocale(c.locale), c.code) << c.locale;
}

TEST_F(FileServiceTest, DeviceLanguagePrefersLcAllThenLangUnlessSet) {
    std::string oldAll = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
    std::string oldLang = std::getenv("LANG") ? std::getenv("LANG") : "";
    ::setenv("LANG", "ja_JP.UTF-8", 1);
    ::unsetenv("LC_ALL");
    EXPECT_EQ(fs().deviceLanguage(), "jp");
    ::setenv("LC_ALL", "ko_KR.UTF-8", 1);
    // The answer changes with the environment between two calls, so it is not kept from the first
    // one.
    EXPECT_EQ(fs().deviceLanguage(), "kr");
    // A language set by hand wins over both variables.
    fs().setDeviceLanguage("cn");
    EXPECT_EQ(fs().deviceLanguage(), "cn");
    if (oldAll.empty()) ::unsetenv("LC_ALL"); else ::setenv("LC_ALL", oldAll.c_str(), 1);
    if (oldLang.empty()) ::unsetenv("LANG"); else ::setenv("LANG", oldLang.c_str(), 1);
}

TEST_F(FileServiceTest, StaleTemporariesOfDeadProcessesAndOfThisOneAreRemovedOthersKept) {
    // Gets a process id that surely belonged to a process now gone. The child leaves through _exit
    // so that it runs none of the parent's exit handlers, and waitpid reaps it, since an ended
    // child still holds its id until then.
    pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ASSERT_GT(dead, 0);
    ::waitpid(dead, nullptr, 0);
    // The parent process is still running, so its id stands for another live program.
    const std::string live = std::to_string(::getppid()), self = std::to_string(::getpid());
    // Only names of the form name.tmp<process id>_<number> count as temporaries. The last three
    // entries break that form: no id, a letter in place of the number, and nothing before the dot.
    const std::vector<std::pair<std::string, bool>> files = {
        {"game.cfg.tmp" + std::to_string(dead) + "_0", false},  // a killed save: removed
        {"config.cfg.tmp" + self + "_3", false},                // same id, earlier process: removed
        {"game.cfg.tmp" + live + "_1", true},                   // another app saving now: kept
        {"game.cfg", true},
        {"notes.tmp", true},
        {"a.tmp12_x", true},
        {".tmp12_0", true},
    };
    for (const auto& [name, kept] : files) put(a.path + name, "x");
    EXPECT_EQ(fs().removeStaleTemporaries(a.path), 2);
    for (const auto& [name, kept] : files) EXPECT_EQ(std::ifstream(a.path + name).good(), kept) << name;
    // A folder that does not exist counts as nothing to remove, not as an error.
    EXPECT_EQ(fs().removeStaleTemporaries(a.path + "missing/"), 0);
}
