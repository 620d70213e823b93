#include "nox/unfold/bendfaces/ZfBendFaceRecognition.h"

#include "nox/common/bend/ZjxBendFormula.h"
#include "nox/common/bend/ZjxBendLookup.h"
#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/geometry/ZjxCylindricalBendFace.h"
#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/bends/ZfBendCalc.h"
#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/QelVertex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>

namespace {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kMillimetresPerMetre = 1000.0;
// Relaxations of the modeller tolerance for the tests of this recognition.
inline constexpr double kOppositeRelax = 10000.0;
inline constexpr double kVertexToleranceRelax = 10.0;
inline constexpr double kLineRelax = 1000.0;
inline constexpr double kAngleRelax = 1000.0;
inline constexpr double kRadiusRelax = 100.0;
inline constexpr double kTurnRelax = 100.0;
// An inner radius below this (metres) is a sharp bend.
inline constexpr double kSharpRadius = 0.00001;
// Steps of the side tests, as parts of the distance or as a length.
inline constexpr double kSideStepPart = 0.001;
inline constexpr double kDirectionStep = 0.0001;
// The inner radius is looked up rounded to four decimals of a millimetre.
inline constexpr double kRadiusQuantum = 10000.0;
inline constexpr int kQueryRadius = 1;
inline constexpr int kQueryTableRadius = 0;
inline constexpr int kQueryDeductionOnly = 4;
// The tables answer a per-side deduction measured to the outside mould lines.
inline constexpr int kTableSize = 1;
inline constexpr int kTableSide = 0;
inline constexpr int kPlainFourEdges = 4;

bool IsStraight(const QelEdge& edge) {
    return zjx_edgeIsLine_check(edge, 0.0);
}

// The flanges found across the straight outer edges of the face; count 3 for a third distinct one.
int StraightEdgeNeighbours(const QelFace& face, QelFace& f1, QelFace& f2) {
    QelList<QelEdge> edges;
    if (!face.GetAllExternalEdges(edges).Ok()) {
        return 0;
    }
    int count = 0;
    QelPosition refStart;
    QelPosition refEnd;
    for (const QelEdge& edge : edges) {
        if (!IsStraight(edge)) {
            continue;
        }
        const QelReturn<QelPosition> start = edge.GetStartPos();
        const QelReturn<QelPosition> end = edge.GetEndPos();
        if (!start.Ok() || !end.Ok()) {
            continue;
        }
        if (count == 0) {
            refStart = start.Value();
            refEnd = end.Value();
        } else {
            CNoxSetTolerance relaxed(kLineRelax);
            if (QelPosition::ArePositionsColinear(refStart, refEnd, start.Value(), end.Value())) {
                continue; // a piece of the bend line already seen
            }
        }
        const QelFace across = zf_bGetFaceAcrossEdge(face, edge);
        if (!across.IsValid()) {
            continue;
        }
        if (count == 0) {
            f1 = across;
            count = 1;
        } else if (count == 1) {
            if (across != f1 && !zf_bIsSamePlaneFace(across, f1)) {
                f2 = across;
                count = 2;
            }
        } else if (across != f1 && across != f2 && !zf_bIsSamePlaneFace(across, f1) &&
                   !zf_bIsSamePlaneFace(across, f2)) {
            count = 3;
        }
    }
    return count;
}

bool GetBendNeighbours(const QelFace& face, const QelFace& origin, int mark, zf_battribute& record) {
    QelFace f1;
    QelFace f2;
    const int count = StraightEdgeNeighbours(face, f1, f2);
    const int kind = zf_bClassifyNeighbours(count, f1, f2);
    if (kind == 2) {
        const bool marked1 = f1.IsTempAttributeExist(mark);
        const bool marked2 = f2.IsTempAttributeExist(mark);
        if (marked1 && marked2) {
            return false; // a closed ring of cylinders
        }
        const QelFace next = marked1 ? f2 : f1;
        const std::int32_t tag = origin.GetTag();
        if (!next.SetTempAttribute(mark, sizeof tag, &tag).Ok()) {
            return false;
        }
        zf_battribute walked;
        if (!GetBendNeighbours(next, origin, mark, walked)) {
            return false;
        }
    }
    record.bendType = kind;
    record.loop1 = f1.GetTag();
    record.loop2 = f2.GetTag();
    return true;
}

void CopyName(char* target, std::size_t size, const char* source) {
    std::memset(target, 0, size);
    if (source != nullptr) {
        std::memcpy(target, source, strnlen(source, size - 1)); // the rest stays zero: always terminated
    }
}

double RoundedRadius(double radius) {
    return static_cast<double>(static_cast<long long>(radius * kRadiusQuantum + 0.5)) / kRadiusQuantum;
}

// The stored deduction (the whole bend, measured to the tangent lines) of the table's per-side value.
double StorageDeduction(double thickness, double angleDegrees, double radius, double value) {
    bd_nobi_type conversion{};
    conversion.thickness = thickness;
    conversion.angle = angleDegrees;
    conversion.ir = radius;
    conversion.value = value;
    conversion.srcType = kTableSize;
    conversion.srcKind = kTableSide;
    conversion.dstType = nox::kStorageSize;
    conversion.dstKind = nox::kStorageElongation;
    return zjx_bd_change_nobi2(&conversion);
}

void Scale(zf_battribute& record, double factor, bool withDeduction) {
    record.thickness *= factor;
    record.innerRadius *= factor;
    if (withDeduction) {
        record.deduction *= factor;
        record.vWidth *= factor;
    }
}

} // namespace

