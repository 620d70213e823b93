#include "nox/common/model/CNoxSMEntity.h"

#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/model/internal/NoxAttrBytes.h"
#include "platform/text/CodePage.h"

#include <algorithm>
#include <cstring>

using nox::internal::GetI32;
using nox::internal::PutI32;

namespace nox {

void CopyShapeType(zsf_shape_type& target, const zsf_shape_type& source) {
    if (&target == &source) {
        return;
    }
    target.kind = source.kind;
    target.subKind = source.subKind;
    target.group = source.group;
    target.seqnum = source.seqnum;
    std::memset(target.name, 0, sizeof target.name);
    const size_t length = strnlen(source.name, sizeof source.name - 1);
    std::memcpy(target.name, source.name, length);
}

void SetShapeTypeName(zsf_shape_type& record, const zrl::WStr& name) {
    std::memset(record.name, 0, sizeof record.name);
    zrl::text::CopyToFixedField(name, record.name, sizeof record.name - 1);
}

void WriteShapeTypeAttribute(const QelEntity& entity, const zsf_shape_type& record) {
    unsigned char block[kShapeTypeBlockSize] = {};
    PutI32(block, record.kind);
    PutI32(block + 4, record.subKind);
    PutI32(block + 8, record.group);
    PutI32(block + 12, record.seqnum);
    std::memcpy(block + 16, record.name, sizeof record.name);
    (void)entity.SetAttribute(kAttrShapeType, kShapeTypeBlockSize, block); // attribute writes: not examined
}

bool ReadShapeTypeAttribute(const QelEntity& entity, zsf_shape_type& record) {
    unsigned char block[kShapeTypeBlockSize] = {};
    if (!entity.GetAttribute(kAttrShapeType, kShapeTypeBlockSize, block).Ok()) {
        return false;
    }
    record.kind = GetI32(block);
    record.subKind = GetI32(block + 4);
    record.group = GetI32(block + 8);
    record.seqnum = GetI32(block + 12);
    std::memcpy(record.name, block + 16, sizeof record.name);
    // A block from a file may carry a name without its terminator.
    record.name[sizeof record.name - 1] = '\0';
    return true;
}

} // namespace nox

CNoxSMEntity::CNoxSMEntity(const QelList<QelFace>& faceList, CNoxSMModel* owner)
    : model(owner), faces(faceList), seqnum(owner != nullptr ? owner->GetSMEntySqnum() : 0), renewed(true) {
    for (const QelFace& face : faces) {
        nox::internal::SetInt32Attribute(face, nox::kAttrEntitySeqnum, seqnum);
    }
}

CNoxSMEntity::CNoxSMEntity(const CNoxSMEntity* source, CNoxSMModel* owner)
    : CNoxSMEntity(source != nullptr ? source->faces : QelList<QelFace>{}, owner) {
    if (source != nullptr) {
        SetZSF_SHAPE_TYPE(source->shapeType);
    }
}

CNoxSMEntity::~CNoxSMEntity() = default;

emSMEntyType CNoxSMEntity::GetType() const {
    return 0;
}

void CNoxSMEntity::AddFace(const QelEntity& entity) {
    if (entity.GetEntityType() != qel::kEntityFace) {
        return;
    }
    const QelFace face(entity);
    nox::internal::SetInt32Attribute(face, nox::kAttrEntitySeqnum, seqnum);
    faces.push_back(face);
    renewed = true;
}

void CNoxSMEntity::DeleteFace(const QelEntity& entity) {
    if (entity.GetEntityType() != qel::kEntityFace) {
        return;
    }
    const QelFace face(entity);
    const auto found = std::find(faces.begin(), faces.end(), face);
    if (found == faces.end()) {
        return;
    }
    nox::internal::DeleteAttributeIfPresent(face, nox::kAttrEntitySeqnum);
    faces.erase(found);
    renewed = true;
}

bool CNoxSMEntity::SetShapeTypeAttributeToAllFaces() {
    for (const QelFace& face : faces) {
        nox::WriteShapeTypeAttribute(face, shapeType);
    }
    return true;
}

void CNoxSMEntity::GetFaces(QelList<QelFace>& list) const {
    list.insert(list.end(), faces.begin(), faces.end());
}

void CNoxSMEntity::GetZSF_SHAPE_TYPE(zsf_shape_type& record) const {
    nox::CopyShapeType(record, shapeType);
}

void CNoxSMEntity::SetZSF_SHAPE_TYPE(const zsf_shape_type& record) {
    nox::CopyShapeType(shapeType, record);
    renewed = true;
}

bool CNoxSMEntity::HasFace(const QelFace& face) const {
    return std::find(faces.begin(), faces.end(), face) != faces.end();
}

emSMEntyType CNoxSMFront::GetType() const {
    return 1;
}
emSMEntyType CNoxSMBack::GetType() const {
    return 2;
}
emSMEntyType CNoxSMThick::GetType() const {
    return 3;
}

CNoxSMChamfer::CNoxSMChamfer(const QelList<QelFace>& faceList, CNoxSMModel* owner) : CNoxSMEntity(faceList, owner) {}

CNoxSMChamfer::CNoxSMChamfer(const CNoxSMChamfer* source, CNoxSMModel* owner) : CNoxSMEntity(source, owner) {
    if (source != nullptr) {
        for (const auto& [face, data] : source->chamferData) {
            (void)SetChamferData(face, data); // the copy has the source's faces; one it lacks keeps no data
        }
    }
}

emSMEntyType CNoxSMChamfer::GetType() const {
    return 5;
}
bool CNoxSMChamfer::IsDeleteFilletFace() const {
    return false;
}

bool CNoxSMChamfer::GetChamferData(const QelFace& face, zsf_chamfer_data& data) const {
    if (!HasFace(face)) {
        return false;
    }
    for (const auto& [recordFace, values] : chamferData) {
        if (recordFace == face) {
            data = values;
            return true;
        }
    }
    return false;
}

bool CNoxSMChamfer::SetChamferData(const QelFace& face, const zsf_chamfer_data& data) {
    if (!HasFace(face)) {
        return false;
    }
    for (auto& [recordFace, values] : chamferData) {
        if (recordFace == face) {
            values = data;
            return true;
        }
    }
    chamferData.emplace_back(face, data);
    return true;
}

emSMEntyType CNoxSMDelFillet::GetType() const {
    return 7;
}
bool CNoxSMDelFillet::IsDeleteFilletFace() const {
    return true;
}

CNoxSMProjectionHole::CNoxSMProjectionHole(const QelList<QelFace>& faceList, CNoxSMModel* owner)
    : CNoxSMEntity(faceList, owner) {}

CNoxSMProjectionHole::CNoxSMProjectionHole(const CNoxSMProjectionHole* source, CNoxSMModel* owner)
    : CNoxSMEntity(source, owner) {
    if (source != nullptr) {
        projectDirection = source->projectDirection;
    }
}

emSMEntyType CNoxSMProjectionHole::GetType() const {
    return 6;
}
