/*
 * Packs calls to the toolkit into a table of functions that the services can run without knowing
 * the toolkit. Making the table initialises nothing: each step reaches its target only when it is
 * called.
 */
#include "app/ScreenSteps.h"

#include <utility>

#include "engine/core/Color.h"
#include "uikit/LabelUtil.h"
#include "uikit/NodeUtil.h"
#include "uikit/ScaleManager.h"
#include "uikit/TextureManager.h"

namespace qv {

BasicSystem::ScreenSteps makeScreenSteps() {
    BasicSystem::ScreenSteps steps;
    steps.installTextHook = [](NodeUtil::ConvertStringFunc f) { NodeUtil::SetConvertStringFunc(std::move(f)); };
    steps.installClickHook = [](NodeUtil::PlayClickFunc f) { NodeUtil::SetPlayClickFunc(std::move(f)); };
    steps.initScaleManager = [] { ScaleManager::inst().initialize(); };
    steps.initTextureManager = [] { TextureManager::inst().initialize(); };
    // The cast keeps the low eight bits, so components should be 0 to 255; 256 would turn into 0.
    steps.setDefaultLabelColor = [](int r, int g, int b) {
        ::setDefaultLabelColor(Color3B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)));
    };
    return steps;
}

}  // namespace qv
