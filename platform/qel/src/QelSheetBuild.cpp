// Bodies made from curves (a flat sheet from closed curve sequences, a wire over one curve) and B-curves of
// curves.
#include "platform/qel/QelSheetEdit.h"

#include "platform/qel/internal/CurveGeom.h"
#include "platform/qel/internal/GeomAccess.h"
#include "platform/qel/internal/QelTopology.h"
#include "platform/qel/internal/SheetEditKernel.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Precision.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include <optional>

using namespace qel::internal;
using namespace qel::internal::sheet;

namespace {

// Joints of a sequence may be this far apart.
constexpr double kJointGap = 1e-6;

// The bounded model curves of the list; nothing when one is not a live bounded curve.
std::optional<std::vector<geom::Curve>> modelCurves(const QelList<QelCurve>& curves) {
    std::vector<geom::Curve> out;
    for (const QelCurve& c : curves) {
        const CurveData* d = FindCurve(c.GetTag());
        if (d == nullptr) {
            return std::nullopt;
        }
        geom::Curve m = geom::ModelCurve(*d);
        if (!m.bounded) {
            return std::nullopt;
        }
        out.push_back(m);
    }
    return out;
}

// A closed wire through the curves in order (each ending where the next starts); null when they do not close.
TopoDS_Wire closedWire(const std::vector<geom::Curve>& curves) {
    const double gap = std::max(kJointGap, ContactTol());
    const std::size_t n = curves.size();
    if (n == 0) {
        return {};
    }
    std::vector<TopoDS_Vertex> joints;
    for (std::size_t i = 0; i < n; ++i) {
        const gp_Pnt end = geom::EndPoint(curves[i]);
        const gp_Pnt next = geom::StartPoint(curves[(i + 1) % n]);
        const double d = end.Distance(next);
        if (d > gap) {
            return {};
        }
        const gp_Pnt at((end.XYZ() + next.XYZ()) * 0.5);
        TopoDS_Vertex v = BRepBuilderAPI_MakeVertex(at).Vertex();
        BRep_Builder().UpdateVertex(v, std::max(Precision::Confusion(), d));
        joints.push_back(v);
    }
    BRep_Builder builder;
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    for (std::size_t i = 0; i < n; ++i) {
        const TopoDS_Vertex& from = joints[(i + n - 1) % n];
        const TopoDS_Vertex& to = joints[i];
        BRepBuilderAPI_MakeEdge make(curves[i].carrier, from, to, curves[i].first, curves[i].last);
        if (!make.IsDone()) {
            return {};
        }
        builder.Add(wire, make.Edge());
    }
    wire.Closed(Standard_True);
    return wire;
}

// Area vector of the curves' outline (Newell's method over division points): its direction is the normal by the
// right-hand rule.
gp_Vec areaVector(const std::vector<geom::Curve>& curves, std::vector<gp_Pnt>& samples) {
    for (const geom::Curve& c : curves) {
        std::vector<gp_Pnt> pts = geom::DivisionPoints(c, 16);
        samples.insert(samples.end(), pts.begin(), pts.end() - 1);
    }
    gp_XYZ sum(0.0, 0.0, 0.0);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i].XYZ().Crossed(samples[(i + 1) % samples.size()].XYZ());
    }
    return gp_Vec(sum * 0.5);
}

} // namespace

QelReturn<QelCurve> qel::GetBCurve(const QelCurve& curve, const FRInterval& interval) {
    return Guarded([&]() -> QelReturn<QelCurve> {
        const CurveData* d = FindCurve(curve.GetTag());
        if (d == nullptr) {
            return QelReturnStatus::Failure(kErrorInvalidHandle);
        }
        const geom::Curve model = geom::ModelCurve(*d);
        if (interval.high <= interval.low) {
            return QelReturnStatus::Failure(kErrorBadArgument);
        }
        const geom::Curve piece = geom::Trimmed(model, interval.low, interval.high);
        const Handle(Geom_BSplineCurve) spline = GeomConvert::CurveToBSplineCurve(geom::ToOcct(piece));
        if (spline.IsNull()) {
            return QelReturnStatus::Failure(kErrorInternal);
        }
        return QelCurve(geom::RegisterModelCurve(geom::FromOcct(spline), d->frameTag));
    });
}

