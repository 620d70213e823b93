// Division of curved faces into pieces of limited angle by imprinting lines of constant parameter: a cylinder face
// spanning more than 150 degrees is cut once in the middle, a cone face every 90 degrees about the middle of its
// span, and a face of either kind that makes a full turn at its four quarter angles. When a face is divided, the
// pieces are appended to the caller's list, the given face first; with no cut the list is left as it was. The
// routines answer 0 for success (also when nothing is cut) and -1 for failure, which leaves the face undivided.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/FRInterval.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/QelVector.h"

// The surface kind as the modeller numbers it (qel::kSurface...).
using QelSurfaceType = int;

[[nodiscard]] ZRL_EXPORT int zjx_ImprintCylider(QelFace& face, QelList<QelFace>& pieces);
[[nodiscard]] ZRL_EXPORT int zjx_ImprintCone(QelFace& face, QelList<QelFace>& pieces);

// Imprints the cuts one after the other on the face and on the pieces earlier cuts made, then appends the face
// and all pieces to the list. A cut that misses a face makes nothing. Always 0.
ZRL_EXPORT int ImprintFaceCurves(const QelFace& face, const QelCurve cuts[], const FRInterval intervals[], int count,
                                 QelList<QelFace>& pieces);
// 1 when the span (radians) of a cylinder face that does not turn fully is beyond 150 degrees, else 0.
ZRL_EXPORT int ImprintClinderAskNum(double span);
// The axis frame of a cylinder or cone surface: a point of the axis, the axis and the reference direction. 0.
ZRL_EXPORT int DivSpunGetCylInfo(QelSurface surface, QelPosition& location, QelUnitVector& axis,
                                 QelUnitVector& reference);
ZRL_EXPORT int DivSpunGetConeInfo(QelSurface surface, QelPosition& location, QelUnitVector& axis,
                                  QelUnitVector& reference);
namespace nox {

// The iso-parameter pair of a cylinder or cone surface at (u, v) over the parameter box: first the curve of
// constant v (the arc round the axis across the box's u range, a whole circle for a full turn), then the curve of
// constant u (the straight line along the axis across the box's v range). New curves for the caller to delete;
// false (nothing made) for another kind of surface. Stands in for the modeller's own iso-parameter query.
[[nodiscard]] ZRL_EXPORT bool GetIsoParamCurves(const QelSurface& surface, double u, double v, const FRParBox& box,
                                                QelList<QelCurve>& curves);

} // namespace nox

// The four cut angles of a face that makes a full turn, sorted, in [0, 2 pi]; `direction` 85 ('U') measures from
// the box's u low, anything else from its v low. 0, or -1 for a kind other than cylinder or cone or a surface the
// modeller cannot evaluate.
ZRL_EXPORT int DivSpunSetProvisionalInterval(QelSurface surface, QelSurfaceType kind, const double box[4],
                                             int direction, QelList<double>& angles, int& count);
