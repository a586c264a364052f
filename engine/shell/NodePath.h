#pragma once
// Finds a node by a path of child names ("menu/btPlay") below a root.

#include <string>

namespace qv {

class Node;

// Null when a name along the path is missing or the path is empty.
Node* nodeAtPath(Node* root, const std::string& path);

}  // namespace qv
