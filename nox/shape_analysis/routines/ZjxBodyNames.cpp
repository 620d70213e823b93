#include "nox/shape_analysis/routines/ZjxBodyNames.h"

#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/routines/internal/RoutineSupport.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/text/CodePage.h"

#include <cstring>

namespace {

using nox::routines::GetI32;
using nox::routines::PutI32;

struct NameKind {
    const char* name;
    int kind;
};

constexpr NameKind kNameKinds[] = {
    {"ABODY", 1},      {"IGES-BACK", 2},     {"IGES-TICK", 3},     {"IGES-FORM", 4},
    {"IGES-HOLE", 5},  {"CNV-BODY", 6},      {"ORG-HAND", 11},     {"TICK-HAND", 12},
    {"FORM-HAND", 13}, {"ORG-BASEAUTO", 14}, {"ORG-BACKAUTO", 15}, {"FORM-LARN", 16},
};

constexpr char kTickHand[] = "TICK-HAND";
constexpr char kBackAuto[] = "ORG-BACKAUTO";
constexpr int kKindTick = 0;
constexpr int kKindForm = 1;
constexpr int kKindHole = 3;

QelModel CurrentModel() {
    QelModeler* modeler = QelModeler::Instance();
    return modeler == nullptr ? QelModel() : modeler->GetCurrentModel();
}

zrl::WStr Wide(const char* name) {
    return zrl::text::FromFixedField(name, std::strlen(name) + 1);
}

// Moves the body from one group to another. The statuses are not examined: a body the modeller will not move
// stays where it was, and the callers go on with the groups as they are.
void MoveBody(const QelBody& body, const QelBodyGroup& from, const QelBodyGroup& to) {
    (void)from.RemoveBody(body);
    (void)to.AddBody(body);
}

} // namespace

int zjx_CreateNamedBodyGroup(int kind, QelBodyGroup& group) {
    const QelModel model = CurrentModel();
    if (!model.IsValid()) {
        return -1;
    }
    const QelReturn<QelBodyGroup> made = model.CreateBodyGroup();
    if (!made.Ok()) {
        return -1;
    }
    const char* name = kind == kKindTick   ? "IGES-TICK"
                       : kind == kKindForm ? "IGES-FORM"
                       : kind == kKindHole ? "IGES-HOLE"
                                           : nullptr;
    if (name != nullptr) {
        (void)zjx_SetBodyGroupName(made.Value(), name);
    }
    CNoxMcMode mode(true);
    const QelReturn<QelFrame> frame = model.CreateFrame(QelPosition(0, 0, 0), QelVector(1, 0, 0), QelVector(0, 1, 0));
    if (!frame.Ok() || !frame.Value().MakeDependent(made.Value()).Ok()) {
        if (frame.Ok()) {
            (void)model.DeleteFrame(frame.Value()); // clean-up of a failed creation
        }
        (void)model.DeleteBodyGroup(made.Value());
        return -1;
    }
    group = made.Value();
    return 0;
}

int zjx_SetBodyGroupName(const QelBodyGroup& group, const char* name) {
    if (name != nullptr) {
        CNoxSMModel::SetBodyGroupName(group, Wide(name));
    }
    return 0;
}

int zjx_GetBodyGroupName(const QelBodyGroup& group, char* name) {
    if (name == nullptr) {
        return -1;
    }
    std::memset(name, 0, nox::kGroupNameBytes);
    (void)zrl::text::CopyToFixedField(CNoxSMModel::GetBodyGroupName(group), name, nox::kGroupNameBytes);
    name[nox::kGroupNameBytes - 1] = '\0';
    return 0;
}

int zjx_FindBodyGroupByName(const char* name, QelBodyGroup& group) {
    if (name == nullptr) {
        return -1;
    }
    CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance();
    QelBodyGroup found;
    if (model != nullptr && model->FindBodyGroup(Wide(name), found)) {
        group = found;
    }
    return 0;
}

bool zjx_ExistsBodyGroupName(const char* name) {
    CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance();
    QelBodyGroup found;
    return name != nullptr && model != nullptr && model->FindBodyGroup(Wide(name), found);
}

