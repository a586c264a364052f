/*
 * Turns layout elements into node trees. NodeFromXml picks a creator from the registry and hands
 * the new node to loadFromXml_Node, which applies the attributes and calls NodeFromXml again for
 * the child elements, so the two recurse down the document. FileNodeFromXml and XmlNodeFromXml are
 * registered creators themselves and re-enter that recursion through another layout file or a
 * sibling template. The three counters below, shared by all these functions, bound the recursion.
 */
#include "uikit/NodeFactory.h"

#include "ael/FileUtil.h"
#include "engine/core/Node.h"
#include "engine/core/actions/Action.h"
#include "engine/platform/Log.h"
#include "uikit/ActionFromXml.h"
#include "uikit/NodeAttributes.h"
#include "uikit/NodeCreator.h"

namespace {

// Nesting counters of the guards described in the header. Frame thread only.
int g_fileDepth = 0;
int g_templateDepth = 0;
int g_elementDepth = 0;

// Holds one nesting level for the length of a scope. The destructor gives the level back on every
// return path; copying is deleted because a copy would decrement without having incremented.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

// The root of a layout file, or null (missing, unreadable, or opened too
// deep inside other layout files).
AEL::AEXmlPtr loadLayout(const std::string& path) {
    // Only tests the counter. The callers raise it after a successful load, so with a limit of 16
    // the seventeenth nested file is refused before it is read.
    if (g_fileDepth >= kMaxLayoutFileDepth) {
        qv::logLine(qv::LogLevel::Warn, "Layout depth limit %d, %s", kMaxLayoutFileDepth, path.c_str());
        return nullptr;
    }
    return AEL::FileUtil::LoadResXml(path);
}

}  // namespace

qv::Node* NodeFromXml(AEL::AEXml* element) {
    if (!element) return nullptr;
    const std::string& type = element->getAttrValue("type");
    if (g_elementDepth >= kMaxElementDepth) {
        qv::logLine(qv::LogLevel::Warn, "No Node-%s, %s", element->name.c_str(), type.c_str());
        return nullptr;
    }
    DepthGuard guard(g_elementDepth);
    qv::Node* node = createNodeFromName(element->name, element);
    // The element name wins; "type" is tried when that name is unregistered or its loader returned
    // null.
    if (!node) node = createNodeFromName(type, element);
    if (!node) {
        qv::logLine(qv::LogLevel::Info, "No Node-%s, %s", element->name.c_str(), type.c_str());
        return nullptr;
    }
    loadFromXml_Node(node, element);
    return node;
}

qv::Node* NodeFromXml(AEL::AEXml* element, const std::string& name) {
    if (!element) return nullptr;
    qv::Node* node = createNodeFromName(name, element);
    if (node) loadFromXml_Node(node, element);
    return node;
}

qv::Node* NodeFromFile(const std::string& path) {
    AEL::AEXmlPtr root = loadLayout(path);
    if (!root) return nullptr;
    // Stays raised while the whole tree is built, so a FileNode inside it sees the higher count.
    DepthGuard guard(g_fileDepth);
    return NodeFromXml(root.get());
}

void loadFromFile(qv::Node* node, const std::string& path) {
    if (!node) return;
    AEL::AEXmlPtr root = loadLayout(path);
    if (!root) return;
    DepthGuard guard(g_fileDepth);
    loadFromXml_Node(node, root.get());
}

void loadFromXml(qv::Node* node, AEL::AEXml* element) { loadFromXml_Node(node, element); }

void loadFromXml_Node(qv::Node* node, AEL::AEXml* element) {
    if (!node || !element) return;
    applyCommonAttributes(node, element);
    AEL::AEXml* actionElement = nullptr;
    // A snapshot: loaders never edit the document, but the list must stay
    // valid even if one did.
    const AEL::AEXml::ChildList children = element->getChildren();
    for (const AEL::AEXmlPtr& child : children) {
        // Only the first "Action" is kept, and none is built as a node. It starts after the loop,
        // once the children are attached.
        if (child->name == "Action") {
            if (!actionElement) actionElement = child.get();
            continue;
        }
        if (qv::Node* n = NodeFromXml(child.get())) node->addChild(n);
    }
    if (actionElement) {
        if (qv::Action* action = ActionFromXml(actionElement)) node->runAction(action);
    }
}

// The node returned already carries the attributes and children of the file's root; when
// NodeFromXml made the call, it then applies those of the FileNode element to the same node.
qv::Node* FileNodeFromXml(AEL::AEXml* element) {
    if (!element) return nullptr;
    return NodeFromFile(element->getAttrValue("file"));
}

qv::Node* XmlNodeFromXml(AEL::AEXml* element) {
    if (!element || !element->getParent()) return nullptr;
    AEL::AEXmlPtr tmpl = element->getParent()->getChild(element->getAttrValue("path"));
    if (!tmpl) return nullptr;
    if (g_templateDepth >= kMaxTemplateDepth) {
        qv::logLine(qv::LogLevel::Warn, "Template depth limit %d, %s", kMaxTemplateDepth, tmpl->name.c_str());
        return nullptr;
    }
    DepthGuard guard(g_templateDepth);
    // Only the template's "type" picks the creator, because its name serves as the lookup key for
    // "path".
    qv::Node* node = createNodeFromName(tmpl->getAttrValue("type"), tmpl.get());
    if (node) loadFromXml_Node(node, tmpl.get());
    return node;
}

std::string convertLocalizedFilePath(const std::string& path) {
    if (path.empty() || path[0] != '@') return path;
    // "@a/b.png" passes "a/b.png" on, without the marker.
    return AEL::convertLocalizedPath(path.substr(1));
}

static qv::Node* PlainNodeFromXml(AEL::AEXml*) { return qv::Node::create(); }

int g_tempCreatorNode = registerNodeCreator("Node", PlainNodeFromXml);
int g_tempCreatorFileNode = registerNodeCreator("FileNode", FileNodeFromXml);
int g_tempCreatorXmlNode = registerNodeCreator("XmlNode", XmlNodeFromXml);
