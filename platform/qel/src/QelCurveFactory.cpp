#include "platform/qel/QelCurveFactory.h"

#include "platform/qel/QelEdge.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/internal/GeomAccess.h"

#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <gp_Ax3.hxx>

using namespace qel::internal;
using namespace qel::internal::geom;

namespace {

QelReturnStatus Fail(int code) {
    return QelReturnStatus::Failure(code);
}

// A new free curve from geometry made in caller coordinates; a null curve answers a bad argument.
QelReturn<QelCurve> Made(const Curve& callerCurve) {
    if (callerCurve.IsNull()) {
        return Fail(qel::kErrorBadArgument);
    }
    const int tag = RegisterCallerCurve(callerCurve);
    if (tag == 0) {
        return Fail(qel::kErrorNoModeller);
    }
    return QelCurve(tag);
}

QelReturn<QelSurface> Made(const Handle(Geom_Surface) & callerSurface) {
    const int tag = RegisterCallerSurface(callerSurface);
    if (tag == 0) {
        return Fail(qel::kErrorNoModeller);
    }
    return QelSurface(tag);
}

void DeleteAll(QelList<QelCurve>& curves) {
    for (const QelCurve& c : curves) {
        (void)c.Delete(); // clean-up: a curve already gone needs nothing more
    }
    curves.clear();
}

// Copies of the curves of edge-vertex pairs, each running the loop's way, held in the given frame (0: each in
// the frame of its edge's curve).
QelReturnStatus CurvesOfPairs(const QelList<QelEdgeVertex>& pairs, int frameTag, QelList<QelCurve>& curves) {
    QelList<QelCurve> made;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const QelEdge& edge = pairs[i].edge;
        const QelReturn<QelCurve> own = edge.GetCurve();
        if (!own.Ok()) {
            DeleteAll(made);
            return own;
        }
        const CurveData* data = FindCurve(own.Value().GetTag());
        if (data == nullptr) {
            DeleteAll(made);
            return Fail(qel::kErrorInvalidHandle);
        }
        // The loop reaches the pair's vertex at the edge's end; failing that, it leaves the previous pair's
        // vertex at the edge's start. A ring edge runs the way the loop the pair was taken from runs along it,
        // or in its own sense when the pair names no loop.
        const QelVertex start = edge.GetStartVertex();
        const QelVertex end = edge.GetEndVertex();
        const QelVertex& previous = pairs[(i + pairs.size() - 1) % pairs.size()].vertex;
        bool reversed = false;
        if (start != end && pairs[i].vertex.IsValid()) {
            reversed = pairs[i].vertex == start;
        } else if (start != end && previous.IsValid()) {
            reversed = previous == end;
        } else if (const QelCoEdge side = pairs[i].GetCoEdge(); start == end && side.IsValid()) {
            reversed = !side.GetSense();
        }
        const QelReturn<int> tag = Guarded([&]() -> QelReturn<int> {
            const Curve model = ModelCurve(*data);
            return RegisterModelCurve(reversed ? Reversed(model) : model, frameTag != 0 ? frameTag : data->frameTag);
        });
        if (!tag.Ok() || tag.Value() == 0) {
            DeleteAll(made);
            return tag.Ok() ? Fail(qel::kErrorNoModeller) : QelReturnStatus(tag);
        }
        made.emplace_back(tag.Value());
    }
    curves = std::move(made);
    return QelReturnStatus();
}

} // namespace

QelReturn<QelCurve> QelCurveFactory::CreateLine(const QelPosition& p, const QelPosition& q) {
    return Guarded([&] { return Made(MakeLine(ToPnt(p), ToPnt(q), false, LinearTolerance())); });
}

QelReturn<QelCurve> QelCurveFactory::CreateLineSegment(const QelPosition& p, const QelPosition& q) {
    return Guarded([&] { return Made(MakeLine(ToPnt(p), ToPnt(q), true, LinearTolerance())); });
}

QelReturn<QelCurve> QelCurveFactory::CreateArc(const QelPosition& centre, const QelVector& axis, double radius,
                                               const QelPosition& start, const QelPosition& end) {
    return Guarded(
        [&] { return Made(MakeArc(ToPnt(centre), ToVec(axis), radius, ToPnt(start), ToPnt(end), LinearTolerance())); });
}

QelReturn<QelList<QelCurve>> QelCurveFactory::CreateArc(const QelList<QelPosition>& points, bool closed) {
    if (points.size() != 3) {
        return Fail(qel::kErrorBadArgument);
    }
    return Guarded([&]() -> QelReturn<QelList<QelCurve>> {
        const std::vector<Curve> pieces =
            MakeArcsThrough(ToPnt(points[0]), ToPnt(points[1]), ToPnt(points[2]), closed, LinearTolerance());
        if (pieces.empty()) {
            return Fail(qel::kErrorBadArgument);
        }
        QelList<QelCurve> arcs;
        for (const Curve& piece : pieces) {
            const QelReturn<QelCurve> arc = Made(piece);
            if (!arc.Ok()) {
                DeleteAll(arcs);
                return QelReturnStatus(arc);
            }
            arcs.push_back(arc.Value());
        }
        return arcs;
    });
}

QelReturn<QelCurve> QelCurveFactory::CreateCircle(const QelPosition& centre, const QelVector& normal, double radius) {
    return Guarded([&] { return Made(MakeCircle(ToPnt(centre), ToVec(normal), radius, LinearTolerance())); });
}

