// The one resolver of child paths (layouts' FindChild, script taps, the
// test driver), on a tree that holds every case its rules decide.

#include "engine/core/NodePath.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

namespace {

using qv::Node;

// root
//   panel            (first of two named panel: holds x, no ok)
//     x
//   panel            (second: holds ok, never reached by a path)
//     ok
//   title
//   ""               (the first unnamed child)
//   ""
//   box
//     inner
//       ok           (a grandchild of box named ok)
class Tree {
public:
    Tree() {
        m_root = Node::create();
        add("root", "panelA", "panel");
        add("panelA", "x", "x");
        add("root", "panelB", "panel");
        add("panelB", "okB", "ok");
        add("root", "title", "title");
        add("root", "unnamed1", "");
        add("root", "unnamed2", "");
        add("root", "box", "box");
        add("box", "inner", "inner");
        add("inner", "deepOk", "ok");
    }
    Node* root() const { return m_root.get(); }
    // The node of a key; "" gives null.
    Node* operator[](const std::string& key) const {
        if (key.empty()) return nullptr;
        return key == "root" ? root() : m_nodes.at(key);
    }

private:
    void add(const std::string& parent, const std::string& key, const std::string& name) {
        Node* n = Node::create();
        n->setName(name);
        (parent == "root" ? m_root.get() : m_nodes.at(parent))->addChild(n);
        m_nodes[key] = n;
    }
    qv::RefPtr<Node> m_root;
    std::map<std::string, Node*> m_nodes;
};

struct PathCase {
    const char* from;  // key of the start node
    const char* path;
    const char* want;  // key of the node found, "" for none
};

const PathCase kCases[] = {
    {"root", "title", "title"},
    {"root", "panel", "panelA"},                // the first child of a name
    {"root", "panel/x", "x"},
    {"root", "panel/ok", ""},                   // only the first panel is followed
    {"root", "ok", ""},                         // no grandchildren without a path
    {"root", "box/inner/ok", "deepOk"},
    {"root", "Title", ""},                      // exact, case-sensitive
    {"root", "tit", ""},                        // whole names
    {"root", "", "unnamed1"},                   // the first unnamed child
    {"root", "box/", ""},                       // box has no unnamed child
    {"root", "missing/ok", ""},
    {"root", "..", ""},                         // the root has no parent
    {"inner", "..", "box"},
    {"inner", "../", "box"},
    {"inner", "../inner/ok", "deepOk"},
    {"x", "../../title", "title"},
    {"deepOk", "../../..", "root"},
};

TEST(NodePath, FollowsNamesParentsAndOnlyTheFirstChildOfAName) {
    Tree t;
    for (const PathCase& c : kCases) {
        EXPECT_EQ(qv::nodeAtPath(t[c.from], c.path), t[c.want]) << "from " << c.from << ", path '" << c.path << "'";
    }
    EXPECT_EQ(qv::nodeAtPath(nullptr, "title"), nullptr);
}

TEST(NodePath, InASceneAPathMayStartAtTheScreensChildren) {
    Tree t;
    Node* scene = Node::create();
    scene->addChild(t.root());  // the screen: the scene's only child, unnamed
    t.root()->setName("screen");
    EXPECT_EQ(qv::nodeAtPathInScene(scene, "screen/title"), t["title"]);
    EXPECT_EQ(qv::nodeAtPathInScene(scene, "box/inner/ok"), t["deepOk"]);
    EXPECT_EQ(qv::nodeAtPathInScene(scene, "inner"), nullptr) << "one level below the scene, no deeper";
    EXPECT_EQ(qv::nodeAtPathInScene(nullptr, "title"), nullptr);
}

}  // namespace
