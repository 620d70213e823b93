#include "nox/shape_analysis/services/CNox_DuplicateBody.h"

#include "platform/qel/QelBody.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"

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
