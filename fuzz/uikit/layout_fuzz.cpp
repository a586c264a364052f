// Any text as a layout file: the node factory builds what it accepts on the
// null backend (images get their header sizes from a stand-in codec, text
// is measured, nothing is drawn), the result runs its actions for a while
// and takes touches, then goes. Nothing may crash, leak or read out of
// bounds; the shipped resources are found as in the game.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "HeaderSizeCodec.h"
#include "ael/AEXml.h"
#include "engine/backend/null/NullFontRasterizer.h"
#include "engine/backend/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileService.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/TimeSource.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"
#include "uikit/ScaleManager.h"
#include "uikit/TextureManager.h"

namespace {

qv::NullRenderer g_renderer{qv::Size(640, 960)};
qv::NullFontRasterizer g_fonts;
HeaderSizeCodec g_codec;

void frame() {
    qv::TimeSource::inst().advanceSeconds(1.0 / 60);
    NodeUtil::msCurTick += 16;
    qv::Director::inst().runFrame();
}

void touch(qv::InputEvent::Type type, const qv::Vec2& p) {
    qv::Director::inst().queueInput(qv::InputEvent::touch(type, 0, p));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qv::setLogLevel(qv::LogLevel::Off);
    std::vector<std::string> paths;
    const std::string res = QV_RESOURCES_DIR;
    if (std::filesystem::is_directory(res + "gen")) paths.push_back(res + "gen/");
    paths.push_back(res);
    qv::FileService::inst().setSearchPaths(paths);
    qv::ImageCodec::install(&g_codec);
    qv::FontRasterizer::install(&g_fonts);
    qv::Director& d = qv::Director::inst();
    d.setRenderer(&g_renderer);
    qv::TimeSource::inst().useVirtual(0);  // every frame lasts 1/60 s
    d.setVisibleSize(qv::Size(640, 960));
    ScaleManager::inst().initialize();
    TextureManager::inst().initialize();
    d.replaceScene(qv::Scene::create());
    d.runFrame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AEL::AEXmlPtr root = AEL::AEXml::loadXmlFromString(reinterpret_cast<const char*>(data), size);
    if (!root) return 0;
    qv::Director& d = qv::Director::inst();
    if (qv::Node* node = NodeFromXml(root.get()))
        if (qv::Scene* scene = d.getRunningScene()) scene->addChild(node);
    // A tap and a drag across the middle, then half a second of actions.
    touch(qv::InputEvent::Type::TouchBegan, {320, 480});
    frame();
    touch(qv::InputEvent::Type::TouchMoved, {330, 520});
    frame();
    touch(qv::InputEvent::Type::TouchEnded, {330, 520});
    for (int i = 0; i < 30; ++i) frame();
    // A layout may have changed the scene; the next input starts afresh.
    d.replaceScene(qv::Scene::create());
    frame();
    qv::MainThreadQueue::inst().clear();
    return 0;
}
