// The family rule every simple attribute kind follows: find the kind's instance at index 0 on the entity,
// create one only when there is none, delete the one found.
#pragma once

#include "featurehub/facade/attributes/CSmAttributeDef.h"

namespace smkind {

// Find: the definition published, an entity, and a valid instance at index 0; the output is touched only on
// success.
inline bool Find(const SWEntityPtr& entity, const IAttributeDefPtr& def, IAttributePtr* attr) {
    if (!def || !entity)
        return false;
    IAttributePtr found;
    if (!CSmAttributeDef::FindAttr_entity_by_attdef(entity, def, 0, &found))
        return false;
    *attr = found;
    return true;
}

// Create: refused when the kind's find finds an instance already.
template <class Finder>
bool Create(const IModelDoc2Ptr& document, const SWEntityPtr& entity, const IAttributeDefPtr& def,
            const zrl::WStr& name, bool flag, Finder find, IAttributePtr* attr) {
    if (!def || !entity || !document)
        return false;
    IAttributePtr existing;
    if (find(&existing))
        return false;
    return CSmAttributeDef::CreateAttr(document, entity, def, name, flag, attr);
}

// Delete: the kind's find, then the generic deletion.
template <class Finder> bool Delete(const IPartDocPtr& part, Finder find) {
    IAttributePtr found;
    if (!find(&found))
        return false;
    return CSmAttributeDef::DeleteAttr(part, found);
}

} // namespace smkind
