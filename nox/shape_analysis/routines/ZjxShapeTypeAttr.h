// What the analysis recognised, kept on the entities of the solid: the shape-type record of a face or wire body
// ("NoxSHAPETYPE"), the kept copy of a forming's record ("SHPMNTE"), the form name and forming type of a separated
// forming's body group ("ZFRMNAM", "!Ftype"), the base body group found through the base-face mark, and the lists
// of shape-typed entities of a body or group (one `zjx_shape_entry` per entity). Readers clear nothing but the
// records they fill; a record read is always 272 bytes with its name terminated.
#pragma once

#include "nox/common/model/CNoxSMEntity.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"

#include <cstdint>
#include <vector>

namespace nox {
inline constexpr char kAttrKeptShapeType[] = "SHPMNTE";
inline constexpr char kAttrFormNameOfGroup[] = "ZFRMNAM";
inline constexpr char kAttrFormTypeOfGroup[] = "!Ftype";
inline constexpr int kFormNameBytes = 256;
} // namespace nox

// One shape-typed entity: the entity and the four numbers of its record.
struct zjx_shape_entry {
    QelEntity entity;
    std::int32_t type = 0;
    std::int32_t sub_type = 0;
    std::int32_t group_no = 0;
    std::int32_t seq_no = 0;
};
using zjx_shape_entry_list = std::vector<zjx_shape_entry>;

// The shape-type identity of a body group while its bodies are regrouped.
struct zjx_groupseq_info {
    bool valid = false;
    zjx_shape_entry_list entries;
    char name[nox::kFormNameBytes] = {};
};

// "NoxSHAPETYPE".
ZRL_EXPORT bool zjx_atchk_NoxSHAPETYPE(const QelEntity& entity);
// False (record untouched) when absent; else the record read.
ZRL_EXPORT bool zjx_atread_NoxSHAPETYPE(const QelEntity& entity, zsf_shape_type& record);
ZRL_EXPORT bool zjx_atget_NoxSHAPETYPE(const QelEntity& entity, zsf_shape_type& record);
ZRL_EXPORT void zjx_atset_NoxSHAPETYPE(const QelEntity& entity, const zsf_shape_type& record);
ZRL_EXPORT bool zjx_atdel_NoxSHAPETYPE(const QelEntity& entity); // always true
// "SHPMNTE": the forming record a face carried before a new analysis.
ZRL_EXPORT bool zjx_atset_SHPMNTE(const QelEntity& entity, const zsf_shape_type& record); // always true
ZRL_EXPORT bool zjx_atget_SHPMNTE(const QelEntity& entity, zsf_shape_type& record);
// "ZFRMNAM" (256 bytes, the name cut and terminated) and "!Ftype" on a body group; 0, or -1 when not written.
[[nodiscard]] ZRL_EXPORT int zjx_atset_ZFRMNAM(const QelBodyGroup& group, const char* name);
[[nodiscard]] ZRL_EXPORT int zjx_atset_Ftype(const QelBodyGroup& group, std::int32_t formType);

// The first face of the group as base-face candidate: 0 with the face set, -1 for a group without a valid face.
[[nodiscard]] ZRL_EXPORT int zjx_getbaseface(const QelBodyGroup& group, QelFace& face);
// The first body group of the current model with a valid base-face candidate; -1 when none.
[[nodiscard]] ZRL_EXPORT int zjx_getbasebodygroup(QelBodyGroup& group);
// Front (1) or back (2) kind of a face: its own record of type 1 or 2, else the side of its original in the running
// analysis; kind -1 for an invalid face; -1 when neither tells.
[[nodiscard]] ZRL_EXPORT int zjx_GetFaceShapeKind(const void* unused, const QelFace& face, int& kind);

// Appends one entry per entity of the group's bodies that carries a record; 0.
ZRL_EXPORT int zjx_GetShapeEntries(const QelBodyGroup& group, zjx_shape_entry_list& entries);
// The first entity of the body with a record; false only for a body without entities.
ZRL_EXPORT bool zjx_GetBodyShapeEntry(const QelBody& body, zjx_shape_entry& entry, bool& found);
// The record of the first entity of the body that carries one; false (record untouched) when none.
ZRL_EXPORT bool zjx_GetBodyShapeType(const QelBody& body, zsf_shape_type& record);
// The record on the wire body itself, or on every face of another body; 0.
ZRL_EXPORT int zjx_SetBodyShapeType(const QelBody& body, const zsf_shape_type& record);
// The group's entries, the valid flag and the name of the first valid entity's record; 0.
ZRL_EXPORT int zjx_GetGroupSeqInfo(const QelBodyGroup& group, zjx_groupseq_info& info);
// Whether two or more valid entities of the group carry sequence number 0; -1 for a wire body with a record.
[[nodiscard]] ZRL_EXPORT int zjx_IsSeqNoShared(const QelBodyGroup& group, const QelBody& body, bool& shared);
// The record of an entry: its four numbers, the name zero; 0.
ZRL_EXPORT int zjx_ShapeEntryToShapeType(const zjx_shape_entry& entry, zsf_shape_type& record);
