// The analysed record of one face of the base body (for a wire body, of the body itself): the entity, its
// shape-type record and the recognition marks the passes set on it. The base body creates one per face at set-up
// and owns it.
#pragma once

#include "nox/common/model/CNoxSMEntity.h"
#include "nox/shape_analysis/entities/CNox_BackSideEntity.h"
#include "platform/base/Export.h"
#include "platform/qel/QelEntity.h"

class CNox_BaseBody;

namespace nox {
inline constexpr char kAttrSavedShapeType[] = "SHPMNTE";
} // namespace nox

class ZRL_EXPORT CNox_Loop : public CNox_BackSideEntity {
public:
    CNox_Loop(CNox_BaseBody* baseBody, const QelEntity& entity) : baseBody_(baseBody), entity_(entity) {}
    ~CNox_Loop() override = default;
    CNox_Loop(const CNox_Loop&) = delete;
    CNox_Loop& operator=(const CNox_Loop&) = delete;

    // A back side already set stays when the same face is given again.
    void SetEntity(const QelEntity& entity) override {
        QelEntity current;
        if (GetEntity(current) && current == entity) {
            return;
        }
        CNox_BackSideEntity::SetEntity(entity);
    }

    const QelEntity& GetFaceEntity() const { return entity_; }
    CNox_BaseBody* GetBaseBody() const { return baseBody_; }

    // The entity's "NoxSHAPETYPE" record; false (record unchanged) when it has none.
    [[nodiscard]] bool GetShapeType(zsf_shape_type& record) const;
    void SetShapeType(const zsf_shape_type& record) const;
    void ClearShapeType() const;
    // Copies the record unchanged into "SHPMNTE".
    void SaveShapeType(const zsf_shape_type& record) const;

    // Recognition marks the passes leave on the record.
    bool IsSideA() const { return sideA_; }
    bool IsSideB() const { return sideB_; }
    bool IsThicknessMark() const { return thickness_; }
    bool IsMarked() const { return mark_; }
    void SetSideA() { sideA_ = true; }
    void SetSideB() { sideB_ = true; }
    void SetThicknessMark() { thickness_ = true; }
    void SetMark() { mark_ = true; }
    // Every recognition mark cleared: the record starts unanalysed.
    void ClearRecognitionMarks() { sideA_ = sideB_ = thickness_ = mark_ = false; }
    bool IsUnanalyzed() const { return !(sideA_ || sideB_ || thickness_ || mark_); }

private:
    CNox_BaseBody* baseBody_;
    QelEntity entity_;
    bool sideA_ = false;
    bool sideB_ = false;
    bool thickness_ = false;
    bool mark_ = false;
};
