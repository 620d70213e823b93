#include "nox/common/model/CNox_MDCInnerRAttSet.h"

#include "datastore/tables/optn/unfold/SJxUnfCon.h"
#include "nox/common/model/internal/NoxAttrBytes.h"
#include "platform/qel/QelCodes.h"

#include <cmath>
#include <cstring>

namespace {

using nox::internal::GetF64;
using nox::internal::GetI32;
using nox::internal::PutF64;
using nox::internal::PutI32;

// Offsets of the record's fields in the stored block.
constexpr int kThicknessAt = 16;
constexpr int kPositionAt = 56;
constexpr int kBendKindAt = 80;
constexpr int kEntityNameAt = 96;
constexpr int kCommentAt = kEntityNameAt + 129;
// Added before scaling so that a value written as a half (2.345) rounds away from zero despite its binary form.
constexpr double kRoundingNudge = 0.0000005;

void Pack(const zf_battribute& record, unsigned char* block) {
    std::memset(block, 0, nox::kBendAttributeBytes);
    PutI32(block, record.bendType);
    PutI32(block + 4, record.loop1);
    PutI32(block + 8, record.loop2);
    const double values[] = {record.thickness, record.deduction,  record.innerRadius, record.bendAngle,
                             record.vWidth,    record.position.x, record.position.y,  record.position.z};
    for (int i = 0; i < 8; ++i) {
        PutF64(block + kThicknessAt + 8 * i, values[i]);
    }
    const std::int32_t ints[] = {record.bendKind, record.bendCount, record.bendDirection, record.bendGroupId};
    for (int i = 0; i < 4; ++i) {
        PutI32(block + kBendKindAt + 4 * i, ints[i]);
    }
    std::memcpy(block + kEntityNameAt, record.entityName, sizeof record.entityName);
    std::memcpy(block + kCommentAt, record.comment, sizeof record.comment);
}

void Unpack(const unsigned char* block, zf_battribute& record) {
    record.bendType = GetI32(block);
    record.loop1 = GetI32(block + 4);
    record.loop2 = GetI32(block + 8);
    record.thickness = GetF64(block + kThicknessAt);
    record.deduction = GetF64(block + kThicknessAt + 8);
    record.innerRadius = GetF64(block + kThicknessAt + 16);
    record.bendAngle = GetF64(block + kThicknessAt + 24);
    record.vWidth = GetF64(block + kThicknessAt + 32);
    record.position =
        QelPosition(GetF64(block + kPositionAt), GetF64(block + kPositionAt + 8), GetF64(block + kPositionAt + 16));
    record.bendKind = GetI32(block + kBendKindAt);
    record.bendCount = GetI32(block + kBendKindAt + 4);
    record.bendDirection = GetI32(block + kBendKindAt + 8);
    record.bendGroupId = GetI32(block + kBendKindAt + 12);
    std::memcpy(record.entityName, block + kEntityNameAt, sizeof record.entityName);
    std::memcpy(record.comment, block + kCommentAt, sizeof record.comment);
    // Stored names are read as texts: never without their end.
    record.entityName[sizeof record.entityName - 1] = '\0';
    record.comment[sizeof record.comment - 1] = '\0';
}

bool WriteRecord(const QelEntity& entity, const zf_battribute& record) {
    unsigned char block[nox::kBendAttributeBytes];
    Pack(record, block);
    return entity.SetAttribute(nox::kAttrInnerRadiusCheck, nox::kBendAttributeBytes, block).Ok();
}

int ReadRecord(const QelEntity& entity, zf_battribute& record) {
    unsigned char block[nox::kBendAttributeBytes];
    if (!entity.GetAttribute(nox::kAttrInnerRadiusCheck, nox::kBendAttributeBytes, block).Ok()) {
        return 0;
    }
    Unpack(block, record);
    return 1;
}

int WriteLevel(const QelEntity& entity, NoxModelChk_Level level) {
    unsigned char block[4];
    PutI32(block, level);
    return entity.SetAttribute(nox::kAttrInnerRadiusCheck, 4, block).Ok() ? 1 : 0;
}

int ReadLevel(const QelEntity& entity, NoxModelChk_Level& level) {
    std::int32_t value = 0;
    if (!nox::internal::GetInt32Attribute(entity, nox::kAttrInnerRadiusCheck, value)) {
        return 0;
    }
    level = value;
    return 1;
}

bool IsEdgeOrFace(const QelEntity& entity) {
    const int type = entity.GetEntityType();
    return type == qel::kEntityEdge || type == qel::kEntityFace;
}

} // namespace

// ---- the marks

bool CNox_MDCInnerRAttSet::SetLoop_AttInnerR(const QelFace& face, const zf_battribute& record) {
    return WriteRecord(face, record);
}

