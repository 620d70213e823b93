// zorlent info FILE.step [--faces]: the part summary, laid out for reading at a glance; with --faces also every face
// of the solid, numbered in the order `zorlent analyze --base-face` counts them.
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "apps/zorlent/Command.h"
#include "apps/zorlent/PartImport.h"
#include "platform/cadhost/PartSummary.h"
#include "platform/qel/QelFace.h"

namespace zrl::app {
namespace {

std::string fixed(double value, int decimals) {
    // A coordinate a rounding error below zero prints as 0, not -0.
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

constexpr int kLengthDecimals = 4; // millimetres to a tenth of a micrometre
constexpr int kVolumeDecimals = 6; // mm^3

void line(std::ostream& out, const std::string& label, const std::string& value) {
    constexpr std::size_t kLabelWidth = 18;
    out << label << std::string(label.size() < kLabelWidth ? kLabelWidth - label.size() : 1, ' ') << value << "\n";
}

void print(const cadhost::PartSummary& s, const std::string& file, std::ostream& out) {
    line(out, "Part", file);
    line(out, "Solids", s.solids > 0 ? std::to_string(s.solids) : "0 (no solid: only open shells, faces or edges)");
    line(out, "Shells", std::to_string(s.shells));
    line(out, "Faces", std::to_string(s.faces()));
    line(out, "  plane", std::to_string(s.planarFaces));
    line(out, "  cylinder", std::to_string(s.cylindricalFaces));
    line(out, "  cone", std::to_string(s.conicalFaces));
    line(out, "  sphere", std::to_string(s.sphericalFaces));
    line(out, "  torus", std::to_string(s.toroidalFaces));
    line(out, "  B-spline/other", std::to_string(s.otherFaces));
    line(out, "Edges", std::to_string(s.edges));
    if (s.hasBox) {
        const auto corner = [](const double(&p)[3]) {
            return fixed(p[0], kLengthDecimals) + ", " + fixed(p[1], kLengthDecimals) + ", " +
                   fixed(p[2], kLengthDecimals);
        };
        line(out, "Size (mm)",
             fixed(s.boxMax[0] - s.boxMin[0], kLengthDecimals) + " x " +
                 fixed(s.boxMax[1] - s.boxMin[1], kLengthDecimals) + " x " +
                 fixed(s.boxMax[2] - s.boxMin[2], kLengthDecimals));
        line(out, "Box min (mm)", corner(s.boxMin));
        line(out, "Box max (mm)", corner(s.boxMax));
    } else {
        line(out, "Size (mm)", "none (no geometry)");
    }
    line(out, "Volume (mm^3)", fixed(s.volume, kVolumeDecimals));
}

constexpr double kSquareMillimetresPerSquareMetre = 1e6;
constexpr double kMillimetresPerMetre = 1000.0;

// The faces of the first solid, one line each: number, surface type, area and a point of the face.
int printFaces(const std::string& file, std::ostream& out, std::ostream& err) {
    ModellerSession session;
    if (!session.ok()) {
        err << "zorlent info: the modeller cannot start\n";
        return kExitFailed;
    }
    QelModel model;
    QelList<QelBody> solids;
    if (const int failed = ImportSolids("info", file, false, model, solids, err); failed != kExitOk)
        return failed;
    QelList<QelFace> faces;
    if (!solids.front().GetAllFaces(faces).Ok()) {
        err << "zorlent info: the faces of the part cannot be listed\n";
        return kExitFailed;
    }
    out << "\nFaces of the first solid (the numbers `zorlent analyze --base-face` takes)\n";
    int number = 0;
    for (const QelFace& face : faces) {
        const QelReturn<double> area = face.GetArea();
        const QelReturn<QelPosition> centre = face.GetCenter();
        std::string where = "?";
        if (centre.Ok()) {
            const QelPosition& p = centre.Value();
            where = fixed(p.x * kMillimetresPerMetre, kLengthDecimals) + ", " +
                    fixed(p.y * kMillimetresPerMetre, kLengthDecimals) + ", " +
                    fixed(p.z * kMillimetresPerMetre, kLengthDecimals);
        }
        char head[32];
        std::snprintf(head, sizeof head, "%4d  %-10s", ++number, SurfaceName(face.GetType()));
        out << head << "area (mm^2) "
            << (area.Ok() ? fixed(area.Value() * kSquareMillimetresPerSquareMetre, kLengthDecimals) : "?")
            << "  at (mm) " << where << "\n";
    }
    return kExitOk;
}

} // namespace

int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string file;
    bool faces = false;
    for (const std::string& arg : args) {
        if (arg == "--faces" && !faces) {
            faces = true;
        } else if (file.empty() && arg.rfind("--", 0) != 0) {
            file = arg;
        } else {
            err << "zorlent info: "
                << (arg == "--faces" ? "--faces is given twice" : "unexpected argument '" + arg + "'")
                << "\nusage: zorlent info FILE.step [--faces]\n";
            return kExitUsage;
        }
    }
    if (file.empty()) {
        err << "zorlent info: a STEP file is needed\nusage: zorlent info FILE.step [--faces]\n";
        return kExitUsage;
    }
    const cadhost::PartSummary summary = cadhost::ReadPartSummary(file);
    if (!summary.ok()) {
        err << "zorlent info: " << summary.error << "\n";
        return kExitUsage;
    }
    print(summary, file, out);
    return faces ? printFaces(file, out, err) : kExitOk;
}

} // namespace zrl::app
