#include "nox/unfold/model/CNoxUnfoldSheet.h"

#include "nox/common/geometry/ZjxSewBodies.h"
#include "nox/common/model/CNoxPoint.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/sheetbuild/ZfSelfIntersection.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::uint8_t kOuterLoop = 0;
constexpr std::uint8_t kInnerLoop = 1;
constexpr std::int32_t kTempMark = 1;
constexpr std::int32_t kConnectValue = 0;
constexpr std::int32_t kKegakiUpDown = 1;
constexpr std::int32_t kKegakiLineType = 1;
// Type codes of raw bend records: a bend line kept as it is, a flattened fold, and one read as the kept kind.
constexpr std::int32_t kRawKeptType = -99;
constexpr std::int32_t kRawFlatFoldType = -100;
constexpr std::int32_t kRawKeptAltType = -1000;
constexpr std::int32_t kZeroAngleFoldKind = 3;
constexpr std::int32_t kMergeKindAdjacent = 1;
constexpr std::int32_t kMergeKindJoined = 2;
constexpr double kHalfTurnDegrees = 180.0;

template <class T> void CopyPointers(const std::vector<std::unique_ptr<T>>& from, std::vector<T*>& to) {
    to.clear();
    for (const auto& item : from) {
        to.push_back(item.get());
    }
}

void MarkConnectEdge(const QelEdge& edge) {
    if (!edge.IsAttributeExist(nox::kAttrConnectEdge)) {
        (void)edge.SetAttribute(nox::kAttrConnectEdge, sizeof kConnectValue, &kConnectValue); // a mark, no result
    }
}

} // namespace

CNoxUnfoldSheet::CNoxUnfoldSheet(CNoxUnfoldData* data, const QelBody& flatBody) : unfoldData(data), body(flatBody) {}

CNoxUnfoldSheet::~CNoxUnfoldSheet() {
    bends.clear();
    zBends.clear();
    referenceLines.clear();
    referencePoints.clear();
    for (const auto& [edge, curve] : edgeMap) {
        if (curve.IsValid()) {
            (void)curve.Delete(); // the copy is the sheet's; a curve already gone is fine
        }
    }
    const CNoxSetCurveSeqTable deleteRegions(selfIntersections);
}

CNoxUnfBend* CNoxUnfoldSheet::GenerateBend(const QelPosition& start, const QelPosition& end,
                                           const zf_battribute& record) {
    bends.push_back(std::make_unique<CNoxUnfBend>(this, start, end, record));
    return bends.back().get();
}

CNoxUnfZBend* CNoxUnfoldSheet::GenerateZBend(const zf_z_bend& record) {
    zBends.push_back(std::make_unique<CNoxUnfZBend>(this, record));
    return zBends.back().get();
}

CNoxUnfReferenceLine* CNoxUnfoldSheet::GenerateReferenceLine(std::int32_t upDown, const CurveSeqTable& table,
                                                             std::int32_t lineType, bool solid) {
    referenceLines.push_back(std::make_unique<CNoxUnfReferenceLine>(this, upDown, table, lineType, solid));
    return referenceLines.back().get();
}

CNoxUnfReferencePoint* CNoxUnfoldSheet::GenerateReferencePoint(std::int32_t upDown, const QelPosition& position) {
    referencePoints.push_back(std::make_unique<CNoxUnfReferencePoint>(this, upDown, position));
    return referencePoints.back().get();
}

void CNoxUnfoldSheet::SetBendLine(const QelPosition& start, const QelPosition& end, const zf_battribute& record,
                                  CNoxUnfBend*& out) {
    out = GenerateBend(start, end, record);
}

void CNoxUnfoldSheet::SetZBend(const zf_z_bend& record, CNoxUnfZBend*& out) {
    out = GenerateZBend(record);
}

