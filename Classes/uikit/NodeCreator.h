#pragma once
// The creator registry: element name -> loader. Each source file that
// defines a loader registers it during static initialisation:
//
//     int g_tempCreatorSprite = registerNodeCreator("Sprite", SpriteFromXml);
//
// The map is a function-local static, so registrations may run in any order.
// A second registration under a name replaces the first. Frame thread only
// after static initialisation.

#include <functional>
#include <map>
#include <string>

namespace AEL {
class AEXml;
}
namespace qv {
class Node;
}

// Builds a new node (autoreleased) from an element, which may be null.
using NodeCreator = std::function<qv::Node*(AEL::AEXml*)>;

std::map<std::string, NodeCreator>& getNodeCreator();

// Stores `loader` under `name`; always 0 (for the g_tempCreator globals).
int registerNodeCreator(const std::string& name, NodeCreator loader);

// The loader's result for `element`, or null when `name` is not registered.
qv::Node* createNodeFromName(const std::string& name, AEL::AEXml* element);

// For names whose loader ignores the element (screens, widget classes).
qv::Node* NodeFromName(const std::string& name);

// Registers a class built with its own initialisation: T::create() with no
// arguments; the element is read afterwards by the common attributes only.
template <class T>
int registerNodeClass(const std::string& name) {
    return registerNodeCreator(name, [](AEL::AEXml*) -> qv::Node* { return T::create(); });
}
