// The marks of the inner-radius model check on bend faces and edges, and the inner-radius options and rounding
// it works with. "EBNDR" holds either the whole bend attribute record of a bend (`zf_battribute`, 488 bytes) or
// the check level alone (4 bytes); a reader asks for the form that was written and fails on the other.
// `CNox_MDCInnerRParam` holds the inner-radius options of the unfold conditions; `CNox_RoundOff` rounds half away
// from zero to a number of decimal places.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelVector.h"

#include <cstdint>

struct tagSJxUnfCon;

namespace nox {

inline constexpr char kAttrInnerRadiusCheck[] = "EBNDR";
inline constexpr int kBendAttributeBytes = 488;

} // namespace nox

// Check levels of the model check: 0 none, 1 error, 2 warning.
using NoxModelChk_Level = std::int32_t;

// The bend attribute record of one bend, as the unfolding engine and the design-rule check exchange it. Stored
// as 488 bytes, little-endian, fields in this order (4 zero bytes after the loop numbers, 6 at the end).
struct zf_battribute {
    std::int32_t bendType = 0;
    std::int32_t loop1 = 0;
    std::int32_t loop2 = 0;
    double thickness = 0.0;
    double deduction = 0.0;
    double innerRadius = 0.0;
    double bendAngle = 0.0;
    double vWidth = 0.0;
    QelPosition position;
    std::int32_t bendKind = 0;
    std::int32_t bendCount = 0;
    std::int32_t bendDirection = 0;
    std::int32_t bendGroupId = 0;
    char entityName[129] = {};
    char comment[257] = {};
};

class ZRL_EXPORT CNox_MDCInnerRAttSet {
public:
    virtual ~CNox_MDCInnerRAttSet() = default;

    // The whole record; true when the write was Ok.
    bool SetLoop_AttInnerR(const QelFace& face, const zf_battribute& record);
    bool SetEdge_AttInnerR(const QelEdge& edge, const zf_battribute& record);
    // 1 when the entity carries "EBNDR" in either form, else 0.
    static int CheckCyl_AttInnerR(const QelFace& face);
    int CheckEdge_AttInnerR(const QelEdge& edge);
    // 1 when the whole record was read, else 0 (record unchanged).
    int GetCyl_AttInnerR(const QelFace& face, zf_battribute& record);
    int GetEdge_AttInnerR(const QelEdge& edge, zf_battribute& record);
    // The level alone; 1 when Ok, else 0.
    int SetLoop_AttCheckLevel(const QelFace& face, NoxModelChk_Level level);
    int SetEdge_AttCheckLevel(const QelEdge& edge, NoxModelChk_Level level);
    int GetAttData_CheckLevel_Cyl(const QelFace& face, NoxModelChk_Level& level);
    int GetAttData_CheckLevel_Edge(const QelEdge& edge, NoxModelChk_Level& level);
    // By the entity's type: the edge check for an edge, the face check for a face, 0 for anything else.
    int CheckID_AttInnerR(const QelEntity& entity);
    // 1 when an edge or face carries "EBNDR" (the record read as far as it could be), else 0.
    int GetID_AttInnerR(const QelEntity& entity, zf_battribute& record);
    // Reads the level of an edge or face carrying "EBNDR"; always 1.
    int GetAttData_CheckLevel(const QelEntity& entity, NoxModelChk_Level& level);
};

class ZRL_EXPORT CNox_MDCInnerRParam {
public:
    // From the unfold-condition table, lengths in metres; a failing step keeps what was read so far.
    CNox_MDCInnerRParam();
    // From a record, in the record's units.
    explicit CNox_MDCInnerRParam(const tagSJxUnfCon& record);
    virtual ~CNox_MDCInnerRParam() = default;

    // 1 when one inner radius is prescribed, else 0.
    std::int16_t GetCheckCnt() const { return checkCount; }
    double GetInnerRValue() const { return innerRadius; }
    // The all-bend flag when the conditions let one radius apply to all bends, else 0.
    int GetAllBendSetFlg() const { return allBendOption == 1 ? allBendFlag : 0; }
    // Stored only when the conditions let one radius apply to all bends.
    void SetAllBendSetFlg(int flag);

private:
    std::int32_t allBendOption = 0;
    std::int32_t allBendFlag = 0;
    double innerRadius = 0.0;
    std::int32_t prescribed = 0;
    std::int16_t checkCount = 0;
};

class ZRL_EXPORT CNox_RoundOff {
public:
    virtual ~CNox_RoundOff() = default;
    // Half away from zero at `digits` decimal places (a value whose scaled size exceeds the 32-bit range is not
    // handled).
    double RoundOff(double value, int digits) const;
};
