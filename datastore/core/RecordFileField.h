// Record fields that name a file: the tables store the bare file name and hand out the full path (folder
// values before the name). A record read with the path is written back with the bare name.
#pragma once

#include "datastore/core/RecordText.h"
#include "datastore/core/RecordTextCut.h"
#include "platform/os/Path.h"
#include "platform/text/WStr.h"

#include <cstddef>

namespace zrl::db {

// The record with the file field reduced to the part after its last separator ('\' or '/').
template <class Rec, std::size_t N> Rec WithBareFileName(const Rec& record, char16_t (Rec::*field)[N]) {
    Rec bare = record;
    CopyText(bare.*field, zrl::os::FileName(TextOf(record.*field)));
    return bare;
}

// A full path into the file field, cut at a character boundary when longer than the field.
template <class Rec, std::size_t N> void PutPath(Rec& record, char16_t (Rec::*field)[N], const WStr& path) {
    CopyTextCut(record.*field, path);
}

} // namespace zrl::db
