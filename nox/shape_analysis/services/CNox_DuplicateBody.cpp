#include "nox/shape_analysis/services/CNox_DuplicateBody.h"

#include "nox/common/geometry/ZjxFaceSets.h"
#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/model/ZjxFormOutlineAttr.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/services/ZjxFormFrameKeys.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"

#include "platform/text/Str.h"

#include <cstdint>

namespace {

constexpr int kIdSize = 4;

bool HasOriginalId(const QelEntity& entity) {
    return entity.GetAttributeLength(nox::kAttrOriginalId) == kIdSize;
}

} // namespace

bool CNox_DuplicateBody::AtSetOrgDBLoopID(const QelEntity& entity) const {
    const std::int32_t id = entity.GetTag();
    return entity.SetAttribute(nox::kAttrOriginalId, kIdSize, &id).Ok();
}

bool CNox_DuplicateBody::AtSetOrgDBEdgeID(const QelEntity& entity) const {
    if (HasOriginalId(entity)) {
        return true;
    }
    return AtSetOrgDBLoopID(entity);
}

bool CNox_DuplicateBody::AtSetOrgDBLoopIDOfBody(const QelBodyGroup& group) const {
    QelList<QelBody> bodies;
    if (!group.GetAllBodies(bodies).Ok()) {
        return false;
    }
    bool stamped = true;
    for (const QelBody& body : bodies) {
        stamped = AtSetOrgDBLoopID(body) && stamped;
        if (body.GetBodyType() == qel::kBodyWire) {
            continue;
        }
        QelList<QelFace> faces;
        QelList<QelEdge> edges;
        if (!body.GetAllFaces(faces).Ok() || !body.GetAllEdges(edges).Ok()) {
            stamped = false;
            continue;
        }
        for (const QelFace& face : faces) {
            stamped = AtSetOrgDBLoopID(face) && stamped;
        }
        for (const QelEdge& edge : edges) {
            stamped = AtSetOrgDBEdgeID(edge) && stamped;
        }
    }
    return stamped;
}

QelEntity CNox_DuplicateBody::AtGetOrgDBLoopID(const QelEntity& entity) const {
    std::int32_t id = 0;
    if (!HasOriginalId(entity) || !entity.GetAttribute(nox::kAttrOriginalId, kIdSize, &id).Ok() || id <= 0) {
        return QelEntity();
    }
    return QelEntity(id);
}

void CNox_DuplicateBody::AtSetOrgDBBodyID(const QelBodyGroup& original, const QelBodyGroup& copy) const {
    if (!HasOriginalId(copy)) {
        const std::int32_t id = original.GetId();
        (void)copy.SetAttribute(nox::kAttrOriginalId, kIdSize, &id); // attribute writes are not examined
    }
}

QelBodyGroup CNox_DuplicateBody::AtGetOrgDBBodyID(const QelBodyGroup& copy) const {
    std::int32_t id = 0;
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr || !HasOriginalId(copy) || !copy.GetAttribute(nox::kAttrOriginalId, kIdSize, &id).Ok() ||
        id == 0) {
        return QelBodyGroup();
    }
    QelList<QelBodyGroup> groups;
    if (modeler->GetCurrentModel().GetAllBodyGroups(groups).Ok()) {
        for (const QelBodyGroup& group : groups) {
            if (group.GetId() == id) {
                return group;
            }
        }
    }
    return QelBodyGroup();
}

QelBodyGroup CNox_DuplicateBody::ChangeCurrentBaseBody(const QelBodyGroup& previous, const QelBodyGroup& next) const {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr || !next.IsValid()) {
        return QelBodyGroup();
    }
    QelList<QelBodyGroup> groups;
    if (modeler->GetCurrentModel().GetAllBodyGroups(groups).Ok()) {
        for (const QelBodyGroup& group : groups) {
            if (zrl::text::EqualNoCase(CNoxSMModel::GetBodyGroupName(group), nox::kBodyNameCurrent)) {
                CNoxSMModel::SetBodyGroupName(group, zrl::WStr());
                break;
            }
        }
    }
    CNoxSMModel::SetBodyGroupName(next, nox::kBodyNameCurrent);
    if (CNoxSMModel::GetBodyGroupName(next) != nox::kBodyNameCurrent) {
        return QelBodyGroup();
    }
    if (previous != next && previous.IsValid()) {
        CNoxSMModel::SetBodyGroupName(previous, nox::kBodyNamePrevious);
        if (CNoxSMModel::GetBodyGroupName(previous) != nox::kBodyNamePrevious) {
            return QelBodyGroup();
        }
    }
    return previous;
}

