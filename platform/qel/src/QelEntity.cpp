// Entity handles: validity, kind and attributes, all answered from the record table.
#include "platform/qel/QelEntity.h"

#include "platform/qel/internal/QelSession.h"

#include <cstring>

using namespace qel::internal;

namespace {

Record* entityRecord(int tag) {
    Session* s = CurrentSession();
    Record* r = s != nullptr && tag != 0 ? s->Find(tag) : nullptr;
    return r != nullptr && r->kind != kKindModel ? r : nullptr;
}

template <class Key>
QelReturnStatus setBlock(std::map<Key, Bytes>& blocks, const Key& key, int length, const void* data) {
    if (length < 0 || (length > 0 && data == nullptr)) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    blocks[key] = Bytes(bytes, bytes + length);
    return {};
}

template <class Key>
QelReturnStatus getBlock(const std::map<Key, Bytes>& blocks, const Key& key, int length, void* buffer) {
    const auto it = blocks.find(key);
    if (it == blocks.end()) {
        return QelReturnStatus::Failure(qel::kErrorNotFound);
    }
    if (length < 0 || static_cast<std::size_t>(length) != it->second.size() || (length > 0 && buffer == nullptr)) {
        // The caller's buffer holds no stale bytes that could pass for the attribute.
        if (length > 0 && buffer != nullptr) {
            std::memset(buffer, 0, static_cast<std::size_t>(length));
        }
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    if (length > 0) {
        std::memcpy(buffer, it->second.data(), it->second.size());
    }
    return {};
}

} // namespace

bool QelEntity::IsValid() const {
    return entityRecord(tag_) != nullptr;
}

bool QelEntity::IsValidOfType(int entityType) const {
    const Record* r = entityRecord(tag_);
    return r != nullptr && r->kind == entityType;
}

int QelEntity::GetEntityType() const {
    const Record* r = entityRecord(tag_);
    return r != nullptr ? r->kind : qel::kEntityNone;
}

QelReturnStatus QelEntity::SetAttribute(const std::string& name, int length, const void* data) const {
    Record* r = entityRecord(tag_);
    if (r == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    if (name.empty()) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    return setBlock(r->named, name, length, data);
}

QelReturnStatus QelEntity::GetAttribute(const std::string& name, int length, void* buffer) const {
    const Record* r = entityRecord(tag_);
    if (r == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    return getBlock(r->named, name, length, buffer);
}

bool QelEntity::IsAttributeExist(const std::string& name) const {
    const Record* r = entityRecord(tag_);
    return r != nullptr && r->named.count(name) != 0;
}

QelReturnStatus QelEntity::DeleteAttribute(const std::string& name) const {
    Record* r = entityRecord(tag_);
    if (r == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    return r->named.erase(name) != 0 ? QelReturnStatus() : QelReturnStatus::Failure(qel::kErrorNotFound);
}

int QelEntity::GetAttributeLength(const std::string& name) const {
    const Record* r = entityRecord(tag_);
    if (r == nullptr) {
        return -1;
    }
    const auto it = r->named.find(name);
    return it == r->named.end() ? -1 : static_cast<int>(it->second.size());
}

QelReturnStatus QelEntity::SetTempAttribute(int id, int length, const void* data) const {
    Record* r = entityRecord(tag_);
    if (r == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    return setBlock(r->temp, id, length, data);
}

QelReturnStatus QelEntity::GetTempAttribute(int id, int length, void* buffer) const {
    const Record* r = entityRecord(tag_);
    if (r == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    return getBlock(r->temp, id, length, buffer);
}

bool QelEntity::IsTempAttributeExist(int id) const {
    const Record* r = entityRecord(tag_);
    return r != nullptr && r->temp.count(id) != 0;
}

QelReturnStatus QelEntity::DeleteTempAttribute(int id) const {
    Record* r = entityRecord(tag_);
    if (r == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    return r->temp.erase(id) != 0 ? QelReturnStatus() : QelReturnStatus::Failure(qel::kErrorNotFound);
}
