// Bend relief holes of the flat sheets: the settings of the material's relief-hole row turned into holes at the
// places the sheet needs them, cut into the sheet body or recorded on the sheet for the drawing. The sheet plane is
// z = 0, the hole axis (0, 0, -1); metres.
//
// The places come from the corner search at bend-line crossings and from the pre-trimming of rounded reliefs;
// neither is built yet, so today no sheet has a place for a hole and `CreateBendReliefHoles` changes no sheet.
#pragma once

#include "nox/common/geometry/NoxclPredicates.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelPlane.h"
#include "platform/qel/QelVector.h"

class CNoxUnfoldSheet;
struct zjx_relief_hole;

// The radius of the relief holes: the diameter of the setting (a length, or with diameter kind 1 a factor of the
// thickness), at least the thickness, halved.
ZRL_EXPORT double zsf_relhole_Radius(const zjx_relief_hole& setting, double thickness);

// The hole circle at the position on the plane, its axis the plane's reversed normal. 0, or -1 when the position
// is not on the plane or the radius is not positive.
ZRL_EXPORT int zsf_relhole_MakeCircle(const QelPosition& position, double radius, const QelPlane& plane,
                                      stNoxCircle& circle);
// Cuts the hole into the sheet body: the circle imprinted on its first face and the smallest face then deleted.
// 0, or -1 when the imprint fails.
ZRL_EXPORT int zsf_relhole_CutHole(const QelBody& sheetBody, const stNoxCircle& circle);
// The hole positions at the corners of the sheet where bend lines cross; none yet (see above). 0.
ZRL_EXPORT int zsf_relhole_GetCornerPositions(CNoxUnfoldSheet& sheet, double radius, const QelPlane& plane,
                                              double centerPos, QelList<QelPosition>& positions, bool byOffsets,
                                              double xOffset, double yOffset, bool checkPlacement);
// One hole per position: cut (then, with `assist`, the acute corners trimmed: not built yet, nothing is trimmed)
// or only recorded. 0, or -1 at the first hole that fails (holes before stay).
ZRL_EXPORT int PlaceReliefHoles(CNoxUnfoldSheet& sheet, const QelList<QelPosition>& positions,
                                const QelList<double>& radii, const QelPlane& plane, bool cut, bool assist);
// The hole as a relief-hole entity of the sheet. 0.
ZRL_EXPORT int RecordReliefHole(CNoxUnfoldSheet& sheet, const stNoxCircle& circle);
// Deletes the faces of the sheet body smaller than the hole's disc that are bounded by the hole circle. 0.
ZRL_EXPORT int DeleteReliefHoleSlivers(CNoxUnfoldSheet& sheet, const stNoxCircle& circle);
