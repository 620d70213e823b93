// The routines' way to the running analysis: small free functions that find the running analysis model, go to
// the object that owns the data (the pass driver, the analysed base body, the base body group) and answer in the
// routines' convention (0 success, negative failure) or as a flag. Outside an analysis every routine here answers
// its failure and touches no output but the ones it clears.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"

#include <cstdint>

// The base body's 4-byte mark of the entity: 0 with the value, -2 when absent, -1 outside an analysis.
[[nodiscard]] ZRL_EXPORT int zjx_GetEntityAttrInt(const QelEntity& entity, std::int32_t& value);
[[nodiscard]] ZRL_EXPORT int zjx_SetEntityAttrInt(const QelEntity& entity, std::int32_t value);
// The base body's per-entity record of the length: 0 read, -2 absent, -1 outside an analysis.
[[nodiscard]] ZRL_EXPORT int zjx_GetEntityAttr(const QelEntity& entity, int length, void* data);
[[nodiscard]] ZRL_EXPORT int zjx_SetEntityAttr(const QelEntity& entity, int length, const void* data);
// 0 when the body carries the base body's body attribute, -1 when not or outside an analysis.
[[nodiscard]] ZRL_EXPORT int zjx_HasBodyAttr(const QelEntity& body);
// Side of the face's original in the analysed base body: 1 when its record has the other-side mark, else 2; -1
// without a base body, an original or a record.
[[nodiscard]] ZRL_EXPORT int zjx_GetFaceSide(const QelFace& face, int& side);
// The back-side entity of the face's original record; false when none.
ZRL_EXPORT bool zjx_GetBackSideEntity(const QelFace& face, QelEntity& entity);
// The frame made dependent on the base body group; -1 outside an analysis or without a base body group.
[[nodiscard]] ZRL_EXPORT int zjx_AttachFrameToBaseGroup(const QelFrame& frame);
// Appends the frames of the base body group; -1 outside an analysis or without a base body group.
[[nodiscard]] ZRL_EXPORT int zjx_GetBaseGroupFrames(QelList<QelFrame>& frames);
// `found` set when an inner loop of the base body group's bodies lies where the edges are (their boxes meet); -1
// outside an analysis or without a base body group.
[[nodiscard]] ZRL_EXPORT int zjx_HasInnerLoopInBox(const void* unused, const QelList<QelEdge>& edges,
                                                   const void* unused2, bool& found);

// What the forming pass keeps or answers, reached through the running pass driver's base analyser. Without a run,
// a driver or its forming pass: the failure each names.
// The outline the forming pass keeps for the body under the number: 0, or -1 when it keeps none.
[[nodiscard]] ZRL_EXPORT int zjx_GetKeptOutline(const QelBody& body, int number, const QelBodyGroup& group,
                                                QelList<QelList<QelCurve>>& outlines, QelList<QelFace>& faces);
// The forming pass's loop value of the body, 0 when it has none; always 0.
ZRL_EXPORT int zjx_GetSheetBodyLoopValue(const QelBody& body, int& value);
// The design-rule check result's mark on the face's record: 0, or -1 when the run has no check result or the
// face no record. No check result is kept by an analysis run yet.
[[nodiscard]] ZRL_EXPORT int zjx_MarkFaceForCheckResult(const QelFace& face);
// result cleared, then the forming pass's comparison of the two groups: 0, or -1 when it fails or outside a run.
[[nodiscard]] ZRL_EXPORT int zjx_CompareFormingGroups(const QelBodyGroup& a, const QelBodyGroup& b, int& result);
// The driver's automatic recognition of the group, its answer unchanged; -1 outside a run.
ZRL_EXPORT int zjx_RecogAutoFormingOfGroup(QelBodyGroup& group);
// The curves made sequential, then split by the forming pass into the curves of formings and the rest: 0, or -2.
[[nodiscard]] ZRL_EXPORT int zjx_FindFormingOfCurves(QelList<QelCurve>& curves, QelList<QelList<QelCurve>>& first,
                                                     QelList<QelList<QelCurve>>& second);
// Whether the analysis kinds the forming pass gives the faces and wire bodies of the element's body include 4,
// 5 or 6; false outside a run.
ZRL_EXPORT bool zjx_HasShapeType4(const QelBody& element);
ZRL_EXPORT bool zjx_HasShapeType5(const QelBody& element);
ZRL_EXPORT bool zjx_HasShapeType6(const QelBody& element);

namespace nox::routines {

// The first inner loop of the group's bodies whose box meets the box of the edges; 0 (the loop may stay null), -1
// when a box cannot be had.
[[nodiscard]] ZRL_EXPORT int FindInnerLoopInBox(const QelList<QelEdge>& edges, const QelBodyGroup& group,
                                                QelLoop& loop);

} // namespace nox::routines