QelReturn<QelCurve> QelCurveFactory::CreateEllipse(const QelPosition& centre, const QelVector& normal,
                                                   double majorRadius, const QelVector& majorDirection,
                                                   double minorRadius) {
    return Guarded([&] {
        return Made(MakeEllipse(ToPnt(centre), ToVec(normal), majorRadius, ToVec(majorDirection), minorRadius,
                                LinearTolerance()));
    });
}

QelReturn<QelCurve> QelCurveFactory::CreateSplineCurve(const QelList<QelPosition>& points) {
    return Guarded([&] {
        std::vector<gp_Pnt> through;
        for (const QelPosition& p : points) {
            through.push_back(ToPnt(p));
        }
        return Made(MakeSpline(through, nullptr, nullptr, false, LinearTolerance()));
    });
}

QelReturn<QelCurve> QelCurveFactory::CreateSplineCurve(const QelList<QelPosition>& points,
                                                       const QelVector& startTangent, const QelVector& endTangent,
                                                       bool closed) {
    return Guarded([&] {
        std::vector<gp_Pnt> through;
        for (const QelPosition& p : points) {
            through.push_back(ToPnt(p));
        }
        const gp_Vec t0 = ToVec(startTangent);
        const gp_Vec t1 = ToVec(endTangent);
        return Made(MakeSpline(through, &t0, &t1, closed, LinearTolerance()));
    });
}

QelReturn<QelSurface> QelCurveFactory::CreatePlaneSurface(const QelPosition& root, const QelVector& normal) {
    if (ToVec(normal).Magnitude() <= gp::Resolution()) {
        return Fail(qel::kErrorBadArgument);
    }
    return Guarded([&] { return Made(Handle(Geom_Surface)(new Geom_Plane(ToPnt(root), gp_Dir(ToVec(normal))))); });
}

QelReturn<QelSurface> QelCurveFactory::CreateCylinder(const QelPosition& position, const QelVector& axis,
                                                      const QelVector& referenceDirection, double radius) {
    if (ToVec(axis).Magnitude() <= gp::Resolution() || radius <= LinearTolerance()) {
        return Fail(qel::kErrorBadArgument);
    }
    return Guarded([&] {
        const gp_Dir z(ToVec(axis));
        gp_Ax3 frame(ToPnt(position), z);
        const gp_Vec x = ToVec(referenceDirection) - gp_Vec(z) * ToVec(referenceDirection).Dot(gp_Vec(z));
        if (x.Magnitude() > gp::Resolution()) {
            frame.SetXDirection(gp_Dir(x));
        }
        return Made(Handle(Geom_Surface)(new Geom_CylindricalSurface(frame, radius)));
    });
}

QelPosition QelCurveFactory::MiddlePoint(const QelPosition& p, const QelPosition& q) const {
    return QelPosition(0.5 * (p.x + q.x), 0.5 * (p.y + q.y), 0.5 * (p.z + q.z));
}

QelReturnStatus QelCurveFactory::CopyCurveSeq(const QelList<QelCurve>& sequence, QelList<QelCurve>& copy) {
    return QelCurve::QelCurveSeqCopy(sequence, copy);
}

QelReturnStatus QelCurveFactory::CopyCurveSeqTable(const QelList<QelList<QelCurve>>& table,
                                                   QelList<QelList<QelCurve>>& copy) {
    QelList<QelList<QelCurve>> made;
    for (const QelList<QelCurve>& sequence : table) {
        QelList<QelCurve> copied;
        const QelReturnStatus status = QelCurve::QelCurveSeqCopy(sequence, copied);
        if (!status.Ok()) {
            for (QelList<QelCurve>& done : made) {
                DeleteAll(done);
            }
            return status;
        }
        made.push_back(std::move(copied));
    }
    copy = std::move(made);
    return QelReturnStatus();
}

QelReturnStatus QelCurveFactory::MakeCurvesSequential(QelList<QelCurve>& curves) {
    std::vector<CurveData*> records;
    if (const QelReturnStatus free = FreeCurveRecords(curves, records); !free.Ok()) {
        return free;
    }
    return Guarded([&] {
        std::vector<Curve> model;
        for (const CurveData* data : records) {
            model.push_back(ModelCurve(*data));
        }
        std::vector<int> order;
        std::vector<bool> reversed;
        if (!ChainOrder(model, LinearTolerance(), order, reversed)) {
            return Fail(qel::kErrorBadArgument);
        }
        QelList<QelCurve> chain;
        for (size_t k = 0; k < order.size(); ++k) {
            const size_t i = static_cast<size_t>(order[k]);
            if (reversed[k]) {
                ReplaceModelCurve(*records[i], Reversed(model[i]), IsTrimmedKind(*records[i]));
            }
            chain.push_back(curves[i]);
        }
        curves = std::move(chain);
        return QelReturnStatus();
    });
}

QelReturnStatus QelCurveFactory::GetCurveSeq(const QelList<QelEdgeVertex>& pairs, QelList<QelCurve>& curves) {
    return CurvesOfPairs(pairs, 0, curves);
}

QelReturnStatus QelCurveFactory::GetCurveSeqInCurrentFrame(const QelList<QelEdgeVertex>& pairs,
                                                           QelList<QelCurve>& curves) {
    return CurvesOfPairs(pairs, CurrentFrameTag(), curves);
}

QelReturnStatus QelCurveFactory::GetCurveSeqBoundBox(const QelList<QelCurve>& curves, QelBox& box) const {
    QelBox all;
    for (const QelCurve& c : curves) {
        QelBox one;
        const QelReturnStatus status = c.GetBoundBox(one);
        if (!status.Ok()) {
            return status;
        }
        all.CombineBox(one);
    }
    box = all;
    return QelReturnStatus();
}
