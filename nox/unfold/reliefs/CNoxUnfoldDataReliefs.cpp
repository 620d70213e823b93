// The bend relief holes of the flat sheets.
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "nox/unfold/model/OwnedList.h"
#include "nox/unfold/model/ZjxUnfoldConditionAccess.h"
#include "nox/unfold/reliefs/ZfReliefHoles.h"
#include "platform/qel/FRInterval.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <numbers>

namespace {

// The running minimum of the face areas starts here.
constexpr double kAreaSearchStart = 1e8;
constexpr int kDiameterAsThicknessFactor = 1;
constexpr double kMillimetresPerMetre = 1000.0;
constexpr int kArcKindAtRoundedReliefs = 2;

QelPlane SheetPlane() {
    return QelPlane(QelPosition(0.0, 0.0, 0.0), QelVector(0.0, 0.0, 1.0), QelVector(1.0, 0.0, 0.0));
}

} // namespace

double zsf_relhole_Radius(const zjx_relief_hole& setting, double thickness) {
    // The setting holds the column divided by 1000: as a factor it is the column itself times the thickness.
    double diameter = setting.diameterValType == kDiameterAsThicknessFactor
                          ? thickness * setting.diameter * kMillimetresPerMetre
                          : setting.diameter;
    if (diameter < thickness - FR_KERN_RESABS) {
        diameter = thickness;
    }
    return diameter * 0.5;
}

int zsf_relhole_MakeCircle(const QelPosition& position, double radius, const QelPlane& plane, stNoxCircle& circle) {
    if (radius <= 0.0 || !(plane.IsOnPlane(position))) {
        return -1;
    }
    circle.centre = position;
    circle.normal = -plane.getNormal();
    circle.radius = radius;
    return 0;
}

int zsf_relhole_CutHole(const QelBody& sheetBody, const stNoxCircle& circle) {
    QelModeler* modeler = QelModeler::Instance();
    const QelReturn<QelFace> first = sheetBody.GetFirstFace();
    if (modeler == nullptr || !first.Ok()) {
        return -1;
    }
    const QelReturn<QelCurve> curve = modeler->CreateCircle(circle.centre, circle.normal, circle.radius);
    if (!curve.Ok()) {
        return -1;
    }
    const QelReturn<FRInterval> interval = curve.Value().GetInterval();
    QelList<QelEdge> newEdges;
    QelList<QelFace> newFaces;
    const bool imprinted =
        interval.Ok() &&
        first.Value().ImprintCurvesOnFaces({curve.Value()}, {interval.Value()}, newEdges, newFaces).Ok();
    (void)curve.Value().Delete(); // the imprint made its own edges
    if (!imprinted) {
        return -1;
    }
    QelList<QelFace> faces;
    if (!sheetBody.GetAllFaces(faces).Ok()) {
        return 0;
    }
    double smallest = kAreaSearchStart;
    QelFace disc;
    for (const QelFace& face : faces) {
        const QelReturn<double> area = face.GetArea();
        if (area.Ok() && area.Value() < smallest) {
            smallest = area.Value();
            disc = face;
        }
    }
    if (disc.IsValid()) {
        (void)sheetBody.DeleteFaceFromSheetBody(disc); // a disc that stays only hides the hole
    }
    return 0;
}

int zsf_relhole_GetCornerPositions(CNoxUnfoldSheet& /*sheet*/, double /*radius*/, const QelPlane& /*plane*/,
                                   double /*centerPos*/, QelList<QelPosition>& /*positions*/, bool /*byOffsets*/,
                                   double /*xOffset*/, double /*yOffset*/, bool /*checkPlacement*/) {
    return 0;
}

int RecordReliefHole(CNoxUnfoldSheet& sheet, const stNoxCircle& circle) {
    (void)sheet.SetReliefHole(circle.centre, QelUnitVector(circle.normal), circle.radius); // owned by the sheet
    return 0;
}