QelFace zf_bGetFaceAcrossEdge(const QelFace& face, const QelEdge& edge) {
    CNoxMcMode mode(true);
    QelFace first;
    QelFace second;
    if (!edge.GetAdjFaces(first, second).Ok()) {
        return QelFace();
    }
    return first == face ? second : first;
}

bool zf_bIsSamePlaneFace(const QelFace& a, const QelFace& b) {
    if (!a.IsPlanar() || !b.IsPlanar()) {
        return false;
    }
    const QelReturn<QelSurface> sa = a.GetSurface();
    const QelReturn<QelSurface> sb = b.GetSurface();
    if (!sa.Ok() || !sb.Ok()) {
        return false;
    }
    const QelReturn<bool> same = sa.Value().IsCoincident(sb.Value());
    return same.Ok() && same.Value();
}

bool zf_bIsBendLineEdge(const QelEdge& edge) {
    QelFace a;
    QelFace b;
    if (!edge.GetAdjFaces(a, b).Ok() || !a.IsValid() || !b.IsValid()) {
        return false;
    }
    const bool curved =
        a.IsCylinder() || b.IsCylinder() || zjx_IsAttrSetCylindricalParam(a) || zjx_IsAttrSetCylindricalParam(b);
    return curved && (edge.IsLine() || zjx_edgeIsLine_check(edge, 0.0));
}

int zf_bIsBendCandidateFace(const QelFace& face, bool& isBend) {
    isBend = false;
    if (!face.IsValid()) {
        return -1;
    }
    return zjx_AnalyzeCylidricalFaceForBend(face, isBend);
}

int zf_bGetFaceCylindricalParam(const QelFace& face, QelPosition& axisPoint, double& radius, QelUnitVector& axis,
                                QelUnitVector& reference) {
    if (!face.IsValid()) {
        return -1;
    }
    if (face.IsCylinder()) {
        const QelReturn<QelSurface> surface = face.GetSurfaceInCurrentFrame();
        if (surface.Ok()) {
            CNoxSetSurface owned(surface.Value());
            if (surface.Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok()) {
                return 0;
            }
        }
    }
    if (!zjx_IsAttrSetCylindricalParam(face)) {
        return -1;
    }
    return zjx_GetAttCylindricalParam(face, axisPoint, radius, axis, reference);
}

bool zf_bIsAttrSetCylindricalParam(const QelFace& face) {
    return zjx_IsAttrSetCylindricalParam(face);
}

bool zf_bIsOppositeEdgePair(const QelEdgeVertex& a, const QelEdgeVertex& b) {
    CNoxMcMode mode(true);
    QelModeler* modeler = QelModeler::Instance();
    double vertexTolerance = 0.0;
    QelVector directions[2];
    const QelEdgeVertex* entries[2] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        const QelReturn<QelPosition> start = entries[i]->edge.GetStartPos();
        const QelReturn<QelPosition> end = entries[i]->edge.GetEndPos();
        const QelReturn<QelPosition> at = entries[i]->vertex.GetPoint();
        if (!start.Ok() || !end.Ok() || !at.Ok()) {
            return false;
        }
        bool atStart = false;
        if (at.Value() == start.Value()) {
            atStart = true;
        } else if (at.Value() != end.Value()) {
            const double ds = at.Value().distance(start.Value());
            const double de = at.Value().distance(end.Value());
            if (std::fabs(ds - de) <= FR_KERN_RESABS) {
                return false;
            }
            atStart = ds < de;
            const QelReturn<double> tolerance = entries[i]->vertex.GetTolerance();
            if (tolerance.Ok() && tolerance.Value() > FR_KERN_RESABS) {
                vertexTolerance = std::max(vertexTolerance, tolerance.Value());
            }
        }
        const QelReturn<QelUnitVector> unit =
            (atStart ? start.Value() - end.Value() : end.Value() - start.Value()).Normalize();
        if (!unit.Ok()) {
            return false;
        }
        directions[i] = unit.Value();
    }
    const QelVector sum = directions[0] + directions[1];
    bool opposite = false;
    {
        CNoxSetTolerance relaxed(kOppositeRelax);
        opposite = sum.IsZero();
    }
    if (!opposite && vertexTolerance > 0.0) {
        const double saved = modeler->GetTolerance();
        (void)modeler->SetTolerance(kVertexToleranceRelax * vertexTolerance); // the test below reads it
        opposite = sum.IsZero();
        (void)modeler->ResetTolerance();
        (void)modeler->SetTolerance(saved);
    }
    return opposite;
}

