// zorlent info FILE.step: the part summary, laid out for reading at a glance.
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "apps/zorlent/Command.h"
#include "platform/cadhost/PartSummary.h"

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

} // namespace

int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: zorlent info FILE.step\n";
        return kExitUsage;
    }
    const cadhost::PartSummary summary = cadhost::ReadPartSummary(args.front());
    if (!summary.ok()) {
        err << "zorlent info: " << summary.error << "\n";
        return kExitUsage;
    }
    print(summary, args.front(), out);
    return kExitOk;
}

} // namespace zrl::app
