// The line-like entities of a flat sheet: the base of them all (a sequence number of the unfold model, the owning
// sheet, an up/down flag), reference lines (a curve table the line owns, a line type, solid or dashed) and
// reference points. Lengths in metres, angles in radians.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelTransf.h"
#include "platform/qel/QelVector.h"

#include <cstdint>

class CNoxUnfoldSheet;

class ZRL_EXPORT CNoxUnfReferenceEntity {
public:
    // Draws the next sequence number of the current unfold model (0 without one).
    explicit CNoxUnfReferenceEntity(CNoxUnfoldSheet* sheet, std::int32_t upDown = 0);
    CNoxUnfReferenceEntity(const CNoxUnfReferenceEntity&) = default;
    CNoxUnfReferenceEntity& operator=(const CNoxUnfReferenceEntity&) = default;
    ~CNoxUnfReferenceEntity() = default;

    std::int32_t GetSequenceNumber() const { return sequenceNumber; }
    std::int32_t GetUpDownFlg() const { return upDownFlag; }
    CNoxUnfoldSheet* GetOnSheet() const { return sheet; }

private:
    std::int32_t sequenceNumber = 0;
    CNoxUnfoldSheet* sheet = nullptr;
    std::int32_t upDownFlag = 0;
};

class ZRL_EXPORT CNoxUnfReferenceLine : public CNoxUnfReferenceEntity {
public:
    using CurveSeqTable = QelList<QelList<QelCurve>>;

    // An empty table.
    explicit CNoxUnfReferenceLine(CNoxUnfoldSheet* sheet);
    // One straight segment from start to end.
    CNoxUnfReferenceLine(CNoxUnfoldSheet* sheet, const QelPosition& start, const QelPosition& end);
    // Takes over the curves of the table (not copied: the line owns them from now on).
    CNoxUnfReferenceLine(CNoxUnfoldSheet* sheet, std::int32_t upDown, const CurveSeqTable& table, std::int32_t lineType,
                         bool solid);
    // A line owns its curves: it is never copied.
    CNoxUnfReferenceLine(const CNoxUnfReferenceLine&) = delete;
    CNoxUnfReferenceLine& operator=(const CNoxUnfReferenceLine&) = delete;
    // Deletes the curves from the modeller.
    ~CNoxUnfReferenceLine();

    CurveSeqTable& GetCurveSeqTable() { return table; }
    std::int32_t GetLineType() const { return lineType; }
    bool IsSolidLine() const { return solid; }
    // The ends of the line when it is one curve in one sequence; otherwise the outputs stay as they were.
    void GetStartEndPositions(QelPosition& start, QelPosition& end) const;
    // The middle of the two ends; the default position when there are no two distinct ends.
    QelPosition GetMidPos() const;
    // Move every curve (a curve the modeller cannot move stays where it is); true.
    bool Rotate(double angle, const QelPosition& axisPoint, const QelUnitVector& axis);
    bool Translate(const QelVector& vector);
    bool Transform(const QelTransf& transform);

private:
    CurveSeqTable table;
    std::int32_t lineType = 0;
    bool solid = true;
};

class ZRL_EXPORT CNoxUnfReferencePoint : public CNoxUnfReferenceEntity {
public:
    CNoxUnfReferencePoint(CNoxUnfoldSheet* sheet, std::int32_t upDown, const QelPosition& position);
    CNoxUnfReferencePoint(const CNoxUnfReferencePoint&) = default;
    CNoxUnfReferencePoint& operator=(const CNoxUnfReferencePoint&) = default;

    QelPosition GetPosition() const { return position; }
    bool Transform(const QelTransf& transform);
    bool Translate(const QelVector& vector);
    bool Rotate(double angle, const QelPosition& axisPoint, const QelUnitVector& axis);

private:
    QelPosition position;
};
