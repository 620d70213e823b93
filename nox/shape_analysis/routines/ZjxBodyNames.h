// Names and marks of the body groups the analysis works in. A group's name is held by the sheet-metal model and
// read here as narrow text of at most 24 characters; some names have a kind code (`zjx_GetBodyGroupNameKind`).
// Bodies gathered out of their groups carry the id of the group they came from ("!BODYNAME") so that they find
// their way back; "GRPSEQ" keeps a group's shape-type identity while its bodies are regrouped. The three group
// makers give the separation of recognised elements its targets: a forming group ("IGES-FORM"), the one group of
// hand-marked thickness faces ("TICK-HAND") and a group of automatically found back faces ("ORG-BACKAUTO").
#pragma once

#include "nox/shape_analysis/routines/ZjxShapeTypeAttr.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelFace.h"

#include <cstdint>

namespace nox {
inline constexpr int kGroupNameBytes = 25;
inline constexpr char kAttrOriginalGroup[] = "!BODYNAME";
inline constexpr char kAttrGroupBodyName[] = "BODYNAME_ATTRIBUTE";
inline constexpr char kAttrGroupSequence[] = "GRPSEQ";
inline constexpr char kAttrParentGroupName[] = "ZSPIB";
inline constexpr int kGroupSequenceBytes = 276;
} // namespace nox

// "GRPSEQ" as read: the valid byte, then a shape-type record.
struct zjx_grpseq_record {
    std::uint8_t valid = 0;
    zsf_shape_type record;
};

// Group names through the analysis model.
// A new body group with a frame at the origin made dependent on it, named "IGES-TICK" (kind 0), "IGES-FORM" (1),
// "IGES-HOLE" (3), unnamed otherwise; -1 when the group, frame or dependency cannot be made.
[[nodiscard]] ZRL_EXPORT int zjx_CreateNamedBodyGroup(int kind, QelBodyGroup& group);
ZRL_EXPORT int zjx_SetBodyGroupName(const QelBodyGroup& group, const char* name); // 0
// The name into a 25-byte buffer (cleared first); -1 without a buffer.
[[nodiscard]] ZRL_EXPORT int zjx_GetBodyGroupName(const QelBodyGroup& group, char* name);
// The group of that name (left as it was when none); -1 for a null name.
[[nodiscard]] ZRL_EXPORT int zjx_FindBodyGroupByName(const char* name, QelBodyGroup& group);
ZRL_EXPORT bool zjx_ExistsBodyGroupName(const char* name);
// The source's name as "ZSPIB" (25 bytes) on the target; -1 when not written.
[[nodiscard]] ZRL_EXPORT int zjx_CopyGroupNameToZSPIB(const QelBodyGroup& source, const QelBodyGroup& target);
// The source's material name, or the analysis model's, on the target; -1 when not written.
[[nodiscard]] ZRL_EXPORT int zjx_SetMaterialNameAttr(const QelBodyGroup& source, const QelBodyGroup& target);

// Kind code of the group's name (-1 for none); 0.
ZRL_EXPORT int zjx_GetBodyGroupNameKind(const QelBodyGroup& group, int& kind);
// `marked` set when the body carries "!BODYNAME" (untouched otherwise); 0.
ZRL_EXPORT int zjx_atchk_BODYNAME(const QelBody& body, bool& marked);
// "!BODYNAME" = the group's id on every body of the group; 0.
ZRL_EXPORT int zjx_atset_BODYNAME(const QelBodyGroup& group);
// Bodies of the group carrying neither the temporary id nor "!BODYNAME" move into a new "IGES-FORM" group.
[[nodiscard]] ZRL_EXPORT int zjx_SeparateUnmarkedBodies(int tempId, const QelBodyGroup& group, bool& hasBodies,
                                                        QelBodyGroup& newGroup);
// Bodies of the group without the temporary id and with "!BODYNAME" go back to the group of that id (a new
// "IGES-FORM" group when it is gone), losing the mark.
[[nodiscard]] ZRL_EXPORT int zjx_ReturnMarkedBodies(int tempId, const QelBodyGroup& group);
ZRL_EXPORT int zjx_atset_GRPSEQ(const QelBodyGroup& group, const zjx_groupseq_info& info);            // 0
ZRL_EXPORT int zjx_atget_GRPSEQ(const QelBodyGroup& group, bool& present, zjx_grpseq_record& record); // 0
[[nodiscard]] ZRL_EXPORT int zjx_atdel_GRPSEQ(const QelBodyGroup& group);
ZRL_EXPORT int zjx_DeleteEmptyBodyGroups(); // 0

// Target groups of the separation.
[[nodiscard]] ZRL_EXPORT int zjx_EnsureFormGroup(QelBodyGroup& formGroup);
[[nodiscard]] ZRL_EXPORT int zjx_GetTickHandGroup(QelBodyGroup& group);
[[nodiscard]] ZRL_EXPORT int zjx_EnsureBackAutoGroup(const QelBodyGroup& parent, const QelFace& face,
                                                     QelBodyGroup& group);
