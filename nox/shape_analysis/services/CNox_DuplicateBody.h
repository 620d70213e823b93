// Copies of the analysed bodies and the way back to the originals. Before a body group is copied, every face,
// edge and body of it is stamped with its own id in "DBID"; a copy inherits the attribute, so an entity of the
// copy maps back to the entity it was copied from. Objects are made on the stack around one call.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"

namespace nox {
inline constexpr char kAttrOriginalId[] = "DBID";
inline constexpr char16_t kBodyNameCurrent[] = u"ABODY";
inline constexpr char16_t kBodyNamePrevious[] = u"TEMPABODY";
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

    // The copy group's "DBID" = the original group's id, unless it has one already.
    void AtSetOrgDBBodyID(const QelBodyGroup& original, const QelBodyGroup& copy) const;
    // The group of the current model whose id the copy's "DBID" holds; null when absent, 0 or unknown.
    QelBodyGroup AtGetOrgDBBodyID(const QelBodyGroup& copy) const;

    // The group "ABODY" marks is the one the analysis treats as its base body: `next` takes the name (another
    // group that had it loses it) and `previous`, when it differs, is named "TEMPABODY". Answers `previous`, or
    // a null group when a name could not be given.
    QelBodyGroup ChangeCurrentBaseBody(const QelBodyGroup& previous, const QelBodyGroup& next) const;
    // The first body group of the current model whose first face is valid; false when none.
    bool GetBaseBodyID(QelBodyGroup& out) const;

    // A new empty body group of the current model; false (out unchanged) when none could be made.
    bool CreateEmptyDBBody(QelBodyGroup& out) const;
    // Every body of the source duplicated into the target; true when the duplication succeeded.
    bool CopyDBBaseBody(const QelBodyGroup& source, const QelBodyGroup& target) const;
    // A copy of the source group in a new group that keeps only what carries the temporary id: marked wire
    // bodies and the marked faces of the other bodies (each connected set of them a body of its own). False (out
    // unchanged) when no group could be made.
    bool CreateDBBody2(const QelBodyGroup& source, int tempAttributeId, QelBodyGroup& out) const;
    // The same for the listed faces (or wire bodies), marked with a fresh temporary id first; the null group when
    // no group could be made. An empty list gives a group without bodies. The caller deletes the copy.
    QelBodyGroup CreateDBBody(const QelBodyGroup& source, const QelList<QelEntity>& keep) const;
    // A new frame of the current model at the source's origin and axes, dependent on the source's group, with
    // the source's forming record (the new frame then counts as changed) and a copy of its press outline of its
    // own. False when the frame cannot be made (target left unchanged) or the source's press outline cannot be
    // read; the new frame stays in the model.
    bool DuplicateFrame(const QelFrame& source, QelFrame& target) const;
};
