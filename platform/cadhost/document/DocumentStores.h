// The small stores of a document: its configurations, its custom properties per configuration, its named
// add-in streams and its selection.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/base/Export.h"
#include "platform/cadhost/base/Handles.h"
#include "platform/text/WStr.h"

namespace zrl::cadhost {

class ZRL_EXPORT ConfigurationSet {
public:
    ConfigurationSet();
    const std::vector<WStr>& names() const { return names_; }
    const WStr& active() const { return active_; }
    bool contains(const WStr& name) const;
    bool add(const WStr& name);
    bool setActive(const WStr& name);
    void restore(std::vector<WStr> names, WStr active); // for loading

private:
    std::vector<WStr> names_;
    WStr active_;
};

// Custom properties: per configuration name ("" = the document's own) an ordered list of (name, type code,
// value); the type code is the caller's and passed through unchanged.
class ZRL_EXPORT CustomProperties {
public:
    struct Property {
        WStr name;
        int type = 30;
        WStr value;
        bool operator==(const Property&) const = default;
    };
    // False when the name exists already in that configuration.
    bool add(const WStr& configuration, const WStr& name, int type, const WStr& value);
    // False when there is no such property.
    bool set(const WStr& configuration, const WStr& name, const WStr& value);
    const Property* get(const WStr& configuration, const WStr& name) const;
    bool remove(const WStr& configuration, const WStr& name);
    std::vector<WStr> names(const WStr& configuration) const;
    const std::map<WStr, std::vector<Property>>& all() const { return byConfiguration_; }
    std::map<WStr, std::vector<Property>>& mutableAll() { return byConfiguration_; }

private:
    std::map<WStr, std::vector<Property>> byConfiguration_;
};

// Named add-in streams: raw bytes kept with the document, unchanged through every save that does not rewrite
// them. Names are 1 to kMaxStreamName UTF-16 units.
constexpr std::size_t kMaxStreamName = 255;

class ZRL_EXPORT StreamStore {
public:
    static bool validName(const WStr& name) { return !name.empty() && name.size() <= kMaxStreamName; }
    void write(const WStr& name, std::vector<std::uint8_t> bytes) { streams_[name] = std::move(bytes); }
    const std::vector<std::uint8_t>* find(const WStr& name) const;
    bool remove(const WStr& name) { return streams_.erase(name) != 0; }
    const std::map<WStr, std::vector<std::uint8_t>>& all() const { return streams_; }

private:
    std::map<WStr, std::vector<std::uint8_t>> streams_;
};

// The selection: entries in pick order.
class ZRL_EXPORT SelectionSet {
public:
    struct Entry {
        EntityPtr object;
        int type = 0; // the host's selection type code (1 edge, 2 face, 3 vertex, ...)
        int mark = 0;
    };
    const std::vector<Entry>& entries() const { return entries_; }
    void add(Entry entry);
    bool remove(const EntityPtr& object);
    void clear() { entries_.clear(); }
    bool contains(const EntityPtr& object) const;

private:
    std::vector<Entry> entries_;
};

// Selection type codes of the host.
ZRL_EXPORT int SelectionTypeOf(const Entity& entity);

} // namespace zrl::cadhost
