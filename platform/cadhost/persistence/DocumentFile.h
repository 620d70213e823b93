// The document file: one binary file per document, little-endian, in chunks (tag, name, length, bytes) after a
// header ("CHDOC\0", format version, document type, uid counter), closed by an end chunk holding a checksum of
// everything before it. Writing goes to a file beside the target that is renamed over it only when complete,
// so a file a killed process left behind is never taken for a document; reading checks every length and the
// checksum and builds a new document, so a bad file changes nothing.
#pragma once

#include <filesystem>

#include "platform/base/Export.h"
#include "platform/cadhost/base/Handles.h"
#include "platform/cadhost/base/Status.h"

namespace zrl::cadhost {

class ZRL_EXPORT DocumentFile {
public:
    // Writes the document; kOk, or kWriteFailed with nothing changed at `path`.
    static int Write(const Document& document, const std::filesystem::path& path);
    // Reads a document (not yet added to the application's open documents); kUnreadable for a missing,
    // truncated, damaged or foreign file.
    static Result<DocumentPtr> Read(Application& application, const std::filesystem::path& path);
    // True when the file starts like a document file (for callers choosing between readers).
    static bool LooksLikeDocument(const std::filesystem::path& path);
};

} // namespace zrl::cadhost
