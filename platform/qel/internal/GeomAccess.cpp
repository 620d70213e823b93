#include "platform/qel/internal/GeomAccess.h"

#include <Geom_TrimmedCurve.hxx>

namespace qel::internal::geom {
namespace {

Curve Moved(const Curve& c, const gp_Trsf& t) {
    return t.Form() == gp_Identity ? c : Transformed(c, t);
}

Handle(Geom_Surface) Moved(const Handle(Geom_Surface) & s, const gp_Trsf& t) {
    return t.Form() == gp_Identity ? s : Handle(Geom_Surface)::DownCast(s->Transformed(t));
}

CurveData ToData(const Curve& local, bool trimmedKind) {
    CurveData data;
    data.curve = local.carrier;
    if (trimmedKind && local.bounded) {
        data.curve = new Geom_TrimmedCurve(local.carrier, local.first, local.last, Standard_True, Standard_False);
    }
    data.first = local.first;
    data.last = local.last;
    data.bounded = local.bounded;
    return data;
}

} // namespace

Tolerances CurrentTolerances() {
    return {LinearTolerance(), AngularTolerance()};
}

int CreationFrameTag() {
    return McMode() ? ModelFrameTag() : CurrentFrameTag();
}

Curve LocalCurve(const CurveData& data) {
    Curve c = FromOcct(data.curve);
    c.first = data.first;
    c.last = data.last;
    c.bounded = data.bounded;
    return c;
}

Curve ModelCurve(const CurveData& data) {
    return Moved(LocalCurve(data), data.placement);
}

Curve CallerCurve(const CurveData& data) {
    return Moved(LocalCurve(data), ModelToCaller().Multiplied(data.placement));
}

bool IsTrimmedKind(const CurveData& data) {
    return data.curve->IsKind(STANDARD_TYPE(Geom_TrimmedCurve));
}

Curve CallerCurveToModel(const Curve& c) {
    return Moved(c, qel::internal::CallerToModel());
}

gp_Trsf ModelToCaller() {
    return qel::internal::CallerToModel().Inverted();
}

int RegisterModelCurve(const Curve& modelCurve, int frameTag, bool trimmedKind) {
    if (modelCurve.IsNull()) {
        return 0;
    }
    CurveData data = ToData(Moved(modelCurve, FrameToModel(frameTag).Inverted()), trimmedKind);
    data.frameTag = frameTag;
    return RegisterCurve(data);
}

int RegisterCallerCurve(const Curve& callerCurve) {
    if (callerCurve.IsNull()) {
        return 0;
    }
    CurveData data = ToData(callerCurve, false);
    data.frameTag = CreationFrameTag();
    return RegisterCurve(data);
}

QelReturnStatus FreeCurveRecords(const QelList<QelCurve>& curves, std::vector<CurveData*>& records) {
    records.clear();
    for (const QelCurve& c : curves) {
        CurveData* data = FindCurve(c.GetTag());
        if (data == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        if (data->ownerTag != 0) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        records.push_back(data);
    }
    return QelReturnStatus();
}

void ReplaceModelCurve(CurveData& data, const Curve& modelCurve, bool trimmedKind) {
    CurveData replaced = ToData(Moved(modelCurve, data.placement.Inverted()), trimmedKind);
    data.curve = replaced.curve;
    data.first = replaced.first;
    data.last = replaced.last;
    data.bounded = replaced.bounded;
}

Handle(Geom_Surface) ModelSurface(const SurfaceData& data) {
    return Moved(data.surface, data.placement);
}

Handle(Geom_Surface) CallerSurface(const SurfaceData& data) {
    return Moved(data.surface, ModelToCaller().Multiplied(data.placement));
}

int RegisterModelSurface(const Handle(Geom_Surface) & modelSurface, int frameTag) {
    if (modelSurface.IsNull()) {
        return 0;
    }
    SurfaceData data;
    data.surface = Moved(modelSurface, FrameToModel(frameTag).Inverted());
    data.frameTag = frameTag;
    return RegisterSurface(data);
}

int RegisterCallerSurface(const Handle(Geom_Surface) & callerSurface) {
    if (callerSurface.IsNull()) {
        return 0;
    }
    SurfaceData data;
    data.surface = callerSurface;
    data.frameTag = CreationFrameTag();
    return RegisterSurface(data);
}

QelBox ToQelBox(const Bnd_Box& box) {
    QelBox result;
    if (box.IsVoid()) {
        return result;
    }
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    result.Set(QelPosition(x0, y0, z0), QelPosition(x1, y1, z1));
    return result;
}

} // namespace qel::internal::geom
