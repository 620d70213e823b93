// Points of the sheet-metal model: positions on the solid that are followed through unfolding. A point keeps
// its place on the solid and, once the face it lies on has been developed, its place on the flat sheet. Points
// are numbered from the same counter as the model's entities, so a number names one entity or one point. A
// 3D-sketch point also carries an integer set by its creator; the unfolding engine derives its own sketch-point
// kinds from it. The model (CNoxSMModel) creates, stores and deletes points.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelVector.h"

#include <cstdint>

class CNoxSMModel;

// `GetPointType`: 0 plain point, 1 3D-sketch point.
using noxpoint_type = std::int32_t;
// `GetSktPointType`: 0 plain 3D-sketch point; the unfolding engine's kinds answer their own values.
using noxsktpoint_type = std::int32_t;

class ZRL_EXPORT CNoxPoint {
public:
    // The point takes the model's next sequence number.
    CNoxPoint(const QelPosition& position, CNoxSMModel* owner);
    CNoxPoint(const double position[3], CNoxSMModel* owner);
    CNoxPoint(const CNoxPoint&) = default;
    CNoxPoint& operator=(const CNoxPoint&) = default;
    virtual ~CNoxPoint();

    virtual noxpoint_type GetPointType() const;

    const QelPosition& GetPos() const { return position; }
    std::int32_t GetSeqNum() const { return seqnum; }
    bool IsUnfolded() const { return unfolded; }
    const QelPosition& GetUnfoldPosition() const { return unfoldPosition; }
    // Stores the place on the flat sheet and marks the point unfolded.
    void SetUnfoldPosition(const QelPosition& place);
    // Move the place on the flat sheet; the unfolded flag is left as it is. True.
    bool TranslateUnfoldPoint(const QelVector& vector);
    [[nodiscard]] bool RotateUnfoldPoint(double angle, const QelPosition& axisPosition, const QelVector& axisDirection);

private:
    bool unfolded = false;
    CNoxSMModel* model = nullptr;
    QelPosition position;
    QelPosition unfoldPosition;
    std::int32_t seqnum = 0;
};

class ZRL_EXPORT CNoxPoint3DSkt : public CNoxPoint {
public:
    // As the plain point; the data is -1.
    CNoxPoint3DSkt(const QelPosition& position, CNoxSMModel* owner);
    CNoxPoint3DSkt(const double position[3], CNoxSMModel* owner);

    noxpoint_type GetPointType() const override;
    virtual noxsktpoint_type GetSktPointType() const;

    void SetData(std::int32_t value) { data = value; }
    std::int32_t GetData() const { return data; }

private:
    std::int32_t data = -1;
};
