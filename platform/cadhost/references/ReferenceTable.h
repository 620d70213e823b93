// Persistent ids of a document: every referable object has a document-wide uid, and its id is 12 bytes: 'C',
// 'H', the kind, version 1, the uid in 8 little-endian bytes. The table maps uids to live objects and remembers
// retired ones, so an id keeps resolving across rebuilds and save and reload, and the id of a deleted object
// fails instead of giving a stale one.
#pragma once

#include <map>
#include <set>

#include "platform/base/Export.h"
#include "platform/cadhost/base/Handles.h"

namespace zrl::cadhost {

// Error codes of a resolution.
constexpr int kIdResolved = 0;
constexpr int kIdForeign = 1; // not an id of this host (wrong length, marker or version)
constexpr int kIdRetired = 2; // the object was deleted
constexpr int kIdWrongKind = 3;
constexpr int kIdUnknown = 4; // a well-formed id this document never handed out
constexpr std::size_t kIdSize = 12;

ZRL_EXPORT IdBytes MakeIdBytes(EntityKind kind, std::uint64_t uid);
// The kind and uid of well-formed id bytes; false for bytes of another form.
ZRL_EXPORT bool ParseIdBytes(const IdBytes& bytes, EntityKind& kind, std::uint64_t& uid);

class ZRL_EXPORT ReferenceTable {
public:
    void add(const EntityPtr& entity);
    void retire(std::uint64_t uid);
    bool isRetired(std::uint64_t uid) const { return retired_.count(uid) != 0; }
    EntityPtr find(std::uint64_t uid) const;
    // The object of the id with an error code (kIdResolved when alive); `expected` checks the kind when given.
    EntityPtr resolve(const IdBytes& bytes, int& error) const;
    const std::set<std::uint64_t>& retired() const { return retired_; }
    const std::map<std::uint64_t, EntityPtr>& live() const { return live_; }
    void clear();

private:
    std::map<std::uint64_t, EntityPtr> live_;
    std::set<std::uint64_t> retired_;
};

} // namespace zrl::cadhost
