// Layout loading speed: a 500-node layout built from its text (parsing
// included) on the null backend. Target: under 2 ms on one core.
#include <benchmark/benchmark.h>

#include <string>

#include "ael/AEXml.h"
#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "uikit/NodeFactory.h"
#include "uikit/TextureManager.h"

namespace {

// 50 rows of 10 nodes: a panel, a piece, two labels, a button with a
// label inside its menu, plain nodes and an icon; atlas names throughout.
std::string layoutText() {
    // One root plus 50 rows of 10 elements makes 501 elements in the text, each row holding its
    // own menu and button subtree.
    std::string t = R"(<Node name="screen">)";
    for (int i = 0; i < 50; ++i) {
        // Rows go down in steps of 90: row 0 is at y 900, row 10 at 0 and row 49 at -3510.
        const std::string y = std::to_string(900 - i * 90);
        t += R"(<Node name="row)" + std::to_string(i) + R"(" pos="20,)" + y + R"(" posType="adj" scale="1" scaleType="s">)";
        t += R"(<Sprite3X file="ui/panel.png" lt="16,16" cm="16,16" rb="16,16" size="600,80" anchorPt="0,0"/>)";
        t += R"(<SpriteSlot name="spMal" file="ui/piece_red.png" file1="ui/piece_jade.png" texIDX="1" pos="40,40"/>)";
        t += R"(<Label name="lbName" text="Seat" fontSize="28" pos="80,50" anchorPt="0,0.5" color="60,30,10"/>)";
        t += R"(<Label name="lbScore" text="120" fontSize="24" pos="500,50" align="right"/>)";
        t += R"(<Menu name="menu"><MenuItemSprite name="btGo" file="ui/button_red.png" pos="560,40">)";
        t += R"(<Sprite file="ui/icon/star.png" pos="24,24"/></MenuItemSprite></Menu>)";
        t += R"(<Node name="a" tag="3" visible="true"/><Sprite name="spIcon" file="ui/icon/check.png" pos="300,40"/>)";
        t += "</Node>";
    }
    return t + "</Node>";
}

// Timed are the parsing of the text and the building of the node tree from it; the driver, the
// running scene and the text itself are set up once before the loop.
void BM_BuildLayoutFromText(benchmark::State& state) {
    qv::setLogLevel(qv::LogLevel::Warn);
    qv::EngineDriver drv;
    qv::Scene* scene = qv::Scene::create();
    drv.runScene(scene);
    TextureManager::inst().initialize();
    const std::string text = layoutText();
    int nodes = 0;
    for (auto _ : state) {
        AEL::AEXmlPtr root = AEL::AEXml::loadXmlFromString(text);
        qv::Node* node = NodeFromXml(root.get());
        benchmark::DoNotOptimize(node);
        // Attaching, counting and the frame stay outside the measured time. The parsed document
        // lives until the end of the loop body, so it is released after timing has resumed.
        state.PauseTiming();
        scene->addChild(node);
        // Counted in the first iteration only, as the total is above zero afterwards. The explicit
        // stack visits the layout's root and then every descendant.
        if (nodes == 0) {
            std::vector<qv::Node*> stack{node};
            while (!stack.empty()) {
                qv::Node* n = stack.back();
                stack.pop_back();
                ++nodes;
                for (qv::Node* c : n->getChildren()) stack.push_back(c);
            }
        }
        // Taken out before the frame runs, so layouts do not pile up in the scene from one
        // iteration to the next.
        node->removeFromParent();
        qv::Director::inst().runFrame();
        state.ResumeTiming();
    }
    state.counters["nodes"] = nodes;
}

}  // namespace

BENCHMARK(BM_BuildLayoutFromText)->Unit(benchmark::kMillisecond);
