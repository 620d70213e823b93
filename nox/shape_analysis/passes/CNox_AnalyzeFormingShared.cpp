// What the recognisers of the forming pass share: the analysis kind of a face, the marking of curved forming
// faces, the absorption of enclosed thickness faces, the automatic-recognition record of a group, and the wall
// and footprint tests.
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/entities/CNox_FormingEntity.h"
#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "nox/shape_analysis/entities/CNox_Shell.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeBaseBody.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeForming.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeThickness.h"
#include "nox/shape_analysis/routines/ZjxAutoFormingRecord.h"
#include "nox/shape_analysis/routines/ZsPaperCurvedFaces.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelPlane.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/QelTransf.h"

#include <algorithm>

namespace {

// Stored values of the kinds whose value differs from the kind, and of no kind.
constexpr std::int32_t kNoKindValue = 8;
constexpr std::int32_t kKind7Value = 0;
constexpr std::int32_t kKind8Value = 7;
constexpr std::int32_t kLastPlainKind = 6;
constexpr std::int32_t kCurvedFormKind = 2;
constexpr std::int32_t kEnclosedThicknessKind = 5;
// The wall test compares directions with both tolerances relaxed this much; the footprint test lengths with this.
constexpr double kWallRelax = 100.0;
constexpr double kFootprintRelax = 1000.0;
// Shape type and detection modes of a face the user typed as a thickness face.
constexpr std::int32_t kThicknessShapeType = 3;
constexpr std::int32_t kTypedByUser = 1;
constexpr std::int32_t kTakenOver = 4;

// A kind change that hands a face to another forming gets a fresh reassignment number.
bool IsReassignment(std::int32_t from, std::int32_t to) {
    const bool toTapping = to == 3 && (from == 4 || from == 5 || from == 6);
    const bool toPress = (to == 4 || to == 5) && (from == 1 || from == 3);
    return toTapping || toPress;
}

bool IsTypedThickness(const CNox_Loop& record) {
    zsf_shape_type shape;
    return record.GetShapeType(shape) && shape.kind == kThicknessShapeType &&
           (shape.subKind == kTypedByUser || shape.subKind == kTakenOver);
}

bool HoldsEntityOf(const CNox_Loop* record, const CNox_Loop* other) {
    return record != nullptr && other != nullptr && CNox_Loop::IsSameEntity(*record, *other);
}

// The vector with its third coordinate dropped.
QelVector InPlane(const QelVector& v) {
    return {v.x, v.y, 0.0};
}

} // namespace

std::int32_t CNox_AnalyzeForming::StoredFormAnalysisValue(std::int32_t kind) {
    if (kind >= 1 && kind <= kLastPlainKind) {
        return kind;
    }
    if (kind == 7) {
        return kKind7Value;
    }
    return kind == 8 ? kKind8Value : kNoKindValue;
}

std::int32_t CNox_AnalyzeForming::FormAnalysisKindOfStored(std::int32_t stored) {
    if (stored >= 1 && stored <= kLastPlainKind) {
        return stored;
    }
    if (stored == kKind7Value) {
        return 7;
    }
    return stored == kKind8Value ? 8 : 0;
}

bool CNox_AnalyzeForming::HasFormAnalysisType(const QelFace& face) const {
    return body->HasFormAnalysisType(face);
}

std::int32_t CNox_AnalyzeForming::GetFormAnalysisKind(const QelEntity& entity) const {
    if (!body->HasFormAnalysisType(entity)) {
        return 0;
    }
    return FormAnalysisKindOfStored(body->GetFormAnalysisType(entity));
}

bool CNox_AnalyzeForming::SetFormAnalysisKind(const QelEntity& entity, std::int32_t kind) {
    if (body->HasFormAnalysisType(entity)) {
        if (IsReassignment(GetFormAnalysisKind(entity), kind)) {
            const std::int32_t number = body->NextSequenceNumber();
            (void)body->SetEntityAttribute(entity, sizeof number, &number); // a face of the base body takes it
        }
        body->DeleteFormAnalysisType(entity);
    }
    body->SetFormAnalysisTypeValue(entity, StoredFormAnalysisValue(kind));
    return true;
}