int zjx_CopyGroupNameToZSPIB(const QelBodyGroup& source, const QelBodyGroup& target) {
    char field[nox::kGroupNameBytes] = {};
    (void)zjx_GetBodyGroupName(source, field); // a buffer is given: always 0
    return target.SetAttribute(nox::kAttrParentGroupName, sizeof field, field).Ok() ? 0 : -1;
}

int zjx_SetMaterialNameAttr(const QelBodyGroup& source, const QelBodyGroup& target) {
    char field[nox::kMaterialNameBytes] = {};
    if (!source.IsAttributeExist(nox::kAttrMaterialName) ||
        !source.GetAttribute(nox::kAttrMaterialName, sizeof field, field).Ok()) {
        std::memset(field, 0, sizeof field);
        if (CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance()) {
            zrl::WStr material;
            model->GetMaterial(material);
            (void)zrl::text::CopyToFixedField(material, field, sizeof field);
        }
    }
    field[sizeof field - 1] = '\0';
    return target.SetAttribute(nox::kAttrMaterialName, sizeof field, field).Ok() ? 0 : -1;
}

int zjx_GetBodyGroupNameKind(const QelBodyGroup& group, int& kind) {
    char name[nox::kGroupNameBytes] = {};
    (void)zjx_GetBodyGroupName(group, name); // a buffer is given: always 0
    kind = -1;
    for (const NameKind& entry : kNameKinds) {
        if (std::strncmp(name, entry.name, std::strlen(entry.name)) == 0) {
            kind = entry.kind;
            break;
        }
    }
    return 0;
}

int zjx_atchk_BODYNAME(const QelBody& body, bool& marked) {
    if (body.IsAttributeExist(nox::kAttrOriginalGroup)) {
        marked = true;
    }
    return 0;
}

int zjx_atset_BODYNAME(const QelBodyGroup& group) {
    QelList<QelBody> bodies;
    (void)group.GetAllBodies(bodies); // an empty or invalid group marks nothing
    for (const QelBody& body : bodies) {
        (void)nox::routines::WriteInt32(body, nox::kAttrOriginalGroup, group.GetId()); // writes not checked
    }
    return 0;
}

int zjx_SeparateUnmarkedBodies(int tempId, const QelBodyGroup& group, bool& hasBodies, QelBodyGroup& newGroup) {
    hasBodies = true;
    QelList<QelBody> bodies;
    if (!group.GetAllBodies(bodies).Ok()) {
        return -1;
    }
    QelBodyGroup made;
    if (zjx_CreateNamedBodyGroup(kKindForm, made) != 0) {
        return -1;
    }
    for (const QelBody& body : bodies) {
        if (nox::routines::HasMark(body, tempId)) {
            continue;
        }
        bool marked = false;
        (void)zjx_atchk_BODYNAME(body, marked); // always 0
        if (!marked) {
            MoveBody(body, group, made);
        }
    }
    if (made.IsEmpty()) {
        if (!CurrentModel().DeleteBodyGroup(made).Ok()) {
            return -1;
        }
        newGroup = QelBodyGroup();
        hasBodies = false;
        return 0;
    }
    newGroup = made;
    return 0;
}

int zjx_ReturnMarkedBodies(int tempId, const QelBodyGroup& group) {
    QelList<QelBody> bodies;
    if (!group.GetAllBodies(bodies).Ok()) {
        return -1;
    }
    const QelModel model = CurrentModel();
    for (const QelBody& body : bodies) {
        if (nox::routines::HasMark(body, tempId)) {
            continue;
        }
        bool marked = false;
        (void)zjx_atchk_BODYNAME(body, marked); // always 0
        std::int32_t id = 0;
        if (!marked || !nox::routines::ReadInt32(body, nox::kAttrOriginalGroup, id)) {
            continue;
        }
        QelBodyGroup home = model.FindBodyGroup(id);
        if (!home.IsValid()) {
            // The group it came from is gone: the body itself moves into a new forming group (moved, not copied,
            // so that nothing is lost when a copy would fail).
            if (zjx_CreateNamedBodyGroup(kKindForm, home) != 0) {
                return -1;
            }
        }
        if (!body.DeleteAttribute(nox::kAttrOriginalGroup).Ok()) {
            return -1;
        }
        MoveBody(body, group, home);
    }
    return 0;
}

