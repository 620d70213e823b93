#include "nox/shape_analysis/routines/ZjxLearnCopies.h"

#include "nox/common/geometry/ZjxFaceSets.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/routines/ZjxLoopCopy.h"
#include "nox/shape_analysis/routines/ZjxShapeTypeAttr.h"
#include "nox/shape_analysis/routines/internal/RoutineSupport.h"
#include "nox/shape_analysis/services/CNox_DuplicateBody.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <cmath>

namespace {

using nox::routines::EnsureMark;
using nox::routines::FreshId;
using nox::routines::HasMark;

// The coarse comparison of the outline and body boxes.
constexpr double kBoxFactor = 1000.0;
// Farther than any two bodies of a model.
constexpr double kFarAway = 1.0e10;
// Circles of one outline agree within this.
constexpr double kCircleTolerance = 1.0e-5;

QelModel CurrentModel() {
    return QelModeler::Instance()->GetCurrentModel();
}

// The curve of the edges as one circle in the current frame: a copy of the first edge's curve when every edge lies
// on one circle. False (nothing left in the model) otherwise.
bool CircleOfEdges(const QelList<QelEdge>& edges, QelCurve& circle) {
    QelList<QelCurve> curves;
    bool same = !edges.empty();
    QelPosition centre0;
    QelUnitVector axis0;
    double radius0 = 0.0;
    for (std::size_t i = 0; i < edges.size() && same; ++i) {
        const QelReturn<QelCurve> curve = edges[i].GetCurveInCurrentFrame();
        if (!curve.Ok()) {
            same = false;
            break;
        }
        curves.push_back(curve.Value());
        QelPosition centre;
        QelUnitVector axis;
        double radius = 0.0;
        if (!curve.Value().GetCircularParams(centre, axis, radius).Ok()) {
            same = false;
        } else if (i == 0) {
            centre0 = centre;
            axis0 = axis;
            radius0 = radius;
        } else if (centre.distance(centre0) > kCircleTolerance || std::abs(radius - radius0) > kCircleTolerance) {
            same = false;
        }
    }
    for (std::size_t i = same ? 1 : 0; i < curves.size(); ++i) {
        (void)curves[i].Delete(); // our copies
    }
    if (same) {
        circle = curves.front();
    }
    return same;
}

} // namespace

namespace nox::routines {

void FacesAndWireBodies(const QelBodyGroup& group, QelList<QelEntity>& entities) {
    QelList<QelBody> bodies;
    if (!group.GetAllBodies(bodies).Ok()) {
        return;
    }
    for (const QelBody& body : bodies) {
        (void)MarkEntitiesOf(body, entities); // a body whose faces cannot be had adds nothing
    }
}

} // namespace nox::routines

int zjx_CopyEntitiesToLearn(const void* unused, QelBodyGroup& group) {
    (void)unused;
    const int mark = FreshId();
    QelList<QelBodyGroup> groups;
    if (QelModeler::Instance() == nullptr || !CurrentModel().GetAllBodyGroups(groups).Ok()) {
        return -1;
    }
    int marked = 0;
    for (const QelBodyGroup& candidate : groups) {
        zjx_shape_entry_list entries;
        (void)zjx_GetShapeEntries(candidate, entries); // always 0
        for (const zjx_shape_entry& entry : entries) {
            if (!entry.entity.IsValid() || entry.seq_no >= 0) {
                continue;
            }
            if (!nox::routines::SetMark(entry.entity, mark)) {
                return -1;
            }
            ++marked;
        }
    }
    if (marked == 0) {
        return 0;
    }
    const QelReturn<QelBodyGroup> made = CurrentModel().CreateBodyGroup();
    if (!made.Ok()) {
        return -1;
    }
    group = made.Value();
    for (const QelBodyGroup& source : groups) {
        QelList<QelFace> faces;
        if (zjx_copy_loops(source, mark, group, faces) != 0) {
            return -1;
        }
    }
    return 0;
}

int zjx_FindCircleOutlinePartner(int done, const QelBody& wire, const QelList<QelBody>& bodies, int& partner) {
    partner = -1;
    QelList<QelList<QelEdge>> sequences;
    if (zjx_commonGetLaminarAndWireEdges(wire, sequences) != 0 || sequences.empty()) {
        return -1;
    }
    QelCurve circle;
    if (!CircleOfEdges(sequences.front(), circle)) {
        return -1;
    }
    if (!circle.IsArc() && !circle.IsCircular()) {
        (void)circle.Delete();
        return -1;
    }
    QelPosition centre;
    QelUnitVector axis;
    double radius = 0.0;
    QelPosition start;
    QelPosition end;
    if (!circle.GetCircularParams(centre, axis, radius).Ok() || !circle.GetEndPositions(start, end).Ok()) {
        (void)circle.Delete();
        return -1;
    }
    const QelVector x = start - centre;
    const QelVector y = static_cast<const QelVector&>(axis).Cross(x);
    const QelReturn<QelFrame> frame = CurrentModel().CreateFrame(centre, QelUnitVector(x), QelUnitVector(y));
    (void)circle.Delete(); // what was needed of it is read
    if (!frame.Ok() || !frame.Value().IsValid()) {
        return -1;
    }
    CNoxMcMode mode(false);
    CNoxSetCurrentFrameAndDelete current(frame.Value());
    QelBox outline;
    if (!wire.GetBox(outline).Ok()) {
        return 0;
    }
    const QelPosition middle = outline.mid();
    double best = kFarAway;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const QelBody& body = bodies[i];
        if (body == wire || HasMark(body, done) || body.GetBodyType() == qel::kBodyWire) {
            continue;
        }
        QelBox box;
        if (!body.GetBox(box).Ok()) {
            continue;
        }
        QelPosition point = box.mid();
        point.z = 0.0;
        bool candidate = false;
        {
            CNoxSetTolerance tolerance(kBoxFactor);
            candidate = outline.IntersectBoxBox(box) && outline.IsInsidePoint(point);
        }
        if (!candidate) {
            continue;
        }
        const double d = point.distance(middle);
        if (d < best - qel::CurrentResAbs()) {
            partner = static_cast<int>(i);
            best = d;
        }
    }
    return 0;
}

