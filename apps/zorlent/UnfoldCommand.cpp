// `zorlent unfold FILE.step [--material NAME] [--base-face N] [--k-factor K] [--deduction BEND=VALUE]...
// [--direction FACE:EDGE]`: imports the part, unfolds it with the bend data of its material (or, with --k-factor, with
// bend data of the K-factor model at the part's inner radii in place of the material's rows for this run; the database
// is not changed) and prints what a user checks before sending the flat to the shop: each flat sheet's outline (box,
// perimeter, area, edges by kind, inner loops), every bend line (position, length, angle, inner radius, deduction,
// direction), the unfold direction and the messages of the unfold. The base face and the material are chosen as
// `zorlent analyze` chooses them. With --deduction the unfold runs in two steps: the bend list of the first, the named
// bends' deductions (outside mould lines, as the bend list prints them) replaced, the flat made with them. --direction
// lays the flat with that straight edge of the base face along +X. A part that cannot be unfolded exits 1 with the
// reason; a bad value exits 2.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iomanip>
#include <list>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "apps/zorlent/Command.h"
#include "apps/zorlent/PartImport.h"
#include "nox/common/bend/ZjxBendTable.h"
#include "nox/common/runtime/CNox_ResourceMgr.h"
#include "nox/shape_analysis/baseface/BaseFaceRule.h"
#include "nox/unfold/bendcalc/KFactorBendData.h"
#include "nox/unfold/bends/CNoxBend.h"
#include "nox/unfold/model/CNoxUnfBend.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "nox/unfold/offset/ZfDirectionFrame.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf.h"

