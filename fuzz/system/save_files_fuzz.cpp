// Any bytes as "game.cfg" and "config.cfg": the launch that reads them must
// end with seats every screen can show, and the next save must write files
// that read back to the same state.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/FileService.h"
#include "engine/platform/Log.h"
#include "system/base/BaseSystem.h"
#include "system/ConfigSystem.h"
#include "system/GameManager.h"

namespace {

// Ends in a slash, so writeFile can append a bare file name. The exit handler is registered after
// this string is constructed and so runs before it is destroyed.
std::string g_dir;

void writeFile(const std::string& name, const uint8_t* data, size_t size) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the caller loads it.
    std::ofstream(g_dir + name, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
}

std::string state(const GameManager& m) {
    std::string s = m.isEnableNack() ? "N" : "n";
    for (int t = 0; t < 4; ++t) s += AEL::toString(m.getGame(t)->writeToXml());
    return s;
}

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qvfuzzXXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so tmpl then names the new directory.
    if (!::mkdtemp(tmpl.data())) std::abort();
    g_dir = tmpl + "/";
    std::atexit([] {
        std::error_code ec;
        // The error_code form reports file errors without throwing; an exception leaving an exit
        // handler would call std::terminate.
        std::filesystem::remove_all(g_dir, ec);
    });
    qv::FileService::inst().setWritableDir(g_dir);
    qv::setLogLevel(qv::LogLevel::Off);
    AEL::BaseSystem<GameManager>::inst().initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameManager& m = AEL::BaseSystem<GameManager>::inst();
    // The manager outlives each input, so its games and flag are set back first; otherwise a
    // result could depend on the inputs before it.
    for (int t = 0; t < 4; ++t) m.getGame(t)->setup(t);
    m.setEnableNack(true);
    writeFile("game.cfg", data, size);
    m.loadData();
    for (int t = 0; t < 4; ++t) {
        const Game& g = *m.getGame(t);
        check(g.getPlayer(0)->getPlayerType() == 1);
        for (int s = 0; s < 4; ++s) {
            const GOPlayer& p = *g.getPlayer(s);
            check(p.getPlayerType() >= 1 && p.getPlayerType() <= 3 && p.getAILevel() >= 0 &&
                  p.getAILevel() <= 2);
            check(p.getCharacterType() >= 0 && p.getCharacterType() <= 5 && p.getMalType() >= 0 &&
                  p.getMalType() <= 4);
            check(g.getRank(s) >= -1 && g.getRank(s) <= 3);
        }
    }
    // Taken after the first load, because that load may replace or drop bad values; only the state
    // it settled on has to survive the save.
    const std::string before = state(m);
    m.saveData();
    m.loadData();
    check(state(m) == before);

    ConfigSystem& c = AEL::BaseSystem<ConfigSystem>::inst();
    writeFile("config.cfg", data, size);
    c.loadConfig();
    check(c.getRoot() && c.getRoot()->name == "config");
    // The same round trip for the config tree, compared as text.
    const std::string config = AEL::toString(c.getRoot());
    c.saveConfig();
    c.loadConfig();
    check(AEL::toString(c.getRoot()) == config);
    return 0;
}
