// Small helpers shared by the analysis routines: little-endian fields of attribute blocks, 4-byte marks under
// temporary ids, and the entities of a body that carry its marks (a wire body itself, else its faces).
#pragma once

#include "platform/qel/QelBody.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelVector.h"

#include <cstdint>
#include <cstring>

namespace nox::routines {

inline void PutI32(unsigned char* at, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    at[0] = static_cast<unsigned char>(u & 0xFFu);
    at[1] = static_cast<unsigned char>((u >> 8) & 0xFFu);
    at[2] = static_cast<unsigned char>((u >> 16) & 0xFFu);
    at[3] = static_cast<unsigned char>((u >> 24) & 0xFFu);
}

inline std::int32_t GetI32(const unsigned char* at) {
    const std::uint32_t u = static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
                            (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
    return static_cast<std::int32_t>(u);
}

inline void PutF64(unsigned char* at, double value) {
    std::uint64_t u = 0;
    std::memcpy(&u, &value, sizeof u);
    for (int i = 0; i < 8; ++i) {
        at[i] = static_cast<unsigned char>((u >> (8 * i)) & 0xFFu);
    }
}

inline double GetF64(const unsigned char* at) {
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i) {
        u |= static_cast<std::uint64_t>(at[i]) << (8 * i);
    }
    double value = 0.0;
    std::memcpy(&value, &u, sizeof value);
    return value;
}

// A named 4-byte integer; false (value unchanged) when absent or unreadable.
[[nodiscard]] inline bool ReadInt32(const QelEntity& entity, const char* name, std::int32_t& value) {
    if (!entity.IsAttributeExist(name)) {
        return false;
    }
    unsigned char block[4] = {};
    if (!entity.GetAttribute(name, 4, block).Ok()) {
        return false;
    }
    value = GetI32(block);
    return true;
}

[[nodiscard]] inline bool WriteInt32(const QelEntity& entity, const char* name, std::int32_t value) {
    unsigned char block[4] = {};
    PutI32(block, value);
    return entity.SetAttribute(name, 4, block).Ok();
}

// A mark under a temporary id, value 1 unless given.
[[nodiscard]] inline bool SetMark(const QelEntity& entity, int id, std::int32_t value = 1) {
    return entity.SetTempAttribute(id, 4, &value).Ok();
}

inline bool HasMark(const QelEntity& entity, int id) {
    return entity.IsTempAttributeExist(id);
}

// Marks the entity unless it carries the mark already.
[[nodiscard]] inline bool EnsureMark(const QelEntity& entity, int id, std::int32_t value = 1) {
    return HasMark(entity, id) || SetMark(entity, id, value);
}

// The arithmetic mean of the points; the list must not be empty.
inline QelPosition MeanOf(const QelList<QelPosition>& points) {
    QelPosition sum(0.0, 0.0, 0.0);
    for (const QelPosition& point : points) {
        sum.x += point.x;
        sum.y += point.y;
        sum.z += point.z;
    }
    const double n = static_cast<double>(points.size());
    return QelPosition(sum.x / n, sum.y / n, sum.z / n);
}

// A fresh temporary id; 0 when no modeller runs.
inline int FreshId() {
    QelModeler* modeler = QelModeler::Instance();
    return modeler == nullptr ? 0 : modeler->GenTempAttributeId();
}

// The entities that carry a body's marks: a wire body itself, every face of any other body. False when the faces
// cannot be had.
[[nodiscard]] inline bool MarkEntitiesOf(const QelBody& body, QelList<QelEntity>& entities) {
    if (body.GetBodyType() == qel::kBodyWire) {
        entities.push_back(body.GetEntity());
        return true;
    }
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok()) {
        return false;
    }
    for (const QelFace& face : faces) {
        entities.push_back(face.GetEntity());
    }
    return true;
}

} // namespace nox::routines
