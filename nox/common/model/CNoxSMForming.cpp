#include "nox/common/model/CNoxSMForming.h"

#include "nox/common/model/internal/NoxAttrBytes.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <new>

namespace {

struct PressKind {
    std::int32_t kind;
    const char16_t* name;
};

// The shape kinds and names of the press form types 2 to 6.
constexpr PressKind kPressKinds[] = {{5, u"PRESS"}, {8, u"PRESS2"}, {10, u"PRESS3"}, {11, u"PRESS4"}, {14, u"PRESS5"}};

// The framework's report of an allocation that failed; the forming then lives on without a description.
void ReportOutOfMemory() {
    zrl::ui::MessageBox(nullptr, u"Out of memory.", u"", zrl::ui::MB_OK | zrl::ui::MB_ICONERROR);
}

} // namespace

CNoxSMForming::CNoxSMForming(const QelList<QelFace>& faceList, CNoxSMModel* owner, std::int32_t groupNumber,
                             emFormRecogType recognition)
    : CNoxSMEntity(faceList, owner) {
    Init();
    formGroupNumber = groupNumber;
    recogType = recognition;
}

CNoxSMForming::CNoxSMForming(const CNoxSMForming* source, CNoxSMModel* owner) : CNoxSMEntity(source, owner) {
    if (source == nullptr) {
        Init();
        return;
    }
    formType = source->formType;
    formGroupNumber = source->formGroupNumber;
    recogType = source->recogType;
    name = source->name;
    sketchPointPosition = source->sketchPointPosition;
    innerLoop = source->innerLoop;
    tapBodies = source->tapBodies;
    try {
        formInfo = std::make_unique<CNoxSMFormInfo>(source->formInfo.get(), this);
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory();
    }
}

CNoxSMForming::~CNoxSMForming() = default;

void CNoxSMForming::Init() {
    formType = 0;
    formGroupNumber = 0;
    recogType = 0;
    try {
        formInfo = std::make_unique<CNoxSMFormInfo>(this);
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory();
    }
}

emSMEntyType CNoxSMForming::GetType() const {
    return 4;
}

void CNoxSMForming::DeleteFace(const QelEntity& entity) {
    const int type = entity.GetEntityType();
    if (type == qel::kEntityFace) {
        CNoxSMEntity::DeleteFace(entity);
    } else if (type == qel::kEntityBody && !tapBodies.empty()) {
        DeleteAttachedTapEntity(entity);
    }
}

bool CNoxSMForming::SetShapeTypeAttributeToAllFaces() {
    CNoxSMEntity::SetShapeTypeAttributeToAllFaces();
    for (const QelBody& body : tapBodies) {
        nox::WriteShapeTypeAttribute(body, shapeType);
    }
    return true;
}

void CNoxSMForming::SetFormInfo(const zrl::WStr& formName, const QelPosition& basePosition,
                                const QelUnitVector& xDirection, const QelUnitVector& yDirection,
                                const CNoxSMFormInfo::CurveSeqTable& sketch, const CNoxSMFormInfo::CurveSeqTable& front,
                                const CNoxSMFormInfo::CurveSeqTable& back, std::int32_t formingType,
                                std::int32_t upDown, std::int32_t baseCalculated, std::int32_t press,
                                std::int32_t afterBend, bool autoAnalyze) {
    if (!formInfo) {
        return;
    }
    formInfo->SetFormingName(formName);
    formInfo->SetBasePosition(basePosition, xDirection, yDirection);
    formInfo->SetCvsqtab_skt(sketch);
    formInfo->SetCvsqtab_f(front);
    formInfo->SetCvsqtab_b(back);
    formInfo->SetFormingType(formingType);
    formInfo->SetUpDownFlag(upDown);
    formInfo->SetBaseCalcFlag(baseCalculated);
    formInfo->SetPressFlag(press);
    formInfo->SetAfterBendFlag(afterBend);
    formInfo->SetAutoAnalyzeFormFlag(autoAnalyze);
    renewed = true;
}

void CNoxSMForming::SetFormInfo_cvstab_boundfill(const CNoxSMFormInfo::CurveSeqTable& table) {
    if (formInfo) {
        formInfo->SetCvseqTab_BoundFill(table);
    }
}

void CNoxSMForming::GetFormName(zrl::WStr& formName) const {
    formName = formInfo ? formInfo->GetFormingName() : name;
}

void CNoxSMForming::AssignForming(emFormType type, zrl::WStr& formName) {
    formType = type;
    zsf_shape_type record;
    GetZSF_SHAPE_TYPE(record);
    if (type >= 2 && type <= 6) {
        const PressKind& press = kPressKinds[type - 2];
        record.kind = press.kind;
        record.subKind = 2;
        formName = press.name;
    } else if (type == 1) {
        record.subKind = 3;
    } else if (type == 7) {
        record.subKind = 2;
    } else if (type == 8) {
        record.kind = 6;
        record.subKind = 0;
    }
    nox::SetShapeTypeName(record, formName);
    SetZSF_SHAPE_TYPE(record);
    SetShapeTypeAttributeToAllFaces();
}

bool CNoxSMForming::RemoveFormInfo() {
    const bool hadInfo = formInfo != nullptr;
    QelPosition oldBase;
    if (hadInfo) {
        QelUnitVector x;
        QelUnitVector y;
        formInfo->GetBasePosition(oldBase, x, y);
    }
    const std::int32_t groupNumber = formGroupNumber;
    formInfo.reset();
    Init();
    formGroupNumber = groupNumber;
    zsf_shape_type record;
    GetZSF_SHAPE_TYPE(record);
    record.kind = 4;
    nox::SetShapeTypeName(record, zrl::WStr());
    SetZSF_SHAPE_TYPE(record);
    SetShapeTypeAttributeToAllFaces();
    if (hadInfo) {
        sketchPointPosition = oldBase;
    }
    return true;
}

QelBody CNoxSMForming::GetAttachedTapEntity() const {
    if (!tapBodies.empty() && tapBodies.front().IsValid()) {
        return tapBodies.front();
    }
    return QelBody();
}

void CNoxSMForming::SetAttachedTapEntity(const QelBody& body) {
    tapBodies.push_back(body);
    nox::internal::SetInt32Attribute(body, nox::kAttrEntitySeqnum, seqnum);
    nox::WriteShapeTypeAttribute(body, shapeType);
    renewed = true;
}

void CNoxSMForming::DeleteAttachedTapEntity(const QelEntity& entity) {
    const auto found = std::find_if(tapBodies.begin(), tapBodies.end(),
                                    [&](const QelBody& body) { return body.GetTag() == entity.GetTag(); });
    if (found == tapBodies.end()) {
        return;
    }
    nox::internal::DeleteAttributeIfPresent(*found, nox::kAttrEntitySeqnum);
    tapBodies.erase(found);
    renewed = true;
}
