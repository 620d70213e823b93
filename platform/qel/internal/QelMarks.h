// Inside the wrapper only: marks of a model and the rollback to them. A mark holds private copies of every record
// of the model (bodies, their topology with tags and attributes, groups, frames, geometry); each body's copy has a
// kernel shape of its own with the topology records re-keyed onto it, so edits of the live shapes never reach the
// mark. A rollback puts the copies back under their tags, drops every record made since, and takes the mark again
// (it can be rolled back to once more); the marks newer than it go.
#pragma once

#include "platform/qel/internal/QelSession.h"

namespace qel::internal {

// A new mark of the model (the newest); answers its id.
int SetModelMark(Session& session, int modelTag);
// Returns the model to the mark; fails with not found for a mark the model does not hold.
QelReturnStatus RollbackModelToMark(Session& session, int modelTag, int markId);
// Forgets the mark and keeps the changes made since.
QelReturnStatus DeleteModelMark(Session& session, int modelTag, int markId);
bool HasModelMark(const Session& session, int modelTag, int markId);

} // namespace qel::internal
