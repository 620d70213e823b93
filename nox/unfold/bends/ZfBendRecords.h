// The records the unfold keeps on bend faces and beside them: the bend attribute "zf_bend" (`zf_battribute`,
// 488 bytes), the Z-bend pair mark "ZFPAIR" (16 bytes) and the Z-bend data "ZFZBINF" (`zf_z_bend`, 352 bytes),
// and the hem record of a bend face (`_zf_bhmg`) that the unfold data keeps. Stored records are little-endian,
// lengths in metres and angles in radians; the readers and writers pack them field by field.
#pragma once

#include "nox/common/model/CNox_MDCInnerRAttSet.h"
#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelVector.h"

#include <cstdint>

namespace nox {

inline constexpr char kAttrBend[] = "zf_bend";
inline constexpr char kAttrZBendPair[] = "ZFPAIR";
inline constexpr char kAttrZBendInfo[] = "ZFZBINF";
inline constexpr int kZBendPairBytes = 16;
inline constexpr int kZBendInfoBytes = 352;
inline constexpr int kBendNameBytes = 129;
inline constexpr int kBendCommentBytes = 257;

} // namespace nox

// "ZFPAIR": which Z-bend group a bend face belongs to and where the group's data lies.
struct zf_zbend_pair {
    std::int32_t kind = 0; // 1 Z-bend, 2 special Z-bend
    std::int32_t id = 0;   // the group's Z-bend sequence number
    std::int32_t faceTag = 0;
    std::int32_t side = 0; // 1: the face is on the first side
};

// "ZFZBINF": the data of a Z-bend group, on one face of the group.
struct zf_z_bend {
    std::int32_t kind = 0; // 1 Z-bend, 2 special Z-bend
    std::int32_t id = 0;
    std::int32_t groupId = 0;
    double innerRadius = 0.0;
    double angle = 0.0;
    double deduction = 0.0; // kind 13, both flanges
    double innerRadius2 = 0.0;
    double angle2 = 0.0;
    double deduction2 = 0.0;
    double height1 = 0.0;
    double height2 = 0.0;
    double zDeduction = 0.0;
    std::int32_t direction = 0;
    char comment[nox::kBendCommentBytes] = {};
};

// The hem record of one bend face.
struct _zf_bhmg {
    std::uint8_t hem = 0;
    std::uint8_t closedHemClass = 0;
    std::int32_t relation = 0; // 0 none, 1 adjacent or one-face hem, 2 joined through a flange
    double thickness = 0.0;
    double angle = 0.0;
    double joiningWidth = 0.0;
    double innerRadius = 0.0;
    std::int32_t normalSide = 0; // 1 away from the axis, 2 towards it
    QelFace face;
    std::int32_t faceKind = 0;
    QelFace partner;
    QelFace flange1;
    std::int32_t flange1Kind = 0;
    QelEdge flange1Edge;
    QelFace flange2;
    std::int32_t flange2Kind = 0;
    QelEdge flange2Edge;
    QelFace joiningFlange;
    QelEdge joiningEdge;
    QelFace flatFace;
    QelFace flatFace1;
    QelEdge flatEdge1;
    QelFace flatFace2;
    QelEdge flatEdge2;
    QelFace flatJoiningFace;
    QelEdge flatJoiningEdge;
    std::uint8_t zBend = 0;
    std::int32_t zType = 0;
    QelEdge zEdges[4];
    double zValues[8] = {};
    QelPosition bendLines1[5][2];
    QelPosition bendLines2[5][2];
    double innerRadius1 = 0.0;
    double innerRadius2 = 0.0;
    double zHeight = 0.0;
};

// Field-by-field packing of the stored records.
ZRL_EXPORT void zf_bPackBendAttribute(const zf_battribute& record, unsigned char (&block)[nox::kBendAttributeBytes]);
ZRL_EXPORT void zf_bUnpackBendAttribute(const unsigned char (&block)[nox::kBendAttributeBytes], zf_battribute& record);

// "zf_bend" on an entity; false when the entity carries none of 488 bytes (record unchanged) or the write failed.
[[nodiscard]] ZRL_EXPORT bool zf_bReadBendAttribute(const QelEntity& entity, zf_battribute& record);
[[nodiscard]] ZRL_EXPORT bool zf_bWriteBendAttribute(const QelEntity& entity, const zf_battribute& record);
// "ZFPAIR" and "ZFZBINF" in the same way.
[[nodiscard]] ZRL_EXPORT bool zf_bReadZBendPair(const QelEntity& entity, zf_zbend_pair& record);
[[nodiscard]] ZRL_EXPORT bool zf_bWriteZBendPair(const QelEntity& entity, const zf_zbend_pair& record);
[[nodiscard]] ZRL_EXPORT bool zf_bReadZBendInfo(const QelEntity& entity, zf_z_bend& record);
[[nodiscard]] ZRL_EXPORT bool zf_bWriteZBendInfo(const QelEntity& entity, const zf_z_bend& record);
// The Z-bend data packed into and out of its 352 bytes.
ZRL_EXPORT void zf_bPackZBendInfo(const zf_z_bend& record, unsigned char (&block)[nox::kZBendInfoBytes]);
ZRL_EXPORT void zf_bUnpackZBendInfo(const unsigned char (&block)[nox::kZBendInfoBytes], zf_z_bend& record);
