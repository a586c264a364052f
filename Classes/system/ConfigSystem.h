#pragma once
// The app's small user settings (the sound switches, named sub-trees) as
// one XML tree in memory, saved as "config.cfg" in the writable folder.
// Users change the tree and call saveConfig(). Reached through
// AEL::BaseSystem<ConfigSystem>::inst(); frame thread only.

#include <string>

#include "ael/AEXml.h"

class ConfigSystem {
public:
    static constexpr const char* kFileName = "config.cfg";
    static constexpr const char* kRootName = "config";

    // loadConfig().
    void initialize();
    // Root := the tree saved in "config.cfg". A missing, unreadable or
    // damaged file - one that is not XML, or whose root is not a "config"
    // element - gives a new empty "config" root instead. Always true.
    bool loadConfig();
    // Writes the root to "config.cfg", replacing the file (atomically; a
    // failed write is not reported). Returns the root.
    AEL::AEXmlPtr saveConfig();

    // The first direct child of the root with that name; when there is
    // none, a new empty one is appended and returned. Nothing is saved.
    AEL::AEXmlPtr getSub(const std::string& name);
    // Replaces the root's first child of sub's name (if any) by appending
    // sub last. Nothing is saved.
    void setSub(AEL::AEXmlPtr sub);

    // Never null after initialize(); before it, null.
    const AEL::AEXmlPtr& getRoot() const { return m_root; }

private:
    AEL::AEXmlPtr m_root;
};