int DeleteReliefHoleSlivers(CNoxUnfoldSheet& sheet, const stNoxCircle& circle) {
    const QelBody body = sheet.GetSheetBody();
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok() || faces.size() <= 1) {
        return 0;
    }
    const double disc = std::numbers::pi * circle.radius * circle.radius;
    const QelUnitVector axis(circle.normal);
    for (const QelFace& face : faces) {
        const QelReturn<QelLoop> outer = face.GetOuterLoop();
        QelList<QelEdge> edges;
        if (!outer.Ok() || !outer.Value().GetAllEdges(edges).Ok()) {
            continue;
        }
        for (const QelEdge& edge : edges) {
            const QelReturn<QelCurve> curve = edge.GetCurveInCurrentFrame();
            if (!curve.Ok()) {
                continue;
            }
            QelPosition centre;
            QelUnitVector edgeAxis;
            double radius = 0.0;
            const bool onHole = curve.Value().GetType() == qel::kCurveCircle &&
                                curve.Value().GetCircularParams(centre, edgeAxis, radius).Ok() &&
                                centre == circle.centre && radius == circle.radius && edgeAxis == axis;
            (void)curve.Value().Delete(); // our copy
            if (!onHole) {
                continue;
            }
            const QelReturn<double> area = face.GetArea();
            if (area.Ok() && area.Value() < disc) {
                (void)body.DeleteFaceFromSheetBody(face); // a sliver left inside the hole
            }
            break;
        }
    }
    return 0;
}

int PlaceReliefHoles(CNoxUnfoldSheet& sheet, const QelList<QelPosition>& positions, const QelList<double>& radii,
                     const QelPlane& plane, bool cut, bool /*assist*/) {
    for (std::size_t i = 0; i < positions.size() && i < radii.size(); ++i) {
        stNoxCircle circle;
        if (zsf_relhole_MakeCircle(positions[i], radii[i], plane, circle) != 0) {
            return -1;
        }
        if (cut) {
            if (zsf_relhole_CutHole(sheet.GetSheetBody(), circle) != 0) {
                return -1;
            }
            (void)DeleteReliefHoleSlivers(sheet, circle); // always 0
        } else {
            (void)RecordReliefHole(sheet, circle); // always 0
        }
    }
    return 0;
}

bool CNoxUnfoldData::IsCreateReliefHole() const {
    bool on = false;
    return GetCreateRelHoleFlag(&on) == 0 && on;
}

int CNoxUnfoldData::CreateBendReliefHoles() {
    bool on = false;
    if (GetCreateRelHoleFlag(&on) != 0) {
        return -1;
    }
    if (!on) {
        return 0;
    }
    zjx_relief_hole setting;
    if (zjx_getrelhol_unfolddata(this, setting) == -1) {
        return 0;
    }
    const double radius = zsf_relhole_Radius(setting, thickness);
    if (sheets.empty()) {
        return -1;
    }
    const QelPlane plane = SheetPlane();
    for (const auto& sheet : sheets) {
        QelList<QelPosition> positions;
        QelList<double> radii;
        if (setting.reliefArc != kArcKindAtRoundedReliefs) {
            if (zsf_relhole_GetCornerPositions(*sheet, radius, plane, setting.centerPos, positions,
                                               setting.position == 2, setting.x, setting.y,
                                               setting.checkDisposition) != 0) {
                return -1;
            }
            radii.assign(positions.size(), radius);
        }
        // Rounded reliefs already in the sheet (the second kind) are not trimmed yet: they give no position.
        if (!positions.empty() &&
            PlaceReliefHoles(*sheet, positions, radii, plane, setting.type > 0, setting.assistAcuteAngle) != 0) {
            return -1;
        }
    }
    return 0;
}

CNoxBendReliefHole* CNoxUnfoldSheet::SetReliefHole(const QelPosition& centre, const QelUnitVector& axis,
                                                   double radius) {
    reliefHoles.push_back(std::make_unique<CNoxBendReliefHole>(this));
    reliefHoles.back()->SetParams(centre, axis, radius);
    return reliefHoles.back().get();
}

bool CNoxUnfoldSheet::GetBendReliefHoles(std::vector<CNoxBendReliefHole*>& out) const {
    nox::ListOwned(reliefHoles, out);
    return true;
}
