// The analysed record of one face of the base body (for a wire body, of the body itself): the face, the marks
// the passes leave on it, the shell that owns it and its back side (CNox_BackSideEntity). The base body creates
// one per face at set-up and owns it.
#pragma once

#include "nox/common/model/CNoxSMEntity.h"
#include "nox/shape_analysis/entities/CNox_BackSideEntity.h"
#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelReturn.h"

#include <cstdint>
#include <vector>

class CNox_BaseBody;
class CNox_Shell;

namespace nox {
inline constexpr char kAttrSavedShapeType[] = "SHPMNTE";
} // namespace nox

class ZRL_EXPORT CNox_Loop : public CNox_BackSideEntity {
public:
    CNox_Loop(CNox_BaseBody* baseBody, const QelEntity& face) : baseBody_(baseBody), faceEntity_(face) {}
    ~CNox_Loop() override = default;
    CNox_Loop(const CNox_Loop&) = delete;
    CNox_Loop& operator=(const CNox_Loop&) = delete;

    // A back side already set stays when the same face is given again.
    void SetEntity(const QelEntity& entity) override;
    using CNox_BackSideEntity::GetEntity;
    // The face.
    QelEntity GetEntity() const { return faceEntity_; }
    CNox_BaseBody* GetBaseBody() const { return baseBody_; }
    static bool IsSameEntity(const CNox_Loop& a, const CNox_Loop& b) { return a.faceEntity_ == b.faceEntity_; }

    // The face's "NoxSHAPETYPE" record (zero-filled first); false when it has none.
    [[nodiscard]] bool GetShapeType(zsf_shape_type& record) const;
    void SetShapeType(const zsf_shape_type& record) const;
    bool ClearShapeType() const;
    // Forming records (shape types 4, 5, 6, 8, 10, 11) are kept as "SHPMNTE"; others are not.
    void SaveShapeType(const zsf_shape_type& record) const;
    [[nodiscard]] bool GetSavedShapeType(zsf_shape_type& record) const;
    // The forming-recognition records of an earlier run leave the face; false only for a face no longer valid.
    bool ClearRecognitionMarks() const;

    void SetSideMarkA() { sideMarkA_ = true; }
    bool IsSideA() const { return sideMarkA_; }
    void ClearSideMarkA() { sideMarkA_ = false; }
    void SetSideMarkB() { sideMarkB_ = true; }
    bool IsSideB() const { return sideMarkB_; }
    void ClearSideMarkB() { sideMarkB_ = false; }
    void SetMark() { mark_ = true; }
    bool IsMarked() const { return mark_; }
    void ClearMark() { mark_ = false; }
    void SetThicknessMark() { thicknessMark_ = true; }
    bool IsThicknessMark() const { return thicknessMark_; }
    void ClearThicknessMark() { thicknessMark_ = false; }
    void SetMark2() { mark2_ = true; }
    bool IsMarked2() const { return mark2_; }
    void ClearMark2() { mark2_ = false; }
    void SetConvertMark() { convertMark_ = true; }
    bool IsConvertMarked() const { return convertMark_; }
    // The thickness pass sets a face aside: its other marks go.
    void SetExcludedMark();
    bool IsSide() const { return sideMarkA_ || sideMarkB_; }
    // No shape-type record and no mark (the conversion mark does not count).
    bool IsUnanalyzed() const;

    void SetShell(CNox_Shell* shell) {
        ownerShell_ = shell;
        hasOwnerShell_ = true;
    }
    CNox_Shell* GetShell() const { return hasOwnerShell_ ? ownerShell_ : nullptr; }
    bool HasShell() const { return hasOwnerShell_; }
    void ClearShell() {
        ownerShell_ = nullptr;
        hasOwnerShell_ = false;
    }
    // Leaves the shell it is in, then joins the given one.
    void MoveToShell(CNox_Shell* shell);

    void SetState() { state_ = true; }
    bool GetState() const { return state_; }
    void SetPartner(CNox_Loop* partner) { partner_ = partner; }
    CNox_Loop* GetPartner() const { return partner_; }

    // Offset faces. A copy of the face moved by the distance along its normal, as a new sheet body in the face's
    // body group, carrying "ORGID" (the face's tag) and "OFSTVL" (the distance's size). The modeller's answer is
    // handed on; a record of a wire body answers a failure without a face.
    QelReturn<QelFace> MakeOffsetFace(double distance);
    bool HasOffsetFace() const { return hasOffsetFace_; }
    QelFace GetOffsetFace() const { return offsetFace_; }
    // The offset body leaves the model; true.
    bool DeleteOffsetFace();
    static void SetOriginalId(const QelEntity& source, const QelEntity& offset);
    // The entity whose tag the offset's "ORGID" holds; a null entity without it.
    static void GetOriginalId(QelEntity& out, const QelEntity& offset);
    static bool SetOffsetValue(const QelEntity& entity, double value);

    // Codes of the face's record for the forming passes (0 without a record) and the sheet passes (14 without).
    std::int32_t GetFormingCode() const;
    std::int32_t GetSheetCode() const;
    // Both faces have records with equal numbers, and equal names for the press formings.
    static bool IsSameShapeType(const CNox_Loop& a, const CNox_Loop& b);

    // Placeholders until the adjacency queries are merged.
    bool GetAdjacentFacesOuter(std::vector<CNox_Loop*>& out) const;
    bool FindCommonEdge(const CNox_Loop* other, QelEdge& edge) const;
    bool GetCenter(QelPosition& p) const;

private:
    CNox_BaseBody* baseBody_;
    QelEntity faceEntity_;
    CNox_Shell* ownerShell_ = nullptr;
    QelFace offsetFace_;
    bool hasOffsetFace_ = false;
    CNox_Loop* partner_ = nullptr;
    bool hasOwnerShell_ = false;
    bool state_ = false;
    bool sideMarkA_ = false;
    bool sideMarkB_ = false;
    bool mark_ = false;
    bool thicknessMark_ = false;
    bool mark2_ = false;
    bool convertMark_ = false;
    bool excludedMark_ = false;
};
