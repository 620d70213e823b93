// The analysed record of one face of the base body (for a wire body, of the body itself): the face, the marks
// the passes leave on it, the shell that owns it and its back side (CNox_BackSideEntity). The base body creates
// one per face at set-up and owns it.
#pragma once

#include "nox/common/model/CNoxSMEntity.h"
#include "nox/shape_analysis/entities/CNox_BackSideEntity.h"
#include "platform/base/Export.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelReturn.h"
#include "platform/qel/QelVector.h"

#include <cstdint>
#include <utility>
#include <vector>

class CNox_BaseBody;
class CNox_InstanceLoop;
class CNox_Shell;

namespace nox {
inline constexpr char kAttrSavedShapeType[] = "SHPMNTE";
} // namespace nox

class ZRL_EXPORT CNox_Loop : public CNox_BackSideEntity {
public:
    CNox_Loop(CNox_BaseBody* baseBody, const QelEntity& face) : baseBody_(baseBody), faceEntity(face) {}
    // Deletes the instance records still listed.
    ~CNox_Loop() override;
    CNox_Loop(const CNox_Loop&) = delete;
    CNox_Loop& operator=(const CNox_Loop&) = delete;

    // A back side already set stays when the same face is given again.
    void SetEntity(const QelEntity& entity) override;
    using CNox_BackSideEntity::GetEntity;
    // The face.
    QelEntity GetEntity() const { return faceEntity; }
    CNox_BaseBody* GetBaseBody() const { return baseBody_; }
    static bool IsSameEntity(const CNox_Loop& a, const CNox_Loop& b) { return a.faceEntity == b.faceEntity; }

    // Adjacency across the face's edges; a neighbour without a record is left out. An edge of this face that the
    // other record's face borders (every edge, then the edges of the holes; only the external edges); false when
    // none does or the edges cannot be had.
    bool FindCommonEdge(const CNox_Loop* other, QelEdge& edge) const;
    bool FindCommonExternalEdge(const CNox_Loop* other, QelEdge& edge) const;
    // Appends the records of the faces across the edges of the face's external loops, once per edge (a face
    // across two edges twice). True without output for a record of no face; false for a face no longer valid.
    bool GetAdjacentFacesOuter(std::vector<CNox_Loop*>& out) const;
    // The same across the edges of the holes; false when the holes or their edges cannot be had.
    bool GetAdjacentFacesInner(std::vector<CNox_Loop*>& out) const;
    // One (edge, record) per neighbour, with the first edge met; false for no face or a face no longer valid.
    bool GetAdjacentFaces(std::vector<std::pair<QelEdge, CNox_Loop*>>& out) const;
    // The face's centre; false for a record of no face.
    bool GetCenter(QelPosition& out) const;

    // Instance records: second records of the same face, made for a second shell.
    bool IsInstance() const { return isInstance; }
    void AddInstance(CNox_InstanceLoop* instance) { instances_.push_back(instance); }
    // The first listed instance with the same sequence number leaves the list; false when none.
    bool RemoveInstance(const CNox_InstanceLoop* instance);
    bool HasInstances() const { return !instances_.empty(); }

    // The face's "NoxSHAPETYPE" record (zero-filled first); false when it has none.
    [[nodiscard]] bool GetShapeType(zsf_shape_type& record) const;
    void SetShapeType(const zsf_shape_type& record) const;
    bool ClearShapeType() const;
    // Forming records (shape types 4, 5, 6, 8, 10, 11) are kept as "SHPMNTE"; others are not.
    void SaveShapeType(const zsf_shape_type& record) const;
    [[nodiscard]] bool GetSavedShapeType(zsf_shape_type& record) const;
    // The forming-recognition records of an earlier run leave the face; false only for a face no longer valid.
    bool ClearRecognitionMarks() const;

    void SetSideMarkA() { sideMarkA = true; }
    bool IsSideA() const { return sideMarkA; }
    void ClearSideMarkA() { sideMarkA = false; }
    void SetSideMarkB() { sideMarkB = true; }
    bool IsSideB() const { return sideMarkB; }
    void ClearSideMarkB() { sideMarkB = false; }
    void SetMark() { mark_ = true; }
    bool IsMarked() const { return mark_; }
    void ClearMark() { mark_ = false; }
    void SetThicknessMark() { thicknessMark = true; }
    bool IsThicknessMark() const { return thicknessMark; }
    void ClearThicknessMark() { thicknessMark = false; }
    void SetMark2() { mark2 = true; }
    bool IsMarked2() const { return mark2; }
    void ClearMark2() { mark2 = false; }
    void SetConvertMark() { convertMark = true; }
    bool IsConvertMarked() const { return convertMark; }
    // The thickness pass sets a face aside: its other marks go.
    void SetExcludedMark();
    bool IsSide() const { return sideMarkA || sideMarkB; }
    // No shape-type record and no mark (the conversion mark does not count).
    bool IsUnanalyzed() const;

    void SetShell(CNox_Shell* shell) {
        ownerShell = shell;
        hasOwnerShell = true;
    }
    CNox_Shell* GetShell() const { return hasOwnerShell ? ownerShell : nullptr; }
    bool HasShell() const { return hasOwnerShell; }
    void ClearShell() {
        ownerShell = nullptr;
        hasOwnerShell = false;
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
    bool HasOffsetFace() const { return hasOffsetFace; }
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
    // The names the forming pass uses: its category of the record is the forming code; the record leaves the
    // face (true).
    std::int32_t GetShapeCategory() const { return GetFormingCode(); }
    bool DeleteShapeType() const { return ClearShapeType(); }
    // Both faces have records with equal numbers, and equal names for the press formings.
    static bool IsSameShapeType(const CNox_Loop& a, const CNox_Loop& b);

protected:
    bool isInstance = false;

private:
    std::vector<CNox_InstanceLoop*> instances_;
    CNox_BaseBody* baseBody_;
    QelEntity faceEntity;
    CNox_Shell* ownerShell = nullptr;
    QelFace offsetFace_;
    bool hasOffsetFace = false;
    CNox_Loop* partner_ = nullptr;
    bool hasOwnerShell = false;
    bool state_ = false;
    bool sideMarkA = false;
    bool sideMarkB = false;
    bool mark_ = false;
    bool thicknessMark = false;
    bool mark2 = false;
    bool convertMark = false;
    bool excludedMark = false;
};