bool zf_bHasOppositeStraightEdges(const QelList<QelEdgeVertex>& loop) {
    QelList<QelEdge> tried;
    for (std::size_t i = 0; i + 1 < loop.size(); ++i) {
        if (!IsStraight(loop[i].edge)) {
            continue;
        }
        for (std::size_t j = i + 1; j < loop.size(); ++j) {
            if (!IsStraight(loop[j].edge) || std::find(tried.begin(), tried.end(), loop[j].edge) != tried.end()) {
                continue;
            }
            if (zf_bIsOppositeEdgePair(loop[i], loop[j])) {
                return true;
            }
        }
        tried.push_back(loop[i].edge);
    }
    return false;
}

bool zf_bHasOppositeStraightEdgesCyl(const QelFace& face, const QelList<QelEdgeVertex>& loop) {
    if (zf_bHasOppositeStraightEdges(loop)) {
        return true;
    }
    if (loop.size() == kPlainFourEdges && face.IsCylinder() && IsStraight(loop[2].edge) &&
        loop[0].edge.GetCurve().Ok() && loop[0].edge.IsLine()) {
        return zf_bIsOppositeEdgePair(loop[0], loop[2]);
    }
    return false;
}

int zf_bClassifyNeighbours(int count, const QelFace& first, const QelFace& second) {
    if (count <= 1) {
        return -1;
    }
    if (count >= 3) {
        return -3;
    }
    const bool plane1 = first.IsPlanar();
    const bool plane2 = second.IsPlanar();
    const bool cyl1 = first.IsCylinder() || zjx_IsAttrSetCylindricalParam(first);
    const bool cyl2 = second.IsCylinder() || zjx_IsAttrSetCylindricalParam(second);
    if (plane1 && plane2) {
        return 0;
    }
    if (cyl1 && cyl2) {
        return 2;
    }
    if ((plane1 && cyl2) || (cyl1 && plane2)) {
        return 1;
    }
    return -2;
}

int zf_bIsNormalTowardAxis(const QelPosition& axisPoint, const QelPosition& point, const QelUnitVector& normal) {
    const double step = kSideStepPart * axisPoint.distance(point);
    const QelVector move = QelVector(normal) * step;
    const double ahead = axisPoint.distance(point + move);
    const double behind = axisPoint.distance(point - move);
    return ahead < behind - FR_KERN_RESABS ? 1 : 0;
}

int zf_bIsDirectionTowardLine(const stNoxLine& line, const QelPosition& point, const QelUnitVector& direction) {
    const QelVector move = QelVector(direction) * kDirectionStep;
    const double ahead = NoxclDistLine(point + move, line);
    const double behind = NoxclDistLine(point - move, line);
    return ahead < behind - FR_KERN_RESABS ? 1 : 0;
}

