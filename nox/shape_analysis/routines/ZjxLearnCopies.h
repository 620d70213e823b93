// Learning copies. Entities the user marked for learning (a shape-type record with a negative sequence number) are
// copied out of every body group of the model into one learning group, split into one group per forming, the
// copied bodies numbered (a circular wire outline and the sheet body under it share a number) and, on request,
// their records written back onto the entities they were copied from. Every temporary group is deleted after.
#pragma once

#include "nox/common/model/CNoxSMEntity.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelList.h"

// The marked entities of every group copied into a new group (untouched when nothing is marked); -1 when marking or
// copying fails.
[[nodiscard]] ZRL_EXPORT int zjx_CopyEntitiesToLearn(const void* unused, QelBodyGroup& group);
// Numbers 1, 2, ... over the circle-outline pairs, then over the other bodies, in the record's sequence number; 0.
ZRL_EXPORT int zjx_NumberLearnedBodies(const QelBodyGroup& group, zsf_shape_type& record);
// The index of the sheet body of the list under the wire body's circular outline (nearest box middle); -1 when the
// wire body has no circular outline.
[[nodiscard]] ZRL_EXPORT int zjx_FindCircleOutlinePartner(int done, const QelBody& wire, const QelList<QelBody>& bodies,
                                                          int& partner);
// The records of the group's faces and wire bodies written onto their originals; 0.
ZRL_EXPORT int zjx_WriteBackLearnedShapeTypes(const void* unused, const QelBodyGroup& group);

// Copies the learning entities, splits them by forming and, with `writeBack` 1, writes their records back and
// deletes the split groups; the copy group is always deleted. 0, or -1 on failure.
[[nodiscard]] ZRL_EXPORT int zjx_SeparateLearnFormings(const void* context, int writeBack);
// One new group per unnumbered forming of the group appended to the list; -1 on failure.
[[nodiscard]] ZRL_EXPORT int zjx_SplitFormingGroups(const QelBodyGroup& group, QelList<QelBodyGroup>& groups);
// The forming of the start entity (type 4, negative sequence number) and its fellows copied out into a new group;
// -1 for another start entity or a failed mark.
[[nodiscard]] ZRL_EXPORT int zjx_CopyFormingGroup(const QelBodyGroup& group, const QelEntity& start, int processed,
                                                  const QelList<QelEntity>& entities, QelBodyGroup& formGroup);

namespace nox::routines {

// The faces (a wire body: the body itself) of every body of the group, in order.
ZRL_EXPORT void FacesAndWireBodies(const QelBodyGroup& group, QelList<QelEntity>& entities);

} // namespace nox::routines
