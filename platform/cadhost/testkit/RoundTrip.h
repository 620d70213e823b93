// Test kit: the save-and-reload round trip that every host test can use. A snapshot records what must survive
// a document file: the persistent id of every live object, the feature tree, each attribute's values bit for
// bit per configuration, streams, entity names, appearances, configurations and custom properties.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/base/Export.h"
#include "platform/cadhost/attributes/AttributeInstance.h"
#include "platform/cadhost/document/DocumentStores.h"

namespace zrl::cadhost::testkit {

struct ZRL_EXPORT DocumentSnapshot {
    std::map<std::uint64_t, IdBytes> ids;              // every live object's id
    std::map<std::uint64_t, std::string> features;     // uid -> "parent type name flags"
    std::map<WStr, std::string> attributes;            // name -> definition, owner, feature
    std::map<WStr, std::vector<ParameterSlot>> values; // name -> raw values per configuration
    std::map<WStr, std::vector<std::uint8_t>> streams;
    std::map<std::uint64_t, WStr> names;
    std::map<std::uint64_t, Appearance> appearances;
    std::vector<WStr> configurations;
    WStr activeConfiguration;
    std::map<WStr, std::vector<CustomProperties::Property>> properties;
    std::vector<std::uint64_t> retired;
};

ZRL_EXPORT DocumentSnapshot Snapshot(const Document& document);
// What differs between two snapshots, one line each; empty when they are the same.
ZRL_EXPORT std::string Differences(const DocumentSnapshot& before, const DocumentSnapshot& after);

// Saves the document to `file`, closes it and opens the file again; the reopened document, or null when a
// step failed. Every id handed out before must resolve in the reopened document to an object of its kind.
ZRL_EXPORT DocumentPtr SaveReload(Application& app, const DocumentPtr& document, const std::filesystem::path& file);

} // namespace zrl::cadhost::testkit
