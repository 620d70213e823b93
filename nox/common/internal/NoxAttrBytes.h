// Field-by-field packing of the attribute blocks the model core writes on modeller entities: little-endian
// 32-bit integers and IEEE 754 doubles at byte offsets of a block, and the small readers and writers of
// single-value attributes. Inside the library only.
#pragma once

#include "platform/qel/QelEntity.h"

#include <bit>
#include <cstdint>
#include <string>

namespace nox::internal {

inline void PutU32(unsigned char* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

inline std::uint32_t GetU32(const unsigned char* at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(at[i]) << (8 * i);
    }
    return value;
}

inline void PutI32(unsigned char* at, std::int32_t value) {
    PutU32(at, static_cast<std::uint32_t>(value));
}
inline std::int32_t GetI32(const unsigned char* at) {
    return static_cast<std::int32_t>(GetU32(at));
}

inline void PutF64(unsigned char* at, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    PutU32(at, static_cast<std::uint32_t>(bits));
    PutU32(at + 4, static_cast<std::uint32_t>(bits >> 32));
}

inline double GetF64(const unsigned char* at) {
    const std::uint64_t bits =
        static_cast<std::uint64_t>(GetU32(at)) | (static_cast<std::uint64_t>(GetU32(at + 4)) << 32);
    return std::bit_cast<double>(bits);
}

// A 4-byte int32 attribute. The write's status is not examined by the callers.
inline void SetInt32Attribute(const QelEntity& entity, const std::string& name, std::int32_t value) {
    unsigned char block[4];
    PutI32(block, value);
    entity.SetAttribute(name, 4, block);
}

// False (value unchanged) when the entity carries no such attribute of 4 bytes.
inline bool GetInt32Attribute(const QelEntity& entity, const std::string& name, std::int32_t& value) {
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
        entity.DeleteAttribute(name);
    }
}

} // namespace nox::internal
