#include "nox/unfold/bends/CNoxBendFactory.h"

#include "nox/common/geometry/NoxclPredicates.h"
#include "nox/common/param/ZjxTextConvert.h"
#include "nox/unfold/bends/CNoxConeDivBending.h"
#include "nox/unfold/bends/CNoxZBending.h"
#include "nox/unfold/bends/ZfBendCalc.h"
#include "nox/unfold/bends/ZfBendRecords.h"
#include "platform/qel/QelResolution.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double kMillimetresPerMetre = 1000.0;
// The bend class of a cone-divided bend (either sign).
constexpr double kConeDividedClass = 5.0;

// Fills the plain-bend part of the record from a bend attribute in metres and radians.
void FillFromAttribute(const zf_battribute& attribute, tagNoxBendData& data) {
    data.angle = zjx_Rtod(attribute.bendAngle);
    data.innerRadius = attribute.innerRadius * kMillimetresPerMetre;
    data.deduction = attribute.deduction * kMillimetresPerMetre;
    data.vWidth = attribute.vWidth * kMillimetresPerMetre;
    data.bendCount = attribute.bendCount;
    data.bendDir = attribute.bendDirection + 1;
    data.bendType = attribute.bendKind + 1;
    data.bendGroupId = attribute.bendGroupId;
    char name[nox::kBendNameBytes];
    char comment[nox::kBendCommentBytes];
    std::memcpy(name, attribute.entityName, sizeof name);
    std::memcpy(comment, attribute.comment, sizeof comment);
    name[sizeof name - 1] = '\0';
    comment[sizeof comment - 1] = '\0';
    (void)zjx_cnvCHARtoTCHAR(name, nox::kBendDataNameChars, data.entityName);    // always 0
    (void)zjx_cnvCHARtoTCHAR(comment, nox::kBendDataCommentChars, data.comment); // always 0
}

} // namespace

CNoxBendFactory::CNoxBendFactory(const zrl::WStr& material) : materialName(material) {}

CNoxBendFactory::~CNoxBendFactory() = default;

bool CNoxBendFactory::ReadBendFaceData(const QelFace& face, tagNoxBendData& data, double& thickness,
                                       int& sequenceNumber, int& groupId, int& kind, bool& sameSide, bool& ownInfo) {
    data = tagNoxBendData{};
    thickness = 0.0;
    sequenceNumber = 0;
    groupId = 0;
    kind = NoxBendFaceNone;
    sameSide = false;
    ownInfo = false;

    zf_battribute attribute;
    if (zf_bReadBendAttribute(face, attribute)) {
        FillFromAttribute(attribute, data);
        thickness = attribute.thickness * kMillimetresPerMetre;
        kind = NoxBendFacePlain;
    }
    zf_zbend_pair pair;
    if (!face.IsAttributeExist(nox::kAttrZBendPair)) {
        return true;
    }
    if (!zf_bReadZBendPair(face, pair) || !QelEntity(pair.faceTag).IsValid()) {
        return false;
    }
    QelFace infoFace;
    if (face.IsAttributeExist(nox::kAttrZBendInfo)) {
        infoFace = face;
        ownInfo = true;
    } else if (QelEntity(pair.faceTag).IsAttributeExist(nox::kAttrZBendInfo)) {
        infoFace = QelFace(pair.faceTag);
    } else {
        return false;
    }
    zf_z_bend info;
    if (!zf_bReadZBendInfo(infoFace, info) || (info.kind != 1 && info.kind != 2)) {
        return false;
    }
    kind = info.kind == 1 ? NoxBendFaceZBend : NoxBendFaceSpecialZBend;
    zf_zbend_pair infoPair;
    if (!zf_bReadZBendPair(infoFace, infoPair)) {
        return false;
    }
    sameSide = pair.side == infoPair.side;

    data.angle = zjx_Rtod(info.angle);
    data.innerRadius = info.innerRadius * kMillimetresPerMetre;
    data.deduction = info.deduction * kMillimetresPerMetre;
    if (kind == NoxBendFaceSpecialZBend) {
        data.angle2 = zjx_Rtod(info.angle2);
        data.innerRadius2 = info.innerRadius2 * kMillimetresPerMetre;
        data.deduction2 = info.deduction2 * kMillimetresPerMetre;
    }
    data.zDeduction = info.zDeduction * kMillimetresPerMetre;
    data.height1 = info.height1 * kMillimetresPerMetre;
    data.height2 = info.height2 * kMillimetresPerMetre;
    std::memset(data.comment, 0, sizeof data.comment);
    (void)zjx_cnvCHARtoTCHAR(info.comment, nox::kBendDataCommentChars, data.comment); // always 0
    groupId = info.groupId;
    sequenceNumber = info.id;
    return true;
}

