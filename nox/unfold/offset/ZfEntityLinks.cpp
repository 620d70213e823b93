#include "nox/unfold/offset/ZfEntityLinks.h"

#include "nox/common/geometry/ZjxOutlineConversion.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "platform/qel/QelSurface.h"

#include <cstdint>

namespace {

int WriteTag(const QelEntity& entity, const char* name, const QelEntity& other) {
    const std::int32_t tag = other.GetTag();
    (void)entity.SetAttribute(name, sizeof tag, &tag); // the links' writers do not test the modeller
    return 0;
}

bool ReadTag(const QelEntity& entity, const char* name, QelEntity& out) {
    if (entity.GetAttributeLength(name) != static_cast<int>(sizeof(std::int32_t))) {
        return false;
    }
    std::int32_t tag = 0;
    if (!entity.GetAttribute(name, sizeof tag, &tag).Ok()) {
        return false;
    }
    out = QelEntity(tag);
    return true;
}

} // namespace

int zf_uatset_orglp(const QelEntity& entity, const QelEntity& source) {
    return WriteTag(entity, nox::kAttrSourceLink, source);
}

int zf_uatget_orglp(const QelEntity& entity, QelEntity& out) {
    return ReadTag(entity, nox::kAttrSourceLink, out) ? 1 : 0;
}

int zf_uatdel_orglp(const QelEntity& entity) {
    if (!entity.IsAttributeExist(nox::kAttrSourceLink)) {
        return -1;
    }
    (void)entity.DeleteAttribute(nox::kAttrSourceLink); // present, so the removal is the whole answer
    return 0;
}

bool zf_uatchk_orglp(const QelEntity& entity) {
    return entity.IsAttributeExist(nox::kAttrSourceLink);
}

int zjx_SetAttrDivideLoop(const QelEntity& entity, const QelEntity& related) {
    if (!entity.IsValid()) {
        return -1;
    }
    return WriteTag(entity, nox::kAttrDivideLoop, related);
}

int zjx_GetAttrDivideLoop(const QelEntity& entity, QelEntity& out) {
    if (!entity.IsValid()) {
        return -1;
    }
    (void)ReadTag(entity, nox::kAttrDivideLoop, out); // absent: out stays as it was
    return 0;
}

bool zjx_IsAttrDivideLoop(const QelEntity& entity) {
    return entity.IsValid() && entity.IsAttributeExist(nox::kAttrDivideLoop);
}

int zf_uatset_reofstblendlp(const QelEntity& entity, const QelEntity& related) {
    return WriteTag(entity, nox::kAttrBlendLoop, related);
}

bool zf_uatchk_reofstblendlp(const QelEntity& entity) {
    return entity.IsAttributeExist(nox::kAttrBlendLoop);
}

bool zf_uget_orgentity(const QelEntity& entity, QelEntity& source) {
    return zf_uatget_orglp(entity, source) == 1 && source.IsValid();
}

int zf_uchange_outline_keep_orglp(const QelList<QelFace>& faces) {
    for (QelFace face : faces) {
        const QelReturn<QelSurface> surface = face.GetSurface();
        if (!surface.Ok() || !surface.Value().IsPlanar()) {
            continue;
        }
        QelEntity kept;
        const bool linked = zf_uatget_orglp(face, kept) == 1;
        int passes = 0;
        if (zjx_change_fcnvattoutline_main(CNoxUnfoldModel::Instance(), face, 1, &passes) != 0) {
            return -1;
        }
        if (linked && kept.GetTag() != 0 && !zf_uatchk_orglp(face)) {
            (void)zf_uatset_orglp(face, kept);
        }
    }
    if (!faces.empty()) {
        (void)faces.front().GetBody().DelRedundantTopol(); // a split that stays changes no shape
    }
    return 0;
}

int zf_uget_faces_of_orglp(const QelBodyGroup& group, const QelFace& face, QelList<QelFace>& out) {
    QelList<QelFace> faces;
    if (!group.GetAllFaces(faces).Ok()) {
        return 0;
    }
    for (const QelFace& candidate : faces) {
        QelEntity linked;
        if (zf_uatget_orglp(candidate, linked) == 1 && linked == face) {
            out.push_back(candidate);
        }
    }
    return 0;
}

int zf_uatset_orglp_own(const QelList<QelFace>& faces) {
    for (const QelFace& face : faces) {
        (void)zf_uatset_orglp(face, face);
    }
    return 0;
}

int zf_uatset_orglp_back(const QelList<QelFace>& faces) {
    for (const QelFace& face : faces) {
        QelEntity linked;
        if (zf_uatget_orglp(face, linked) == 1 && linked.IsValid()) {
            (void)zf_uatset_orglp(linked, face);
        }
    }
    return 0;
}

int zf_uatset_orglp_pairs(const QelList<OffsetEntity>& records) {
    for (const OffsetEntity& record : records) {
        if (zf_uatchk_orglp(record.second)) {
            (void)zf_uatdel_orglp(record.second);
            (void)zf_uatdel_orglp(record.first); // absent on the source is no error
        }
        (void)zf_uatset_orglp(record.second, record.first);
        (void)zf_uatset_orglp(record.first, record.second);
    }
    return 0;
}

int zf_ulink_offset_records_orglp(const QelList<OffsetEntity>& records) {
    for (const OffsetEntity& record : records) {
        if (!record.first.IsValid() || !record.second.IsValid()) {
            return -1;
        }
    }
    return zf_uatset_orglp_pairs(records);
}
