/*
 * Keeps a table from screen names to builder functions and changes screens through it. Go() looks
 * the name up, runs its builder and passes the scene to SceneUtil::Show().
 */
#include "scenes/common/ScreenRoutes.h"

#include <map>

#include "engine/platform/Log.h"
#include "scenes/common/SceneUtil.h"

namespace ScreenRoutes {
namespace {

std::map<std::string, Builder>& routes() {
    static std::map<std::string, Builder> table;
    return table;
}

}  // namespace

bool Register(const std::string& name, Builder builder) {
    if (builder)
        routes()[name] = std::move(builder);
    else
        routes().erase(name);
    return true;
}

bool Has(const std::string& name) { return routes().count(name) != 0; }

qv::Scene* Build(const std::string& name) {
    auto it = routes().find(name);
    if (it == routes().end()) return nullptr;
    return it->second();
}

bool Go(const std::string& name) {
    if (!Has(name)) {
        QV_LOGE("Scene: no screen named %s; the running screen stays", name.c_str());
        return false;
    }
    // A failed build gives null, which Show() turns into false without replacing the scene.
    return SceneUtil::Show(Build(name));
}

}  // namespace ScreenRoutes