int CNoxUnfoldSheet::SetBendLineByAttribute(const QelPosition& start, const QelPosition& end,
                                            const zf_battribute& record, CNoxUnfBend*& out) {
    zf_battribute copy = record;
    if (copy.bendType == kRawFlatFoldType) {
        copy.bendType = 0;
        copy.bendAngle = kHalfTurnDegrees * FR_DEGREE_TO_RADIAN;
    } else if (copy.bendType == kRawKeptAltType) {
        copy.bendType = kRawKeptType;
    }
    out = nullptr;
    SetBendLine(start, end, copy, out);
    return 0;
}

int CNoxUnfoldSheet::MakeMergedBendOfFace(const QelFace& face, char& merged) {
    zf_battribute record;
    if (!face.IsAttributeExist(nox::kAttrBend) || !zf_bReadBendAttribute(face, record) ||
        record.bendKind != kZeroAngleFoldKind) {
        return 0;
    }
    _zf_bhmg hem;
    if (unfoldData == nullptr || !unfoldData->GetHmgInf(face, hem)) {
        return -1;
    }
    if (hem.hem == 0) {
        return 0;
    }
    merged = 1;
    // The bend line of the fold is drawn once for the pair, by the hem step of the unbending.
    return hem.relation == kMergeKindAdjacent || hem.relation == kMergeKindJoined ? 0 : -1;
}

int CNoxUnfoldSheet::LinkZBendOfFace(const QelFace& face, CNoxUnfBend* bend) {
    // The Z-bend of the identifier: on the sheet already, or made from the sheet face that holds its data.
    const auto zBendOf = [this](std::int32_t identifier) -> CNoxUnfZBend* {
        if (CNoxUnfZBend* found = GetUnfZBend(identifier)) {
            return found;
        }
        QelList<QelFace> faces;
        if (!body.IsValid() || !body.GetAllFaces(faces).Ok()) {
            return nullptr;
        }
        for (const QelFace& candidate : faces) {
            zf_z_bend info;
            if (candidate.IsAttributeExist(nox::kAttrZBendInfo) && zf_bReadZBendInfo(candidate, info) &&
                info.id == identifier) {
                CNoxUnfZBend* made = nullptr;
                SetZBend(info, made);
                return made;
            }
        }
        return nullptr;
    };
    const auto link = [bend](CNoxUnfZBend* zBend) {
        (void)zBend->AddBend(bend); // always true
        if (bend != nullptr) {
            bend->SetZBend(zBend);
        }
    };
    if (face.IsAttributeExist(nox::kAttrZBendPair)) {
        zf_zbend_pair pair;
        if (!zf_bReadZBendPair(face, pair)) {
            return -1;
        }
        CNoxUnfZBend* zBend = zBendOf(pair.id);
        if (zBend == nullptr) {
            return -1;
        }
        link(zBend);
    }
    if (face.IsAttributeExist(nox::kAttrZBendInfo)) {
        zf_z_bend info;
        if (!zf_bReadZBendInfo(face, info)) {
            return -1;
        }
        CNoxUnfZBend* zBend = GetUnfZBend(info.id);
        if (zBend == nullptr) {
            SetZBend(info, zBend);
        }
        link(zBend);
    }
    return 0;
}

bool CNoxUnfoldSheet::CheckSelfIntersection() {
    if (!body.IsValid()) {
        return false;
    }
    QelList<QelLoop> loops;
    (void)body.GetAllLoops(loops, qel::kAllLoops); // a body whose loops cannot be read has no region
    CNoxUnfoldModel* model = CNoxUnfoldModel::Instance();
    const double step = model != nullptr && !loops.empty() ? model->PrgMgrGetStep() / loops.size() : 0.0;
    QelList<QelCurve> regions;
    for (std::size_t i = 0; i < loops.size(); ++i) {
        for (std::size_t j = i + 1; j < loops.size(); ++j) {
            QelList<QelList<QelCurve>> table;
            (void)zsf_uselfint_loop2loop(loops[i], loops[j], table); // an empty table when nothing was found
            for (const QelList<QelCurve>& chain : table) {
                regions.insert(regions.end(), chain.begin(), chain.end());
            }
        }
        if (model != nullptr) {
            model->PrgMgrAddPos(step);
        }
    }
    const CNoxSetCurveSeqTable deleteOld(selfIntersections);
    selfIntersections.clear();
    if (!regions.empty()) {
        QelList<QelCurve> copy;
        (void)QelCurve::QelCurveSeqCopy(regions, copy); // a curve that cannot be copied is left out
        selfIntersections.push_back(copy);
    }
    const CNoxSetCurveSeq deleteGathered(regions);
    return true;
}

