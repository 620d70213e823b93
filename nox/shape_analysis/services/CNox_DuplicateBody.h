// Copies of the analysed bodies and the way back to the originals. Before a body group is copied, every face,
// edge and body of it is stamped with its own id in "DBID"; a copy inherits the attribute, so an entity of the
// copy maps back to the entity it was copied from. Objects are made on the stack around one call.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEntity.h"

namespace nox {
inline constexpr char kAttrOriginalId[] = "DBID";
} // namespace nox

class ZRL_EXPORT CNox_DuplicateBody {
public:
    CNox_DuplicateBody() = default;
    virtual ~CNox_DuplicateBody() = default;

    // "DBID" = the entity's own id, replacing any value.
    bool AtSetOrgDBLoopID(const QelEntity& entity) const;
    // "DBID" = the entity's own id only when it has none yet.
    bool AtSetOrgDBEdgeID(const QelEntity& entity) const;
    // Every body of the group: faces (a wire body: the body itself) always get their own id, edges keep one they
    // already carry. The group's own bodies are stamped too.
    bool AtSetOrgDBLoopIDOfBody(const QelBodyGroup& group) const;
    // The entity whose id the "DBID" of the given one holds; the null entity without the attribute.
    QelEntity AtGetOrgDBLoopID(const QelEntity& entity) const;
    QelEntity AtGetOrgDBEdgeID(const QelEntity& entity) const { return AtGetOrgDBLoopID(entity); }
    QelEntity AtGetOrgEntityID(const QelEntity& entity) const { return AtGetOrgDBLoopID(entity); }

    // A new empty body group of the current model; false (out unchanged) when none could be made.
    bool CreateEmptyDBBody(QelBodyGroup& out) const;
    // Every body of the source duplicated into the target; true when the duplication succeeded.
    bool CopyDBBaseBody(const QelBodyGroup& source, const QelBodyGroup& target) const;
};
