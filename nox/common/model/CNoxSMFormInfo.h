// The description of one forming (a press, emboss, burring or similar shape pressed into the sheet): its name,
// its forming frame with base position and X and Y directions, its kind and flags, the face it lies on and four
// tables of curve sequences (sketch, front, back and boundary fill). Every forming entity (CNoxSMForming) owns
// one. The description owns the curves of its tables and deletes them from the model when it is destroyed; it
// moves, turns and transforms them with its frame. The unfolding engine derives its own descriptions from it.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelTransf.h"
#include "platform/qel/QelVector.h"
#include "platform/text/WStr.h"

#include <cstdint>

class CNoxSMForming;
struct zsf_formframe_inf;

// 1 means the base was calculated.
using emBaseCalcResult = std::int32_t;
// 1 to 7 are the press kinds; other values mean none.
using emPressFlag = std::int32_t;
// 0, 1 and 2 are the three kinds of the after-bend setting; other values mean none.
using eAfterBendFlag = std::int32_t;

class ZRL_EXPORT CNoxSMFormInfo {
public:
    using CurveSeqTable = QelList<QelList<QelCurve>>;

    // An empty description without owner.
    CNoxSMFormInfo();
    explicit CNoxSMFormInfo(CNoxSMForming* ownerForming);
    // The copy made when a forming is copied into another model: new curves, the same frame and face handles.
    // A null source gives an empty description without owner.
    CNoxSMFormInfo(const CNoxSMFormInfo* source, CNoxSMForming* ownerForming);
    // Each description owns its curves, so descriptions are not copied by value.
    CNoxSMFormInfo(const CNoxSMFormInfo&) = delete;
    CNoxSMFormInfo& operator=(const CNoxSMFormInfo&) = delete;
    // Deletes every curve of the four tables from the model.
    virtual ~CNoxSMFormInfo();

    // Frees the name, empties the tables without deleting their curves, clears the flags and the owner.
    void Init();
    // Empties the front, back and sketch tables without deleting their curves.
    void EmptySketches();

    virtual CurveSeqTable& GetCvsqtab_skt();
    virtual bool IsScriberSketch() const;

    CNoxSMForming* GetSMForming() const { return owner; }
    QelFrame& GetFormingFrame() { return formingFrame; }
    bool GetBasePosition(QelPosition& position, QelUnitVector& x, QelUnitVector& y) const;
    CurveSeqTable& GetCvsqtab_f() { return frontTable; }
    CurveSeqTable& GetCvsqtab_b() { return backTable; }
    CurveSeqTable& GetCvseqTab_BoundFill() { return boundFillTable; }
    std::int32_t GetFormingType() const { return formingType; }
    std::int32_t GetUpDownFlag() const { return upDownFlag; }
    emBaseCalcResult GetBaseCalcFlag() const { return baseCalcFlag; }
    emPressFlag GetPressFlag() const { return pressFlag; }
    eAfterBendFlag GetAfterBendFlag() const { return afterBendFlag; }
    bool GetAutoAnalyzeFormFlag() const { return autoAnalyzeFormFlag; }
    QelFace GetOnFace() const { return onFace; }
    bool GetSolidShapeFlg() const { return solidShapeFlg; }
    bool GetIsSketchFlg() const { return isSketchFlg; }
    zrl::WStr GetFormingName() const { return formingName; }

    // Setters mark the owner renewed, except `SetXVector` and `SetYVector`, and except when they store nothing.
    void SetFormingFrame(const QelFrame& frame);
    void SetBasePosition(const QelPosition& position, const QelUnitVector& x, const QelUnitVector& y);
    void SetXVector(const QelUnitVector& x) { xVector = x; }
    void SetYVector(const QelUnitVector& y) { yVector = y; }
    void SetFormingType(std::int32_t type);
    void SetUpDownFlag(std::int32_t flag);
    void SetBaseCalcFlag(emBaseCalcResult flag);
    void SetPressFlag(emPressFlag flag);
    void SetAfterBendFlag(eAfterBendFlag flag);
    void SetAutoAnalyzeFormFlag(bool flag);
    void SetSolidShapeFlg(bool flag);
    void SetIsSketchFlg(bool flag);
    // Stores only a valid face.
    void SetOnFace(const QelFace& face);
    // Stores only a name that is not empty.
    void SetFormingName(const zrl::WStr& name);
    // Store copies of the curves (new curves; the caller keeps its own), only for a table that is not empty.
    void SetCvsqtab_skt(const CurveSeqTable& table);
    void SetCvsqtab_f(const CurveSeqTable& table);
    void SetCvsqtab_b(const CurveSeqTable& table);
    void SetCvseqTab_BoundFill(const CurveSeqTable& table);

    // Fills the fields from the name to the auto-analysis flag of the record (new curves for its tables); true.
    [[nodiscard]] bool FillZSF_FORMFRAME_INF(zsf_formframe_inf& record);

    // Every curve of the four tables placed in (or re-expressed in) the forming frame; false at the first curve
    // the modeller cannot take, the curves before it staying replaced.
    [[nodiscard]] bool TransformCurvesToFormingFrame();
    [[nodiscard]] bool GetCurvesInFormingFrame();

    // Move the base position and directions, then the frame and the curves with them. False when the new frame
    // cannot be made (the position and directions stay moved, the old frame stays).
    [[nodiscard]] bool Rotate(double angle, const QelPosition& axisPosition, const QelVector& axisDirection);
    [[nodiscard]] bool Transform(const QelTransf& transform);
    [[nodiscard]] bool Translate(const QelVector& vector);

private:
    void MarkOwner();
    void CopyTable(const CurveSeqTable& table, CurveSeqTable& field);
    // Replaces every curve of the tables by the modeller's answer for it, in the forming frame.
    template <class Replace> bool ReplaceCurvesInFormingFrame(Replace replace);
    // Makes a new frame at the base position and moves the curves into it.
    [[nodiscard]] bool RebuildFrame();

    zrl::WStr formingName;
    QelPosition basePosition;
    QelUnitVector xVector;
    QelUnitVector yVector;
    CurveSeqTable sketchTable;
    CurveSeqTable frontTable;
    CurveSeqTable backTable;
    CurveSeqTable boundFillTable;
    std::int32_t formingType = 0;
    std::int32_t upDownFlag = 0;
    emBaseCalcResult baseCalcFlag = 0;
    emPressFlag pressFlag = 0;
    eAfterBendFlag afterBendFlag = 0;
    bool autoAnalyzeFormFlag = false;
    CNoxSMForming* owner = nullptr;
    QelFace onFace;
    bool solidShapeFlg = false;
    bool isSketchFlg = false;
    QelFrame formingFrame;
};
