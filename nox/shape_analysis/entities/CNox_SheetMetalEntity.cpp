#include "nox/shape_analysis/entities/CNox_SheetMetalEntity.h"

namespace {

constexpr std::int32_t kChamferShapeType = 9;
constexpr int kChamferDataSize = 32;

} // namespace

CNox_SheetMetalEntity::CNox_SheetMetalEntity(CNox_BaseBody* baseBody, const std::vector<CNox_Shell*>& shells)
    : baseBody_(baseBody) {
    for (CNox_Shell* shell : shells) {
        AddShell(shell);
    }
}

CNox_SheetMetalEntity::~CNox_SheetMetalEntity() {
    for (CNox_Shell* shell : shells_) {
        delete shell;
    }
}

void CNox_SheetMetalEntity::AddShell(CNox_Shell* shell) {
    if (shell != nullptr) {
        shell->SetOwnerEntity(this);
        shells_.push_back(shell);
    }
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