bool CNox_AnalyzeForming::SetShellFormAnalysisKind(const CNox_Shell& shell, std::int32_t kind, std::int32_t& count) {
    count = 0;
    std::vector<CNox_Loop*> records;
    (void)shell.GetInstanceShells(records); // always true
    for (const CNox_Loop* record : records) {
        const QelEntity entity = record->GetEntity();
        if (entity.IsValid()) {
            (void)SetFormAnalysisKind(entity, kind); // always true
            ++count;
        }
    }
    return true;
}

bool CNox_AnalyzeForming::MarkCurvedFormFaces() {
    const QelBodyGroup group = body->GetBaseBodyGroup();
    const int thicknessMark = owner->GetAnalyzeThickness()->GetThicknessMarkId();
    int count = 0;
    if (zs_paper_TagCurvedFaces(group, pressMarkId, thicknessMark, count) != 0) {
        return false;
    }
    if (count <= 0) {
        return true;
    }
    std::vector<CNox_Loop*> records;
    (void)body->GetEntityRecords(records); // always true
    for (CNox_Loop* record : records) {
        const QelEntity entity = record->GetEntity();
        if (!entity.IsTempAttributeExist(pressMarkId) ||
            std::find(classifiedEntities.begin(), classifiedEntities.end(), entity) != classifiedEntities.end()) {
            continue;
        }
        (void)SetFormAnalysisKind(entity, kCurvedFormKind); // always true
        record->SetMark();
    }
    return true;
}

void CNox_AnalyzeForming::AbsorbEnclosedThicknessFaces(CNox_Loop* a, CNox_Loop* b) {
    std::vector<CNox_Loop*> neighbours;
    (void)a->GetAdjacentFacesOuter(neighbours); // a face no longer valid has none
    for (CNox_Loop* p : neighbours) {
        if (HoldsEntityOf(p, a) || !p->IsThicknessMark() || IsTypedThickness(*p)) {
            continue;
        }
        std::vector<CNox_Loop*> around;
        (void)p->GetAdjacentFacesOuter(around); // as above
        if (b != nullptr &&
            std::none_of(around.begin(), around.end(), [b](const CNox_Loop* q) { return HoldsEntityOf(q, b); })) {
            continue;
        }
        const bool enclosed = std::all_of(around.begin(), around.end(), [a, b](const CNox_Loop* q) {
            return HoldsEntityOf(q, a) || HoldsEntityOf(q, b) || q->IsThicknessMark() || q->IsMarked();
        });
        if (enclosed) {
            p->SetMark();
            (void)SetFormAnalysisKind(p->GetEntity(), kEnclosedThicknessKind); // always true
        }
    }
}

void CNox_AnalyzeForming::ApplyAutoFormingRecord(const QelBodyGroup& group, CNox_FormingEntity* forming) {
    bool present = false;
    std::int32_t value = 0;
    if (zjx_atget_rcatfm(group, present, value) == 0 && present && value != 0) {
        forming->SetAutoFormingRecord(value);
    }
}

double CNox_AnalyzeForming::GetNormalAngle(const QelFace& a, const QelFace& b) {
    if (!a.IsPlanar() || !b.IsPlanar()) {
        return 0.0;
    }
    const QelReturn<QelUnitVector> na = a.GetPlanarNormal();
    const QelReturn<QelUnitVector> nb = b.GetPlanarNormal();
    if (!na.Ok() || !nb.Ok()) {
        return 0.0;
    }
    return na.Value().Angle(nb.Value());
}