bool CNoxUnfoldSheet::GetCurvesOfSelfIntersection(CurveSeqTable& table) const {
    table.clear();
    for (const QelList<QelCurve>& sequence : selfIntersections) {
        QelList<QelCurve> copy;
        (void)QelCurve::QelCurveSeqCopy(sequence, copy); // a curve that cannot be copied is left out
        table.push_back(copy);
    }
    return true;
}

int CNoxUnfoldSheet::TurnOver() {
    (void)Rotate(kHalfTurnDegrees * FR_DEGREE_TO_RADIAN, QelPosition(0.0, 0.0, 0.0),
                 QelUnitVector(0.0, 1.0, 0.0)); // always true
    return 0;
}

CNoxUnfMergedHole* CNoxUnfoldSheet::SetUnfMergedHoles(const QelBody& hole) {
    mergedHoles.push_back(std::make_unique<CNoxUnfMergedHole>(this, hole));
    return mergedHoles.back().get();
}

void CNoxUnfoldSheet::GetUnfMergedHoles(std::vector<CNoxUnfMergedHole*>& out) const {
    CopyPointers(mergedHoles, out);
}

CNoxUnfMergedHole::~CNoxUnfMergedHole() {
    if (holeBody.IsValid()) {
        (void)holeBody.DeleteBody(); // a body the modeller no longer has is gone already
    }
}

CNoxUnfReferenceLine* CNoxUnfoldSheet::SetReferenceLine(std::int32_t upDown, const CurveSeqTable& table,
                                                        std::int32_t lineType, bool solid) {
    return GenerateReferenceLine(upDown, table, lineType, solid);
}

CNoxUnfReferencePoint* CNoxUnfoldSheet::SetReferencePoint(std::int32_t upDown, const QelPosition& position) {
    return GenerateReferencePoint(upDown, position);
}

CNoxUnfReferenceLine* CNoxUnfoldSheet::SetReferenceLineForKegaki(const QelPosition& start, const QelPosition& end) {
    const QelReturn<QelCurve> segment = QelModeler::Instance()->CreateLineSegment(start, end);
    CurveSeqTable table;
    if (segment.Ok()) {
        table.push_back({segment.Value()});
    }
    return SetReferenceLine(kKegakiUpDown, table, kKegakiLineType, false);
}

bool CNoxUnfoldSheet::GetBends(std::vector<CNoxUnfBend*>& out) const {
    CopyPointers(bends, out);
    return true;
}

bool CNoxUnfoldSheet::GetZBends(std::vector<CNoxUnfZBend*>& out) const {
    CopyPointers(zBends, out);
    return true;
}

bool CNoxUnfoldSheet::GetReferenceLines(std::vector<CNoxUnfReferenceLine*>& out) const {
    CopyPointers(referenceLines, out);
    return true;
}

bool CNoxUnfoldSheet::GetReferencePoints(std::vector<CNoxUnfReferencePoint*>& out) const {
    CopyPointers(referencePoints, out);
    return true;
}

CNoxUnfZBend* CNoxUnfoldSheet::GetUnfZBend(std::int32_t identifier) const {
    for (const auto& z : zBends) {
        if (z->GetZBendIdentify() == identifier) {
            return z.get();
        }
    }
    return nullptr;
}

void CNoxUnfoldSheet::DeleteReferencePoint(const QelPosition& position) {
    std::erase_if(referencePoints, [&](const auto& point) { return point->GetPosition() == position; });
}

