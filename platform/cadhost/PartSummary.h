// The part summary of the headless CAD host: what a part (a STEP file or a saved document) holds, counted and measured
// as a sheet-metal user checks a part before working on it (bodies, faces by surface type, edges, size and volume).
// Lengths are millimetres, whatever unit the file was written in.
#pragma once

#include <filesystem>

#include <TopoDS_Shape.hxx>
#include <string>

#include "platform/base/Export.h"

namespace zrl::cadhost {

struct PartSummary {
    std::string error; // empty when the file was read; else why it could not be

    int solids = 0;
    int shells = 0;
    int planarFaces = 0;
    int cylindricalFaces = 0;
    int conicalFaces = 0;
    int sphericalFaces = 0;
    int toroidalFaces = 0;
    int otherFaces = 0;           // B-spline, Bezier, revolved, extruded and offset surfaces
    int edges = 0;                // each edge once, however many faces share it; seams count, collapsed edges do not
    bool hasBox = false;          // false when the part holds no geometry
    double boxMin[3] = {0, 0, 0}; // millimetres, the geometry's tight axis-aligned box
    double boxMax[3] = {0, 0, 0};
    double volume = 0.0;         // mm^3, of the closed shells
    double sheetThickness = 0.0; // mm: the smallest distance between two opposite planar faces, 0 without such

    bool ok() const { return error.empty(); }
    int faces() const {
        return planarFaces + cylindricalFaces + conicalFaces + sphericalFaces + toroidalFaces + otherFaces;
    }
};

class PartDocument;

// Opens a STEP file into a part document, or reads a saved part document, and summarises its bodies; `error`
// tells a missing, unreadable or empty file. The STEP reader's own messages print nowhere.
ZRL_EXPORT PartSummary ReadPartSummary(const std::filesystem::path& file);
// The wall of a sheet-metal shape, in the shape's units: the smallest distance between two opposite planar faces
// or between two coaxial cylinders of different radii (a bend, a tube); 0 when there is no such pair.
ZRL_EXPORT double SheetThicknessOf(const TopoDS_Shape& shape);
// The summary of the bodies of an open part document; `error` tells geometry the kernel could not measure.
ZRL_EXPORT PartSummary SummarizePart(const PartDocument& part);

} // namespace zrl::cadhost
