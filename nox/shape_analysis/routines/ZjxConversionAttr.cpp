#include "nox/shape_analysis/routines/ZjxConversionAttr.h"

#include "nox/shape_analysis/routines/ZjxCompositeEdge.h"
#include "nox/shape_analysis/routines/internal/RoutineSupport.h"
#include "nox/shape_analysis/services/CNox_DuplicateBody.h"

namespace {

using nox::routines::GetI32;
using nox::routines::PutI32;
using nox::routines::ReadInt32;
using nox::routines::WriteInt32;

bool WriteRecord(const QelEntity& entity, const std::int32_t record[2]) {
    unsigned char block[8] = {};
    PutI32(block, record[0]);
    PutI32(block + 4, record[1]);
    return entity.SetAttribute(nox::kAttrConversion, 8, block).Ok();
}

void MarkAll(const QelList<QelCurve>& curves, const char* name) {
    for (const QelCurve& curve : curves) {
        (void)WriteInt32(curve, name, 1); // an unmarked curve reads as not marked
    }
}

bool AnyMarked(const QelList<QelCurve>& curves, const char* name) {
    for (const QelCurve& curve : curves) {
        if (curve.IsAttributeExist(name)) {
            return true;
        }
    }
    return false;
}

void DeleteCurves(const QelList<QelCurve>& curves) {
    for (const QelCurve& curve : curves) {
        (void)curve.Delete(); // a curve gone already is the wanted state
    }
}

// The unit number of the first curve that carries one; 0 when none.
std::int32_t UnitOf(const QelList<QelCurve>& curves) {
    for (const QelCurve& curve : curves) {
        std::int32_t unit = 0;
        if (ReadInt32(curve, nox::kAttrOutlineUnit, unit)) {
            return unit;
        }
    }
    return 0;
}

void CopyInCurrentFrame(const QelCurve& curve, QelList<QelCurve>& into) {
    const QelReturn<QelCurve> copy = curve.GetCurveInCurrentFrame();
    if (copy.Ok()) {
        into.push_back(copy.Value());
    }
}

} // namespace

int zjx_ConversionRecord::ClearItems() {
    items.clear();
    return 0;
}

int zjx_ConversionRecord::Clear() {
    for (const zjx_ConversionItem& item : items) {
        DeleteCurves(item.list1);
        DeleteCurves(item.list2);
    }
    items.clear();
    return 0;
}

int zjx_ConversionList::Clear(zjx_ConversionData& data) {
    for (zjx_ConversionRecord& record : data.records) {
        (void)record.Clear(); // always 0
    }
    data.records.clear();
    return 0;
}

int zjx_atGet_ZCNVCL(const QelFrame& frame, std::uint8_t& found, std::int32_t record[2]) {
    found = 0;
    if (!frame.IsAttributeExist(nox::kAttrConversion)) {
        return 0;
    }
    unsigned char block[8] = {};
    if (!frame.GetAttribute(nox::kAttrConversion, 8, block).Ok()) {
        return -1;
    }
    record[0] = GetI32(block);
    record[1] = GetI32(block + 4);
    found = 1;
    return 0;
}

int zjx_atSet_ZCNVCL(const QelFrame& frame, const std::int32_t record[2]) {
    if (frame.IsValid() && !frame.IsAttributeExist(nox::kAttrConversion)) {
        (void)WriteRecord(frame, record); // a frame left without it reads as not converted
    }
    return 0;
}

int zjx_atDel_ZCNVCL(const QelFrame& frame) {
    if (frame.IsAttributeExist(nox::kAttrConversion)) {
        (void)frame.DeleteAttribute(nox::kAttrConversion); // present: the deletion does not fail
    }
    return 0;
}

int zjx_atSetLoop_ZCNVCL(const QelLoop& loop, const std::int32_t record[2]) {
    if (!loop.IsValid()) {
        return 0;
    }
    return WriteRecord(loop, record) ? 0 : -1;
}

int zjx_atSet_FRMONPL(const QelFrame& frame, const void* unused, const QelFace& face) {
    (void)unused;
    const QelEntity original = CNox_DuplicateBody().AtGetOrgEntityID(face.GetEntity());
    if (!original.IsValid()) {
        return -1;
    }
    return WriteInt32(frame, nox::kAttrFormOnFace, original.GetTag()) ? 0 : -1;
}

int zjx_atSet_ZDLMKC(const QelCurve& curve) {
    if (curve.IsAttributeExist(nox::kAttrDeleteMark)) {
        return 0;
    }
    return WriteInt32(curve, nox::kAttrDeleteMark, curve.GetTag()) ? 0 : -1;
}

bool zjx_atIsName_ZDLMKC(const QelCurve& curve) {
    std::int32_t value = 0;
    return ReadInt32(curve, nox::kAttrDeleteMark, value);
}

int zjx_atSetBody_ZDLMKC(const QelEdge& edge) {
    if (!edge.IsValid()) {
        return -1;
    }
    const QelBody body = edge.GetBody();
    if (!body.IsAttributeExist(nox::kAttrDeleteMark)) {
        (void)WriteInt32(body, nox::kAttrDeleteMark, edge.GetTag()); // unmarked, the body is kept
    }
    return 0;
}

