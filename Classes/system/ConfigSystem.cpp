/*
 * Holds the settings as one XML tree that changes in memory until saveConfig writes it. A root
 * made on demand lets calls work before loading, but a later loadConfig replaces it and drops
 * unsaved changes.
 */
#include "system/ConfigSystem.h"

#include "ael/FileUtil.h"

void ConfigSystem::initialize() { loadConfig(); }

bool ConfigSystem::loadConfig() {
    AEL::AEXmlPtr root = AEL::FileUtil::LoadSavedXml(kFileName);
    // A file damaged into some other well-formed XML is no configuration.
    if (!root || root->name != kRootName) root = new AEL::AEXml(kRootName);
    m_root = root;
    return true;
}

AEL::AEXmlPtr ConfigSystem::saveConfig() {
    if (!m_root) m_root = new AEL::AEXml(kRootName);
    AEL::FileUtil::SaveFile(m_root, kFileName);
    return m_root;
}

AEL::AEXmlPtr ConfigSystem::getSub(const std::string& name) {
    if (!m_root) m_root = new AEL::AEXml(kRootName);
    if (AEL::AEXmlPtr sub = m_root->getChild(name)) return sub;
    AEL::AEXmlPtr sub(new AEL::AEXml(name));
    m_root->addChild(sub);
    return sub;
}

void ConfigSystem::setSub(AEL::AEXmlPtr sub) {
    if (!sub) return;
    if (!m_root) m_root = new AEL::AEXml(kRootName);
    // Without the removal, getSub would keep finding the old child, as it returns the first match.
    if (AEL::AEXmlPtr old = m_root->getChild(sub->name)) m_root->delChild(old);
    m_root->addChild(sub);
}
