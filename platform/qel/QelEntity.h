// The entity handle of the modelling wrapper. Every entity (frame, body, loop, edge, vertex, face, coedge,
// curve, surface, body group) is named by a 32-bit tag, unique in the process and never reused; tag 0 is the
// null handle. Handles are small values: copying one never copies the entity, and a handle of any kind is
// rebuilt from a bare tag. A handle whose entity was deleted answers `IsValid() == false`.
//
// Entities carry named attributes (byte blocks under a name, read back byte for byte, kept with the model and
// copied to duplicates) and temporary attributes (byte blocks under an id from `QelModeler::GenTempAttributeId`,
// kept in the modeller's memory until deleted or until the modeller ends).
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelReturn.h"

#include <string>

class ZRL_EXPORT QelEntity {
public:
    QelEntity() = default;
    explicit QelEntity(int tag) : tag_(tag) {}

    int GetTag() const { return tag_; }
    explicit operator int() const { return tag_; }
    // The tag, as the identifier the system stores.
    int GetIdentifier() const { return tag_; }
    // The entity itself as a plain entity handle.
    QelEntity GetEntity() const { return QelEntity(tag_); }
    // The tag that names the entity across changes.
    int GetKernelData() const { return tag_; }

    // True when the tag names a live entity. Typed handles also check the kind.
    bool IsValid() const;
    // The kind code (qel::kEntity...), 0 for a null or deleted entity.
    int GetEntityType() const;

    // Named attributes. `SetAttribute` creates or replaces the block; `GetAttribute` copies it into the buffer
    // and fails with a bad argument when the length differs from the stored one (the caller's buffer is then
    // zeroed over the length given), and with not found when the
    // entity has no such attribute. A 32-bit integer is stored as a block of length 4.
    QelReturnStatus SetAttribute(const std::string& name, int length, const void* data) const;
    QelReturnStatus GetAttribute(const std::string& name, int length, void* buffer) const;
    bool IsAttributeExist(const std::string& name) const;
    QelReturnStatus DeleteAttribute(const std::string& name) const;
    // Length of the stored block, or -1 when there is none.
    int GetAttributeLength(const std::string& name) const;

    // Temporary attributes, same rules under an integer id.
    QelReturnStatus SetTempAttribute(int id, int length, const void* data) const;
    QelReturnStatus GetTempAttribute(int id, int length, void* buffer) const;
    bool IsTempAttributeExist(int id) const;
    QelReturnStatus DeleteTempAttribute(int id) const;

    // Equal when the tags are equal: handles of different kinds never denote the same entity.
    bool operator==(const QelEntity& other) const { return tag_ == other.tag_; }
    bool operator!=(const QelEntity& other) const { return tag_ != other.tag_; }
    bool operator<(const QelEntity& other) const { return tag_ < other.tag_; }

protected:
    // True when the tag names a live entity of the given kind.
    bool IsValidOfType(int entityType) const;

private:
    int tag_ = 0;
};