bool zjx_atIsNameBody_ZDLMKC(const QelBody& body) {
    return body.IsValid() && body.IsAttributeExist(nox::kAttrDeleteMark);
}

int zjx_atGet_ZUNITC(const QelLoop& loop, std::uint8_t& found, std::int32_t& value) {
    found = 0;
    if (ReadInt32(loop, nox::kAttrOutlineUnit, value)) {
        found = 1;
    }
    return 0;
}

int zjx_atSet_ZUNITC(const QelLoop& loop, const QelList<QelCurve>& curves) {
    std::int32_t unit = UnitOf(curves);
    if (unit == 0) {
        unit = nox::routines::FreshId(); // only a unique number
        for (const QelCurve& curve : curves) {
            (void)WriteInt32(curve, nox::kAttrOutlineUnit, unit); // a curve left out reads as in no unit
        }
    }
    if (!loop.IsAttributeExist(nox::kAttrOutlineUnit)) {
        (void)WriteInt32(loop, nox::kAttrOutlineUnit, unit);
    }
    return 0;
}

int zjx_GetLoopsOfCurveUnit(const QelBodyGroup& group, const QelList<QelCurve>& curves, QelList<QelLoop>& loops) {
    const std::int32_t unit = UnitOf(curves);
    if (unit == 0) {
        return 0;
    }
    QelList<QelBody> bodies;
    if (!group.GetAllBodies(bodies).Ok() || bodies.empty()) {
        return -1;
    }
    QelList<QelLoop> all;
    for (const QelBody& body : bodies) {
        (void)body.GetAllLoops(all, qel::kAllLoops); // a wire body has none
    }
    for (const QelLoop& loop : all) {
        std::int32_t value = 0;
        if (ReadInt32(loop, nox::kAttrOutlineUnit, value) && value == unit) {
            loops.push_back(loop);
        }
    }
    return 0;
}

int zjx_atSet_ATFCS(const QelList<QelCurve>& curves) {
    MarkAll(curves, nox::kAttrConvertedList);
    return 0;
}

int zjx_atSet_ATCCP(const QelList<QelCurve>& curves) {
    MarkAll(curves, nox::kAttrConvertedCopy);
    return 0;
}

bool zjx_atIsName_ATFCS(const QelList<QelCurve>& curves) {
    return AnyMarked(curves, nox::kAttrConvertedList);
}

bool zjx_atIsName_ATCCP(const QelList<QelCurve>& curves) {
    return AnyMarked(curves, nox::kAttrConvertedCopy);
}

int zjx_atGet_ZHAND(const QelEntity& entity, std::uint8_t& found, std::int32_t& value) {
    found = 0;
    value = -1;
    if (!entity.IsAttributeExist(nox::kAttrHandValue)) {
        return 0;
    }
    if (!ReadInt32(entity, nox::kAttrHandValue, value)) {
        return -1;
    }
    found = 1;
    return 0;
}

int zjx_MarkCurves(const QelList<QelCurve>& curves) {
    for (const QelCurve& curve : curves) {
        if (zjx_atSet_ZDLMKC(curve) != 0) {
            return -1;
        }
    }
    return 0;
}

bool zjx_IsAnyCurveMarked(const QelList<QelCurve>& curves) {
    for (const QelCurve& curve : curves) {
        if (zjx_atIsName_ZDLMKC(curve)) {
            return true;
        }
    }
    return false;
}

int zjx_IsAnyCurveListMarked(const QelList<QelList<QelCurve>>& lists, std::uint8_t& flag) {
    flag = 0;
    for (const QelList<QelCurve>& list : lists) {
        if (zjx_IsAnyCurveMarked(list)) {
            flag = 1;
            break;
        }
    }
    return 0;
}

int zjx_MarkCurveBodies(const QelList<QelCurve>& curves) {
    for (const QelCurve& curve : curves) {
        QelEdge edge;
        (void)zjx_atget_COMPED(curve, edge); // always 0
        if (edge.IsValid() && zjx_atSetBody_ZDLMKC(edge) != 0) {
            return -1;
        }
    }
    return 0;
}

int zjx_SplitMarkedCurves(const QelList<QelCurve>& curves, QelList<QelCurve>& a, QelList<QelCurve>& b,
                          std::uint8_t& flag) {
    flag = 0;
    const bool marked = zjx_IsAnyCurveMarked(curves);
    for (const QelCurve& curve : curves) {
        CopyInCurrentFrame(curve, zjx_atchk_COMPED(curve) && marked ? a : b);
    }
    for (const QelCurve& curve : curves) {
        if (zjx_atchk_COMPED_DEGENERATE(curve)) {
            CopyInCurrentFrame(curve, a);
        }
    }
    flag = a.empty() ? 0 : 1;
    return 0;
}

int zjx_ClearConversionData(zjx_ConversionData& data) {
    data.records.clear();
    return 0;
}
