// `zorlent analyze FILE.step [--material NAME] [--base-face N]`: imports the part, runs the shape analysis on it
// and prints what a sheet-metal user checks: the thickness, the base face, the front, back and thickness faces,
// each bend, the formings, chamfers and projection holes found, and the messages of the analysis. Without `--base-face`
// the base face is the largest planar face with an opposite face at the sheet thickness (the rule of the analysis
// library); a part without one is refused, and so is a named face that fails the rule's test. Without `--material` the
// material is steel of that thickness when the material database has it.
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
constexpr int kLabelWidth = 18;

std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

void Line(std::ostream& out, const std::string& label, const std::string& value) {
    out << std::left << std::setw(kLabelWidth) << label << value << "\n";
}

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

struct Options {
    std::string file;
    std::string material;
    std::size_t baseFace = 0; // 1-based; 0 = chosen by the rule
};

// Exit code kExitOk when the arguments make sense; the reason on `err` otherwise.
int ParseArguments(const std::vector<std::string>& args, Options& options, std::ostream& err) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size() && !args[i + 1].empty() && args[i + 1].rfind("--", 0) != 0;
        if (args[i] == "--material") {
            if (!hasValue) {
                err << "zorlent analyze: --material needs a raw-material name (for example SPCC2.0)\n";
                return kExitUsage;
            }
            options.material = args[++i];
        } else if (args[i] == "--base-face") {
            const std::string value = hasValue ? args[i + 1] : std::string();
            std::size_t used = 0;
            unsigned long number = 0;
            try {
                number = value.empty() || value[0] == '-' ? 0 : std::stoul(value, &used);
            } catch (const std::exception&) {
                number = 0;
            }
            if (number == 0 || used != value.size()) {
                err << "zorlent analyze: --base-face needs a face number from 1 (as `zorlent info --faces` lists "
                       "them)\n";
                return kExitUsage;
            }
            options.baseFace = number;
            ++i;
        } else if (options.file.empty() && args[i].rfind("--", 0) != 0) {
            options.file = args[i];
        } else {
            err << "zorlent analyze: unexpected argument '" << args[i] << "'\n";
            return kExitUsage;
        }
    }
    if (options.file.empty()) {
        err << "zorlent analyze: a STEP file is needed (zorlent analyze --help)\n";
        return kExitUsage;
    }
    return kExitOk;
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
    Line(out, "Bends", std::to_string(bends.size()));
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

void PrintMessages(const CNoxAnalyzeShapeModel& analysis, std::ostream& out) {
    std::vector<stOutputLog> logs;
    if (analysis.GetResourceMgr() == nullptr || !analysis.GetResourceMgr()->GetLogs(logs) || logs.empty()) {
        Line(out, "Messages", "none");
        return;
    }
    Line(out, "Messages", std::to_string(logs.size()));
    for (const stOutputLog& log : logs)
        out << "  " << text::ToUtf8(log.text) << "\n";
}

} // namespace

int RunAnalyze(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options options;
    if (const int bad = ParseArguments(args, options, err); bad != kExitOk)
        return bad;
    ModellerSession session;
    if (!session.ok()) {
        err << "zorlent analyze: the modeller cannot start\n";
        return kExitFailed;
    }
    QelModel model;
    QelList<QelBody> solids;
    if (const int failed = ImportSolids("analyze", options.file, false, model, solids, err); failed != kExitOk)
        return failed;
    if (!DatabasesReadable("analyze", err))
        return kExitFailed;
    const QelBody& body = solids.front();
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok()) {
        err << "zorlent analyze: the faces of the part cannot be listed\n";
        return kExitFailed;
    }

    nox::BaseFaceChoice base;
    if (options.baseFace != 0) {
        if (options.baseFace > faces.size()) {
            err << "zorlent analyze: --base-face " << options.baseFace << ": the part has " << faces.size()
                << " faces (zorlent info --faces lists them)\n";
            return kExitUsage;
        }
        auto face = faces.begin();
        std::advance(face, static_cast<std::ptrdiff_t>(options.baseFace - 1));
        base.face = *face;
        base.index = options.baseFace;
        // A named face passes the same test as the faces the rule chooses from: the sheet must be measurable there.
        base.thickness = nox::SheetThicknessAtFace(body, base.face);
        if (base.thickness <= 0.0) {
            err << "zorlent analyze: no sheet thickness found at face " << base.index << " of " << options.file
                << ": it has no opposite face at a constant distance small against its size (name a face of the "
                   "sheet's front or back, as `zorlent info --faces` lists them)\n";
            return kExitFailed;
        }
    } else if (!nox::ChooseBaseFace(body, base)) {
        err << "zorlent analyze: no sheet thickness found: " << options.file
            << " has no face with an opposite face at a constant distance small against its size (not sheet metal)"
            << "\n";
        return kExitFailed;
    }
    if (options.material.empty())
        options.material = MaterialOfThickness("analyze", base.thickness, err);
    if (bd_material request; !LoadMaterial("analyze", options.material, request, err))
        return kExitFailed;

    CNoxAnalyzeShapeModel analysis(model);
    analysis.SetBaseFace(base.face, text::FromUtf8(options.material));
    bool ok = analysis.PreProcess();
    if (ok)
        ok = analysis.AnalyzeShape(true, true);

    double thickness = 0.0;
    const bool measured = analysis.GetAutoMeasuredThicknessValue(thickness) && thickness > 0.0;
    Line(out, "Part", options.file);
    Line(out, "Material", options.material);
    Line(out, "Thickness (mm)", measured ? Fixed(thickness * kMillimetresPerMetre, 3) : "not found");
    Line(out, "Base face", std::to_string(base.index) + " (" + SurfaceName(base.face.GetType()) + ")");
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
    Line(out, "Front faces", FaceCount(fronts));
    Line(out, "Back faces", FaceCount(backs));
    Line(out, "Thickness faces", FaceCount(thicks));
    PrintBends(analysis, out);
    Line(out, "Formings", std::to_string(formings.size()));
    Line(out, "Chamfers", std::to_string(chamfers.size()));
    Line(out, "Projection holes", std::to_string(projectionHoles.size()));
    PrintMessages(analysis, out);
    if (!ok)
        err << "zorlent analyze: the shape analysis of " << options.file << " failed (see the messages)\n";
    if (!measured)
        err << "zorlent analyze: no sheet thickness found at face " << base.index << " of " << options.file
            << ": the analysis could not measure it (see the messages)\n";
    return ok && measured ? kExitOk : kExitFailed;
}

} // namespace zrl::app
