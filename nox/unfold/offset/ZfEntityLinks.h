// Links between entities of the unfold's bodies, as named attributes holding another entity's tag:
// "ZSORGLP" names the entity a face or edge was made from (and the source names it back once paired),
// "ZJXDIVIDELOOP" the face a divided cylinder or cone face came from, "KEEP_COINCIDENT_LAMINAREDGE" the other edge
// of a pair of coincident boundary edges. The accessors do not test the modeller's status; readers test the
// validity of what they read.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"

namespace nox {

inline constexpr char kAttrSourceLink[] = "ZSORGLP";
inline constexpr char kAttrDivideLoop[] = "ZJXDIVIDELOOP";
inline constexpr char kAttrKeepCoincidentEdge[] = "KEEP_COINCIDENT_LAMINAREDGE";
inline constexpr char kAttrBlendLoop[] = "RE_OFFSET_BLENDLOOP";

} // namespace nox

// Writes "ZSORGLP" = tag of the source. 0.
ZRL_EXPORT int zf_uatset_orglp(const QelEntity& entity, const QelEntity& source);
// 1 and the linked entity in `out` when present; 0 (out unchanged) when absent.
ZRL_EXPORT int zf_uatget_orglp(const QelEntity& entity, QelEntity& out);
// -1 when absent, else 0.
ZRL_EXPORT int zf_uatdel_orglp(const QelEntity& entity);
ZRL_EXPORT bool zf_uatchk_orglp(const QelEntity& entity);
// "ZJXDIVIDELOOP": -1 for an invalid entity, else 0 (out unchanged when absent).
ZRL_EXPORT int zjx_SetAttrDivideLoop(const QelEntity& entity, const QelEntity& related);
ZRL_EXPORT int zjx_GetAttrDivideLoop(const QelEntity& entity, QelEntity& out);
ZRL_EXPORT bool zjx_IsAttrDivideLoop(const QelEntity& entity);
// "RE_OFFSET_BLENDLOOP": a face of the mid-surface sheet that stands for an edge of the input sheet names it. 0.
ZRL_EXPORT int zf_uatset_reofstblendlp(const QelEntity& entity, const QelEntity& related);
ZRL_EXPORT bool zf_uatchk_reofstblendlp(const QelEntity& entity);
// The entity the "ZSORGLP" link names; true when it is valid.
ZRL_EXPORT bool zf_uget_orgentity(const QelEntity& entity, QelEntity& source);
// Converts the outlines of the planar faces (forming outlines taken into the face) and gives back a "ZSORGLP"
// the conversion lost, then removes the redundant topology of the first face's body. 0, or -1 when a
// conversion fails.
[[nodiscard]] ZRL_EXPORT int zf_uchange_outline_keep_orglp(const QelList<QelFace>& faces);
// Appends every face of the group whose "ZSORGLP" names the face. 0.
ZRL_EXPORT int zf_uget_faces_of_orglp(const QelBodyGroup& group, const QelFace& face, QelList<QelFace>& out);

// Each face names itself. 0.
ZRL_EXPORT int zf_uatset_orglp_own(const QelList<QelFace>& faces);
// Each face's linked entity (when valid) names the face back. 0.
ZRL_EXPORT int zf_uatset_orglp_back(const QelList<QelFace>& faces);
// Each record's source and image name each other (old links of the image and the source removed first). 0.
ZRL_EXPORT int zf_uatset_orglp_pairs(const QelList<OffsetEntity>& records);
// The records of a face-set offset's face table linked both ways, as `zf_uatset_orglp_pairs`. 0, or -1 when a
// record holds an invalid entity.
ZRL_EXPORT int zf_ulink_offset_records_orglp(const QelList<OffsetEntity>& records);
