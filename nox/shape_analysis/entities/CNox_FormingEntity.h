// A forming the passes found: a press form, an emboss, a learned or converted forming. Besides its shells it has
// a forming kind (1, 4, 5, 6, 7, 8, 9, 10 or 11), a name, the result of the tapping check, the positions of its
// shells and, while its kind is 6, the frames of its shells (CNox_AnalyzedForming).
#pragma once

#include "nox/shape_analysis/entities/CNox_AnalyzedForming.h"
#include "nox/shape_analysis/entities/CNox_SheetMetalEntity.h"
#include "platform/base/Export.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// A group of painted cylinder faces and the forming-colour row found for it.
struct stNoxFormingColor {
    QelList<QelFace> faces;
    double holeDiameter = 0.0;
    std::uint32_t faceColor = 0;
    bool notFound = true;
    char16_t formName[256] = {};
    std::int32_t formKind = 0;
};

class ZRL_EXPORT CNox_FormingEntity : public CNox_SheetMetalEntity {
public:
    CNox_FormingEntity(CNox_BaseBody* baseBody, const std::vector<CNox_Shell*>& shells);
    // Clears the general mark of the faces of its shells.
    ~CNox_FormingEntity() override;

    // Stores both as given (the base body, right after construction).
    void SetAnalyzedForming(std::int32_t kind, CNox_AnalyzedForming* analyzed);
    // Kind 6 gets a new frame record, any other none (the old one goes); then the name is renewed. True.
    bool SetFormingKind(std::int32_t kind);
    std::int32_t GetFormingKind() const { return formingKind; }
    CNox_AnalyzedForming* GetAnalyzedForming() const { return analyzedForming.get(); }
    // Kind 6: the frames are collected (false when that fails); kind 1 keeps its name; else the name follows the
    // record of the first face ("PRESS".."PRESS5" for the press types, else its forming name).
    bool UpdateFormName();
    bool GetFormName(zrl::WStr& out) const {
        out = formName;
        return true;
    }
    void SetFormName(const zrl::WStr& name) { formName = name; }
    // The name in the narrow code page within 256 bytes; false for an empty name.
    bool GetFormNameA(char name[256]) const;
    // Whether the name is a press name, and whether it is neither that nor a registered forming type nor a
    // cross-section press. Asked once (never for kind 1); true.
    bool GetPressFlags(unsigned char& isPressOut, unsigned char& isUnregisteredOut);
    unsigned char IsPress();
    unsigned char IsUnregisteredForm();

    void SetTapping(unsigned char found) {
        tappingFound = found;
        tappingChecked = 1;
    }
    unsigned char GetTapping() const { return tappingChecked != 0 ? tappingFound : 0; }
    unsigned char IsTappingChecked() const { return tappingChecked; }
    // Whether a thread of the forming (an open cylinder or a wire circle of its body copy) stands in a hole of
    // the base body group; the answer is kept (`SetTapping`). False, nothing kept, when the copy's bodies cannot
    // be sorted. The copy leaves the model in every case.
    bool CheckTapping();
    void SetAutoRecognized(unsigned char value) { autoRecognized = value; }
    unsigned char IsAutoRecognized() const { return autoRecognized; }
    void SetAutoRecordNumber(std::int32_t value) { autoRecordNumber = value; }
    std::int32_t GetAutoRecordNumber() const { return autoRecordNumber; }
    // The forming pass's name for the record number: the automatic-recognition type of the group it came from.
    void SetAutoFormingRecord(std::int32_t value) { SetAutoRecordNumber(value); }
    // Set on the formings the grouping of the forming pass made.
    void SetGrouped(bool value) { grouped = value; }
    bool IsGrouped() const { return grouped; }

    // Kind 6 only: the frame of the shell (null otherwise), its deletion (false otherwise), the pairs (cleared
    // first; false otherwise).
    void GetFrameOfShell(QelFrame& out, const CNox_Shell* shell) const;
    bool DeleteFrameOfShell(const CNox_Shell* shell);
    bool GetFrames(std::vector<CNox_AnalyzedForming::FramePair>& out) const;
    bool ClearShapeTypes() const;
    // Keeps the first position given for a shell number.
    void AddPosition(const CNox_Shell* shell, const QelPosition& position);
    const std::map<std::int32_t, QelPosition>& GetPositions() const { return positions; }
    bool HasFormingColor() const { return !formingColor.faces.empty(); }
    void SetFormingColor(const stNoxFormingColor& color);
    std::int32_t GetFormingColorKind() const { return formingColor.formKind; }
    // The other forming's shells move here as copies (their frames duplicated, for kind 6) and the other loses
    // them. False, nothing changed, when the kinds differ or a frame cannot be duplicated.
    bool MergeFrom(CNox_FormingEntity* other);

    // Shape type 4 with a detection by kind (5: 2, 4: 3, else 0), or 6 for kind 6; the name. The answer is that
    // of `GetFormNameA`.
    std::int32_t GetShapeType(zsf_shape_type& record) const override;
    // Numbered by the given number (kind 6: the conversion groups of the frames, changed frames only).
    void WriteShapeType(std::int32_t number) override;
    // Kind 6: the shell's frame goes first.
    bool RemoveShell(CNox_Shell* shell) override;
    bool SetConversionOfShell(std::int32_t group, std::int32_t sequence, CNox_Shell* shell) override;

private:
    void WriteConvertedShapeType();
    CNox_Shell* CopyShell(CNox_Shell* shell) const;

    unsigned char autoRecognized = 0;
    std::int32_t autoRecordNumber = 0;
    bool grouped = false;
    unsigned char tappingFound = 0;
    unsigned char tappingChecked = 0;
    std::unique_ptr<CNox_AnalyzedForming> analyzedForming;
    std::int32_t pressChecked = 0;
    unsigned char isPress = 0;
    unsigned char isUnregisteredForm = 0;
    zrl::WStr formName;
    std::int32_t formingKind = 0;
    std::map<std::int32_t, QelPosition> positions;
    stNoxFormingColor formingColor;
};
