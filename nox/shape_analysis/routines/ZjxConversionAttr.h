// What ties the pieces of one forming conversion together on the model: the conversion record of a forming frame
// or outline loop ("ZCNVCL": group and sequence number), the original face a converted forming lies on ("FRMONPL"),
// curves and auxiliary bodies to delete afterwards ("!ZDLMKC"), the outline unit of curves and their loop
// ("!ZUNITC"), the marks of outline lists the conversion made ("!ATFCS", "!ATCCP") and the hand value read from
// any entity ("!ZHAND"); with the in-memory data of one conversion run.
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
#include "platform/qel/QelLoop.h"

#include <cstdint>
#include <vector>

namespace nox {
inline constexpr char kAttrConversion[] = "ZCNVCL";
inline constexpr char kAttrFormOnFace[] = "FRMONPL";
inline constexpr char kAttrDeleteMark[] = "!ZDLMKC";
inline constexpr char kAttrOutlineUnit[] = "!ZUNITC";
inline constexpr char kAttrConvertedList[] = "!ATFCS";
inline constexpr char kAttrConvertedCopy[] = "!ATCCP";
inline constexpr char kAttrHandValue[] = "!ZHAND";
} // namespace nox

// One converted body with its two outlines.
struct zjx_ConversionItem {
    QelBody body;
    QelFace face1;
    QelFace face2;
    QelList<QelCurve> list1;
    QelList<QelCurve> list2;
    std::int32_t side1 = 0; // 1 the side of the paired wire body, 2 the other, 0 not known
    std::int32_t side2 = 0;
    std::int32_t kind = 0;
};

// One converted forming: its frame and its items.
struct ZRL_EXPORT zjx_ConversionRecord {
    QelFrame frame;
    std::vector<zjx_ConversionItem> items;

    int ClearItems(); // 0; the curves stay in the model
    int Clear();      // 0; the curves of both outlines of every item are deleted
};

// The data of one conversion run.
struct zjx_ConversionData {
    QelBodyGroup baseGroup;
    QelBodyGroup sourceGroup;
    std::vector<zjx_ConversionRecord> records;
};

// The record list of a run, cleared with its curves.
struct ZRL_EXPORT zjx_ConversionList {
    static int Clear(zjx_ConversionData& data); // 0
};

// "ZCNVCL": found = 1 with the 8 bytes when present; -1 when the read fails.
[[nodiscard]] ZRL_EXPORT int zjx_atGet_ZCNVCL(const QelFrame& frame, std::uint8_t& found, std::int32_t record[2]);
// Written only on a valid frame without one; 0.
ZRL_EXPORT int zjx_atSet_ZCNVCL(const QelFrame& frame, const std::int32_t record[2]);
ZRL_EXPORT int zjx_atDel_ZCNVCL(const QelFrame& frame); // 0
// Overwrites on a valid loop; -1 when the write fails.
[[nodiscard]] ZRL_EXPORT int zjx_atSetLoop_ZCNVCL(const QelLoop& loop, const std::int32_t record[2]);
// The tag of the face's original as "FRMONPL" on the frame; -1 without an original or when not written.
[[nodiscard]] ZRL_EXPORT int zjx_atSet_FRMONPL(const QelFrame& frame, const void* unused, const QelFace& face);
[[nodiscard]] ZRL_EXPORT int zjx_atSet_ZDLMKC(const QelCurve& curve);
ZRL_EXPORT bool zjx_atIsName_ZDLMKC(const QelCurve& curve);
[[nodiscard]] ZRL_EXPORT int zjx_atSetBody_ZDLMKC(const QelEdge& edge);
ZRL_EXPORT bool zjx_atIsNameBody_ZDLMKC(const QelBody& body);
ZRL_EXPORT int zjx_atGet_ZUNITC(const QelLoop& loop, std::uint8_t& found, std::int32_t& value); // 0
ZRL_EXPORT int zjx_atSet_ZUNITC(const QelLoop& loop, const QelList<QelCurve>& curves);          // 0
// The loops of the group's bodies of the curves' unit; -1 for a group without bodies.
[[nodiscard]] ZRL_EXPORT int zjx_GetLoopsOfCurveUnit(const QelBodyGroup& group, const QelList<QelCurve>& curves,
                                                     QelList<QelLoop>& loops);
ZRL_EXPORT int zjx_atSet_ATFCS(const QelList<QelCurve>& curves); // 0
ZRL_EXPORT int zjx_atSet_ATCCP(const QelList<QelCurve>& curves); // 0
ZRL_EXPORT bool zjx_atIsName_ATFCS(const QelList<QelCurve>& curves);
ZRL_EXPORT bool zjx_atIsName_ATCCP(const QelList<QelCurve>& curves);
// found = 0, value = -1 without "!ZHAND"; -1 when the read fails.
[[nodiscard]] ZRL_EXPORT int zjx_atGet_ZHAND(const QelEntity& entity, std::uint8_t& found, std::int32_t& value);
[[nodiscard]] ZRL_EXPORT int zjx_MarkCurves(const QelList<QelCurve>& curves);
ZRL_EXPORT bool zjx_IsAnyCurveMarked(const QelList<QelCurve>& curves);
ZRL_EXPORT int zjx_IsAnyCurveListMarked(const QelList<QelList<QelCurve>>& lists, std::uint8_t& flag); // 0
[[nodiscard]] ZRL_EXPORT int zjx_MarkCurveBodies(const QelList<QelCurve>& curves);
// Current-frame copies: composite-edge curves to A when any curve is marked for deletion, others to B; degenerate
// composite curves to A as well. flag = 1 when A is not empty; 0.
ZRL_EXPORT int zjx_SplitMarkedCurves(const QelList<QelCurve>& curves, QelList<QelCurve>& a, QelList<QelCurve>& b,
                                     std::uint8_t& flag);
ZRL_EXPORT int zjx_ClearConversionData(zjx_ConversionData& data); // 0
