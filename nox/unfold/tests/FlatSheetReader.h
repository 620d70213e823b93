// For the unfold tests: what a user checks of one flat sheet (its box from the origin, its edges, area and bend
// lines with their positions, lengths, zone widths and directions), and the sheet input of a fixture.
#pragma once

#include "nox/common/tests/SheetTestSupport.h"
#include "nox/unfold/model/CNoxUnfBend.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace nox::testing {

struct FlatBendLine {
    QelPosition start;
    QelPosition end;
    double zone = 0.0; // the flat width of the bend zone, metres
    bool front = false;
};

struct FlatSheetFacts {
    double length = 0.0; // along X, metres
    double width = 0.0;  // along Y
    int edges = 0;
    int lines = 0;
    double area = 0.0;
    std::vector<FlatBendLine> bends; // as the sheet lists them
};

// The facts of a sheet of one planar face at z = 0 looking up, its box from the origin; nothing otherwise.
inline std::optional<FlatSheetFacts> ReadFlatSheet(const CNoxUnfoldSheet& sheet) {
    const std::vector<QelFace> faces = FacesOf(sheet.GetSheetBody());
    if (faces.size() != 1) {
        return std::nullopt;
    }
    constexpr double kAtOrigin = 1e-12;
    QelBox box;
    const QelReturn<QelUnitVector> normal = faces.front().GetPlanarNormal();
    if (!faces.front().GetBox(box).Ok() || !normal.Ok() || normal.Value().IsParallel(QelVector(0, 0, 1)) != 1 ||
        std::abs(box.low().x) > kAtOrigin || std::abs(box.low().y) > kAtOrigin || std::abs(box.low().z) > kAtOrigin ||
        std::abs(box.high().z) > kAtOrigin) {
        return std::nullopt;
    }
    FlatSheetFacts flat;
    flat.length = box.high().x;
    flat.width = box.high().y;
    QelList<QelEdge> edges;
    if (!faces.front().GetAllEdges(edges).Ok()) {
        return std::nullopt;
    }
    flat.edges = static_cast<int>(edges.size());
    flat.lines =
        static_cast<int>(std::count_if(edges.begin(), edges.end(), [](const QelEdge& e) { return e.IsLine(); }));
    flat.area = faces.front().GetArea().Value();
    std::vector<CNoxUnfBend*> bends;
    (void)sheet.GetBends(bends); // always answers
    for (const CNoxUnfBend* bend : bends) {
        stNoxLineSeg segment;
        if (!bend->GetBendLineSeg(segment)) {
            return std::nullopt;
        }
        flat.bends.push_back({segment.start, segment.end, bend->GetInside1BendExt(), bend->IsBendDirectionFront()});
    }
    return flat;
}

} // namespace nox::testing