bool CNox_MDCInnerRAttSet::SetEdge_AttInnerR(const QelEdge& edge, const zf_battribute& record) {
    return WriteRecord(edge, record);
}

int CNox_MDCInnerRAttSet::CheckCyl_AttInnerR(const QelFace& face) {
    return face.IsAttributeExist(nox::kAttrInnerRadiusCheck) ? 1 : 0;
}

int CNox_MDCInnerRAttSet::CheckEdge_AttInnerR(const QelEdge& edge) {
    return edge.IsAttributeExist(nox::kAttrInnerRadiusCheck) ? 1 : 0;
}

int CNox_MDCInnerRAttSet::GetCyl_AttInnerR(const QelFace& face, zf_battribute& record) {
    return ReadRecord(face, record);
}

int CNox_MDCInnerRAttSet::GetEdge_AttInnerR(const QelEdge& edge, zf_battribute& record) {
    return ReadRecord(edge, record);
}

int CNox_MDCInnerRAttSet::SetLoop_AttCheckLevel(const QelFace& face, NoxModelChk_Level level) {
    return WriteLevel(face, level);
}

int CNox_MDCInnerRAttSet::SetEdge_AttCheckLevel(const QelEdge& edge, NoxModelChk_Level level) {
    return WriteLevel(edge, level);
}

int CNox_MDCInnerRAttSet::GetAttData_CheckLevel_Cyl(const QelFace& face, NoxModelChk_Level& level) {
    return ReadLevel(face, level);
}

int CNox_MDCInnerRAttSet::GetAttData_CheckLevel_Edge(const QelEdge& edge, NoxModelChk_Level& level) {
    return ReadLevel(edge, level);
}

int CNox_MDCInnerRAttSet::CheckID_AttInnerR(const QelEntity& entity) {
    switch (entity.GetEntityType()) {
    case qel::kEntityEdge:
        return CheckEdge_AttInnerR(QelEdge(entity));
    case qel::kEntityFace:
        return CheckCyl_AttInnerR(QelFace(entity));
    default:
        return 0;
    }
}

int CNox_MDCInnerRAttSet::GetID_AttInnerR(const QelEntity& entity, zf_battribute& record) {
    if (!IsEdgeOrFace(entity) || !entity.IsAttributeExist(nox::kAttrInnerRadiusCheck)) {
        return 0;
    }
    (void)ReadRecord(entity, record); // the answer is 1 for a marked entity, whatever form the mark has
    return 1;
}

int CNox_MDCInnerRAttSet::GetAttData_CheckLevel(const QelEntity& entity, NoxModelChk_Level& level) {
    if (IsEdgeOrFace(entity) && entity.IsAttributeExist(nox::kAttrInnerRadiusCheck)) {
        (void)ReadLevel(entity, level); // always answers 1
    }
    return 1;
}

// ---- the inner-radius options

CNox_MDCInnerRParam::CNox_MDCInnerRParam() {
    try {
        SJxUnfCon table;
        table.SetUnit(1);
        if (table.Open() != 1) {
            table.Close();
            return;
        }
        int specify = 0;
        if (table.GetSpecifyBendIR(specify) == 0) {
            table.Close();
            return;
        }
        if (specify == 1) {
            prescribed = 1;
            ++checkCount;
            double radius = 0.0;
            if (table.GetBendIR(radius) == 0) {
                table.Close();
                return;
            }
            // The column is handed out as stored (millimetres): the unit mode is applied here.
            innerRadius = table.ConvUnit(radius);
        }
        int allBending = 0;
        if (table.GetSpecifyForAllBending(allBending) != 0) {
            allBendOption = allBending;
        }
        table.Close();
    } catch (const std::exception&) {
        // A failure of the table layer keeps what was read so far.
    }
}

CNox_MDCInnerRParam::CNox_MDCInnerRParam(const tagSJxUnfCon& record) {
    prescribed = record.SpecifyBendIR == 1 ? 1 : 0;
    if (prescribed == 1) {
        checkCount = 1;
        innerRadius = record.BendIR;
    }
    allBendOption = record.SpecifyForAllBending;
    allBendFlag = 0;
}

void CNox_MDCInnerRParam::SetAllBendSetFlg(int flag) {
    if (allBendOption == 1) {
        allBendFlag = flag;
    }
}

// ---- rounding

double CNox_RoundOff::RoundOff(double value, int digits) const {
    const double factor = std::pow(10.0, digits);
    const double sign = value < 0.0 ? -1.0 : 1.0;
    const auto scaled = static_cast<std::int32_t>((std::fabs(value) + kRoundingNudge) * factor + 0.5);
    return static_cast<double>(scaled) / factor * sign;
}
