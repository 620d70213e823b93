// A joint of a flat sheet: a point of the outline that the flat pattern marks as a micro joint (type 2) or a wire
// joint (any other type). The sheet owns its joints.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelVector.h"

#include <cstdint>

class CNoxUnfoldSheet;

// 1 a joint on a straight edge, 2 a joint at a corner; 0 until set.
using NoxJointType = std::int32_t;

namespace nox {
inline constexpr NoxJointType kJointOnEdge = 1;
inline constexpr NoxJointType kJointAtCorner = 2;
} // namespace nox

class ZRL_EXPORT CNoxJoint {
public:
    explicit CNoxJoint(CNoxUnfoldSheet* onSheet) : sheet(onSheet) {}

    const QelPosition& GetPosition() const { return position; }
    void SetPosition(const QelPosition& value) { position = value; }
    NoxJointType GetJointType() const { return jointType; }
    void SetJointType(NoxJointType type) { jointType = type; }
    CNoxUnfoldSheet* GetUnfoldSheet() const { return sheet; }
    void SetUnfoldSheet(CNoxUnfoldSheet* value) { sheet = value; }

private:
    CNoxUnfoldSheet* sheet = nullptr;
    QelPosition position;
    NoxJointType jointType = 0;
};
