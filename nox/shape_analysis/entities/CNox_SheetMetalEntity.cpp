#include "nox/shape_analysis/entities/CNox_SheetMetalEntity.h"

#include "nox/shape_analysis/entities/CNox_InstanceShell.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"

#include <algorithm>

namespace {

constexpr std::int32_t kChamferShapeType = 9;
constexpr int kChamferDataSize = 32;

} // namespace

CNox_SheetMetalEntity::CNox_SheetMetalEntity(CNox_BaseBody* baseBody, const std::vector<CNox_Shell*>& shells)
    : baseBody_(baseBody) {
    for (CNox_Shell* shell : shells) {
        (void)AddShell(shell); // always true
    }
    if (baseBody != nullptr) {
        sequenceNumber_ = baseBody->NextSequenceNumber();
    }
}

CNox_SheetMetalEntity::~CNox_SheetMetalEntity() {
    // A shell may delete instance shells of other entities when it goes; this list is not touched meanwhile.
    std::vector<CNox_Shell*> shells;
    shells.swap(shells_);
    for (CNox_Shell* shell : shells) {
        shell->SetOwnerEntity(nullptr);
        delete shell;
    }
}

bool CNox_SheetMetalEntity::AddShell(CNox_Shell* shell) {
    if (shell != nullptr) {
        (void)shell->SetOwnerEntity(this); // always true
        shells_.push_back(shell);
    }
    return true;
}

bool CNox_SheetMetalEntity::HasShell(const CNox_Shell* shell) const {
    return std::any_of(shells_.begin(), shells_.end(),
                       [&](const CNox_Shell* listed) { return CNox_Shell::IsSameEntity(*listed, *shell); });
}

bool CNox_SheetMetalEntity::RemoveShell(CNox_Shell* shell) {
    const auto found = std::find_if(shells_.begin(), shells_.end(), [&](const CNox_Shell* listed) {
        return CNox_Shell::IsSameEntity(*listed, *shell);
    });
    if (found == shells_.end()) {
        return true;
    }
    CNox_Shell* listed = *found;
    shells_.erase(found);
    listed->SetOwnerEntity(nullptr);
    delete listed;
    return true;
}

bool CNox_SheetMetalEntity::SetConversionOfShell(std::int32_t group, std::int32_t sequence, CNox_Shell* shell) {
    (void)group;
    (void)sequence;
    (void)shell;
    return true;
}

CNox_Loop* CNox_SheetMetalEntity::FindLoop(const QelEntity& face) const {
    for (const CNox_Shell* shell : shells_) {
        if (CNox_Loop* loop = shell->FindLoop(face)) {
            return loop;
        }
    }
    return nullptr;
}

bool CNox_SheetMetalEntity::BindSingleShell() const {
    if (shells_.size() != 1) {
        return false;
    }
    std::vector<CNox_Loop*> loops;
    (void)shells_.front()->GetLoops(loops); // always true
    for (CNox_Loop* loop : loops) {
        loop->SetShell(shells_.front());
    }
    return true;
}

void CNox_SheetMetalEntity::BuildBodyGroup(QelBodyGroup& out) const {
    QelList<QelEntity> faces;
    for (const CNox_Shell* shell : shells_) {
        std::vector<CNox_Loop*> loops;
        (void)shell->GetLoops(loops); // always true
        for (const CNox_Loop* loop : loops) {
            faces.push_back(loop->GetEntity());
        }
        if (shell->IsInstanceShell()) {
            (void)static_cast<const CNox_InstanceShell*>(shell)->MarkInstanceLoops(); // false without a source
        }
        (void)shell->MarkLoops(); // a face that cannot be marked is copied unmarked
    }
    out = baseBody_ != nullptr ? baseBody_->CreateDBBody(faces) : QelBodyGroup();
    for (const CNox_Shell* shell : shells_) {
        (void)shell->UnmarkLoops(); // answers whether every face was reached
    }
}

bool CNox_SheetMetalEntity::MaterializeInstanceShells(std::vector<CNox_Shell*>& out) const {
    std::vector<CNox_Shell*> collected;
    for (CNox_Shell* shell : shells_) {
        if (shell->HasInstances()) {
            (void)shell->MaterializeInstances(collected); // true: the shell has instances
        }
    }
    if (!collected.empty()) {
        out = collected;
    }
    return true;
}

std::int32_t CNox_SheetMetalEntity::GetShapeType(zsf_shape_type& record) const {
    record = zsf_shape_type{};
    switch (kind_) {
    case 0:
        record.kind = 1;
        break;
    case 3:
        record.kind = 2;
        break;
    case 6:
        record.kind = 3;
        break;
    default:
        break;
    }
    return kind_;
}

void CNox_SheetMetalEntity::WriteShapeType(std::int32_t groupNumber) {
    zsf_shape_type record;
    (void)GetShapeType(record); // the kind answered is not needed here
    record.group = groupNumber;
    std::int32_t sequence = 0;
    for (const CNox_Shell* shell : shells_) {
        record.seqnum = ++sequence;
        (void)shell->WriteShapeType(record); // always true
    }
}

bool CNox_Chamfer::WriteChamferAttributes() const {
    static_assert(sizeof(zsf_chamfer_data) == kChamferDataSize, "the attribute is the record as stored");
    for (std::size_t i = 0; i < chamferData.size() && i < chamferFaces.size(); ++i) {
        if (!chamferFaces[i]->GetEntity().SetAttribute(nox::kAttrChamferData, kChamferDataSize, &chamferData[i]).Ok()) {
            return false;
        }
    }
    return true;
}

std::int32_t CNox_Chamfer::GetShapeType(zsf_shape_type& record) const {
    record = zsf_shape_type{};
    record.kind = kChamferShapeType;
    return GetKind();
}
