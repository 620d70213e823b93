#include "platform/qel/QelBSurface.h"

#include "platform/qel/internal/GeomAccess.h"
#include "platform/qel/internal/QelEntityTable.h"

#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>

using namespace qel::internal;

namespace qel {

QelReturnStatus GetBSurfParams(const QelSurface& surface, QelList<int>& header) {
    const SurfaceData* data = FindSurface(surface.GetTag());
    if (data == nullptr) {
        return QelReturnStatus::Failure(kErrorInvalidHandle);
    }
    return Guarded([&]() -> QelReturnStatus {
        Handle(Geom_Surface) s = data->surface;
        if (auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(s)) {
            s = trimmed->BasisSurface();
        }
        if (auto spline = Handle(Geom_BSplineSurface)::DownCast(s)) {
            header = {spline->UDegree(), spline->VDegree(), spline->NbUPoles(), spline->NbVPoles()};
            return QelReturnStatus();
        }
        if (auto bezier = Handle(Geom_BezierSurface)::DownCast(s)) {
            header = {bezier->UDegree(), bezier->VDegree(), bezier->NbUPoles(), bezier->NbVPoles()};
            return QelReturnStatus();
        }
        return QelReturnStatus::Failure(kErrorBadArgument);
    });
}

} // namespace qel
