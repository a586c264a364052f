#pragma once
// The one resolver of child paths: what a layout-built screen uses to find
// its parts (NodeUtil::FindChild), what a script's `tap a/b` and the test
// driver tap. A script and the game therefore never disagree about a path.
//
// A path is a sequence of segments separated by "/". A segment names a
// direct child by its name (compared exactly; nodes without a name have the
// empty name), and ".." names the parent:
//   - "..", "../"          the parent; "../rest" is rest from the parent;
//   - "name"               the first child of that name;
//   - "name/rest"          rest from the first child of that name, even when
//                          that gives nothing (later children of the same
//                          name are not tried);
//   - ""                   the first child whose name is empty.
// Grandchildren are reached only through an explicit path. The children are
// walked on a snapshot that holds each of them, so the search is safe
// against a tree that changes meanwhile.

#include <string>

namespace qv {

class Node;

// The node at `path` from `node`; null when `node` is null or the path
// leads nowhere.
Node* nodeAtPath(Node* node, const std::string& path);

// The node at `path` in a running scene: from the scene itself, else from
// each of its direct children in turn. A screen is the only child of its
// scene, so a path may start at the screen's own children ("menu/btPlay").
Node* nodeAtPathInScene(Node* scene, const std::string& path);

}  // namespace qv
