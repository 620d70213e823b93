#include "nox/shape_analysis/routines/ZjxSeparateElements.h"

#include "nox/common/geometry/ZjxFaceSets.h"
#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/shape_analysis/routines/ZjxBodyNames.h"
#include "nox/shape_analysis/routines/ZjxConversionAttr.h"
#include "nox/shape_analysis/routines/ZjxEdgeHelpers.h"
#include "nox/shape_analysis/routines/ZjxLoopCopy.h"
#include "nox/shape_analysis/routines/ZjxModelAccess.h"
#include "nox/shape_analysis/routines/internal/RoutineSupport.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"

#include <set>
#include <utility>

namespace {

using nox::routines::EnsureMark;
using nox::routines::FreshId;

constexpr char kBackName[] = "IGES-BACK";
constexpr char kTickName[] = "IGES-TICK";
constexpr char kConversionName[] = "CNV-BODY";

bool IsBodyEntity(const QelEntity& entity) {
    return entity.GetEntityType() == qel::kEntityBody;
}

// Marks the entry at `index` and the later entries of the record's type and sub-type: with `moveId` (bodies too
// unless `facesOnly`) and with `handled`. A failed mark: false.
bool MarkEntries(const zjx_shape_entry_list& entries, std::size_t index, const zsf_shape_type& record, int handled,
                 int moveId, bool facesOnly) {
    for (std::size_t i = index; i < entries.size(); ++i) {
        const zjx_shape_entry& entry = entries[i];
        if (i != index && (entry.type != record.kind || entry.sub_type != record.subKind)) {
            continue;
        }
        if (!entry.entity.IsValid()) {
            continue;
        }
        if (!(facesOnly && IsBodyEntity(entry.entity)) && !EnsureMark(entry.entity, moveId)) {
            return false;
        }
        if (!EnsureMark(entry.entity, handled)) {
            return false;
        }
    }
    return true;
}

void Move(const QelBodyGroup& group, int moveId, const QelBodyGroup& target) {
    int count = 0;
    (void)zjx_copy_loops_count(group, moveId, target, count); // neither the count nor the result is used
}

// A group of that name replaces `target` (which is deleted) when there is one; else `target` takes the name.
int JoinNamedGroup(const char* name, QelBodyGroup& target) {
    if (zjx_ExistsBodyGroupName(name)) {
        QelBodyGroup existing;
        if (zjx_FindBodyGroupByName(name, existing) != 0) {
            return -1;
        }
        if (existing != target) {
            if (target.IsValid()) {
                (void)QelModeler::Instance()->GetCurrentModel().DeleteBodyGroup(target); // a fresh, empty group
            }
            target = existing;
        }
        return 0;
    }
    (void)zjx_SetBodyGroupName(target, name); // always 0
    return 0;
}

// Marks the entries of the record's type and sub-type and moves their faces into a forming group; false when the
// group cannot be had or a mark fails.
bool MoveIntoFormGroup(const QelBodyGroup& group, int handled, const zsf_shape_type& record, std::size_t index,
                       const zjx_shape_entry_list& entries, QelBodyGroup& target) {
    const int moveId = FreshId();
    if (zjx_EnsureFormGroup(target) != 0 || !MarkEntries(entries, index, record, handled, moveId, false)) {
        return false;
    }
    Move(group, moveId, target);
    return true;
}

// The forming routines: the group also tells the forming type.
int SeparateForming(const QelBodyGroup& group, int handled, const zsf_shape_type& record, std::size_t index,
                    const zjx_shape_entry_list& entries) {
    QelBodyGroup target;
    if (!MoveIntoFormGroup(group, handled, record, index, entries, target)) {
        return -1;
    }
    return zjx_atset_Ftype(target, record.subKind) == 0 ? 0 : -1;
}

using Separation = int (*)(const QelBodyGroup&, const QelFace&, int, const zsf_shape_type&, std::size_t,
                           const zjx_shape_entry_list&);

// The routine that separates the elements of a type and sub-type; null for the ones left where they are.
Separation SeparationOf(int type, int sub) {
    if (type == 2 && (sub == 0 || sub == 4)) {
        return zjx_SepaBackEntities;
    }
    if (type == 3 && (sub == 0 || sub == 4)) {
        return zjx_SepaThicknessEntities;
    }
    if (type == 4 && (sub == 0 || sub == 3 || sub == 4)) {
        return zjx_SepaFormingEntities;
    }
    if (type == 4 && sub == 2) {
        return zjx_SepaFormingEntities2;
    }
    if (type == 5 || (type == 8 && sub == 2)) {
        return zjx_SepaPressEntities;
    }
    if (type == 6 && (sub == 0 || sub == 4)) {
        return zjx_SepaConversionEntities;
    }
    return nullptr;
}

} // namespace

