// For the outline clean-ups of the sheet builder: how two edges meeting at a vertex continue each other.
#pragma once

#include "nox/common/runtime/CNoxScopeGuards.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelVertex.h"

namespace nox::build {

inline constexpr int kContinuityKink = 0;
inline constexpr int kContinuityTangent = 1;
inline constexpr int kContinuityCurvature = 2;
inline constexpr int kContinuityReversed = -2;

// Copies of the two edges' curves in the current frame, the first running into v and the second away from it,
// or why they could not be compared.
struct EdgeCurvesAtVertex {
    bool made = false;
    bool sameKind = false;
    int continuity = kContinuityKink;
};

// Compares the curves of e1 and e2 where they meet at v: whether copies could be made, whether they are of one
// curve kind and, when so, their continuity there (the second taken reversed when it runs the other way).
inline EdgeCurvesAtVertex CompareAtVertex(const QelEdge& e1, const QelEdge& e2, const QelVertex& v) {
    EdgeCurvesAtVertex result;
    const QelReturn<QelCurve> c1 = e1.GetCurveInCurrentFrame();
    const QelReturn<QelCurve> c2 = e2.GetCurveInCurrentFrame();
    QelList<QelCurve> made;
    for (const QelReturn<QelCurve>* c : {&c1, &c2}) {
        if (c->Ok()) {
            made.push_back(c->Value());
        }
    }
    if (made.size() != 2) {
        const CNoxSetCurveSeq deleteMade(made);
        return result;
    }
    QelCurve first = made[0];
    QelCurve second = made[1];
    const auto reverse = [&made](QelCurve& curve) {
        const QelReturn<QelCurve> reversed = curve.Reverse();
        if (reversed.Ok()) {
            made.push_back(reversed.Value());
            curve = reversed.Value();
        }
    };
    if (e1.GetStartVertex() == v) {
        reverse(first);
    }
    if (e2.GetEndVertex() == v) {
        reverse(second);
    }
    result.made = true;
    result.sameKind = first.GetType() == second.GetType();
    if (result.sameKind) {
        QelReturn<int> c = first.GetContinuity(second);
        if (c.Ok() && c.Value() == kContinuityReversed) {
            QelCurve back = second;
            reverse(back);
            c = first.GetContinuity(back);
        }
        result.continuity = c.Ok() ? c.Value() : kContinuityKink;
    }
    const CNoxSetCurveSeq deleteMade(made);
    return result;
}

inline bool IsSmooth(const EdgeCurvesAtVertex& compared) {
    return compared.made && compared.sameKind &&
           (compared.continuity == kContinuityTangent || compared.continuity == kContinuityCurvature);
}

} // namespace nox::build
