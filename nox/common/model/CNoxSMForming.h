// The forming entity: the faces of one forming (a press, emboss, burring or similar shape pressed into the
// sheet), its form type and group number, its tap bodies and its owned description (CNoxSMFormInfo). The model
// creates it with `GenerateForming`; `AssignForming` turns the form type into the shape kind and name written on
// its faces and tap bodies.
#pragma once

#include "nox/common/model/CNoxSMEntity.h"
#include "nox/common/model/CNoxSMFormInfo.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelLoop.h"

#include <memory>

class ZRL_EXPORT CNoxSMForming : public CNoxSMEntity {
public:
    // A new forming of the model with a fresh, empty description.
    CNoxSMForming(const QelList<QelFace>& faceList, CNoxSMModel* owner, std::int32_t groupNumber,
                  emFormRecogType recognition);
    // A copy of the source into the model, with a copy of its description.
    CNoxSMForming(const CNoxSMForming* source, CNoxSMModel* owner);
    // The description is owned, so formings are not copied by value.
    CNoxSMForming(const CNoxSMForming&) = delete;
    CNoxSMForming& operator=(const CNoxSMForming&) = delete;
    // Deletes the description (and with it its curves); the attributes stay.
    ~CNoxSMForming() override;

    emSMEntyType GetType() const override;
    // A face leaves the entity; a body leaves the tap bodies; anything else is ignored.
    void DeleteFace(const QelEntity& entity) override;
    // Writes "NoxSHAPETYPE" on every face and every tap body; true.
    bool SetShapeTypeAttributeToAllFaces() override;

    void SetFormType(emFormType type) { formType = type; }
    emFormType GetFormType() const { return formType; }
    void SetFormGroupNumber(std::int32_t number) { formGroupNumber = number; }
    std::int32_t GetFormGroupNumber() const { return formGroupNumber; }
    emFormRecogType GetRecogType() const { return recogType; }
    // The owned description; null only when it could not be made.
    CNoxSMFormInfo* GetFormInfo() const { return formInfo.get(); }
    void SetInnerLoop(const QelLoop& loop) { innerLoop = loop; }
    QelLoop GetInnerLoop() const { return innerLoop; }
    QelPosition GetPositionFor3DSktPnt() const { return sketchPointPosition; }
    void SetPositionFor3DSktPnt(const QelPosition& position) { sketchPointPosition = position; }

    // Fills the description in one call (nothing without a description) and marks the forming renewed.
    void SetFormInfo(const zrl::WStr& name, const QelPosition& basePosition, const QelUnitVector& xDirection,
                     const QelUnitVector& yDirection, const CNoxSMFormInfo::CurveSeqTable& sketch,
                     const CNoxSMFormInfo::CurveSeqTable& front, const CNoxSMFormInfo::CurveSeqTable& back,
                     std::int32_t formingType, std::int32_t upDown, std::int32_t baseCalculated, std::int32_t press,
                     std::int32_t afterBend, bool autoAnalyze);
    void SetFormInfo_cvstab_boundfill(const CNoxSMFormInfo::CurveSeqTable& table);
    // The description's forming name; without a description the forming's own name.
    void GetFormName(zrl::WStr& formName) const;

    // Sets the form type and rewrites the shape-type record by it; the press kinds also name the forming
    // ("PRESS" to "PRESS5"), into the caller's string too. The record goes on the faces and tap bodies.
    void AssignForming(emFormType type, zrl::WStr& formName);
    // Replaces the description by a fresh, empty one: form and recognition types 0, kind 4 without name, the
    // sketch point at the old base position; true.
    bool RemoveFormInfo();

    bool IsAttachedTapEntity() const { return !tapBodies.empty(); }
    // The first tap body when it is valid, else the null body.
    QelBody GetAttachedTapEntity() const;
    // Appends the body and writes the sequence number and the shape-type record on it.
    void SetAttachedTapEntity(const QelBody& body);
    void DeleteAttachedTapEntity(const QelEntity& entity);

    // Whether the edge lies on the front outline of a named forming's sketch (false for other form types).
    bool CompareEdgeToFrontCvseqOfSketch(const QelEdge& edge);

private:
    // Form type, group number and recognition type 0, a new empty description.
    void Init();

    zrl::WStr name;
    QelPosition sketchPointPosition;
    emFormType formType = 0;
    QelList<QelBody> tapBodies;
    std::int32_t formGroupNumber = 0;
    std::unique_ptr<CNoxSMFormInfo> formInfo;
    emFormRecogType recogType = 0;
    QelLoop innerLoop;
};