int zjx_atset_GRPSEQ(const QelBodyGroup& group, const zjx_groupseq_info& info) {
    unsigned char block[nox::kGroupSequenceBytes] = {};
    block[0] = info.valid ? 1 : 0;
    if (info.valid && !info.entries.empty()) {
        const zjx_shape_entry& first = info.entries.front();
        PutI32(block + 4, first.type);
        PutI32(block + 8, first.sub_type);
        PutI32(block + 12, first.group_no);
        PutI32(block + 16, first.seq_no);
        std::memcpy(block + 20, info.name, sizeof info.name);
        block[nox::kGroupSequenceBytes - 1] = 0;
    }
    (void)group.SetAttribute(nox::kAttrGroupSequence, sizeof block, block); // a group left without it reads as absent
    return 0;
}

int zjx_atget_GRPSEQ(const QelBodyGroup& group, bool& present, zjx_grpseq_record& record) {
    present = false;
    if (!group.IsAttributeExist(nox::kAttrGroupSequence)) {
        return 0;
    }
    unsigned char block[nox::kGroupSequenceBytes] = {};
    (void)group.GetAttribute(nox::kAttrGroupSequence, sizeof block, block); // a failed read leaves zeros
    record.valid = block[0];
    record.record.kind = GetI32(block + 4);
    record.record.subKind = GetI32(block + 8);
    record.record.group = GetI32(block + 12);
    record.record.seqnum = GetI32(block + 16);
    std::memcpy(record.record.name, block + 20, sizeof record.record.name);
    record.record.name[sizeof record.record.name - 1] = '\0';
    present = true;
    return 0;
}

int zjx_atdel_GRPSEQ(const QelBodyGroup& group) {
    if (!group.IsAttributeExist(nox::kAttrGroupSequence)) {
        return 0;
    }
    return group.DeleteAttribute(nox::kAttrGroupSequence).Ok() ? 0 : -1;
}

int zjx_DeleteEmptyBodyGroups() {
    const QelModel model = CurrentModel();
    QelList<QelBodyGroup> groups;
    if (!model.IsValid() || !model.GetAllBodyGroups(groups).Ok()) {
        return 0;
    }
    for (const QelBodyGroup& group : groups) {
        if (group.IsEmpty()) {
            (void)model.DeleteBodyGroup(group); // an empty group the modeller keeps does no harm
        }
    }
    return 0;
}

int zjx_EnsureFormGroup(QelBodyGroup& formGroup) {
    if (formGroup.IsValid()) {
        return 0;
    }
    if (zjx_CreateNamedBodyGroup(kKindForm, formGroup) != 0) {
        return -1;
    }
    QelBodyGroup base;
    if (zjx_getbasebodygroup(base) != 0) {
        return -1;
    }
    if (zjx_CopyGroupNameToZSPIB(base, formGroup) != 0 || zjx_SetMaterialNameAttr(base, formGroup) != 0) {
        return -1;
    }
    return 0;
}

int zjx_GetTickHandGroup(QelBodyGroup& group) {
    if (!zjx_ExistsBodyGroupName(kTickHand)) {
        if (zjx_CreateNamedBodyGroup(kKindTick, group) != 0) {
            return -1;
        }
        (void)zjx_SetBodyGroupName(group, kTickHand); // always 0
        return 0;
    }
    QelBodyGroup existing;
    if (zjx_FindBodyGroupByName(kTickHand, existing) != 0) {
        return -1;
    }
    if (existing == group) {
        return 0;
    }
    if (group.IsValid()) {
        (void)CurrentModel().DeleteBodyGroup(group); // the candidate passed in is not wanted
    }
    group = existing;
    return 0;
}

int zjx_EnsureBackAutoGroup(const QelBodyGroup& parent, const QelFace& face, QelBodyGroup& group) {
    if (!face.IsValid() && face.GetTag() != 0) {
        return -1; // the mark cannot be asked of a deleted face
    }
    const bool isBase = face.IsValid() && face.IsAttributeExist("!ZSSBAS");
    if (group.IsValid() || isBase) {
        return 0;
    }
    if (zjx_CreateNamedBodyGroup(kKindTick, group) != 0) {
        return -1;
    }
    if (zjx_CopyGroupNameToZSPIB(parent, group) != 0 || zjx_SetMaterialNameAttr(parent, group) != 0) {
        return -1;
    }
    (void)zjx_SetBodyGroupName(group, kBackAuto); // always 0
    return 0;
}