bool CNoxUnfoldSheet::SetAttributeOfBoundaryLoops() const {
    QelList<QelLoop> loops;
    if (!body.IsValid() || !body.GetAllLoops(loops, qel::kAllLoops).Ok()) {
        return false;
    }
    for (const QelLoop& loop : loops) {
        const std::uint8_t value = loop.IsInner() ? kInnerLoop : kOuterLoop;
        (void)loop.SetAttribute(nox::kAttrSheetLoop, sizeof value, &value); // a loop without the mark is skipped
    }
    return true;
}

bool CNoxUnfoldSheet::GetBoundaryLoops(QelList<QelLoop>& outer, QelList<QelLoop>& inner) const {
    QelList<QelLoop> loops;
    if (!body.IsValid() || !body.GetAllLoops(loops, qel::kAllLoops).Ok()) {
        return false;
    }
    for (const QelLoop& loop : loops) {
        if (!loop.IsAttributeExist(nox::kAttrSheetLoop)) {
            continue;
        }
        std::uint8_t value = kOuterLoop;
        (void)loop.GetAttribute(nox::kAttrSheetLoop, sizeof value, &value); // an unreadable mark counts as outer
        (value == kInnerLoop ? inner : outer).push_back(loop);
    }
    return true;
}

bool CNoxUnfoldSheet::GlueFace(const QelBody& faceBody, const QelList<QelEdge>& edges, QelFace& face) {
    QelList<QelFace> faces;
    if (!faceBody.IsValid() || !faceBody.GetAllFaces(faces).Ok() || faces.size() != 1) {
        return false;
    }
    face = faces.front();
    const int id = QelModeler::Instance()->GenTempAttributeId();
    // A sew that answers success but joined no edge would leave the piece outside the sheet: that is a failure,
    // as is a piece that did not end in the sheet's body.
    bool connected = false;
    if (!edges.empty()) {
        for (const QelEdge& edge : edges) {
            (void)edge.SetTempAttribute(id, sizeof kTempMark, &kTempMark); // an edge without it is not sewn
        }
        QelList<QelEdge> sewn;
        if (zjx_SewBodiesAtEdges2(body, faceBody, edges, id, sewn) != 0) {
            return false;
        }
        for (const QelEdge& edge : sewn) {
            if (edge.IsTempAttributeExist(id)) {
                MarkConnectEdge(edge);
                (void)edge.DeleteTempAttribute(id); // the mark lived for this call only
                connected = true;
            }
        }
        return connected && face.GetBody() == body;
    }
    QelList<QelBody> sewnBodies;
    QelList<QelList<QelEdge>> sewnEdges;
    if (zjx_SewBodiesAtEdges3({body, faceBody}, id, sewnBodies, sewnEdges) != 0) {
        return false;
    }
    for (const QelList<QelEdge>& list : sewnEdges) {
        for (const QelEdge& edge : list) {
            if (edge.IsTempAttributeExist(id)) {
                MarkConnectEdge(edge);
                connected = true;
            }
        }
    }
    return connected && face.GetBody() == body;
}

void CNoxUnfoldSheet::SetMap3DEdgeToUnfCv(const std::map<QelEdge, QelCurve>& map) {
    for (const auto& [edge, curve] : map) {
        const QelReturn<QelCurve> copy = curve.Copy();
        edgeMap.emplace_back(edge, copy.Ok() ? copy.Value() : QelCurve());
    }
}

void CNoxUnfoldSheet::SetMap3DVertexToUnfPos(const std::map<QelVertex, QelPosition>& map) {
    for (const auto& [vertex, position] : map) {
        vertexMap.emplace_back(vertex, position);
    }
}

bool CNoxUnfoldSheet::GetUnfoldPositionByOffsetVertex(const QelVertex& vertex, QelList<QelPosition>& out) const {
    bool found = false;
    for (const auto& [mapped, position] : vertexMap) {
        if (mapped != vertex) {
            continue;
        }
        found = true;
        QelPosition moved = position;
        for (const QelTransf& move : history) {
            moved = moved.Multiply(move);
        }
        if (std::find(out.begin(), out.end(), moved) == out.end()) {
            out.push_back(moved);
        }
    }
    return found;
}