int zjx_sepaRecogElement(const QelBodyGroup& group, std::uint8_t& flag) {
    flag = 0;
    const int handled = FreshId();
    // Moving faces out of a body may leave the rest of it in new bodies with new faces, so the entry list is read
    // again after every move; a type and sub-type once handled is not handled again.
    std::set<std::pair<int, int>> done;
    for (bool again = true; again;) {
        again = false;
        zjx_shape_entry_list entries;
        (void)zjx_GetShapeEntries(group, entries); // always 0
        QelFace face;
        for (std::size_t i = 0; i < entries.size() && !again; ++i) {
            const zjx_shape_entry& entry = entries[i];
            if (!entry.entity.IsValid() || nox::routines::HasMark(entry.entity, handled)) {
                continue;
            }
            if (IsBodyEntity(entry.entity)) {
                if (QelBody(entry.entity).GetBodyType() != qel::kBodyWire) {
                    continue;
                }
            } else if (entry.entity.GetEntityType() == qel::kEntityFace) {
                face = QelFace(entry.entity);
            }
            zsf_shape_type record;
            (void)zjx_ShapeEntryToShapeType(entry, record); // always 0
            const Separation separate = SeparationOf(record.kind, record.subKind);
            if (separate == nullptr || !done.insert({record.kind, record.subKind}).second) {
                continue;
            }
            if (separate(group, face, handled, record, i, entries) != 0) {
                return -1;
            }
            again = true;
        }
    }
    return 0;
}

int zjx_SepaBackEntities(const QelBodyGroup& group, const QelFace& face, int handled, const zsf_shape_type& record,
                         std::size_t index, const zjx_shape_entry_list& entries) {
    const int moveId = FreshId();
    QelBodyGroup target;
    if (zjx_EnsureBackAutoGroup(group, face, target) != 0) {
        return -1;
    }
    if (JoinNamedGroup(kBackName, target) != 0) {
        return -1;
    }
    if (!MarkEntries(entries, index, record, handled, moveId, true)) {
        return -1;
    }
    // The base face's side gets no group of its own: its faces stay where they are.
    if (target.IsValid()) {
        Move(group, moveId, target);
    }
    return 0;
}

int zjx_SepaThicknessEntities(const QelBodyGroup& group, const QelFace& face, int handled, const zsf_shape_type& record,
                              std::size_t index, const zjx_shape_entry_list& entries) {
    (void)face;
    const int moveId = FreshId();
    QelBodyGroup target;
    if (zjx_GetTickHandGroup(target) != 0) {
        return -1;
    }
    if (JoinNamedGroup(kTickName, target) != 0) {
        return -1;
    }
    if (!MarkEntries(entries, index, record, handled, moveId, true)) {
        return -1;
    }
    CNoxDebugWriteModel dump;
    (void)dump.WriteModel("Input"); // dumps are for debugging only
    // The faces are copied out and then deleted from the group; bodies the target holds from an earlier call stay.
    int count = 0;
    if (zjx_copy_loops_count(group, moveId, target, count) != 0) {
        return -1;
    }
    (void)dump.WriteModel("Extraxct_Thick");
    (void)dump.WriteModel("Modify_Original");
    return 0;
}