int zjx_NumberLearnedBodies(const QelBodyGroup& group, zsf_shape_type& record) {
    QelList<QelBody> bodies;
    (void)group.GetAllBodies(bodies); // an unreadable group numbers nothing
    const int done = FreshId();
    std::int32_t number = 1;
    for (const QelBody& body : bodies) {
        if (body.GetBodyType() != qel::kBodyWire || HasMark(body, done)) {
            continue;
        }
        int partner = -1;
        if (zjx_FindCircleOutlinePartner(done, body, bodies, partner) == 0 && partner >= 0) {
            record.seqnum = number++;
            (void)zjx_SetBodyShapeType(body, record); // always 0
            (void)zjx_SetBodyShapeType(bodies[partner], record);
            (void)nox::routines::SetMark(body, done, done); // a valid body takes the mark
            (void)nox::routines::SetMark(bodies[partner], done, done);
        }
    }
    for (const QelBody& body : bodies) {
        if (HasMark(body, done)) {
            continue;
        }
        record.seqnum = number++;
        (void)zjx_SetBodyShapeType(body, record); // always 0
    }
    return 0;
}

int zjx_WriteBackLearnedShapeTypes(const void* unused, const QelBodyGroup& group) {
    (void)unused;
    QelList<QelEntity> entities;
    nox::routines::FacesAndWireBodies(group, entities);
    const CNox_DuplicateBody duplicate;
    for (const QelEntity& entity : entities) {
        zsf_shape_type record;
        if (!zjx_atget_NoxSHAPETYPE(entity, record)) {
            continue;
        }
        const QelEntity original = duplicate.AtGetOrgEntityID(entity);
        if (original.IsValid()) {
            zjx_atset_NoxSHAPETYPE(original, record);
        }
    }
    return 0;
}

int zjx_CopyFormingGroup(const QelBodyGroup& group, const QelEntity& start, int processed,
                         const QelList<QelEntity>& entities, QelBodyGroup& formGroup) {
    zsf_shape_type startRecord;
    if (!zjx_atget_NoxSHAPETYPE(start, startRecord) || startRecord.seqnum >= 0 || startRecord.kind != 4) {
        return -1;
    }
    QelBodyGroup made;
    if (!CNox_DuplicateBody().CreateEmptyDBBody(made)) {
        return -1;
    }
    const int copyMark = FreshId();
    if (!EnsureMark(start, copyMark)) {
        return -1;
    }
    for (const QelEntity& entity : entities) {
        zsf_shape_type record;
        if (HasMark(entity, processed) || !zjx_atget_NoxSHAPETYPE(entity, record)) {
            continue;
        }
        if (record.kind != startRecord.kind || record.subKind != startRecord.subKind ||
            record.group != startRecord.group || record.seqnum != startRecord.seqnum) {
            continue;
        }
        if (!EnsureMark(entity, copyMark) || !nox::routines::SetMark(entity, processed, processed)) {
            return -1;
        }
    }
    int count = 0;
    if (zjx_copy_loops_count(group, copyMark, made, count) != 0) {
        return -1;
    }
    (void)zjx_NumberLearnedBodies(made, startRecord); // always 0
    formGroup = made;
    return 0;
}

int zjx_SplitFormingGroups(const QelBodyGroup& group, QelList<QelBodyGroup>& groups) {
    QelList<QelEntity> entities;
    nox::routines::FacesAndWireBodies(group, entities);
    if (entities.empty()) {
        return 0;
    }
    const int processed = FreshId();
    // Copying a forming out may leave the rest of a body in new bodies with new faces: the entities are read again
    // after every copy. What was handled and stays carries the processed mark.
    for (bool again = true; again;) {
        again = false;
        for (const QelEntity& entity : entities) {
            zsf_shape_type record;
            if (HasMark(entity, processed) || !zjx_atget_NoxSHAPETYPE(entity, record) || record.seqnum >= 0) {
                continue;
            }
            QelBodyGroup formGroup;
            if (zjx_CopyFormingGroup(group, entity, processed, entities, formGroup) != 0) {
                return -1;
            }
            if (formGroup.IsValid()) {
                groups.push_back(formGroup);
            }
            entities.clear();
            nox::routines::FacesAndWireBodies(group, entities);
            again = true;
            break;
        }
    }
    return 0;
}

int zjx_SeparateLearnFormings(const void* context, int writeBack) {
    QelBodyGroup copy;
    if (zjx_CopyEntitiesToLearn(context, copy) != 0) {
        return -1;
    }
    if (!copy.IsValid()) {
        return 0;
    }
    QelList<QelBodyGroup> groups;
    if (zjx_SplitFormingGroups(copy, groups) != 0) {
        (void)CurrentModel().DeleteBodyGroup(copy); // a group of ours
        return -1;
    }
    if (writeBack == 1) {
        for (const QelBodyGroup& formGroup : groups) {
            (void)zjx_WriteBackLearnedShapeTypes(context, formGroup); // always 0
            (void)CurrentModel().DeleteBodyGroup(formGroup);
        }
    }
    groups.clear();
    (void)CurrentModel().DeleteBodyGroup(copy);
    return 0;
}
