/*
 * Maps element names to loader functions; an unknown name gives null, and registering a name again
 * replaces its loader.
 */
#include "uikit/NodeCreator.h"

std::map<std::string, NodeCreator>& getNodeCreator() {
    // Created on first call, because registrations run during static initialisation, in no fixed
    // order across files.
    static std::map<std::string, NodeCreator> s_creators;
    return s_creators;
}

int registerNodeCreator(const std::string& name, NodeCreator loader) {
    getNodeCreator()[name] = std::move(loader);
    return 0;
}

qv::Node* createNodeFromName(const std::string& name, AEL::AEXml* element) {
    auto& creators = getNodeCreator();
    auto it = creators.find(name);
    if (it == creators.end() || !it->second) return nullptr;
    return it->second(element);
}

qv::Node* NodeFromName(const std::string& name) { return createNodeFromName(name, nullptr); }