QelReturn<QelBody> qel::CreateWireBody(const QelCurve& curve, const FRInterval& interval) {
    return Guarded([&]() -> QelReturn<QelBody> {
        const CurveData* d = FindCurve(curve.GetTag());
        Session* s = CurrentSession();
        ModelRec* m = s != nullptr ? s->CurrentModel() : nullptr;
        if (d == nullptr || m == nullptr) {
            return QelReturnStatus::Failure(kErrorInvalidHandle);
        }
        const geom::Curve piece = geom::Trimmed(geom::ModelCurve(*d), interval.low, interval.high);
        BRepBuilderAPI_MakeEdge make(piece.carrier, piece.first, piece.last);
        if (!make.IsDone()) {
            return QelReturnStatus::Failure(kErrorBadArgument);
        }
        BRep_Builder builder;
        TopoDS_Wire wire;
        builder.MakeWire(wire);
        builder.Add(wire, make.Edge());
        return QelBody(CreateBody(*s, *m, wire)->tag);
    });
}

QelReturn<QelBody> qel::CreateSheetBodyFromCurves(const QelList<QelCurve>& outer,
                                                  const QelList<QelList<QelCurve>>& inners) {
    return Guarded([&]() -> QelReturn<QelBody> {
        Session* s = CurrentSession();
        ModelRec* m = s != nullptr ? s->CurrentModel() : nullptr;
        const std::optional<std::vector<geom::Curve>> boundary = modelCurves(outer);
        if (m == nullptr || !boundary || boundary->empty()) {
            return QelReturnStatus::Failure(m == nullptr ? kErrorNoModeller : kErrorBadArgument);
        }
        std::vector<gp_Pnt> samples;
        const gp_Vec area = areaVector(*boundary, samples);
        if (area.Magnitude() <= Precision::Confusion() * Precision::Confusion()) {
            return QelReturnStatus::Failure(kErrorBadArgument);
        }
        const gp_Pln plane(samples.front(), gp_Dir(area));
        const double flat = std::max(kJointGap, ContactTol());
        const TopoDS_Wire outerWire = closedWire(*boundary);
        if (outerWire.IsNull()) {
            return QelReturnStatus::Failure(kErrorBadArgument);
        }
        std::vector<TopoDS_Wire> holes;
        for (const QelList<QelCurve>& inner : inners) {
            const std::optional<std::vector<geom::Curve>> ring = modelCurves(inner);
            if (!ring) {
                return QelReturnStatus::Failure(kErrorBadArgument);
            }
            std::vector<gp_Pnt> ringSamples;
            const gp_Vec ringArea = areaVector(*ring, ringSamples);
            samples.insert(samples.end(), ringSamples.begin(), ringSamples.end());
            TopoDS_Wire w = closedWire(*ring);
            if (w.IsNull()) {
                return QelReturnStatus::Failure(kErrorBadArgument);
            }
            // Holes run clockwise about the face normal.
            if (ringArea.Dot(area) > 0.0) {
                w.Reverse();
            }
            holes.push_back(w);
        }
        for (const gp_Pnt& p : samples) {
            if (plane.Distance(p) > flat) {
                return QelReturnStatus::Failure(kErrorBadArgument);
            }
        }
        BRepBuilderAPI_MakeFace make(plane, outerWire, Standard_True);
        for (const TopoDS_Wire& hole : holes) {
            make.Add(hole);
        }
        if (!make.IsDone()) {
            return QelReturnStatus::Failure(kErrorBadArgument);
        }
        const TopoDS_Face face = make.Face();
        BRepLib::SameParameter(face, Precision::Confusion());
        return QelBody(CreateBody(*s, *m, face)->tag);
    });
}