bool CNoxUnfoldSheet::GetOffsetEntityByUnfoldEntity(const QelEntity& flat, QelList<QelEntity>& out) const {
    const CNoxMcMode modelCoordinates(true);
    QelReturn<QelPosition> at;
    if (flat.GetEntityType() == qel::kEntityVertex) {
        at = QelVertex(flat.GetTag()).GetPoint();
    } else if (flat.GetEntityType() == qel::kEntityEdge) {
        at = QelEdge(flat.GetTag()).GetMidPos();
    } else {
        return false;
    }
    if (!at.Ok()) {
        return false;
    }
    QelPosition position = at.Value();
    for (auto move = history.rbegin(); move != history.rend(); ++move) {
        const QelReturn<QelTransf> inverse = move->inverse();
        if (inverse.Ok()) {
            position = position.Multiply(inverse.Value());
        }
    }
    const std::size_t before = out.size();
    for (const auto& [vertex, mapped] : vertexMap) {
        if (mapped == position) {
            out.push_back(vertex);
        }
    }
    if (out.size() > before) {
        return true;
    }
    for (const auto& [edge, curve] : edgeMap) {
        const QelReturn<double> distance = curve.GetClosestPoint(position);
        if (distance.Ok() && std::fabs(distance.Value()) <= FR_KERN_RESABS) {
            out.push_back(edge);
        }
    }
    return out.size() > before;
}

void CNoxUnfoldSheet::SetRotateTransfor(double angle, const QelPosition& axisPoint, const QelUnitVector& axis) {
    history.push_back(QelTransf::Rotation(angle, axisPoint, axis));
}

void CNoxUnfoldSheet::SetMoveTransfor(const QelVector& vector) {
    history.push_back(QelTransf::Translation(vector));
}

bool CNoxUnfoldSheet::Rotate(double angle, const QelPosition& axisPoint, const QelUnitVector& axis) {
    SetRotateTransfor(angle, axisPoint, axis);
    (void)body.RotateBody(angle, axisPoint, axis); // the entities move with the history whatever the body does
    return RotateMacro(angle, axisPoint, axis);
}

bool CNoxUnfoldSheet::Translate(const QelVector& vector) {
    SetMoveTransfor(vector);
    (void)body.Translate(vector); // the entities move with the history whatever the body does
    return TranslateMacro(vector);
}

bool CNoxUnfoldSheet::RotateMacro(double angle, const QelPosition& axisPoint, const QelUnitVector& axis) {
    for (const auto& bend : bends) {
        (void)bend->Rotate(angle, axisPoint, axis); // always true
    }
    for (const auto& line : referenceLines) {
        (void)line->Rotate(angle, axisPoint, axis); // always true
    }
    for (const auto& point : referencePoints) {
        (void)point->Rotate(angle, axisPoint, axis); // always true
    }
    for (CNoxPoint* point : sketchPoints) {
        if (point != nullptr) {
            (void)point->RotateUnfoldPoint(angle, axisPoint, axis); // a point that cannot turn stays
        }
    }
    return true;
}

bool CNoxUnfoldSheet::TranslateMacro(const QelVector& vector) {
    for (const auto& bend : bends) {
        (void)bend->Translate(vector); // always true
    }
    for (const auto& line : referenceLines) {
        (void)line->Translate(vector); // always true
    }
    for (const auto& point : referencePoints) {
        (void)point->Translate(vector); // always true
    }
    for (CNoxPoint* point : sketchPoints) {
        if (point != nullptr) {
            (void)point->TranslateUnfoldPoint(vector); // always true
        }
    }
    return true;
}

bool CNoxUnfoldSheet::TransformMacro(const QelTransf& transform) {
    for (const auto& bend : bends) {
        (void)bend->Transform(transform); // always true
    }
    for (const auto& line : referenceLines) {
        (void)line->Transform(transform); // always true
    }
    for (const auto& point : referencePoints) {
        (void)point->Transform(transform); // always true
    }
    return true;
}

void CNoxUnfoldSheet::GetTransformationHistory(std::vector<QelTransf>& out) const {
    out.insert(out.end(), history.begin(), history.end());
}