int zjx_SepaFormingEntities(const QelBodyGroup& group, const QelFace& face, int handled, const zsf_shape_type& record,
                            std::size_t index, const zjx_shape_entry_list& entries) {
    (void)face;
    return SeparateForming(group, handled, record, index, entries);
}

int zjx_SepaFormingEntities2(const QelBodyGroup& group, const QelFace& face, int handled, const zsf_shape_type& record,
                             std::size_t index, const zjx_shape_entry_list& entries) {
    (void)face;
    // Separated as the other formings: the callers expect 0 once the forming's bodies are in their group, and the
    // group's "!Ftype" tells the forming type as for the others.
    return SeparateForming(group, handled, record, index, entries);
}

int zjx_SepaPressEntities(const QelBodyGroup& group, const QelFace& face, int handled, const zsf_shape_type& record,
                          std::size_t index, const zjx_shape_entry_list& entries) {
    (void)face;
    const int type = record.kind;
    const char* name = type == 8 ? "PRESS2" : type == 10 ? "PRESS3" : type == 11 ? "PRESS4" : "PRESS";
    QelBodyGroup target;
    if (!MoveIntoFormGroup(group, handled, record, index, entries, target)) {
        return -1;
    }
    if (zjx_atset_ZFRMNAM(target, name) != 0) {
        return -1;
    }
    if ((type == 5 || type == 8 || type == 10 || type == 11) && zjx_atset_Ftype(target, record.subKind) != 0) {
        return -1;
    }
    int count = 0;
    return zjx_CountMatchedBoundaryEdges(target, group, count) == 0 ? 0 : -1;
}

int zjx_SepaConversionEntities(const QelBodyGroup& group, const QelFace& face, int handled,
                               const zsf_shape_type& record, std::size_t index, const zjx_shape_entry_list& entries) {
    (void)face;
    const int moveId = FreshId();
    QelBodyGroup target;
    if (zjx_GetConversionBodyGroup(target) != 0) {
        return -1;
    }
    if (!MarkEntries(entries, index, record, handled, moveId, false)) {
        return -1;
    }
    Move(group, moveId, target);
    return zjx_SetConversionLoops(group, target) == 0 ? 0 : -1;
}

int zjx_GetConversionBodyGroup(QelBodyGroup& group) {
    if (zjx_ExistsBodyGroupName(kConversionName)) {
        return zjx_FindBodyGroupByName(kConversionName, group) == 0 ? 0 : -1;
    }
    if (zjx_CreateNamedBodyGroup(0, group) != 0) {
        return -1;
    }
    (void)zjx_SetBodyGroupName(group, kConversionName); // always 0
    return 0;
}

int zjx_SetConversionLoops(const QelBodyGroup& group, const QelBodyGroup& target) {
    QelList<QelBody> bodies;
    if (!target.GetAllBodies(bodies).Ok()) {
        return -1;
    }
    for (const QelBody& body : bodies) {
        if (body.GetBodyType() == qel::kBodyWire) {
            continue;
        }
        QelList<QelList<QelEdge>> sequences;
        (void)zjx_commonGetLaminarAndWireEdges(body, sequences); // a body without open edges bounds no loop
        for (const QelList<QelEdge>& sequence : sequences) {
            QelLoop loop;
            if (nox::routines::FindInnerLoopInBox(sequence, group, loop) != 0) {
                return -1;
            }
            if (!loop.IsValid()) {
                continue;
            }
            zsf_shape_type record;
            if (!zjx_GetBodyShapeType(body, record)) {
                return -1;
            }
            if (record.kind == 6) {
                const std::int32_t value[2] = {record.group, record.seqnum};
                if (zjx_atSetLoop_ZCNVCL(loop, value) != 0) {
                    return -1;
                }
            }
        }
    }
    return 0;
}
