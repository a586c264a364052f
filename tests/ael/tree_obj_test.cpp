/*
 * Fixes the ownership rules of AETreeObj. A parent keeps its children alive by counted pointers,
 * while a child's link back does not keep the parent alive. A node has at most one parent and must
 * be detached before another can adopt it. Counting destructor runs shows when nodes die, also in
 * very deep trees and at process exit.
 */
#include <gtest/gtest.h>

#include "ael/AETreeObj.h"

using namespace AEL;

namespace {

struct Node : AETreeObj<Node> {
    explicit Node(std::string n, int* destroyed = nullptr) : AETreeObj<Node>(std::move(n)), destroyed(destroyed) {}
    ~Node() override { if (destroyed) ++*destroyed; }
    // Raised by the destructor, or null for nodes whose end is not watched; the counter must
    // outlive the node.
    int* destroyed;
};
using NodePtr = intrusive_ptr<Node>;

std::string names(const Node& n) {
    std::string s;
    for (auto& c : n.getChildren()) s += c->name;
    return s;
}

}  // namespace

TEST(TreeObj, AddChildRefusesNullSelfAndAdoptedNodes) {
    NodePtr a(new Node("a")), b(new Node("b")), c(new Node("c"));
    EXPECT_FALSE(a->addChild(nullptr));
    EXPECT_FALSE(a->addChild(a));
    ASSERT_TRUE(a->addChild(c));
    // Refused while c still belongs to a, and b stays empty; after the detach the same call
    // succeeds.
    EXPECT_FALSE(b->addChild(c));
    EXPECT_EQ(c->getParent(), a.get());
    EXPECT_EQ(b->childCount(), 0u);
    c->detatchFromParent();
    EXPECT_EQ(c->getParent(), nullptr);
    EXPECT_TRUE(b->addChild(c));
    EXPECT_EQ(names(*a), "");
}

TEST(TreeObj, DuplicateNamesActOnTheEarlierChildFirst) {
    NodePtr root(new Node("r"));
    NodePtr x1(new Node("x")), y(new Node("y")), x2(new Node("x"));
    root->addChild(x1);
    root->addChild(y);
    root->addChild(x2);
    EXPECT_EQ(root->getChild("x"), x1);
    // Names are matched with regard to case.
    EXPECT_EQ(root->getChild("X"), nullptr);
    root->delChild("x");
    EXPECT_EQ(root->getChild("x"), x2);
    // Removing x1 keeps the order of the rest, so y now stands before x2.
    EXPECT_EQ(names(*root), "yx");
    root->delChild("x");
    EXPECT_EQ(names(*root), "y");
}

TEST(TreeObj, DelChildOfAnotherParentsNodeDoesNothing) {
    NodePtr a(new Node("a")), b(new Node("b")), c(new Node("c"));
    a->addChild(c);
    // The names would not decide this: the node is passed by pointer and its parent is a, not b.
    b->delChild(c);
    EXPECT_EQ(c->getParent(), a.get());
    EXPECT_EQ(a->childCount(), 1u);
}

TEST(TreeObj, DetachedChildOnlyHeldByParentIsDestroyedAfterTheCall) {
    int destroyed = 0;
    NodePtr root(new Node("r"));
    // The temporary pointer is gone at the end of this statement, so the tree holds the only
    // reference and delChild releases the last one.
    root->addChild(NodePtr(new Node("c", &destroyed)));
    root->delChild("c");
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(root->childCount(), 0u);
}

TEST(TreeObj, DestroyingRootLeavesOutsideHeldChildAliveAsRoot) {
    int destroyed = 0;
    NodePtr kept(new Node("kept", &destroyed));
    {
        NodePtr root(new Node("r", &destroyed));
        root->addChild(NodePtr(new Node("other", &destroyed)));
        root->addChild(kept);
    }
    // The root and "other" are gone, while the outside pointer saved the third node.
    EXPECT_EQ(destroyed, 2);
    // The parent link has to be cleared, or it would point to a destroyed root.
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(kept->refCount(), 1);
}

TEST(TreeObj, DestroyingAVeryDeepTreeDoesNotOverflowTheStack) {
    int destroyed = 0;
    {
        NodePtr root(new Node("0", &destroyed));
        // A raw pointer is enough because each node is held by its parent once added, even after n
        // goes out of scope.
        Node* tip = root.get();
        for (int i = 0; i < 500000; ++i) {
            NodePtr n(new Node("n", &destroyed));
            tip->addChild(n);
            tip = n.get();
        }
    }
    // 500000 nodes in the chain plus the root.
    EXPECT_EQ(destroyed, 500001);
}

TEST(TreeObj, CloneOfNamedObjectKeepsOnlyTheName) {
    NodePtr root(new Node("r"));
    root->addChild(NodePtr(new Node("c")));
    auto copy = dynamic_pointer_cast<AENamedObj>(root->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "r");
    // The clone is a plain AENamedObj, so neither the Node type nor the child is carried over.
    EXPECT_EQ(dynamic_cast<Node*>(copy.get()), nullptr);
}

namespace {
// A tree owned by a static object is destroyed at process exit, after the
// thread's own storage has been torn down.
struct StaticOwner {
    NodePtr root;
    ~StaticOwner() { root.reset(); }
};
}  // namespace

TEST(TreeObj, TreeHeldByAStaticObjectIsDestroyedSafelyAtExit) {
    // The child re-runs this test alone: a plain fork would inherit other
    // tests' worker threads and could block in exit() on their statics.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::exit destroys the thread's thread_local objects before the static ones, so the owner's
    // tree is released last. The warm-up release makes sure that any per-thread state was created,
    // and so is already gone, by then. Exit code 0 shows that the release got through.
    EXPECT_EXIT(
        {
            NodePtr(new Node("warm-up"))->addChild(NodePtr(new Node("c")));  // first release on this thread
            static StaticOwner owner;
            owner.root = NodePtr(new Node("r"));
            owner.root->addChild(NodePtr(new Node("a")));
            owner.root->getChild("a")->addChild(NodePtr(new Node("b")));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
