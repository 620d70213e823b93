// The bend lines of a flat sheet and the Z-bends that pair them. A bend line is a reference line (one straight
// segment) with the bend attribute of the face it was unbent from (488 bytes, metres and radians) and the flat
// width of its bend zone; a Z-bend lists the bend lines of one Z-bend group (not owning them) with the group's
// data (352 bytes).
#pragma once

#include "nox/common/geometry/NoxclPredicates.h" // stNoxLineSeg: the ends of a bend line
#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/model/CNoxUnfReferenceLine.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <vector>

class CNoxUnfZBend;

// Bend types of a bend line: from the bend class 0, 1, 2, 3 of its attribute; 0 for any other class.
using NoxBendType = std::int32_t;
using NoxZBendType = std::int32_t;

class ZRL_EXPORT CNoxUnfBend : public CNoxUnfReferenceLine {
public:
    CNoxUnfBend(CNoxUnfoldSheet* sheet, const QelPosition& start, const QelPosition& end, const zf_battribute& record);

    long GetIdentify() const { return GetSequenceNumber(); }
    const zf_battribute& GetBendInformation() const { return record; }
    NoxBendType GetBendType() const { return bendType; }
    // The stored deduction (size 13, the whole bend), metres.
    double GetBendExtent() const { return record.deduction; }
    double GetInnerRadius() const { return record.innerRadius; }
    // The included angle, radians.
    double GetBendAngle() const { return record.bendAngle; }
    double GetVwidth() const { return record.vWidth; }
    std::int32_t GetBendCount() const { return record.bendCount; }
    bool IsBendDirectionFront() const { return record.bendDirection == 0; }
    std::int32_t GetBendGroupIdentify() const { return record.bendGroupId; }
    void SetBendGroupIdentify(std::int32_t id) { record.bendGroupId = id; }
    bool IsZBend() const { return zBend != nullptr; }
    CNoxUnfZBend* GetZBend() const { return zBend; }
    void SetZBend(CNoxUnfZBend* z) { zBend = z; }
    // The flat width of the bend zone, metres.
    double GetInside1BendExt() const { return inside1BendExt; }
    void SetInside1BendExt(double value) { inside1BendExt = value; }
    bool GetBendLineSeg(stNoxLineSeg& segment) const;
    // The attribute's texts in wide characters; true.
    bool GetEntityName(zrl::WStr& name) const;
    bool GetComment(zrl::WStr& comment) const;

private:
    NoxBendType bendType = 0;
    zf_battribute record;
    CNoxUnfZBend* zBend = nullptr;
    double inside1BendExt = 0.0;
};

class ZRL_EXPORT CNoxUnfZBend {
public:
    CNoxUnfZBend(CNoxUnfoldSheet* sheet, const zf_z_bend& record);

    CNoxUnfoldSheet* GetOnSheet() const { return sheet; }
    NoxZBendType GetZBendType() const { return zType; }
    std::int32_t GetZBendIdentify() const { return record.id; }
    std::int32_t GetZBendGroupIdentify() const { return record.groupId; }
    void SetZBendGroupIdentify(std::int32_t id) { record.groupId = id; }
    double GetHeight1() const { return record.height1; }
    double GetHeight2() const { return record.height2; }
    double GetZBendExtent() const { return record.zDeduction; }
    bool GetComment(zrl::WStr& comment) const;
    // A bend already listed stays listed once; true. The bend's own link is the caller's.
    bool AddBend(CNoxUnfBend* bend);
    // Append the member bends that go to the front (back); the vector is not emptied first. True.
    bool GetFrontBends(std::vector<CNoxUnfBend*>& out) const;
    bool GetBackBends(std::vector<CNoxUnfBend*>& out) const;

private:
    CNoxUnfoldSheet* sheet = nullptr;
    std::vector<CNoxUnfBend*> bends;
    zf_z_bend record;
    NoxZBendType zType = 0;
};