CNoxBend* CNoxBendFactory::CreateBend(const ZJX_UNFOLD_ARGUMENT_SUB_S& record, int displayKind, int displaySide) {
    const QelFace face = record.face;
    tagNoxBendData data{};
    double thickness = 0.0;
    int sequenceNumber = 0;
    int groupId = 0;
    int kind = NoxBendFaceNone;
    bool sameSide = false;
    bool ownInfo = false;
    if (!ReadBendFaceData(face, data, thickness, sequenceNumber, groupId, kind, sameSide, ownInfo)) {
        return nullptr;
    }
    const zf_battribute& attribute = record.attribute;
    const double thicknessMm = attribute.thickness * kMillimetresPerMetre;
    CNoxBend* bend = nullptr;
    if (std::fabs(std::fabs(static_cast<double>(attribute.bendKind)) - kConeDividedClass) <= FR_KERN_RESABS) {
        // The deduction of a cone-divided bend is taken as it stands.
        data = tagNoxBendData{};
        data.angle = zjx_Rtod(attribute.bendAngle);
        data.innerRadius = attribute.innerRadius * kMillimetresPerMetre;
        data.deduction = attribute.deduction;
        data.bendCount = attribute.bendCount;
        data.bendDir = attribute.bendDirection + 1;
        data.bendType = attribute.bendKind + 1;
        data.bendGroupId = attribute.bendGroupId;
        bend = new CNoxConeDivBending(false);
        bend->SetThickness(thicknessMm);
        bend->SetBendData(nox::kStorageSize, nox::kStorageSide, data);
    } else if (kind == NoxBendFacePlain) {
        data = tagNoxBendData{};
        FillFromAttribute(attribute, data);
        bend = new CNoxBend();
        bend->SetThickness(thicknessMm);
        bend->SetBendData(displayKind, displaySide, data);
    } else if (kind == NoxBendFaceZBend || kind == NoxBendFaceSpecialZBend) {
        // The Z-bend's own values come from the group's data; the rest from the argument record.
        data.vWidth = attribute.vWidth * kMillimetresPerMetre;
        data.bendCount = attribute.bendCount;
        data.bendType = attribute.bendKind + 1;
        data.bendDir = attribute.bendDirection + 1;
        data.bendGroupId = attribute.bendGroupId;
        CNoxZBending* z = kind == NoxBendFaceZBend ? new CNoxZBending() : new CNoxSPZBending();
        z->SetZBendGroupId(groupId);
        z->SetZBendSeqno(sequenceNumber);
        if (sameSide) {
            z->SetZBend1Side();
        }
        z->SetThickness(thicknessMm);
        z->SetBendData(nox::kStorageSize, nox::kStorageSide, data);
        if (ownInfo) {
            z->SetHasZFZBEND();
        }
        bend = z;
    } else {
        return nullptr;
    }

    bend->SetMaterialName(materialName);
    bend->SetBendDispNo(record.displayNumber);
    bend->SetTyp(attribute.bendType);
    bend->SetLP1(attribute.loop1);
    bend->SetLP2(attribute.loop2);
    const double point[3] = {record.displayPoint.x, record.displayPoint.y, record.displayPoint.z};
    bend->SetBendDispPnt(point);
    bend->SetBendID(face);
    bend->SetDispDeductionSize(displayKind);
    bend->SetDispDeductionSide(displaySide);
    return bend;
}
