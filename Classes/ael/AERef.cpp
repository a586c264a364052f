/*
 * Clones are new heap objects; at most the name is carried over.
 */
#include "AERef.h"

namespace AEL {

intrusive_ptr<AEObject> AEObject::clone() const { return intrusive_ptr<AEObject>(new AEObject()); }

intrusive_ptr<AEObject> AENamedObj::clone() const { return intrusive_ptr<AEObject>(new AENamedObj(name)); }

}  // namespace AEL
