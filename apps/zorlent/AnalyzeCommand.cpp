// `zorlent analyze FILE.step [--material NAME] [--base-face N]`: imports the part, runs the shape analysis on it
// and prints what a sheet-metal user checks: the thickness, the base face, the front, back and thickness faces,
// each bend, each forming kept (form type, group number, faces), the chamfers and projection holes found, and the
// messages of the analysis. Without `--base-face` the base face is the largest planar face with an opposite face at
// the sheet thickness (the rule of the analysis library); a part without one is refused, and so is a named face
// that fails the rule's test. Without `--material` the material is steel of that thickness when the material
// database has it.
#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <ostream>
#include <string>
#include <vector>

#include "apps/zorlent/Command.h"
#include "apps/zorlent/PartImport.h"
#include "nox/common/bend/ZjxBendTable.h"
#include "nox/common/runtime/CNox_ResourceMgr.h"
#include "nox/shape_analysis/baseface/BaseFaceRule.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "platform/qel/FRInterval.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"
#include "platform/text/Utf.h"

namespace zrl::app {

namespace {

constexpr double kMillimetresPerMetre = 1000.0;

// Faces and entities of one kind of the model.
template <class Entity> std::string FaceCount(const std::vector<Entity*>& entities) {
    std::size_t faces = 0;
    for (const Entity* entity : entities) {
        QelList<QelFace> list;
        entity->GetFaces(list);
        faces += list.size();
    }
    std::string text = std::to_string(faces);
    if (entities.size() > 1)
        text += " in " + std::to_string(entities.size()) + " entities";
    return text;
}

// A side of a bend: its radius (0 for a sharp edge), the angle it turns and its length along the axis. False when
// the side is neither a straight edge nor a cylindrical face.
bool MeasureSide(const zsf_am_bending_side& side, double& radius, double& angle, double& length) {
    if (side.entity.GetEntityType() == qel::kEntityEdge) {
        const QelReturn<double> edgeLength = QelEdge(side.entity).GetLength();
        radius = 0.0;
        angle = 0.0;
        length = edgeLength.Ok() ? edgeLength.Value() : 0.0;
        return edgeLength.Ok();
    }
    const QelFace face(side.entity);
    const QelReturn<QelSurface> surface = face.GetSurface();
    QelPosition axisPoint;
    QelUnitVector axis, reference;
    FRParBox box;
    if (side.entity.GetEntityType() != qel::kEntityFace || !surface.Ok() ||
        !surface.Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok() || !face.GetUVBounds(box).Ok())
        return false;
    angle = box.u.Length();
    length = box.v.Length();
    return true;
}

// The side of the bend the base face lies on, from the direction code of the analysis (1: side 1, the base face's
// side, is the outer one; 0: the inner one; 2: not determined).
const char* BendDirection(std::int32_t code) {
    switch (code) {
    case 1:
        return "base face outside";
    case 0:
        return "base face inside";
    default:
        return "side of the base face undetermined";
    }
}

// One line per bend: the inner radius (the smaller side's), the angle, the length along the axis and the side of the
// bend the base face lies on.
void PrintBends(const CNoxAnalyzeShapeModel& analysis, std::ostream& out) {
    std::vector<zsf_am_bending> bends;
    (void)analysis.GetBendInfoForAutoDim(bends); // answers false by design; the records are filled
    ReportLine(out, "Bends", std::to_string(bends.size()));
    int number = 0;
    for (const zsf_am_bending& bend : bends) {
        double r1 = 0.0, a1 = 0.0, l1 = 0.0, r2 = 0.0, a2 = 0.0, l2 = 0.0;
        const bool first = MeasureSide(bend.side1, r1, a1, l1);
        const bool second = MeasureSide(bend.side2, r2, a2, l2);
        out << "  bend " << ++number << ": ";
        if (!first && !second) {
            out << "(its sides cannot be measured)";
        } else {
            const double inner = first && second ? std::min(r1, r2) : (first ? r1 : r2);
            const double angle = std::max(a1, a2);
            const double length = std::max(l1, l2);
            out << "inner R " << Fixed(inner * kMillimetresPerMetre, 3) << " mm, angle "
                << Fixed(angle * FR_RADIAN_TO_DEGREE, 1) << " deg, length " << Fixed(length * kMillimetresPerMetre, 3)
                << " mm";
        }
        out << ", " << BendDirection(bend.directionCode) << "\n";
    }
}

// One line per forming the analysis kept: its form type, its group number and how many faces it holds.
void PrintFormings(const std::vector<CNoxSMForming*>& formings, std::ostream& out) {
    ReportLine(out, "Formings", std::to_string(formings.size()));
    int number = 0;
    for (const CNoxSMForming* forming : formings) {
        QelList<QelFace> faces;
        forming->GetFaces(faces);
        out << "  forming " << ++number << ": type " << forming->GetFormType() << ", group "
            << forming->GetFormGroupNumber() << ", " << faces.size() << (faces.size() == 1 ? " face" : " faces")
            << "\n";
    }
}

} // namespace

int RunAnalyze(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SheetPartOptions options;
    if (const int bad = ParseSheetPartArguments("analyze", args, options, err); bad != kExitOk)
        return bad;
    ModellerSession session;
    if (!session.ok()) {
        err << "zorlent analyze: the modeller cannot start\n";
        return kExitFailed;
    }
    QelModel model;
    nox::BaseFaceChoice base;
    if (const int failed = PrepareSheetPart("analyze", options, model, base, err); failed != kExitOk)
        return failed;

    CNoxAnalyzeShapeModel analysis(model);
    analysis.SetBaseFace(base.face, text::FromUtf8(options.material));
    bool ok = analysis.PreProcess();
    if (ok)
        ok = analysis.AnalyzeShape(true, true);

    double thickness = 0.0;
    const bool measured = analysis.GetAutoMeasuredThicknessValue(thickness) && thickness > 0.0;
    ReportLine(out, "Part", options.file);
    ReportLine(out, "Material", options.material);
    ReportLine(out, "Thickness (mm)", measured ? Fixed(thickness * kMillimetresPerMetre, 3) : "not found");
    ReportLine(out, "Base face", std::to_string(base.index) + " (" + SurfaceName(base.face.GetType()) + ")");
    std::vector<CNoxSMFront*> fronts;
    std::vector<CNoxSMBack*> backs;
    std::vector<CNoxSMThick*> thicks;
    std::vector<CNoxSMForming*> formings;
    std::vector<CNoxSMChamfer*> chamfers;
    std::vector<CNoxSMProjectionHole*> projectionHoles;
    analysis.GetFront(fronts);
    analysis.GetBack(backs);
    analysis.GetThick(thicks);
    analysis.GetForming(formings);
    analysis.GetChamfer(chamfers);
    analysis.GetProjectionHole(projectionHoles);
    ReportLine(out, "Front faces", FaceCount(fronts));
    ReportLine(out, "Back faces", FaceCount(backs));
    ReportLine(out, "Thickness faces", FaceCount(thicks));
    PrintBends(analysis, out);
    PrintFormings(formings, out);
    ReportLine(out, "Chamfers", std::to_string(chamfers.size()));
    ReportLine(out, "Projection holes", std::to_string(projectionHoles.size()));
    ReportMessages(analysis, out);
    if (!ok)
        err << "zorlent analyze: the shape analysis of " << options.file << " failed (see the messages)\n";
    if (!measured)
        err << "zorlent analyze: no sheet thickness found at face " << base.index << " of " << options.file
            << ": the analysis could not measure it (see the messages)\n";
    return ok && measured ? kExitOk : kExitFailed;
}

} // namespace zrl::app
