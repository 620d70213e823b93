#include "nox/shape_analysis/entities/CNox_Loop.h"

#include "nox/shape_analysis/entities/CNox_InstanceLoop.h"
#include "nox/shape_analysis/entities/CNox_Shell.h"
#include "nox/shape_analysis/entities/CZSF_SHAPE_TYPE_ATT.h"
#include "platform/qel/QelCodes.h"

#include <algorithm>
#include <cstring>

namespace {

// Records the forming recognition by type leaves on a face.
constexpr const char* kRecognitionRecords[] = {"!zs_ptap", "!zs_phrf", "!zs_pemb"};
constexpr std::int32_t kNoSheetCode = 14;

} // namespace

CNox_Loop::~CNox_Loop() {
    // Each instance detaches itself from this list when it goes; one that did not is dropped from it anyway.
    while (!instances_.empty()) {
        CNox_InstanceLoop* instance = instances_.front();
        instance->ForgetSource();
        instances_.erase(instances_.begin());
        delete instance;
    }
    ClearShell();
}

bool CNox_Loop::RemoveInstance(const CNox_InstanceLoop* instance) {
    const auto found = std::find_if(instances_.begin(), instances_.end(), [&](const CNox_InstanceLoop* listed) {
        return CNox_InstanceLoop::IsSameInstance(*listed, *instance);
    });
    if (found == instances_.end()) {
        return false;
    }
    instances_.erase(found);
    return true;
}

void CNox_Loop::SetEntity(const QelEntity& entity) {
    QelEntity current;
    if (GetEntity(current) && current == entity) {
        return;
    }
    CNox_BackSideEntity::SetEntity(entity);
}

bool CNox_Loop::GetShapeType(zsf_shape_type& record) const {
    record = zsf_shape_type{};
    return nox::ReadShapeTypeAttribute(faceEntity, record);
}

void CNox_Loop::SetShapeType(const zsf_shape_type& record) const {
    nox::WriteShapeTypeAttribute(faceEntity, record);
}

bool CNox_Loop::ClearShapeType() const {
    if (faceEntity.IsAttributeExist(nox::kAttrShapeType)) {
        (void)faceEntity.DeleteAttribute(nox::kAttrShapeType); // present; a refusal leaves it
    }
    return true;
}

void CNox_Loop::SaveShapeType(const zsf_shape_type& record) const {
    if (!nox::shape_kind::IsFormingShapeType(record.kind)) {
        return;
    }
    zsf_shape_type copy;
    nox::CopyShapeType(copy, record);
    // A failed write leaves the face without the saved copy, which the forming passes read as none.
    (void)faceEntity.SetAttribute(nox::kAttrSavedShapeType, nox::kShapeTypeBlockSize, &copy);
}

bool CNox_Loop::GetSavedShapeType(zsf_shape_type& record) const {
    if (faceEntity.GetAttributeLength(nox::kAttrSavedShapeType) != nox::kShapeTypeBlockSize) {
        return false;
    }
    record = zsf_shape_type{};
    if (!faceEntity.GetAttribute(nox::kAttrSavedShapeType, nox::kShapeTypeBlockSize, &record).Ok()) {
        return false;
    }
    record.name[sizeof record.name - 1] = '\0';
    return true;
}

bool CNox_Loop::ClearRecognitionMarks() const {
    if (faceEntity.GetEntityType() != qel::kEntityFace) {
        return true;
    }
    if (!faceEntity.IsValid()) {
        return false;
    }
    for (const char* name : kRecognitionRecords) {
        if (faceEntity.IsAttributeExist(name)) {
            (void)faceEntity.DeleteAttribute(name); // present; a refusal leaves it
        }
    }
    return true;
}

void CNox_Loop::SetExcludedMark() {
    thicknessMark = sideMarkA = mark2 = mark_ = sideMarkB = false;
    excludedMark = true;
}

bool CNox_Loop::IsUnanalyzed() const {
    return !faceEntity.IsAttributeExist(nox::kAttrShapeType) &&
           !(sideMarkB || sideMarkA || thicknessMark || mark_ || excludedMark || mark2);
}

void CNox_Loop::MoveToShell(CNox_Shell* shell) {
    if (hasOwnerShell && ownerShell != nullptr) {
        (void)ownerShell->RemoveLoop(this); // a record the shell no longer lists has nothing to leave
    }
    SetShell(shell);
}

std::int32_t CNox_Loop::GetFormingCode() const {
    zsf_shape_type record;
    if (!GetShapeType(record)) {
        return 0;
    }
    const std::int32_t detect = record.subKind;
    switch (record.kind) {
    case 4:
        switch (detect) {
        case 0:
        case 4:
            return 1;
        case 1:
            return 2;
        case 3:
            return 4;
        case 2:
            return 5;
        default:
            return 0;
        }
    case 5:
        return detect == 2 ? 7 : 0;
    case 6:
        return detect == 0 || detect == 4 ? 6 : 0;
    case 8:
        return detect == 2 ? 8 : 0;
    case 10:
        return detect == 2 ? 9 : 0;
    case 11:
        return detect == 2 ? 10 : 0;
    case 14:
        return detect == 2 ? 11 : 0;
    default:
        return 0;
    }
}

std::int32_t CNox_Loop::GetSheetCode() const {
    zsf_shape_type record;
    if (!GetShapeType(record)) {
        return kNoSheetCode;
    }
    const std::int32_t detect = record.subKind;
    // Front, back and thickness: three codes each, by detection 0, 1 and 4.
    if (record.kind >= 1 && record.kind <= 3) {
        const std::int32_t first = (record.kind - 1) * 3;
        switch (detect) {
        case 0:
            return first;
        case 1:
            return first + 1;
        case 4:
            return first + 2;
        default:
            return kNoSheetCode;
        }
    }
    switch (record.kind) {
    case 9:
        return detect == 0 ? 9 : (detect == 1 || detect == 4 ? 10 : kNoSheetCode);
    case 12:
        return detect == 0 ? 12 : kNoSheetCode;
    case 13:
        return detect == 0 ? 13 : kNoSheetCode;
    default:
        return kNoSheetCode;
    }
}

bool CNox_Loop::IsSameShapeType(const CNox_Loop& a, const CNox_Loop& b) {
    zsf_shape_type first;
    zsf_shape_type second;
    if (!a.GetShapeType(first) || !b.GetShapeType(second)) {
        return false;
    }
    if (first.kind != second.kind || first.subKind != second.subKind || first.group != second.group ||
        first.seqnum != second.seqnum) {
        return false;
    }
    return !nox::shape_kind::ComparesFormName(first.kind) ||
           std::strncmp(first.name, second.name, sizeof first.name) == 0;
}
