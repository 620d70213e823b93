// Placeholder until the registry, the bend list and the adjacency queries are merged.
#include "nox/shape_analysis/entities/CNox_Shell.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelCodes.h"

bool CNox_BaseBody::GetEntityRecords(std::vector<CNox_Loop*>& out) const {
    for (const auto& [tag, record] : faceRecords) {
        out.push_back(record.get());
    }
    return true;
}

CNox_Loop* CNox_BaseBody::GetBackFaceRecord() const {
    const CNox_Loop* base = FindEntityRecord(baseFace);
    QelEntity back;
    if (base == nullptr || !base->CNox_BackSideEntity::GetEntity(back) || back.GetEntityType() != qel::kEntityFace) {
        return nullptr;
    }
    return FindEntityRecord(back);
}

bool CNox_BaseBody::CreateEntityOfFaceRecords(std::int32_t kind, const std::vector<CNox_Loop*>& records) {
    if (records.empty()) {
        return false;
    }
    CreateSheetMetalEntity(kind, {new CNox_Shell(records)});
    return true;
}

QelBodyGroup CNox_BaseBody::GetBodyGroupOfKind(int kind) {
    (void)kind;
    return QelBodyGroup();
}

bool CNox_Loop::GetAdjacentFacesOuter(std::vector<CNox_Loop*>& out) const {
    const QelFace face(faceEntity_);
    QelList<QelEdge> edges;
    if (!face.GetAllExternalEdges(edges).Ok()) {
        return false;
    }
    for (const QelEdge& edge : edges) {
        QelList<QelFace> faces;
        if (!edge.GetAdjFaces(faces).Ok()) {
            continue;
        }
        for (const QelFace& other : faces) {
            if (other != face) {
                if (CNox_Loop* record = baseBody_->FindEntityRecord(other)) {
                    out.push_back(record);
                }
            }
        }
    }
    return true;
}

bool CNox_Loop::FindCommonEdge(const CNox_Loop* other, QelEdge& edge) const {
    const QelFace face(faceEntity_);
    QelList<QelEdge> edges;
    if (!face.GetAllEdges(edges).Ok()) {
        return false;
    }
    for (const QelEdge& candidate : edges) {
        QelList<QelFace> faces;
        if (!candidate.GetAdjFaces(faces).Ok()) {
            continue;
        }
        for (const QelFace& f : faces) {
            if (f == other->GetEntity()) {
                edge = candidate;
                return true;
            }
        }
    }
    return false;
}

bool CNox_Loop::GetCenter(QelPosition& p) const {
    if (faceEntity_.GetEntityType() != qel::kEntityFace) {
        return false;
    }
    const QelReturn<QelPosition> c = QelFace(faceEntity_).GetCenter();
    if (!c.Ok()) {
        return false;
    }
    p = c.Value();
    return true;
}
