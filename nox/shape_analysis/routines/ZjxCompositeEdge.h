// Free curves that must behave like edges of the model become the single edge of a temporary wire body; the curve
// taken from that edge carries "COMPED" (the edge's tag) so that the wire body is found and deleted when the step
// ends. "COMPED_DEGENERATE" marks such a curve that collapsed to a point, "made_from_edge" the curves of outlines
// built from edges of the model.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelList.h"

namespace nox {
inline constexpr char kAttrCompositeEdge[] = "COMPED";
inline constexpr char kAttrCompositeDegenerate[] = "COMPED_DEGENERATE";
inline constexpr char kAttrMadeFromEdge[] = "made_from_edge";
} // namespace nox

ZRL_EXPORT bool zjx_atchk_COMPED(const QelCurve& curve);
// A wire body along the source; `out` = its edge's curve in the current frame, marked with the edge's tag. -1 (out
// unchanged) when no wire edge could be made.
[[nodiscard]] ZRL_EXPORT int zjx_atset_COMPED(const QelCurve& source, QelCurve& out);
// The wire edge the curve stands for (edge unchanged without the mark); 0.
ZRL_EXPORT int zjx_atget_COMPED(const QelCurve& curve, QelEdge& edge);
ZRL_EXPORT bool zjx_atchk_COMPED_DEGENERATE(const QelCurve& curve);
ZRL_EXPORT int zjx_atset_COMPED_DEGENERATE(const QelCurve& curve); // 0
// Marks every unmarked curve with its own tag; -1 at the first failed write.
[[nodiscard]] ZRL_EXPORT int zjx_atset_made_from_edge(const QelList<QelCurve>& curves);
ZRL_EXPORT bool zjx_atchk_made_from_edge(const QelList<QelCurve>& curves);
