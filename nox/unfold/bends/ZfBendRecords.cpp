#include "nox/unfold/bends/ZfBendRecords.h"

#include "platform/core/LittleEndian.h"

#include <cstring>

namespace {

// Byte offsets of "zf_bend".
constexpr int kLoop1At = 4;
constexpr int kLoop2At = 8;
constexpr int kThicknessAt = 16;
constexpr int kBendKindAt = 80;
constexpr int kNameAt = 96;
constexpr int kCommentAt = 225;

// Byte offsets of "ZFZBINF".
constexpr int kZIdAt = 4;
constexpr int kZGroupAt = 8;
constexpr int kZValuesAt = 16;
constexpr int kZDirectionAt = 88;
constexpr int kZCommentAt = 92;

void PutI32(unsigned char* at, std::int32_t value) {
    zrl::core::StoreLittleEndian(at, value);
}
std::int32_t GetI32(const unsigned char* at) {
    return zrl::core::LoadLittleEndian<std::int32_t>(at);
}
void PutF64(unsigned char* at, double value) {
    zrl::core::StoreLittleEndian(at, value);
}
double GetF64(const unsigned char* at) {
    return zrl::core::LoadLittleEndian<double>(at);
}

// A text field copied in full and terminated within its size.
template <int N> void CopyText(char (&to)[N], const unsigned char* from) {
    std::memcpy(to, from, N);
    to[N - 1] = '\0';
}
template <int N> void PutText(unsigned char* to, const char (&from)[N]) {
    std::memcpy(to, from, N);
    to[N - 1] = 0;
}

} // namespace

void zf_bPackBendAttribute(const zf_battribute& record, unsigned char (&block)[nox::kBendAttributeBytes]) {
    std::memset(block, 0, sizeof block);
    PutI32(block, record.bendType);
    PutI32(block + kLoop1At, record.loop1);
    PutI32(block + kLoop2At, record.loop2);
    const double values[] = {record.thickness, record.deduction,  record.innerRadius, record.bendAngle,
                             record.vWidth,    record.position.x, record.position.y,  record.position.z};
    for (int i = 0; i < 8; ++i) {
        PutF64(block + kThicknessAt + 8 * i, values[i]);
    }
    const std::int32_t ints[] = {record.bendKind, record.bendCount, record.bendDirection, record.bendGroupId};
    for (int i = 0; i < 4; ++i) {
        PutI32(block + kBendKindAt + 4 * i, ints[i]);
    }
    PutText(block + kNameAt, record.entityName);
    PutText(block + kCommentAt, record.comment);
}

void zf_bUnpackBendAttribute(const unsigned char (&block)[nox::kBendAttributeBytes], zf_battribute& record) {
    record.bendType = GetI32(block);
    record.loop1 = GetI32(block + kLoop1At);
    record.loop2 = GetI32(block + kLoop2At);
    record.thickness = GetF64(block + kThicknessAt);
    record.deduction = GetF64(block + kThicknessAt + 8);
    record.innerRadius = GetF64(block + kThicknessAt + 16);
    record.bendAngle = GetF64(block + kThicknessAt + 24);
    record.vWidth = GetF64(block + kThicknessAt + 32);
    record.position = QelPosition(GetF64(block + kThicknessAt + 40), GetF64(block + kThicknessAt + 48),
                                  GetF64(block + kThicknessAt + 56));
    record.bendKind = GetI32(block + kBendKindAt);
    record.bendCount = GetI32(block + kBendKindAt + 4);
    record.bendDirection = GetI32(block + kBendKindAt + 8);
    record.bendGroupId = GetI32(block + kBendKindAt + 12);
    CopyText(record.entityName, block + kNameAt);
    CopyText(record.comment, block + kCommentAt);
}

void zf_bPackZBendInfo(const zf_z_bend& record, unsigned char (&block)[nox::kZBendInfoBytes]) {
    std::memset(block, 0, sizeof block);
    PutI32(block, record.kind);
    PutI32(block + kZIdAt, record.id);
    PutI32(block + kZGroupAt, record.groupId);
    const double values[] = {record.innerRadius, record.angle,   record.deduction, record.innerRadius2, record.angle2,
                             record.deduction2,  record.height1, record.height2,   record.zDeduction};
    for (int i = 0; i < 9; ++i) {
        PutF64(block + kZValuesAt + 8 * i, values[i]);
    }
    PutI32(block + kZDirectionAt, record.direction);
    PutText(block + kZCommentAt, record.comment);
}

void zf_bUnpackZBendInfo(const unsigned char (&block)[nox::kZBendInfoBytes], zf_z_bend& record) {
    record.kind = GetI32(block);
    record.id = GetI32(block + kZIdAt);
    record.groupId = GetI32(block + kZGroupAt);
    double* values[] = {&record.innerRadius, &record.angle,   &record.deduction, &record.innerRadius2, &record.angle2,
                        &record.deduction2,  &record.height1, &record.height2,   &record.zDeduction};
    for (int i = 0; i < 9; ++i) {
        *values[i] = GetF64(block + kZValuesAt + 8 * i);
    }
    record.direction = GetI32(block + kZDirectionAt);
    CopyText(record.comment, block + kZCommentAt);
}

bool zf_bReadBendAttribute(const QelEntity& entity, zf_battribute& record) {
    unsigned char block[nox::kBendAttributeBytes];
    if (!entity.GetAttribute(nox::kAttrBend, nox::kBendAttributeBytes, block).Ok()) {
        return false;
    }
    zf_bUnpackBendAttribute(block, record);
    return true;
}

bool zf_bWriteBendAttribute(const QelEntity& entity, const zf_battribute& record) {
    unsigned char block[nox::kBendAttributeBytes];
    zf_bPackBendAttribute(record, block);
    return entity.SetAttribute(nox::kAttrBend, nox::kBendAttributeBytes, block).Ok();
}

bool zf_bReadZBendPair(const QelEntity& entity, zf_zbend_pair& record) {
    unsigned char block[nox::kZBendPairBytes];
    if (!entity.GetAttribute(nox::kAttrZBendPair, nox::kZBendPairBytes, block).Ok()) {
        return false;
    }
    record.kind = GetI32(block);
    record.id = GetI32(block + 4);
    record.faceTag = GetI32(block + 8);
    record.side = GetI32(block + 12);
    return true;
}

bool zf_bWriteZBendPair(const QelEntity& entity, const zf_zbend_pair& record) {
    unsigned char block[nox::kZBendPairBytes];
    PutI32(block, record.kind);
    PutI32(block + 4, record.id);
    PutI32(block + 8, record.faceTag);
    PutI32(block + 12, record.side);
    return entity.SetAttribute(nox::kAttrZBendPair, nox::kZBendPairBytes, block).Ok();
}

bool zf_bReadZBendInfo(const QelEntity& entity, zf_z_bend& record) {
    unsigned char block[nox::kZBendInfoBytes];
    if (!entity.GetAttribute(nox::kAttrZBendInfo, nox::kZBendInfoBytes, block).Ok()) {
        return false;
    }
    zf_bUnpackZBendInfo(block, record);
    return true;
}

bool zf_bWriteZBendInfo(const QelEntity& entity, const zf_z_bend& record) {
    unsigned char block[nox::kZBendInfoBytes];
    zf_bPackZBendInfo(record, block);
    return entity.SetAttribute(nox::kAttrZBendInfo, nox::kZBendInfoBytes, block).Ok();
}
