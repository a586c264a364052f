#pragma once
// The root of what the director shows. It ignores its anchor and is as
// large as the visible area.

#include "engine/core/Node.h"

namespace qv {

class Scene : public Node {
public:
    static Scene* create();
    Scene();
};

}  // namespace qv