int zf_bCalcBendAngle(const QelFace& face, double& included, int& normalSide, QelFace& across1, QelFace& across2) {
    CNoxMcMode mode(true);
    QelList<QelList<QelEdgeVertex>> loops;
    if (!face.GetEdgeVertListTab(loops).Ok() || loops.empty()) {
        return -1;
    }
    QelPosition axisPoint;
    double radius = 0.0;
    QelUnitVector axis;
    QelUnitVector reference;
    if (zf_bGetFaceCylindricalParam(face, axisPoint, radius, axis, reference) != 0) {
        return -1;
    }
    QelList<QelEdgeVertex> straight;
    for (const QelEdgeVertex& entry : loops.front()) {
        const QelEdge& edge = entry.edge;
        if (edge.GetType() == qel::kCurveLine || (!edge.IsLine() && !edge.IsArc() && zf_bIsBendLineEdge(edge))) {
            straight.push_back(entry);
        }
    }
    double largest = -1.0;
    for (std::size_t i = 0; i < straight.size(); ++i) {
        for (std::size_t j = i + 1; j < straight.size(); ++j) {
            const QelReturn<QelPosition> x = straight[i].vertex.GetPoint();
            const QelReturn<QelPosition> y = straight[j].vertex.GetPoint();
            if (!x.Ok() || !y.Ok()) {
                return -1;
            }
            const QelReturn<QelUnitVector> n1 = face.GetNormal(x.Value());
            const QelReturn<QelUnitVector> n2 = face.GetNormal(y.Value());
            QelPosition foot;
            if (!n1.Ok() || !n2.Ok() || !NoxclProjLine(y.Value(), stNoxLine{axis, axisPoint}, foot)) {
                return -1;
            }
            axisPoint = foot;
            const int side = zf_bIsNormalTowardAxis(axisPoint, y.Value(), n2.Value());
            double turn = QelVector(n1.Value()).Angle(n2.Value(), axis);
            {
                CNoxSetTolerance relaxed(kTurnRelax);
                if (turn > kPi + FR_KERN_RESABS) {
                    turn = 2.0 * kPi - turn;
                }
            }
            if (turn > largest) {
                largest = turn;
                normalSide = side;
                across1 = zf_bGetFaceAcrossEdge(face, straight[i].edge);
                across2 = zf_bGetFaceAcrossEdge(face, straight[j].edge);
            }
        }
    }
    if (largest < 0.0) {
        return -1;
    }
    included = kPi - largest;
    return 0;
}

bool zf_bMakeBendAttribute(const QelFace& face, CNoxUnfoldData& data, zf_battribute& record) {
    const int mark = QelModeler::Instance()->GenTempAttributeId();
    const std::int32_t own = face.GetTag();
    (void)face.SetTempAttribute(mark, sizeof own, &own); // an unmarked face is only walked once more
    if (!GetBendNeighbours(face, face, mark, record)) {
        return false;
    }
    double included = 0.0;
    int normalSide = 0;
    QelFace across1;
    QelFace across2;
    if (zf_bCalcBendAngle(face, included, normalSide, across1, across2) == 0) {
        record.bendAngle = included;
        record.bendDirection = normalSide;
    }
    const QelFace flange1(record.loop1);
    const QelFace flange2(record.loop2);
    const auto planeAngle = [](const QelFace& a, const QelFace& b, double& angle) {
        const QelReturn<QelUnitVector> na = a.GetPlanarNormal();
        const QelReturn<QelUnitVector> nb = b.GetPlanarNormal();
        if (!na.Ok() || !nb.Ok()) {
            return false;
        }
        angle = kPi - QelVector(na.Value()).Angle(nb.Value());
        return true;
    };
    double w = 0.0;
    if (flange1.IsValid() && flange2.IsValid() && flange1.IsPlane() && flange2.IsPlane() &&
        planeAngle(flange1, flange2, w)) {
        CNoxSetTolerance relaxed(kAngleRelax);
        if (std::fabs(w - record.bendAngle) <= FR_KERN_RESABS) {
            record.bendAngle = w;
        } else {
            const bool acrossAreFlanges =
                (across1 == flange1 || across1 == flange2) && (across2 == flange1 || across2 == flange2);
            if (!acrossAreFlanges && across1.IsValid() && across2.IsValid()) {
                record.loop1 = across1.GetTag();
                record.loop2 = across2.GetTag();
                double other = 0.0;
                record.bendAngle =
                    across1.IsPlane() && across2.IsPlane() && planeAngle(across1, across2, other) ? other : w;
            } else {
                record.bendAngle = w;
            }
        }
    }
    QelPosition axisPoint;
    double radius = 0.0;
    QelUnitVector axis;
    QelUnitVector reference;
    {
        CNoxMcMode mode(true);
        if (zf_bGetFaceCylindricalParam(face, axisPoint, radius, axis, reference) != 0) {
            return false;
        }
    }
    record.innerRadius = radius - record.thickness / 2.0;
    {
        CNoxSetTolerance relaxed(kRadiusRelax);
        if (std::fabs(record.innerRadius) < kSharpRadius - FR_KERN_RESABS) {
            record.innerRadius = 0.0;
        }
    }
    record.position = axisPoint;
    if (CNox_MDCInnerRAttSet::CheckCyl_AttInnerR(face) != 0 && data.GetMDCInnerRParam() != nullptr) {
        data.GetMDCInnerRParam()->SetAllBendSetFlg(1);
    }
    double nominal = record.innerRadius * kMillimetresPerMetre;
    if (zjx_getNominalIR(data.GetMaterialName().c_str(), record.innerRadius * kMillimetresPerMetre, nominal) != 0) {
        return false;
    }
    record.innerRadius = nominal / kMillimetresPerMetre;
    return true;
}

