/*
 * Walks down from root one slash-separated name at a time, stopping at the first child not found.
 */
#include "engine/shell/NodePath.h"

#include "engine/core/Node.h"

namespace qv {

Node* nodeAtPath(Node* root, const std::string& path) {
    if (!root || path.empty()) return nullptr;
    Node* n = root;
    size_t start = 0;
    // With <=, a path like "menu/" runs once more with an empty name, so a trailing slash gives
    // null.
    while (n && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (name.empty()) return nullptr;
        n = n->getChildByName(name);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return n;
}

}  // namespace qv
