// The base face, the material and thickness it brings, the body groups and the attributes the model keeps on
// the base face and the base body.
#include "nox/common/model/CNoxSMModel.h"

#include "nox/common/bend/CNox_RawMstData.h"
#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/common/model/internal/NoxAttrBytes.h"
#include "platform/qel/QelModeler.h"
#include "platform/text/CodePage.h"
#include "platform/text/Str.h"

#include <algorithm>

using nox::internal::GetF64;
using nox::internal::PutF64;

namespace {

constexpr int kNormalBlockSize = 24;

bool GroupHoldsBody(const QelBodyGroup& group, const QelBody& body) {
    QelList<QelBody> bodies;
    if (!group.GetAllBodies(bodies).Ok()) {
        return false;
    }
    return std::find(bodies.begin(), bodies.end(), body) != bodies.end();
}

} // namespace

void CNoxSMModel::SetBaseFace(const QelFace& face, const zrl::WStr& materialName) {
    baseFace = face;
    nox::internal::SetInt32Attribute(baseFace, nox::kAttrBaseFace, 1);
    material = materialName;
    QelBodyGroup group;
    if (FindBodyGroup(baseFace.GetBody(), group) && group.IsValid()) {
        char field[nox::kMaterialNameBytes];
        zrl::text::CopyToFixedField(material, field, sizeof field);
        (void)group.SetAttribute(nox::kAttrMaterialName, nox::kMaterialNameBytes, field); // writes: not examined
        thickness = CNox_RawMstData(material).GetThickness();
    }
}

void CNoxSMModel::GetBaseBody(QelBody& body) const {
    if (baseFace.GetTag() != 0) {
        body = baseFace.GetBody();
    }
}

bool CNoxSMModel::GetBaseBodyGroup(QelBodyGroup& group) const {
    QelBody body;
    GetBaseBody(body);
    if (!body.IsValid()) {
        return false;
    }
    return FindBodyGroup(body, group);
}

bool CNoxSMModel::FindBodyGroup(const QelBody& body, QelBodyGroup& group) const {
    QelList<QelBodyGroup> groups;
    if (!model.GetAllBodyGroups(groups).Ok()) {
        return false;
    }
    for (const QelBodyGroup& candidate : groups) {
        if (GroupHoldsBody(candidate, body)) {
            group = candidate;
            return true;
        }
    }
    return false;
}

bool CNoxSMModel::FindBodyGroup(const zrl::WStr& name, QelBodyGroup& group) const {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return false;
    }
    QelList<QelBodyGroup> groups;
    if (!modeler->GetCurrentModel().GetAllBodyGroups(groups).Ok()) {
        return false;
    }
    for (const QelBodyGroup& candidate : groups) {
        if (candidate.IsAttributeExist(nox::kAttrBodyName) &&
            zrl::text::EqualNoCase(GetBodyGroupName(candidate), name)) {
            group = candidate;
            return true;
        }
    }
    return false;
}

// A name whose ANSI form does not fit the field (double-byte characters) is refused like a long one, so that a
// stored name is always found again by the name it was given.
void CNoxSMModel::SetBodyGroupName(const QelBodyGroup& group, const zrl::WStr& name) {
    const size_t limit = nox::kBodyNameBytes;
    if (name.size() > limit || zrl::text::AnsiLength(name) > limit) {
        return;
    }
    char field[nox::kBodyNameBytes];
    zrl::text::CopyToFixedField(name, field, sizeof field);
    (void)group.SetAttribute(nox::kAttrBodyName, nox::kBodyNameBytes, field); // attribute writes: not examined
}

zrl::WStr CNoxSMModel::GetBodyGroupName(const QelBodyGroup& group) {
    char field[nox::kBodyNameBytes];
    if (!group.GetAttribute(nox::kAttrBodyName, nox::kBodyNameBytes, field).Ok()) {
        return zrl::WStr();
    }
    return zrl::text::FromFixedField(field, sizeof field);
}

void CNoxSMModel::SetUndefinedTapEntitiesToBaseBody(const QelList<QelBody>& bodies) {
    QelBodyGroup baseGroup;
    if (!GetBaseBodyGroup(baseGroup) || !baseGroup.IsValid()) {
        return;
    }
    for (const QelBody& body : bodies) {
        if (body.IsValid()) {
            MoveBodyToGroup(body, body.GetBodyGroup(), baseGroup);
        }
    }
}

bool CNoxSMModel::SetAttributeBaseFaceNormal(const zsf_norm_vec_inf& normal) {
    if (!baseFace.IsValid()) {
        return false;
    }
    unsigned char block[kNormalBlockSize];
    PutF64(block, normal.x);
    PutF64(block + 8, normal.y);
    PutF64(block + 16, normal.z);
    (void)baseFace.SetAttribute(nox::kAttrBaseNormal, kNormalBlockSize, block); // attribute writes: not examined
    return true;
}

bool CNoxSMModel::GetAttributeBaseFaceNormal(zsf_norm_vec_inf& normal) const {
    unsigned char block[kNormalBlockSize];
    if (!baseFace.IsValid() || !baseFace.GetAttribute(nox::kAttrBaseNormal, kNormalBlockSize, block).Ok()) {
        return false;
    }
    normal.x = GetF64(block);
    normal.y = GetF64(block + 8);
    normal.z = GetF64(block + 16);
    return true;
}

void CNoxSMModel::SetAutoMeasuredThicknessValue(double value) {
    QelBody body;
    GetBaseBody(body);
    zjx_atDel_ANALYZETHICKDATA(body);
    zjx_atSet_ANALYZETHICKDATA(body, zsf_analyze_thick_data{value});
}

bool CNoxSMModel::GetAutoMeasuredThicknessValue(double& value) const {
    QelBody body;
    GetBaseBody(body);
    bool present = false;
    zsf_analyze_thick_data data;
    if (zjx_atGet_ANALYZETHICKDATA(body, present, data) != 0 || !present) {
        return false;
    }
    value = data.thickness;
    return true;
}

void CNoxSMModel::InitAutoMeasuredThicknessValue() {
    QelBody body;
    GetBaseBody(body);
    zjx_atDel_ANALYZETHICKDATA(body);
}