namespace zrl::app {

namespace {

constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kSquareMillimetresPerSquareMetre = 1.0e6;
constexpr double kStraightAngleDegrees = 180.0;

std::string Millimetres(double metres) {
    return Fixed(metres * kMillimetresPerMetre, 6);
}

// The outline of one flat sheet: box, perimeter, area, edges by kind and inner loops.
void PrintSheet(int number, const CNoxUnfoldSheet& sheet, std::ostream& out) {
    out << "Sheet " << number << "\n";
    const QelBody body = sheet.GetSheetBody();
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok() || faces.empty()) {
        out << "  (its faces cannot be read)\n";
        return;
    }
    QelBox box;
    double area = 0.0;
    double perimeter = 0.0;
    int lines = 0, arcs = 0, other = 0, innerLoops = 0;
    bool boxed = false;
    for (const QelFace& face : faces) {
        QelBox faceBox;
        if (face.GetBox(faceBox).Ok()) {
            box = boxed ? QelBox::CombineBox(box, faceBox) : faceBox;
            boxed = true;
        }
        const QelReturn<double> faceArea = face.GetArea();
        area += faceArea.Ok() ? faceArea.Value() : 0.0;
        QelList<QelLoop> loops;
        if (face.GetAllLoops(loops).Ok()) {
            for (const QelLoop& loop : loops) {
                const bool outer = loop.IsExternal();
                innerLoops += outer ? 0 : 1;
                QelList<QelEdge> edges;
                if (!loop.GetAllEdges(edges).Ok())
                    continue;
                for (const QelEdge& edge : edges) {
                    if (outer) {
                        const QelReturn<double> length = edge.GetLength();
                        perimeter += length.Ok() ? length.Value() : 0.0;
                        if (edge.IsLine())
                            ++lines;
                        else if (edge.IsCircle())
                            ++arcs;
                        else
                            ++other;
                    }
                }
            }
        }
    }
    if (boxed)
        ReportLine(out, "  Size (mm)",
                   Millimetres(box.high().x - box.low().x) + " x " + Millimetres(box.high().y - box.low().y));
    ReportLine(out, "  Perimeter (mm)", Millimetres(perimeter));
    ReportLine(out, "  Area (mm^2)", Fixed(area * kSquareMillimetresPerSquareMetre, 6));
    ReportLine(out, "  Outline edges",
               std::to_string(lines + arcs + other) + " (" + std::to_string(lines) + " line, " + std::to_string(arcs) +
                   " arc or circle, " + std::to_string(other) + " other)");
    ReportLine(out, "  Inner loops", std::to_string(innerLoops));
    std::vector<CNoxUnfBend*> bends;
    (void)sheet.GetBends(bends); // an empty list when the sheet has none
    ReportLine(out, "  Bend lines", std::to_string(bends.size()));
    int index = 0;
    for (const CNoxUnfBend* bend : bends) {
        stNoxLineSeg segment;
        out << "    bend line " << ++index << ": ";
        if (!bend->GetBendLineSeg(segment)) {
            out << "(its ends cannot be read)\n";
            continue;
        }
        const double included = bend->GetBendAngle() * FR_RADIAN_TO_DEGREE;
        out << "from (" << Fixed(segment.start.x * kMillimetresPerMetre, 6) << ", "
            << Fixed(segment.start.y * kMillimetresPerMetre, 6) << ") to ("
            << Fixed(segment.end.x * kMillimetresPerMetre, 6) << ", " << Fixed(segment.end.y * kMillimetresPerMetre, 6)
            << "), length " << Millimetres(segment.start.distance(segment.end)) << " mm, bend angle "
            << Fixed(kStraightAngleDegrees - included, 3) << " deg, inner R "
            << Fixed(bend->GetInnerRadius() * kMillimetresPerMetre, 3) << " mm, bend zone "
            << Millimetres(bend->GetInside1BendExt()) << " mm, " << (bend->IsBendDirectionFront() ? "up" : "down")
            << "\n";
    }
}

void PrintBendList(const CNoxUnfoldData& data, std::ostream& out) {
    std::list<CNoxBend*> bends;
    data.GetAllBend(bends);
    ReportLine(out, "Bend list", std::to_string(bends.size()));
    int index = 0;
    for (CNoxBend* bend : bends)
        out << "  bend " << ++index << ": included angle " << Fixed(bend->GetBendAngle(), 3) << " deg, inner R "
            << Fixed(bend->GetInnerRadius(), 3) << " mm, deduction " << Fixed(bend->GetDeduction(1, 0), 4)
            << " mm (outside mould lines), bend allowance " << Fixed(bend->GetDeduction(13, 0), 4) << " mm\n";
}

// The options of the two-step road and of the unfold direction, taken out of the arguments before the options
// every sheet-part command shares.
struct UnfoldEdits {
    std::map<int, double> deductions; // bend number as the bend list prints it -> deduction to the outer mould lines
    std::size_t directionFace = 0;    // 1-based, as `zorlent info --faces` lists the faces; 0: none asked for
    std::size_t directionEdge = 0;    // 1-based, in the face's edge order
};

// A whole number from 1 written alone; 0 otherwise.
std::size_t Ordinal(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    try {
        return std::stoul(text);
    } catch (const std::exception&) {
        return 0;
    }
}

int TakeUnfoldEdits(const std::vector<std::string>& args, std::vector<std::string>& rest, UnfoldEdits& edits,
                    std::ostream& err) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
        const std::string value = hasValue ? args[i + 1] : std::string();
        if (args[i] == "--deduction") {
            const std::size_t eq = value.find('=');
            const std::size_t bend = eq == std::string::npos ? 0 : Ordinal(value.substr(0, eq));
            double deduction = 0.0;
            std::size_t used = 0;
            try {
                deduction = bend == 0 ? 0.0 : std::stod(value.substr(eq + 1), &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (bend == 0 || used == 0 || used != value.size() - eq - 1 || !std::isfinite(deduction)) {
                err << "zorlent unfold: --deduction needs BEND=VALUE, the bend's number as the bend list prints it "
                       "and its deduction in mm (for example 1=3.0)\n";
                return kExitUsage;
            }
            if (!edits.deductions.emplace(static_cast<int>(bend), deduction).second) {
                err << "zorlent unfold: --deduction: bend " << bend << " is given twice\n";
                return kExitUsage;
            }
            ++i;
        } else if (args[i] == "--direction") {
            const std::size_t colon = value.find(':');
            const std::size_t face = colon == std::string::npos ? 0 : Ordinal(value.substr(0, colon));
            const std::size_t edge = colon == std::string::npos ? 0 : Ordinal(value.substr(colon + 1));
            if (face == 0 || edge == 0 || edits.directionFace != 0) {
                err << "zorlent unfold: --direction needs one FACE:EDGE, the face as `zorlent info --faces` numbers "
                       "it and its edge counted from 1 (for example 3:2)\n";
                return kExitUsage;
            }
            edits.directionFace = face;
            edits.directionEdge = edge;
            ++i;
        } else {
            rest.push_back(args[i]);
        }
    }
    return kExitOk;
}

// The request along the named edge of the base face: from the edge's start to its end, at its middle.
int RequestDirection(CNoxUnfoldModel& unfold, const nox::BaseFaceChoice& base, const UnfoldEdits& edits,
                     std::ostream& err) {
    QelList<QelEdge> edges;
    if (!base.face.GetAllEdges(edges).Ok() || edits.directionEdge > edges.size()) {
        err << "zorlent unfold: --direction " << edits.directionFace << ":" << edits.directionEdge << ": face "
            << edits.directionFace << " has " << edges.size() << " edges\n";
        return kExitUsage;
    }
    const QelEdge& edge = edges[edits.directionEdge - 1];
    QelList<QelPosition> points;
    if (!edge.IsLine() || !edge.GetPositionsByDivnum(3, points).Ok() || points.size() < 3) {
        err << "zorlent unfold: --direction " << edits.directionFace << ":" << edits.directionEdge
            << ": the edge is not straight\n";
        return kExitUsage;
    }
    unfold.SetUnfoldDirection(nox::kRequestOnBaseFace, QelUnitVector(points[2] - points[0]), points[1], QelPosition());
    return kExitOk;
}

// A bend allowance for a message: four decimals, or the shortest exponent form when that would run to more
// figures than a sheet's sizes ever have.
std::string Allowance(double value) {
    constexpr double kLongestFixed = 1e9; // millimetres
    if (std::fabs(value) < kLongestFixed)
        return Fixed(value, 4);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// The first stage and the bend list, the named bends' deductions replaced, the second stage. A bend the list does
// not hold, or a deduction that leaves no bend zone, exits 2 before the second stage.
int UnfoldInTwoSteps(CNoxUnfoldModel& unfold, const UnfoldEdits& edits, bool& ok, std::ostream& err) {
    ok = unfold.Unfold1st();
    if (!ok)
        return kExitOk;
    std::list<CNoxBend*> bends;
    unfold.GetUnfoldData()->GetAllBend(bends);
    for (const auto& [number, deduction] : edits.deductions) {
        if (static_cast<std::size_t>(number) > bends.size()) {
            err << "zorlent unfold: --deduction " << number << "=...: the part has "
                << (bends.empty() ? std::string("no bends")
                                  : std::to_string(bends.size()) + (bends.size() == 1 ? " bend" : " bends"))
                << "\n";
            return kExitUsage;
        }
        CNoxBend* bend = *std::next(bends.begin(), number - 1);
        tagNoxBendData data{};
        bend->GetBendData(1, 0, data);
        data.deduction = deduction;
        bend->SetBendData(1, 0, data);
        if (const double allowance = bend->GetDeduction(13, 0); allowance <= 0.0) {
            err << "zorlent unfold: --deduction " << number << "=" << deduction << ": leaves bend " << number
                << " no bend zone (its bend allowance would be " << Allowance(allowance) << " mm)\n";
            return kExitUsage;
        }
    }
    ok = unfold.Unfold2nd();
    return kExitOk;
}

std::string DirectionText(const CNoxUnfoldData* data, const UnfoldEdits& edits) {
    zf_unfold_directfrm_inf info;
    if (data == nullptr || !data->GetUnfoldDirectionInfo(info) || info.kind == nox::kFrameNone) {
        return edits.directionFace == 0 ? "automatic (the longest straight edge along +X)"
                                        : "automatic: the edge asked for cannot carry it (see the messages)";
    }
    return "along edge " + std::to_string(edits.directionFace) + ":" + std::to_string(edits.directionEdge) +
           " of the base face";
}

// Takes `--k-factor K` out of the arguments. kExitOk with `k` set when it was given; kExitUsage with the reason when
// K is missing, not a number, negative or above 1.
int TakeKFactor(std::vector<std::string>& args, std::optional<double>& k, std::ostream& err) {
    const auto option = std::find(args.begin(), args.end(), "--k-factor");
    if (option == args.end())
        return kExitOk;
    const auto value = option + 1;
    if (value == args.end() || value->empty()) {
        err << "zorlent unfold: --k-factor needs a number from 0 to 1 (for example 0.4)\n";
        return kExitUsage;
    }
    char* end = nullptr;
    const double number = std::strtod(value->c_str(), &end);
    if (end != value->c_str() + value->size() || !std::isfinite(number)) {
        err << "zorlent unfold: --k-factor '" << *value
            << "' is not a number (a number from 0 to 1, for example 0.4)\n";
        return kExitUsage;
    }
    if (number < nox::kKFactorMin || number > nox::kKFactorMax) {
        err << "zorlent unfold: --k-factor " << *value << " is " << (number < nox::kKFactorMin ? "negative" : "above 1")
            << ": the K-factor is a share of the thickness, from 0 to 1\n";
        return kExitUsage;
    }
    k = number;
    args.erase(option, value + 1);
    if (std::find(args.begin(), args.end(), "--k-factor") != args.end()) {
        err << "zorlent unfold: --k-factor is given twice\n";
        return kExitUsage;
    }
    return kExitOk;
}

// The inner radii of the part's bends (millimetres, ascending): the radii of its cylinder faces that have a face of
// that radius plus the thickness beside them; all cylinder radii when none has.
std::vector<double> InnerRadii(const QelBody& body, double thicknessMetres) {
    constexpr double kSameRadius = 1e-6; // millimetres
    QelList<QelFace> faces;
    std::vector<double> radii;
    if (body.GetAllFaces(faces).Ok()) {
        for (const QelFace& face : faces) {
            const QelReturn<QelSurface> surface = face.GetSurface();
            QelPosition point;
            QelUnitVector axis;
            QelUnitVector reference;
            double radius = 0.0;
            if (face.IsCylinder() && surface.Ok() &&
                surface.Value().GetCylindricalParams(point, radius, axis, reference).Ok())
                radii.push_back(radius * kMillimetresPerMetre);
        }
    }
    std::sort(radii.begin(), radii.end());
    radii.erase(
        std::unique(radii.begin(), radii.end(), [](double a, double b) { return std::fabs(a - b) <= kSameRadius; }),
        radii.end());
    const double thickness = thicknessMetres * kMillimetresPerMetre;
    std::vector<double> inner;
    for (const double radius : radii) {
        if (std::any_of(radii.begin(), radii.end(),
                        [&](double other) { return std::fabs(other - radius - thickness) <= kSameRadius; }))
            inner.push_back(radius);
    }
    return inner.empty() ? radii : inner;
}

} // namespace

int RunUnfold(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args = arguments;
    std::optional<double> kFactor;
    if (const int bad = TakeKFactor(args, kFactor, err); bad != kExitOk)
        return bad;
    UnfoldEdits edits;
    std::vector<std::string> shared;
    if (const int bad = TakeUnfoldEdits(args, shared, edits, err); bad != kExitOk)
        return bad;
    SheetPartOptions options;
    if (const int bad = ParseSheetPartArguments("unfold", shared, options, err); bad != kExitOk)
        return bad;
    if (edits.directionFace != 0 && options.baseFace != 0 && options.baseFace != edits.directionFace) {
        err << "zorlent unfold: --direction " << edits.directionFace << ":" << edits.directionEdge
            << ": the edge must lie on the base face (face " << options.baseFace << ")\n";
        return kExitUsage;
    }
    if (options.baseFace == 0)
        options.baseFace = edits.directionFace; // the edge's face is the base face unless one is named
    ModellerSession session;
    if (!session.ok()) {
        err << "zorlent unfold: the modeller cannot start\n";
        return kExitFailed;
    }
    QelModel model;
    nox::BaseFaceChoice base;
    if (const int failed = PrepareSheetPart("unfold", options, model, base, err); failed != kExitOk)
        return failed;

    std::optional<nox::KFactorBendData> kFactorRows;
    std::vector<double> radii;
    if (kFactor) {
        radii = InnerRadii(base.face.GetBody(), base.thickness);
        kFactorRows.emplace(text::ToAnsi(text::FromUtf8(options.material)), base.thickness * kMillimetresPerMetre,
                            *kFactor, radii);
    }
    CNoxUnfoldModel unfold(model);
    unfold.SetBaseFace(base.face, text::FromUtf8(options.material));
    if (edits.directionFace != 0) {
        if (const int bad = RequestDirection(unfold, base, edits, err); bad != kExitOk)
            return bad;
    }
    bool ok = false;
    if (edits.deductions.empty()) {
        ok = unfold.Unfold();
    } else if (const int bad = UnfoldInTwoSteps(unfold, edits, ok, err); bad != kExitOk) {
        return bad;
    }

    ReportLine(out, "Part", options.file);
    ReportLine(out, "Material", options.material);
    ReportLine(out, "Thickness (mm)", Fixed(base.thickness * kMillimetresPerMetre, 3));
    ReportLine(out, "Base face", std::to_string(base.index) + " (" + SurfaceName(base.face.GetType()) + ")");
    if (kFactor) {
        std::string at;
        for (const double radius : radii)
            at += (at.empty() ? "" : ", ") + Fixed(radius, 3);
        ReportLine(out, "Bend data",
                   "K-factor " + Fixed(*kFactor, 3) + " at inner R " + (at.empty() ? "(none)" : at) +
                       " mm, in place of the material's rows for this run");
    }
    std::vector<CNoxUnfoldSheet*> sheets;
    const CNoxUnfoldData* data = unfold.GetUnfoldData();
    ReportLine(out, "Unfold direction", DirectionText(data, edits));
    if (data != nullptr)
        (void)data->GetUnfoldSheets(sheets); // an empty list when the unfold made none
    ReportLine(out, "Flat sheets", std::to_string(sheets.size()));
    int number = 0;
    for (const CNoxUnfoldSheet* sheet : sheets)
        PrintSheet(++number, *sheet, out);
    if (data != nullptr)
        PrintBendList(*data, out);
    ReportMessages(unfold, out);
    if (!ok || sheets.empty()) {
        err << "zorlent unfold: " << options.file << " cannot be unfolded (see the messages)\n";
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace zrl::app
