// Temporary modeller geometry of one routine: curves and surfaces made for a test or a construction and deleted,
// in the order they were made, when the routine ends (however it ends), unless the routine keeps them. Also the
// small helpers the geometry routines share: a 4-byte temporary mark, the widened position test and the curves
// of a curve-sequence table. Inside the library only.
#pragma once

#include "platform/qel/QelBody.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelReturn.h"
#include "platform/qel/QelSurface.h"

#include <algorithm>
#include <vector>

namespace nox::internal {

class TempGeometry {
public:
    TempGeometry() = default;
    ~TempGeometry() { DeleteAll(); }
    TempGeometry(const TempGeometry&) = delete;
    TempGeometry& operator=(const TempGeometry&) = delete;

    // Takes the answer's curve or surface when the call succeeded and made a valid one; answers whether it did.
    [[nodiscard]] bool Take(const QelReturn<QelCurve>& made, QelCurve& curve) {
        if (!made.Ok() || !made.Value().IsValid()) {
            return false;
        }
        curve = made.Value();
        items_.push_back(curve.GetEntity());
        return true;
    }
    [[nodiscard]] bool Take(const QelReturn<QelSurface>& made, QelSurface& surface) {
        if (!made.Ok() || !made.Value().IsValid()) {
            return false;
        }
        surface = made.Value();
        items_.push_back(surface.GetEntity());
        return true;
    }
    void Add(const QelEntity& entity) { items_.push_back(entity); }
    // The entity stays in the model: the routine hands it on.
    void Keep(const QelEntity& entity) { std::erase(items_, entity); }

    void DeleteAll() {
        for (const QelEntity& e : items_) {
            if (e.GetEntityType() == qel::kEntityCurve) {
                (void)QelCurve(e).Delete(); // clean-up: nothing to do when it is already gone
            } else if (e.GetEntityType() == qel::kEntitySurface) {
                (void)QelSurface(e).Delete(); // clean-up: nothing to do when it is already gone
            }
        }
        items_.clear();
    }

private:
    std::vector<QelEntity> items_;
};

// Writes the temporary mark (a 4-byte value) unless the entity carries it.
inline void MarkOnce(const QelEntity& entity, int id, int value = 1) {
    if (!entity.IsTempAttributeExist(id)) {
        (void)entity.SetTempAttribute(id, 4, &value); // refused only for an invalid entity, which no lookup meets
    }
}

// An edge that covers a whole period of its curve (a ring).
inline bool IsPeriodicEdge(const QelEdge& edge) {
    const QelReturn<QelCurve> curve = edge.GetCurve();
    return curve.Ok() && curve.Value().IsPeriodic();
}

// Closed and periodic edges never pair with others.
inline bool IsClosedOrPeriodic(const QelEdge& edge) {
    return edge.IsClose() || IsPeriodicEdge(edge);
}

// The body's edges that carry the temporary mark, in the body's edge order.
inline QelList<QelEdge> EdgesCarrying(const QelBody& body, int id) {
    QelList<QelEdge> edges, marked;
    (void)body.GetAllEdges(edges); // no failure answer here: a body without listed edges has no marked edge
    for (const QelEdge& e : edges) {
        if (e.IsTempAttributeExist(id)) {
            marked.push_back(e);
        }
    }
    return marked;
}

// Deletes the temporary mark from every edge of the body that carries it.
inline void DeleteMarkFromEdges(const QelBody& body, int id) {
    for (const QelEdge& e : EdgesCarrying(body, id)) {
        (void)e.DeleteTempAttribute(id); // clean-up of a mark the edge carries
    }
}

// Runs the test with the linear tolerance at `factor` times the tolerance in force, then resets the tolerance to
// the modeller's default.
template <class Test> auto WithWidenedTolerance(double factor, Test test) {
    QelModeler* modeler = QelModeler::Instance();
    (void)modeler->SetTolerance(modeler->GetTolerance() * factor); // refused: the test runs at the present one
    const auto answer = test();
    modeler->ResetTolerance();
    return answer;
}

// The end of `curve` that `neighbour` does not share (the first end when it differs from both of the neighbour's,
// otherwise the second), and the curve's other end. False when the curve has no ends.
inline bool FreeEnd(const QelCurve& curve, const QelCurve& neighbour, QelPosition& free, QelPosition& other) {
    QelPosition s, e, ns, ne;
    if (!curve.GetEndPositions(s, e).Ok() || !neighbour.GetEndPositions(ns, ne).Ok()) {
        return false;
    }
    const bool firstFree = s != ns && s != ne;
    free = firstFree ? s : e;
    other = firstFree ? e : s;
    return true;
}

// Deletes every curve of the table from the model and empties it.
inline void DeleteCurveTable(QelList<QelList<QelCurve>>& table) {
    for (const QelList<QelCurve>& seq : table) {
        for (const QelCurve& c : seq) {
            (void)c.Delete(); // clean-up: nothing to do when it is already gone
        }
    }
    table.clear();
}

// Deletes the curves the table holds when the scope ends, whatever it holds by then.
class CurveTableCleanup {
public:
    explicit CurveTableCleanup(QelList<QelList<QelCurve>>& table) : table_(table) {}
    ~CurveTableCleanup() { DeleteCurveTable(table_); }
    CurveTableCleanup(const CurveTableCleanup&) = delete;
    CurveTableCleanup& operator=(const CurveTableCleanup&) = delete;

private:
    QelList<QelList<QelCurve>>& table_;
};

} // namespace nox::internal
