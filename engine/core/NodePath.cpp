/*
 * Resolves a slash-separated path by recursion: each call splits off the first segment, moves to
 * the parent or to a matching direct child, and passes the remainder on. The scene lookup restarts
 * the whole path from each direct child when the scene itself gives nothing.
 */
#include "engine/core/NodePath.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

namespace qv {

Node* nodeAtPath(Node* node, const std::string& path) {
    if (!node) return nullptr;
    const size_t slash = path.find('/');
    const bool hasRest = slash != std::string::npos;
    const std::string first = path.substr(0, slash);
    // hasRest keeps "a" and "a/" apart: the first returns child a, the second looks inside it for
    // a child with an empty name.
    const std::string rest = hasRest ? path.substr(slash + 1) : std::string();
    if (first == "..") return rest.empty() ? node->getParent() : nodeAtPath(node->getParent(), rest);
    const std::vector<RefPtr<Node>> children(node->getChildren().begin(), node->getChildren().end());
    for (const auto& child : children) {
        if (child->getName() != first) continue;
        return hasRest ? nodeAtPath(child.get(), rest) : child.get();
    }
    return nullptr;
}

Node* nodeAtPathInScene(Node* scene, const std::string& path) {
    if (!scene) return nullptr;
    if (Node* n = nodeAtPath(scene, path)) return n;
    const std::vector<RefPtr<Node>> children(scene->getChildren().begin(), scene->getChildren().end());
    for (const auto& child : children)
        if (Node* n = nodeAtPath(child.get(), path)) return n;
    return nullptr;
}

}  // namespace qv
