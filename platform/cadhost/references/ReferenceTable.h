// Persistent ids of a document: every referable object has a document-wide uid, and its id is 16 bytes: 'C',
// 'H', the kind, version 2, the document's stamp in 4 little-endian bytes (so an id of another document is
// told apart instead of naming some object of this one), the uid in 8 little-endian bytes. The table maps uids to live
// objects and remembers retired ones, so an id keeps resolving across rebuilds and save and reload, and the id of a
// deleted object fails instead of giving a stale one.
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
constexpr int kIdUnknown = 4;       // a well-formed id this document never handed out
constexpr int kIdOtherDocument = 5; // an id of another document
constexpr std::size_t kIdSize = 16;

ZRL_EXPORT IdBytes MakeIdBytes(EntityKind kind, std::uint32_t stamp, std::uint64_t uid);
// The kind, document stamp and uid of well-formed id bytes; false for bytes of another form.
ZRL_EXPORT bool ParseIdBytes(const IdBytes& bytes, EntityKind& kind, std::uint32_t& stamp, std::uint64_t& uid);

class ZRL_EXPORT ReferenceTable {
public:
    void add(const EntityPtr& entity);
    void retire(std::uint64_t uid);
    bool isRetired(std::uint64_t uid) const { return retired_.count(uid) != 0; }
    EntityPtr find(std::uint64_t uid) const;
    // The object of the id with an error code (kIdResolved when alive).
    EntityPtr resolve(const IdBytes& bytes, int& error) const;
    std::uint32_t stamp() const { return stamp_; }
    void setStamp(std::uint32_t stamp) { stamp_ = stamp; }
    const std::set<std::uint64_t>& retired() const { return retired_; }
    const std::map<std::uint64_t, EntityPtr>& live() const { return live_; }
    void clear();

private:
    std::map<std::uint64_t, EntityPtr> live_;
    std::set<std::uint64_t> retired_;
    std::uint32_t stamp_ = 0;
};

} // namespace zrl::cadhost
