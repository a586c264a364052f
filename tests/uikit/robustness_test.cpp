// Layouts are files anyone can edit: mutated copies of the shipped layouts
// (hostile attribute values, elements renamed to other loaders, action
// types swapped) must build, run and be touched without crashing. Seeded,
// so a failure repeats.
#include "UikitFixture.h"

#include "engine/platform/FileService.h"
#include "tests/support/SoakCount.h"
#include "uikit/NodeCreator.h"

namespace {

// A linear congruential generator whose uint32_t state wraps on overflow, which is well defined.
// The same seed gives the same draws, so adding, dropping or reordering a draw changes the mutants
// that follow.
struct Rng {
    uint32_t s;
    uint32_t next() { return s = s * 1664525u + 1013904223u; }
    // The low bits of such a generator repeat after short periods, so they are shifted out first.
    // n must not be 0.
    size_t pick(size_t n) { return (next() >> 8) % n; }
    bool chance(int percent) { return static_cast<int>(pick(100)) < percent; }
};

const char* kValues[] = {"", "-1", "0", "1e30", "-1e30", "2147483647", "-2147483648", "abc", "0,0,0,0",
                         "-5,-5", "1e9,1e9,1e9,1e9", "true", "#", "@", "..", "../..", "iw", "adj", "nan",
                         "ui/common/editbox.xml", "ui/sample/sample.xml", "ui/panel.png", "Action"};
const char* kActionTypes[] = {"MoveTo", "MoveBy", "ScaleTo", "ScaleXYTo", "ScaleBy", "RotateTo", "RotateBy",
                              "FadeIn", "FadeOut", "FadeTo", "Blink", "DelayTime", "Sequence", "Spawn", "Repeat",
                              "RepeatForever", "EaseIn", "EaseInOut", "EaseElasticIn", "Visible", "Remove",
                              "AddChild", "ChangeScene", "Animation", "SFX", "BGM", "StopBGM"};

void mutate(AEL::AEXml* e, Rng& rng, const std::vector<std::string>& names) {
    for (const AEL::AEXmlAttrPtr& a : e->getAttrs()) {
        // An Action's type is swapped with 40 percent chance; when that draw fails the next branch
        // still runs, so 0.6 * 25 = 15 percent of types get a hostile value instead.
        if (a->name == "type" && e->name == "Action" && rng.chance(40))
            a->value = kActionTypes[rng.pick(std::size(kActionTypes))];
        else if (rng.chance(25))
            a->value = kValues[rng.pick(std::size(kValues))];
    }
    // Renaming comes after the attribute loop, so the new loader meets attributes meant for the
    // old element.
    if (e->name != "Action" && rng.chance(10)) e->name = names[rng.pick(names.size())];
    if (rng.chance(5)) e->addAttr("file", "ui/sample/sample.xml");
    for (const AEL::AEXmlPtr& c : e->getChildren()) mutate(c.get(), rng, names);
}

}  // namespace

using Robustness = UikitTest;

TEST_F(Robustness, MutatedLayoutsBuildRunAndTakeTouchesWithoutCrashing) {
    qv::setLogSink([](qv::LogLevel, const std::string&) {});
    TextureManager::inst().initialize();
    std::vector<std::string> names;
    // New names come from the registered loaders, so a renamed element still reaches real loader
    // code instead of being turned away as unknown.
    for (const auto& [name, loader] : getNodeCreator()) names.push_back(name);
    const char* files[] = {"ui/sample/sample.xml", "ui/sample/badge.xml", "ui/common/editbox.xml",
                           "ui/common/dragable.xml", "ui/common/popupstyle_block.xml"};
    Rng rng{12345};
    int built = 0;
    const int rounds = qvtest::soakCount("QV_MONKEY_ROUNDS", 200);
    for (int round = 0; round < rounds; ++round) {
        std::string text;
        ASSERT_TRUE(qv::FileService::inst().readFile(files[rng.pick(std::size(files))], text));
        AEL::AEXmlPtr root = AEL::AEXml::loadXmlFromString(text);
        ASSERT_TRUE(root);
        mutate(root.get(), rng, names);
        qv::Node* node = NodeFromXml(root.get());
        // Asked for anew in each round, because a ChangeScene action may have replaced the scene,
        // and there may be none.
        qv::Scene* running = qv::Director::inst().getRunningScene();
        if (node && running) running->addChild(node);
        built += node ? 1 : 0;
        for (int i = 0; i < 3; ++i) {
            const qv::Vec2 p(static_cast<float>(rng.pick(640)), static_cast<float>(rng.pick(960)));
            drv.touchDown(p);
            drv.step();
            drv.touchMove(p + qv::Vec2(0, 30));
            NodeUtil::msCurTick += 16;
            drv.step();
            drv.touchUp(p + qv::Vec2(0, 30));
            drv.step();
        }
        drv.advance(0.2);
        running = qv::Director::inst().getRunningScene();
        // Clearing the scene keeps mutants from piling up into later rounds.
        if (running) running->removeAllChildren();
        drv.step();
    }
    // For 200 rounds the bound is 200 * 3 / 20 = 30, so at least 31 must build.
    EXPECT_GT(built, rounds * 3 / 20);  // most mutants still build something
}
