#include "nox/unfold/bendfaces/ZfBendHemRecords.h"

#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/unfold/model/CNoxUnfoldData.h"

namespace {

inline constexpr int kFacePlanar = 1;
inline constexpr int kFaceCylindrical = 3;
inline constexpr int kClosedHemClass = 3;

} // namespace

int zf_bhmg_FaceKind(const QelFace& face) {
    if (face.IsPlanar()) {
        return kFacePlanar;
    }
    if (face.IsCylinder() || zjx_IsAttrSetCylindricalParam(face)) {
        return kFaceCylindrical;
    }
    return 0;
}

int zf_bhmg_GetSharedEdge(const QelFace& face, const QelFace& other, QelEdge& edge) {
    QelList<QelEdge> edges;
    if (!face.GetAllExternalEdges(edges).Ok() || edges.empty()) {
        return -1;
    }
    for (const QelEdge& candidate : edges) {
        QelFace a;
        QelFace b;
        if (candidate.GetAdjFaces(a, b).Ok() && ((a == face && b == other) || (a == other && b == face))) {
            edge = candidate;
            return 0;
        }
    }
    return -1;
}

int zf_bhmg_CreateRecords(const QelList<QelFace>& faces, std::vector<_zf_bhmg>& records) {
    for (const QelFace& face : faces) {
        zf_battribute bend{};
        if (!zf_bReadBendAttribute(face, bend)) {
            return -1;
        }
        _zf_bhmg record;
        record.closedHemClass = bend.bendKind == kClosedHemClass ? 1 : 0;
        record.thickness = bend.thickness;
        record.angle = bend.bendAngle;
        record.innerRadius = bend.innerRadius;
        record.normalSide = bend.bendDirection + 1;
        record.face = face;
        record.faceKind = zf_bhmg_FaceKind(face);
        record.flange1 = QelFace(bend.loop1);
        record.flange2 = QelFace(bend.loop2);
        record.flange1Kind = zf_bhmg_FaceKind(record.flange1);
        record.flange2Kind = zf_bhmg_FaceKind(record.flange2);
        if (record.flange1.IsValid() && zf_bhmg_GetSharedEdge(face, record.flange1, record.flange1Edge) != 0) {
            return -1;
        }
        if (record.flange2.IsValid() && zf_bhmg_GetSharedEdge(face, record.flange2, record.flange2Edge) != 0) {
            return -1;
        }
        records.push_back(record);
    }
    return 0;
}

int zf_bhmg_AnalyzeHemming(const QelList<QelFace>& faces, CNoxUnfoldData& data) {
    if (faces.empty()) {
        return 0;
    }
    std::vector<_zf_bhmg> records;
    if (zf_bhmg_CreateRecords(faces, records) != 0) {
        return -1;
    }
    // Hems and Z-bends are not looked for yet: every bend face keeps a record of no hem.
    data.SetHmgInf(records);
    return 0;
}
