#include "nox/shape_analysis/routines/ZjxShapeTypeAttr.h"

#include "nox/shape_analysis/routines/ZjxModelAccess.h"
#include "nox/shape_analysis/routines/internal/RoutineSupport.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"

#include <cstring>

namespace {

using nox::routines::GetI32;
using nox::routines::PutI32;

void ToBlock(const zsf_shape_type& record, unsigned char* block) {
    std::memset(block, 0, nox::kShapeTypeBlockSize);
    PutI32(block, record.kind);
    PutI32(block + 4, record.subKind);
    PutI32(block + 8, record.group);
    PutI32(block + 12, record.seqnum);
    std::memcpy(block + 16, record.name, sizeof record.name);
}

bool FromBlock(const QelEntity& entity, const char* name, zsf_shape_type& record) {
    unsigned char block[nox::kShapeTypeBlockSize] = {};
    if (!entity.GetAttribute(name, nox::kShapeTypeBlockSize, block).Ok()) {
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

zjx_shape_entry EntryOf(const QelEntity& entity, const zsf_shape_type& record) {
    zjx_shape_entry entry;
    entry.entity = entity;
    entry.type = record.kind;
    entry.sub_type = record.subKind;
    entry.group_no = record.group;
    entry.seq_no = record.seqnum;
    return entry;
}

} // namespace

bool zjx_atchk_NoxSHAPETYPE(const QelEntity& entity) {
    return entity.IsAttributeExist(nox::kAttrShapeType);
}

bool zjx_atread_NoxSHAPETYPE(const QelEntity& entity, zsf_shape_type& record) {
    if (!zjx_atchk_NoxSHAPETYPE(entity)) {
        return false;
    }
    zsf_shape_type read;
    if (FromBlock(entity, nox::kAttrShapeType, read)) {
        record = read;
    }
    return true;
}

bool zjx_atget_NoxSHAPETYPE(const QelEntity& entity, zsf_shape_type& record) {
    return zjx_atchk_NoxSHAPETYPE(entity) && FromBlock(entity, nox::kAttrShapeType, record);
}

void zjx_atset_NoxSHAPETYPE(const QelEntity& entity, const zsf_shape_type& record) {
    unsigned char block[nox::kShapeTypeBlockSize];
    ToBlock(record, block);
    // A face left without the record reads as not yet analysed; the callers have nothing to undo.
    (void)entity.SetAttribute(nox::kAttrShapeType, nox::kShapeTypeBlockSize, block);
}

bool zjx_atdel_NoxSHAPETYPE(const QelEntity& entity) {
    (void)entity.DeleteAttribute(nox::kAttrShapeType); // absent already is the wanted state
    return true;
}

bool zjx_atset_SHPMNTE(const QelEntity& entity, const zsf_shape_type& record) {
    unsigned char block[nox::kShapeTypeBlockSize];
    ToBlock(record, block);
    (void)entity.SetAttribute(nox::kAttrKeptShapeType, nox::kShapeTypeBlockSize, block); // not reported
    return true;
}

bool zjx_atget_SHPMNTE(const QelEntity& entity, zsf_shape_type& record) {
    return entity.IsAttributeExist(nox::kAttrKeptShapeType) && FromBlock(entity, nox::kAttrKeptShapeType, record);
}

int zjx_atset_ZFRMNAM(const QelBodyGroup& group, const char* name) {
    char field[nox::kFormNameBytes] = {};
    if (name != nullptr) {
        std::strncpy(field, name, sizeof field - 1);
    }
    return group.SetAttribute(nox::kAttrFormNameOfGroup, sizeof field, field).Ok() ? 0 : -1;
}

int zjx_atset_Ftype(const QelBodyGroup& group, std::int32_t formType) {
    return nox::routines::WriteInt32(group, nox::kAttrFormTypeOfGroup, formType) ? 0 : -1;
}

int zjx_getbaseface(const QelBodyGroup& group, QelFace& face) {
    QelList<QelFace> faces;
    if (group.GetAllFaces(faces).Ok() && !faces.empty()) {
        if (!faces.front().IsValid()) {
            return -1; // the mark cannot be asked of it
        }
        // Only a failed query of the mark would be an error; with or without it the first face is the candidate.
        (void)faces.front().IsAttributeExist("!ZSSBAS");
        face = faces.front();
    }
    return face.IsValid() ? 0 : -1;
}

int zjx_getbasebodygroup(QelBodyGroup& group) {
    QelModeler* modeler = QelModeler::Instance();
    QelList<QelBodyGroup> groups;
    if (modeler == nullptr || !modeler->GetCurrentModel().GetAllBodyGroups(groups).Ok()) {
        return -1;
    }
    // Each group is asked for its own first face: a group without faces must not qualify through the face of an
    // earlier group.
    for (const QelBodyGroup& candidate : groups) {
        QelFace face;
        if (zjx_getbaseface(candidate, face) == 0 && face.IsValid() && candidate.IsValid()) {
            group = candidate;
            return 0;
        }
    }
    return -1;
}

int zjx_GetFaceShapeKind(const void* unused, const QelFace& face, int& kind) {
    (void)unused;
    kind = 0;
    if (!face.IsValid()) {
        kind = -1;
        return 0;
    }
    zsf_shape_type record;
    const bool hasRecord = zjx_atget_NoxSHAPETYPE(face, record);
    if (hasRecord && (record.kind == 1 || record.kind == 2)) {
        kind = record.kind;
        return 0;
    }
    int side = 0;
    const int found = zjx_GetFaceSide(face, side);
    if (found != 0 && !hasRecord) {
        return -1;
    }
    kind = (found == 0 && side == 1) ? 1 : 2;
    return 0;
}

int zjx_GetShapeEntries(const QelBodyGroup& group, zjx_shape_entry_list& entries) {
    QelList<QelBody> bodies;
    if (!group.GetAllBodies(bodies).Ok()) {
        return 0;
    }
    for (const QelBody& body : bodies) {
        QelList<QelEntity> entities;
        (void)nox::routines::MarkEntitiesOf(body, entities); // a body whose faces cannot be had lists nothing
        for (const QelEntity& entity : entities) {
            zsf_shape_type record;
            if (zjx_atget_NoxSHAPETYPE(entity, record)) {
                entries.push_back(EntryOf(entity, record));
            }
        }
    }
    return 0;
}

bool zjx_GetBodyShapeEntry(const QelBody& body, zjx_shape_entry& entry, bool& found) {
    found = false;
    QelList<QelEntity> entities;
    if (!nox::routines::MarkEntitiesOf(body, entities) || entities.empty()) {
        return false;
    }
    for (const QelEntity& entity : entities) {
        zsf_shape_type record;
        if (zjx_atget_NoxSHAPETYPE(entity, record)) {
            entry = EntryOf(entity, record);
            found = true;
            break;
        }
    }
    return true;
}

bool zjx_GetBodyShapeType(const QelBody& body, zsf_shape_type& record) {
    QelList<QelEntity> entities;
    if (!nox::routines::MarkEntitiesOf(body, entities)) {
        return false;
    }
    for (const QelEntity& entity : entities) {
        zsf_shape_type read;
        if (zjx_atget_NoxSHAPETYPE(entity, read)) {
            nox::CopyShapeType(record, read);
            return true;
        }
    }
    return false;
}

int zjx_SetBodyShapeType(const QelBody& body, const zsf_shape_type& record) {
    QelList<QelEntity> entities;
    (void)nox::routines::MarkEntitiesOf(body, entities); // writes are not checked
    for (const QelEntity& entity : entities) {
        zjx_atset_NoxSHAPETYPE(entity, record);
    }
    return 0;
}

int zjx_GetGroupSeqInfo(const QelBodyGroup& group, zjx_groupseq_info& info) {
    (void)zjx_GetShapeEntries(group, info.entries); // always 0
    info.valid = false;
    for (const zjx_shape_entry& entry : info.entries) {
        if (!entry.entity.IsValid()) {
            continue;
        }
        info.valid = true;
        zsf_shape_type record;
        if (zjx_atget_NoxSHAPETYPE(entry.entity, record)) {
            std::memcpy(info.name, record.name, sizeof info.name);
        }
        break;
    }
    return 0;
}

int zjx_IsSeqNoShared(const QelBodyGroup& group, const QelBody& body, bool& shared) {
    shared = false;
    if (zjx_atchk_NoxSHAPETYPE(body)) {
        return -1;
    }
    zjx_shape_entry_list entries;
    (void)zjx_GetShapeEntries(group, entries); // always 0
    int count = 0;
    for (const zjx_shape_entry& entry : entries) {
        if (entry.entity.IsValid() && entry.seq_no == 0) {
            ++count;
        }
    }
    shared = count > 1;
    return 0;
}

int zjx_ShapeEntryToShapeType(const zjx_shape_entry& entry, zsf_shape_type& record) {
    record = zsf_shape_type();
    record.kind = entry.type;
    record.subKind = entry.sub_type;
    record.group = entry.group_no;
    record.seqnum = entry.seq_no;
    return 0;
}
