#include "platform/cadhost/references/ReferenceTable.h"

#include "platform/cadhost/topology/Entity.h"

namespace zrl::cadhost {

namespace {
constexpr std::uint8_t kMarker0 = 'C';
constexpr std::uint8_t kMarker1 = 'H';
constexpr std::uint8_t kIdVersion = 2;
} // namespace

IdBytes MakeIdBytes(EntityKind kind, std::uint32_t stamp, std::uint64_t uid) {
    IdBytes bytes{kMarker0, kMarker1, static_cast<std::uint8_t>(kind), kIdVersion};
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(stamp >> (8 * i)));
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>(uid >> (8 * i)));
    return bytes;
}

bool ParseIdBytes(const IdBytes& bytes, EntityKind& kind, std::uint32_t& stamp, std::uint64_t& uid) {
    if (bytes.size() != kIdSize || bytes[0] != kMarker0 || bytes[1] != kMarker1 || bytes[3] != kIdVersion)
        return false;
    if (bytes[2] < static_cast<int>(EntityKind::Edge) || bytes[2] > static_cast<int>(EntityKind::SketchPoint))
        return false;
    kind = static_cast<EntityKind>(bytes[2]);
    stamp = 0;
    for (int i = 0; i < 4; ++i)
        stamp |= static_cast<std::uint32_t>(bytes[4 + i]) << (8 * i);
    uid = 0;
    for (int i = 0; i < 8; ++i)
        uid |= static_cast<std::uint64_t>(bytes[8 + i]) << (8 * i);
    return uid != 0;
}

void ReferenceTable::add(const EntityPtr& entity) {
    live_[entity->uid()] = entity;
    retired_.erase(entity->uid());
}

void ReferenceTable::retire(std::uint64_t uid) {
    if (live_.erase(uid) != 0)
        retired_.insert(uid);
}

EntityPtr ReferenceTable::find(std::uint64_t uid) const {
    const auto it = live_.find(uid);
    return it == live_.end() ? nullptr : it->second;
}

EntityPtr ReferenceTable::resolve(const IdBytes& bytes, int& error) const {
    EntityKind kind{};
    std::uint32_t stamp = 0;
    std::uint64_t uid = 0;
    if (!ParseIdBytes(bytes, kind, stamp, uid)) {
        error = kIdForeign;
        return nullptr;
    }
    if (stamp != stamp_) {
        error = kIdOtherDocument;
        return nullptr;
    }
    if (retired_.count(uid) != 0) {
        error = kIdRetired;
        return nullptr;
    }
    EntityPtr entity = find(uid);
    if (!entity) {
        error = kIdUnknown;
        return nullptr;
    }
    if (entity->kind() != kind) {
        error = kIdWrongKind;
        return nullptr;
    }
    error = kIdResolved;
    return entity;
}

void ReferenceTable::clear() {
    live_.clear();
    retired_.clear();
}

} // namespace zrl::cadhost
