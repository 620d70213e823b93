// The development of the offset faces into the plane: planar faces laid with their true lengths, bend faces
// stretched across their bend edge to the unbend value of their record, every face attached to the one before
// it at their common edge. The result is one flat outline per connected set of faces, with the centre line of
// each bend strip, ready to become the flat sheets of the unfold.
#pragma once

#include "nox/common/model/CNox_MDCInnerRAttSet.h"
#include "nox/unfold/develop/ZfUnbendInfo.h"
#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"

#include <vector>

class CNoxUnfoldData;

// A point of the development plane (metres).
struct ZfFlatPoint {
    double u = 0.0;
    double v = 0.0;
};

// One bend strip of a developed sheet: its centre line, its record and its flat width (the unbend value).
struct ZfFlatBendLine {
    ZfFlatPoint start;
    ZfFlatPoint end;
    zf_battribute record;
    double unbendValue = 0.0;
};

// One developed sheet: its outer outline (counter-clockwise, straight edges, collinear runs merged), its holes
// (free curves at z = 0, one closed sequence each; the sheet owns them) and its bend lines.
struct ZRL_EXPORT ZfFlatSheet {
    ZfFlatSheet() = default;
    ~ZfFlatSheet();
    ZfFlatSheet(ZfFlatSheet&& other) noexcept;
    ZfFlatSheet& operator=(ZfFlatSheet&& other) noexcept;
    ZfFlatSheet(const ZfFlatSheet&) = delete;
    ZfFlatSheet& operator=(const ZfFlatSheet&) = delete;

    std::vector<ZfFlatPoint> outline;
    QelList<QelList<QelCurve>> holes;
    std::vector<ZfFlatBendLine> bends;
};

// Develops the faces (one offset body's faces; bend faces carry "zf_bend"). Faces that no common edge reaches
// form sheets of their own; the holes of planar faces are carried over as they are. 0, or -1 when a face cannot be
// developed (a curved face that is no cylinder bend, a bend face without its record or with a hole, an outer edge
// of a planar face that is not straight, an outline that does not close).
[[nodiscard]] ZRL_EXPORT int zf_u_DevelopFaces(const QelList<QelFace>& faces, double thickness,
                                               std::vector<ZfFlatSheet>& sheets);

// Places the developed sheets: each rotated so that its longest straight edge runs along +X and moved so that its
// box starts at the origin. 0, or -1 when a hole curve cannot be moved.
[[nodiscard]] ZRL_EXPORT int zf_u_PlaceFlatSheets(std::vector<ZfFlatSheet>& sheets);

// Builds the sheet bodies of the placed sheets at z = 0 (normal +z) in the unfold body group and their unfold
// sheets with the bend lines; the second and further sheets are moved above the ones before
// (`zf_uGetNextSheetPlacement`). 0, or -1 when a body cannot be made.
[[nodiscard]] ZRL_EXPORT int zf_u_BuildSheetsFromOutlines(CNoxUnfoldData& data, const std::vector<ZfFlatSheet>& sheets);
