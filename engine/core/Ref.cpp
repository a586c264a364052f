/*
 * Gives up references, either at once, deleting at zero, or later through the pool.
 */
#include "engine/core/Ref.h"

#include "engine/core/AutoreleasePool.h"

namespace qv {

void Ref::release() {
    if (--m_refCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::inst().add(this);
    return this;
}

}  // namespace qv
