// Holes of the sheet. A `CNoxHole` holds the hole's loop on the front and on the back face, the faces of the hole
// wall, a dimension record (shape, centre, sizes and orientation, in millimetres) and the hole frame: a modeller
// frame at the hole, tied to the sheet's body group, carrying the dimension record as "hledtdt". The model
// creates holes from what the analysis finds (`CNoxCircleHole` for a circle), finds them by dimension, and asks
// them for their frames and to re-cut themselves on their face after an edit.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelVector.h"
#include "platform/text/WStr.h"

#include <cstdint>

class CNoxSMModel;
class QelBodyGroup;

namespace nox {

inline constexpr char kAttrHoleEditFrame[] = "hledtdt";
inline constexpr int kHoleEditFrameBytes = 128;
// Hole dimensions are millimetres, model lengths metres: the comparisons raise the modeller's tolerances by this
// factor, and the frame and tool curves of a hole are built from the dimension divided by it.
inline constexpr double kHoleDimensionScale = 1000.0;

} // namespace nox

// Hole shape: 1 a circle; a plain hole starts as 8 and its creator may set another value.
using NoxHoleShapeType = std::int32_t;
inline constexpr NoxHoleShapeType NoxHoleShapeCircle = 1;
inline constexpr NoxHoleShapeType NoxHoleShapeOther = 8;

struct stNoxHoleDimension {
    std::int32_t shape = 0;
    QelPosition center; // on the front face, millimetres
    double dSize = 0.0; // the diameter of a circle hole
    double xSize = 0.0;
    double ySize = 0.0;
    double aSize = 0.0;
    double rSize = 0.0;
    QelUnitVector xDirection;
    QelUnitVector yDirection;  // xDirection x yDirection is the normal of the hole's plane
    std::int32_t skipEdit = 0; // not 0: `EditHole` leaves the hole as it is and reports success
};

class ZRL_EXPORT CNoxHole {
public:
    CNoxHole(CNoxSMModel* owner, const QelLoop& front, const stNoxHoleDimension& value);
    // A copy of the source for another model; the face of the front loop is not carried over.
    CNoxHole(const CNoxHole* source, CNoxSMModel* owner);
    CNoxHole(const CNoxHole&) = default;
    CNoxHole& operator=(const CNoxHole&) = default;
    // The hole frame stays in the modeller's model.
    virtual ~CNoxHole() = default;

    // The frame the hole is cut in; the plain hole has none (false).
    virtual bool GenerateHoleFrame(QelFrame& frame);
    // The closed curves of the hole in the current frame, appended for the caller to delete; false for a plain
    // hole.
    virtual bool GenerateToolCvSeq(QelList<QelCurve>& curves);
    virtual NoxHoleShapeType GetHoleType() const;

    void Init();

    stNoxHoleDimension& GetHoleDimension() { return dimension; }
    const stNoxHoleDimension& GetHoleDimension() const { return dimension; }
    void SetHoleDimension(const stNoxHoleDimension& value) { dimension = value; }
    QelList<QelFace>& GetHoleFaces() { return holeFaces; }
    const QelList<QelFace>& GetHoleFaces() const { return holeFaces; }
    void SetHoleFaces(const QelList<QelFace>& faces) { holeFaces = faces; }
    QelLoop GetFrontHole() const { return frontLoop; }
    void SetFrontHole(const QelLoop& loop) { frontLoop = loop; }
    QelLoop GetBackHole() const { return backLoop; }
    void SetBackHole(const QelLoop& loop) { backLoop = loop; }
    bool IsPermanent() const { return permanent; }
    void SetPermanent(bool value) { permanent = value; }
    QelFrame GetHoleFrame() const { return holeFrame; }
    void SetHoleFrame(const QelFrame& frame) { holeFrame = frame; }
    void SetHoleType(NoxHoleShapeType type) { holeType = type; }
    zrl::WStr GetMark() const { return mark; }
    void SetMark(const zrl::WStr& value);
    CNoxSMModel* GetModel() const { return model; }
    QelFace GetLoopFace() const { return loopFace; }

    // Same shape, plane, centre and sizes (a circle: the diameter only; other shapes also the four other sizes and
    // parallel directions), at a thousand times the modeller's tolerances. Afterwards the default tolerances are
    // in force, whatever they were before.
    static bool IsEqualDimension(const stNoxHoleDimension& a, const stNoxHoleDimension& b);
    bool IsEqualDimension(const stNoxHoleDimension& other) const;
    static bool IsEqualHole(const stNoxHoleDimension& a, const stNoxHoleDimension& b);
    // Same hole type and equal dimensions.
    bool IsEqualHole(const CNoxHole& other) const;
    bool operator==(const CNoxHole& other) const { return IsEqualHole(other); }

    // Deletes the hole frame from the current model when it is valid.
    void DeleteHoleFrame();
    // Makes a new hole frame, ties it to the body group of the front loop's body, writes the loop face and the
    // dimension on it and marks the front loop's edges with the frame's id ("K7DELCL"). A failure after the frame
    // was made leaves the frame in the model.
    bool CreateHoleFrame();
    // The face named by the hole frame's loop-face attribute, when valid.
    bool GetPloopOfHole(QelFace& face) const;
    // Re-cuts the hole on the face it was found on, from the dimension; the hole frame is deleted on success.
    bool EditHole();

private:
    zrl::WStr mark;
    QelList<QelFace> holeFaces;
    bool permanent = false;
    NoxHoleShapeType holeType = NoxHoleShapeOther;
    CNoxSMModel* model = nullptr; // not owned
    QelFrame holeFrame;
    QelLoop frontLoop;
    QelLoop backLoop;
    QelFace loopFace;
    stNoxHoleDimension dimension;
};

class ZRL_EXPORT CNoxCircleHole : public CNoxHole {
public:
    CNoxCircleHole(CNoxSMModel* owner, const QelLoop& front, const stNoxHoleDimension& value)
        : CNoxHole(owner, front, value) {}
    CNoxCircleHole(const CNoxHole* source, CNoxSMModel* owner) : CNoxHole(source, owner) {}

    // A frame at the centre with the dimension's X and Y directions; false without a valid front loop or with a
    // zero direction.
    bool GenerateHoleFrame(QelFrame& frame) override;
    // The circle of the diameter round the current frame's origin in its XY plane.
    bool GenerateToolCvSeq(QelList<QelCurve>& curves) override;
    NoxHoleShapeType GetHoleType() const override { return NoxHoleShapeCircle; }
};

// The hole-edit frame attribute ("hledtdt", 128 bytes). The setter answers 0 also for an invalid frame; the
// getter answers -1, leaving the record as it was, for an invalid frame or one without the attribute.
ZRL_EXPORT bool zjx_atchk_HoleEditFrame(const QelFrame& frame);
ZRL_EXPORT int zjx_atset_HoleEditFrame(const QelFrame& frame, const stNoxHoleDimension& record);
ZRL_EXPORT int zjx_atget_HoleEditFrame(const QelFrame& frame, stNoxHoleDimension& record);
ZRL_EXPORT int zjx_atdel_HoleEditFrame(const QelFrame& frame);
// Kept for the callers of the hole chart: the first does nothing and answers -1, the second nothing and 0.
ZRL_EXPORT int zjx_HoleEdit_CreateCircleHole(const QelFrame& frame, const QelFace& face,
                                             const stNoxHoleDimension& record, QelLoop& loop);
ZRL_EXPORT int zjx_editHoleOfHoleChart(const QelBodyGroup& group);