bool CNox_AnalyzeForming::IsStepWall(const QelFace& base, const QelEdge& e, const QelFace& wall, const QelFace& far,
                                     const QelEdge& d) {
    if (!base.IsPlanar() || !wall.IsPlanar() || !far.IsPlanar() || e.IsClose() || d.IsClose()) {
        return false;
    }
    double startParam = 0.0;
    double endParam = 0.0;
    QelPosition start;
    QelPosition end;
    if (!e.GetStartEndParamsPos(startParam, endParam, start, end).Ok()) {
        return false;
    }
    const QelReturn<QelUnitVector> along = (end - start).Normalize();
    const QelReturn<QelPosition> centre = wall.GetCenter();
    if (!along.Ok() || !centre.Ok()) {
        return false;
    }
    const QelReturn<QelUnitVector> wallNormal = wall.GetNormal(centre.Value());
    if (!wallNormal.Ok() || wallNormal.Value().Cross(along.Value()).IsZero()) {
        return false;
    }
    // A plane across the edge through the wall's centre, its reference along the wall's normal.
    QelPlane across;
    if (!across.SetPlaneParam(centre.Value(), along.Value(), wallNormal.Value()).Ok()) {
        return false;
    }
    const QelReturn<QelSurface> surface = wall.GetSurface();
    if (!surface.Ok()) {
        return false;
    }
    const QelReturn<QelPlane> wallPlane = surface.Value().GetPlane();
    if (!wallPlane.Ok()) {
        return false;
    }
    const QelPlane& sigma = wallPlane.Value();
    const QelVector sigmaSecond = sigma.getNormal().Cross(sigma.GetReferenceDirection());
    if (sigmaSecond.IsZero()) {
        return false;
    }
    QelTransf toModel;
    QelTransf toWall;
    if (!QelTransf::GetCoordSysTransform(sigma.getRootPoint(), sigma.GetReferenceDirection(), sigmaSecond, toModel,
                                         toWall)
             .Ok()) {
        return false;
    }
    const QelReturn<QelUnitVector> farNormal = far.GetPlanarNormal();
    const QelReturn<QelUnitVector> baseNormal = base.GetPlanarNormal();
    if (!farNormal.Ok() || !baseNormal.Ok()) {
        return false;
    }
    const QelVector c = InPlane(toWall.Apply(QelVector(farNormal.Value())));
    const QelVector b = InPlane(toWall.Apply(QelVector(baseNormal.Value())));
    // The plane across the edge, given in the wall's coordinates.
    const QelPosition root = toWall.Apply(across.getRootPoint());
    const QelReturn<QelUnitVector> first = toWall.Apply(QelVector(across.GetReferenceDirection())).Normalize();
    const QelReturn<QelUnitVector> second =
        toWall.Apply(across.getNormal().Cross(across.GetReferenceDirection())).Normalize();
    if (!first.Ok() || !second.Ok()) {
        return false;
    }
    QelTransf fromAcross;
    QelTransf toAcross;
    if (!QelTransf::GetCoordSysTransform(root, first.Value(), second.Value(), fromAcross, toAcross).Ok()) {
        return false;
    }
    const QelVector k = toAcross.Apply(c);
    const QelVector l = toAcross.Apply(b);
    const QelReturn<QelUnitVector> kUnit = k.Normalize();
    const QelReturn<QelUnitVector> lUnit = l.Normalize();
    if (!kUnit.Ok() || !lUnit.Ok()) {
        return false;
    }
    const QelVector u = InPlane(kUnit.Value());
    const QelVector v = InPlane(lUnit.Value());
    const CNoxSetTolerance relaxed(kWallRelax);
    const CNoxSetAngleTolerance relaxedAngle(kWallRelax);
    return u.IsParallel(v) == 1;
}

bool CNox_AnalyzeForming::IsWithinFootprint(const QelList<QelPosition>& points, double r, bool& inside) {
    inside = false;
    double best = 0.0;
    QelPosition a;
    QelPosition b;
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            const double distance = points[i].distance(points[j]);
            if (QelCompare(best, distance) < 0) {
                best = distance;
                a = points[i];
                b = points[j];
            }
        }
    }
    const QelPosition middle = a + (b - a) * 0.5;
    for (const QelPosition& p : points) {
        const CNoxSetTolerance relaxed(kFootprintRelax);
        if (QelCompare(r, middle.distance(p)) < 0) {
            return true;
        }
    }
    inside = true;
    return true;
}

bool CNox_AnalyzeForming::GetFormAnalysisKinds(const QelBody& of, std::vector<std::int32_t>& kinds) const {
    std::vector<CNox_Loop*> records;
    (void)body->GetFaceRecordsOfBody(of, records); // a body of another type has no records
    for (const CNox_Loop* record : records) {
        const std::int32_t kind = GetFormAnalysisKind(record->GetEntity());
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
            kinds.push_back(kind);
        }
    }
    return true;
}

bool CNox_AnalyzeForming::ShellHasKind6(const CNox_Shell* shell) const {
    std::vector<CNox_Loop*> records;
    (void)shell->GetInstanceShells(records); // always true
    return std::any_of(records.begin(), records.end(), [this](const CNox_Loop* record) {
        return GetFormAnalysisKind(record->GetEntity()) == kLastPlainKind;
    });
}

bool CNox_AnalyzeForming::GetEntityTypeCodes(const QelBody& of, std::vector<int>& codes) const {
    return GetFormAnalysisKinds(of, codes);
}