bool CNox_DuplicateBody::GetBaseBodyID(QelBodyGroup& out) const {
    QelModeler* modeler = QelModeler::Instance();
    QelList<QelBodyGroup> groups;
    if (modeler == nullptr || !modeler->GetCurrentModel().GetAllBodyGroups(groups).Ok()) {
        return false;
    }
    for (const QelBodyGroup& group : groups) {
        QelList<QelFace> faces;
        if (group.GetAllFaces(faces).Ok() && !faces.empty() && faces.front().IsValid()) {
            out = group;
            return true;
        }
    }
    return false;
}

bool CNox_DuplicateBody::CreateEmptyDBBody(QelBodyGroup& out) const {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return false;
    }
    const QelReturn<QelBodyGroup> group = modeler->GetCurrentModel().CreateBodyGroup();
    if (!group.Ok()) {
        return false;
    }
    out = group.Value();
    return true;
}

bool CNox_DuplicateBody::CopyDBBaseBody(const QelBodyGroup& source, const QelBodyGroup& target) const {
    QelList<QelBody> copies;
    return source.DuplicateBody(QelBody(), target, copies).Ok() && target.IsValid();
}

bool CNox_DuplicateBody::CreateDBBody2(const QelBodyGroup& source, int tempAttributeId, QelBodyGroup& out) const {
    QelBodyGroup copy;
    if (!CreateEmptyDBBody(copy)) {
        return false;
    }
    if (source.IsValid()) {
        QelList<QelBody> copies;
        (void)source.DuplicateBody(QelBody(), copy, copies); // a failed copy leaves the group empty
    }
    int count = 0;
    (void)zs_paper_delatSetLoop(copy, tempAttributeId, false, count); // what is left is the copy
    out = copy;
    return true;
}

QelBodyGroup CNox_DuplicateBody::CreateDBBody(const QelBodyGroup& source, const QelList<QelEntity>& keep) const {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return QelBodyGroup();
    }
    const int id = modeler->GenTempAttributeId();
    const std::int32_t one = 1;
    for (const QelEntity& entity : keep) {
        (void)entity.SetTempAttribute(id, kIdSize, &one); // an entity that cannot be marked is not kept
    }
    QelBodyGroup copy;
    return CreateDBBody2(source, id, copy) ? copy : QelBodyGroup();
}

bool CNox_DuplicateBody::DuplicateFrame(const QelFrame& source, QelFrame& target) const {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return false;
    }
    const CNoxMcMode mode(true);
    QelPosition origin;
    QelUnitVector x;
    QelUnitVector y;
    QelUnitVector z;
    if (!source.GetAxes(origin, x, y, z).Ok()) {
        return false;
    }
    const QelReturn<QelFrame> made = modeler->GetCurrentModel().CreateFrame(origin, x, y);
    if (!made.Ok() || !made.Value().IsValid()) {
        return false;
    }
    target = made.Value();
    const QelBodyGroup group = source.GetBodyGroup();
    if (group.IsValid()) {
        (void)target.MakeDependent(group); // a frame of a valid group can depend on it
    }
    if (zsf_formframe_inf* record = nox::GetFormFrameRecord(source)) {
        (void)nox::SetFormFrameRecord(target, record); // the new frame is valid
    }
    if (zjx_atIsName_PRESSOUTLINE(source)) {
        zsf_press_outline_inf* outline = nullptr;
        if (!zjx_atGet_PRESSOUTLINE(source, &outline) || outline == nullptr) {
            return false;
        }
        // Each frame frees its own record when the attribute goes, so the copy gets a record of its own.
        (void)zjx_atSet_PRESSOUTLINE(target, new zsf_press_outline_inf(*outline)); // the new frame is valid
    }
    return true;
}
