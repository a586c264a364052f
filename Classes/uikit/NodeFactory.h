#pragma once
// Layout files to nodes. An element's name picks the loader (its "type"
// attribute when the name gives nothing); the common attributes, the child
// elements and the first "Action" child are then applied to the new node.
//
// Nodes come back autoreleased: a node not added to a parent by the end of
// the frame is destroyed. Nothing here throws; an element no loader accepts
// is logged ("No Node-%s, %s") and skipped with its subtree. Frame thread.
//
// Nesting guards: layout files open inside one another ("FileNode",
// loadFromFile) at most kMaxLayoutFileDepth deep, "XmlNode" templates at
// most kMaxTemplateDepth deep and elements at most kMaxElementDepth deep;
// beyond that the element is logged and skipped, so a file that includes
// itself ends instead of overflowing the stack.

#include <string>

#include "ael/AEXml.h"

namespace qv {
class Node;
}

constexpr int kMaxLayoutFileDepth = 16;
constexpr int kMaxTemplateDepth = 16;
constexpr int kMaxElementDepth = 256;

qv::Node* NodeFromXml(AEL::AEXml* element);
inline qv::Node* NodeFromXml(const AEL::AEXmlPtr& element) { return NodeFromXml(element.get()); }
// Builds with the loader registered under `name`, ignoring the element's own
// name and "type", then applies loadFromXml_Node. Null for a null element.
qv::Node* NodeFromXml(AEL::AEXml* element, const std::string& name);

// The root of the layout file `path` (resources), or null.
qv::Node* NodeFromFile(const std::string& path);

// Applies the root element of the layout file `path` to an existing node
// (common attributes, children, action); the root's own name is not used.
// A missing file or a null node changes nothing.
void loadFromFile(qv::Node* node, const std::string& path);
void loadFromXml(qv::Node* node, AEL::AEXml* element);
// Common attributes, children, action; nothing when either is null.
void loadFromXml_Node(qv::Node* node, AEL::AEXml* element);

// Loaders of "FileNode" ("file": a layout file) and "XmlNode" ("path": the
// name of a sibling template element, built with the loader its "type"
// names).
qv::Node* FileNodeFromXml(AEL::AEXml* element);
qv::Node* XmlNodeFromXml(AEL::AEXml* element);

// "@name" -> the localised form of name; any other path unchanged.
std::string convertLocalizedFilePath(const std::string& path);