int zf_bSetBendAttribute(const QelFace& face, CNoxUnfoldData& data, int& written) {
    written = 0;
    QelList<QelList<QelEdgeVertex>> loops;
    if (!face.GetEdgeVertListTab(loops).Ok() || loops.empty()) {
        return 0;
    }
    const QelList<QelEdgeVertex>& loop = loops.front();
    if (!zf_bHasOppositeStraightEdges(loop) && !zf_bHasOppositeStraightEdgesCyl(face, loop)) {
        return 0;
    }
    zf_battribute record{};
    record.thickness = data.GetThickness();
    if (!zf_bMakeBendAttribute(face, data, record)) {
        return 0;
    }
    bool excluded = false;
    if (data.IsExcludedHemBend(record, excluded) != 0) {
        return -1;
    }
    if (excluded) {
        return 0;
    }
    char name[nox::kEntityNameBytes] = {};
    (void)zjx_atget_EntityNameLoop(face, name); // an unnamed face looks up the rows of no name
    Scale(record, kMillimetresPerMetre, false);
    // A failed lookup leaves the record as far as it was filled; it is written all the same.
    (void)zf_bSetBendDeduction(record.bendAngle, record.innerRadius, name, record);
    Scale(record, 1.0 / kMillimetresPerMetre, true);
    if (!zf_bWriteBendAttribute(face, record)) {
        return 0;
    }
    written = 1;
    return 0;
}

int zf_bSortBendFaces(QelList<QelFace>& faces) {
    QelList<QelFace> first;
    QelList<QelFace> last;
    for (const QelFace& face : faces) {
        zf_battribute record{};
        if (!zf_bReadBendAttribute(face, record)) {
            return -1;
        }
        (record.bendType == 2 ? last : first).push_back(face);
    }
    first.insert(first.end(), last.begin(), last.end());
    faces = first;
    return 0;
}

int zf_bSetBendDeduction(double angle, double innerRadius, const char* name, zf_battribute& record) {
    bd_nobi_cond query{};
    query.angle = angle * FR_RADIAN_TO_DEGREE;
    CopyName(query.entity, sizeof query.entity, name);
    if (std::fabs(innerRadius) <= FR_KERN_RESABS) {
        query.mode = kQueryTableRadius;
        if (zjx_bd_get_nobi(&query) != 0) {
            return -1;
        }
        query.mode = kQueryDeductionOnly;
        if (zjx_bd_get_nobi(&query) != 0) {
            return -1;
        }
        record.innerRadius = query.ir;
    } else {
        query.mode = kQueryRadius;
        query.ir = RoundedRadius(innerRadius);
        if (zjx_bd_get_nobi(&query) != 0) {
            return -1;
        }
    }
    record.vWidth = query.vSize;
    record.bendKind = query.kind;
    record.bendCount = query.steps;
    CopyName(record.entityName, sizeof record.entityName, query.entity);
    CopyName(record.comment, sizeof record.comment, query.comment);
    record.deduction = StorageDeduction(record.thickness, query.angle, query.ir, query.deduction);
    return 0;
}

int zf_bResetBendDeduction(int queryType, zf_battribute& record) {
    bd_nobi_cond query{};
    query.mode = queryType;
    query.kind = record.bendKind;
    query.angle = record.bendAngle * FR_RADIAN_TO_DEGREE;
    query.ir = RoundedRadius(record.innerRadius);
    query.vSize = record.vWidth;
    query.steps = record.bendCount;
    query.deduction = record.deduction;
    CopyName(query.entity, sizeof query.entity, record.entityName);
    CopyName(query.comment, sizeof query.comment, record.comment);
    std::memset(record.entityName, 0, sizeof record.entityName);
    std::memset(record.comment, 0, sizeof record.comment);
    if (zjx_bd_get_nobi(&query) != 0) {
        return -1;
    }
    record.bendKind = query.kind;
    record.vWidth = query.vSize;
    record.bendCount = query.steps;
    CopyName(record.entityName, sizeof record.entityName, query.entity);
    CopyName(record.comment, sizeof record.comment, query.comment);
    record.deduction =
        StorageDeduction(record.thickness, query.angle, RoundedRadius(record.innerRadius), query.deduction);
    return 0;
}
