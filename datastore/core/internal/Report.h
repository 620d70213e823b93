// How the database layer tells: trace lines to the debugger output, and the two message boxes (a missing
// database file, an error of the database engine).
#pragma once

#include "datastore/core/internal/Connection.h"
#include "platform/text/WStr.h"

#include <string_view>
#include <typeinfo>

namespace zrl::db::internal {

// One trace line; `line` ends with its line feed.
void Trace(std::u16string_view line);

// Whether a missing file is to be shown: true the first time for `key` (database, mode and path), false
// until `NoteFoundFile(key)` or `ForgetMissingFiles`.
bool NoteMissingFile(const WStr& key);
void NoteFoundFile(const WStr& key);
void ForgetMissingFiles();

// "A database file isn't found..." (string 1 of the library's texts), with the error icon.
void ShowMissingFile();

// The engine error report, captioned "Zorlent", with the information icon. `className` names the table
// class of the object that met the error.
void ReportProviderError(const DbError& error, const WStr& className);

// The report of a failed step of the options-database upgrade ("Database Update Error Message").
void ReportUpdateError(const DbError& error);

// The name of a class as the report shows it ("SJxRawTrn").
WStr ClassNameOf(const std::type_info& type);

} // namespace zrl::db::internal
