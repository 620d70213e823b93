// XML message resources. A module names its message file ("NoxResource.xml" and the like), initialises it,
// and asks for texts by key. The file is looked up in the process-wide resource folders, which the host sets
// to the language folder of the installation and then its resource folder; the first folder that holds the
// file wins. The format is
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <Messages lang="english">
//     <Message id="IDS_NoxERRLOG_092">The command was cancelled.</Message>
//   </Messages>
//
// A key the file lacks answers the key itself, so a message is never lost. Texts keep their "%1" inserts;
// the caller substitutes them.
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <filesystem>
#include <unordered_map>
#include <vector>

namespace basekit {

// The folders message files are searched in, in order. Without a call the search uses
// `$ZRL_DATA_DIR/resource` when that variable is set, else the source tree's `data/resource`.
ZRL_EXPORT void SetResourceFolders(std::vector<std::filesystem::path> folders);
ZRL_EXPORT std::vector<std::filesystem::path> GetResourceFolders();

class ZRL_EXPORT ResourceBase {
public:
    ResourceBase();
    virtual ~ResourceBase();

    // The message file's name, a plain file name without folders.
    void SetXMLfile(const zrl::WStr& fileName);

    // Keys of the captions a module uses for its warning boxes; kept in the order given.
    void SetWrnKey(const zrl::WStr& key);
    const std::vector<zrl::WStr>& GetWrnKeys() const { return warningKeys_; }

    // Reads the message file. False when no folder holds it or it is not a message file; every key then
    // answers itself.
    [[nodiscard]] bool Init();

    zrl::WStr GetMessage(const zrl::WStr& key) const;
    zrl::WStr GetMessageW(const zrl::WStr& key) const;

private:
    zrl::WStr fileName_;
    std::vector<zrl::WStr> warningKeys_;
    std::unordered_map<zrl::WStr, zrl::WStr> messages_;
};

} // namespace basekit

using basekit::ResourceBase;
