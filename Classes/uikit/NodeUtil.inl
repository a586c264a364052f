// Template part of NodeUtil.h.
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

template <class V, class N>
void NodeUtil::CascadeFuncSet(qv::Node* node, void (N::*setter)(const V&), const V& value) {
    if (!node) return;
    // Held while working: a setter may change the tree.
    std::vector<qv::RefPtr<qv::Node>> children(node->getChildren().begin(), node->getChildren().end());
    for (const auto& child : children) CascadeFuncSet(child.get(), setter, value);
    if (auto* n = dynamic_cast<N*>(node)) (n->*setter)(value);
}
