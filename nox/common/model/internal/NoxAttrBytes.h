// Field-by-field packing of the attribute blocks the model core writes on modeller entities: little-endian
// 32-bit integers and IEEE 754 doubles at byte offsets of a block, and the small readers and writers of
// single-value attributes. Inside the library only.
#pragma once

#include "platform/core/LittleEndian.h"
#include "platform/qel/QelEntity.h"

#include <cstdint>
#include <string>

namespace nox::internal {

inline void PutU32(unsigned char* at, std::uint32_t value) {
    zrl::core::StoreLittleEndian(at, value);
}
inline std::uint32_t GetU32(const unsigned char* at) {
    return zrl::core::LoadLittleEndian<std::uint32_t>(at);
}
inline void PutI32(unsigned char* at, std::int32_t value) {
    zrl::core::StoreLittleEndian(at, value);
}
inline std::int32_t GetI32(const unsigned char* at) {
    return zrl::core::LoadLittleEndian<std::int32_t>(at);
}
inline void PutF64(unsigned char* at, double value) {
    zrl::core::StoreLittleEndian(at, value);
}
inline double GetF64(const unsigned char* at) {
    return zrl::core::LoadLittleEndian<double>(at);
}

// A 4-byte int32 attribute. The write's status is not examined by the callers.
inline void SetInt32Attribute(const QelEntity& entity, const std::string& name, std::int32_t value) {
    unsigned char block[4];
    PutI32(block, value);
    (void)entity.SetAttribute(name, 4, block);
}

// False (value unchanged) when the entity carries no such attribute of 4 bytes.
[[nodiscard]] inline bool GetInt32Attribute(const QelEntity& entity, const std::string& name, std::int32_t& value) {
    unsigned char block[4];
    if (!entity.GetAttribute(name, 4, block).Ok()) {
        return false;
    }
    value = GetI32(block);
    return true;
}

// Deletes the attribute when the entity carries it.
inline void DeleteAttributeIfPresent(const QelEntity& entity, const std::string& name) {
    if (entity.IsAttributeExist(name)) {
        (void)entity.DeleteAttribute(name); // present: refused only for an invalid entity, which carries nothing
    }
}

} // namespace nox::internal
