#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RecordingAudioPlayer.h"
#include "ServiceFixture.h"
#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"
#include "system/GameManager.h"
#include "system/SoundManager.h"
#include "system/base/StringBag.h"
#include "tests/support/LogCapture.h"

using StartupTest = ServiceFixture;

namespace {

std::vector<std::string> initLines(const LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& l : log.lines)
        if (l.rfind("InitSystem...", 0) == 0) out.push_back(l);
    return out;
}

}  // namespace

TEST_F(StartupTest, ServicesStartInOrderAndTheScreenStepsRunBetween) {
    writeRes("data/stringbag.xml", "<s><s key=\"wdDefaultPlayerName00\" value=\"Me\"/></s>");
    writeSaved("config.cfg", "<config SFX=\"false\"/>");
    AudioRecording audio;
    LogCapture log;
    std::vector<std::string> steps;
    std::function<std::string(const std::string&)> toText;
    BasicSystem::ScreenSteps screen;
    // Keeps the function that startup hands over, so the test can call it once the string table is
    // loaded.
    screen.installTextHook = [&](auto fn) { toText = fn; };
    screen.installClickHook = [&](auto) { steps.push_back("click hook"); };
    // Records the newest log line at the moment of the call, which fixes the step's place in the
    // order: "scale after InitSystem...ConfigSystem" means ScaleManager had not been logged yet.
    // Calling back() needs at least one line, which the earlier services provide.
    screen.initScaleManager = [&] { steps.push_back("scale after " + log.lines.back()); };
    screen.initTextureManager = [&] { steps.push_back("texture after " + log.lines.back()); };
    screen.setDefaultLabelColor = [&](int r, int g, int b) {
        steps.push_back("label " + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b));
    };

    auto& basic = AEL::BaseSystem<BasicSystem>::inst();
    basic.initializeFirst(screen);
    EXPECT_EQ(initLines(log),
              (std::vector<std::string>{"InitSystem...EventSystem", "InitSystem...ConfigSystem",
                                        "InitSystem...ScaleManager", "InitSystem...TextureManager",
                                        "InitSystem...StringBag"}));
    EXPECT_EQ(steps, (std::vector<std::string>{"click hook", "scale after InitSystem...ConfigSystem",
                                               "texture after InitSystem...ScaleManager", "label 87,19,0"}));
    // Calling an empty std::function would throw, so the test stops here if no hook was installed.
    ASSERT_TRUE(toText);
    EXPECT_EQ(toText("wdDefaultPlayerName00"), "Me");
    EXPECT_TRUE(audio.calls.empty());  // sound starts in the second half

    basic.initializeNext();
    auto lines = initLines(log);
    // Stops before the indexes 5 and 6 below could read past the end.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[5], "InitSystem...SoundManager");
    EXPECT_EQ(lines[6], "InitSystem...GameManager");
    EXPECT_FALSE(AEL::BaseSystem<SoundManager>::inst().isSFXOn());
    // One preload per effect, made although the config switches effects off.
    EXPECT_EQ(audio.calls.size(), 11u);
    EXPECT_EQ(AEL::BaseSystem<GameManager>::inst().getCurGame()->getPlayer(0)->getName(), "Me");
    EXPECT_TRUE(log.contains("Throw Yut test 10000 times"));
}

TEST_F(StartupTest, StartsWithoutAnyScreenStepsOrFiles) {
    LogCapture log;
    auto& basic = AEL::BaseSystem<BasicSystem>::inst();
    basic.initializeFirst();
    basic.initializeNext();
    EXPECT_EQ(initLines(log).size(), 7u);
    EXPECT_EQ(AEL::BaseSystem<GameManager>::inst().getCurGame()->getPlayerCount(), 2);
    AEL::BaseSystem<StringBag>::inst().clear();
}

TEST_F(StartupTest, AGivenSeedMakesTheRunReproducible) {
    LogCapture quiet;
    auto& basic = AEL::BaseSystem<BasicSystem>::inst();
    // Seeding again with 42 restarts the std::rand sequence, so the first draw repeats.
    basic.initializeFirst({}, 42u);
    const int first = std::rand();
    basic.initializeFirst({}, 42u);
    EXPECT_EQ(std::rand(), first);
    AEL::BaseSystem<StringBag>::inst().clear();
}

TEST_F(StartupTest, WhatAKilledSaveLeftBehindIsGoneBeforeTheSavesAreRead) {
    // The child exits at once and is reaped, which yields a process id that no longer belongs to a
    // running process.
    pid_t dead = ::fork();
    // _exit skips the exit handlers and stream flushing that the child inherited from the test
    // program.
    if (dead == 0) ::_exit(0);
    ASSERT_GT(dead, 0);
    ::waitpid(dead, nullptr, 0);
    // A process id of 4321 gives "config.cfg.tmp4321_0".
    const std::string leftover = "config.cfg.tmp" + std::to_string(dead) + "_0";
    writeSaved("config.cfg", "<config BGM=\"false\"/>");
    writeSaved(leftover, "<config BGM=\"tr");  // cut off mid-write
    LogCapture log;
    auto& basic = AEL::BaseSystem<BasicSystem>::inst();
    basic.initializeFirst();
    EXPECT_FALSE(std::filesystem::exists(saved + leftover));
    EXPECT_EQ(readSaved("config.cfg"), "<config BGM=\"false\"/>");
    EXPECT_TRUE(log.contains("Removed 1 unfinished save file(s)"));
    AEL::BaseSystem<StringBag>::inst().clear();
}
