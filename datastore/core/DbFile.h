// The eight database files of the system and the folder values that locate them. A table class names its
// file with `GetDatabaseName`; everything else (folder, explicit path, schema, seed) is looked up from the
// `DbFile` that name stands for.
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <array>
#include <optional>

namespace zrl::db {

// In the order of the explicit-file paths of a table object.
enum class DbFile { Form, Matr, Prop, Optn, Estm, Tool, User, Mchk };

inline constexpr std::array<DbFile, 8> kAllDbFiles{DbFile::Form, DbFile::Matr, DbFile::Prop, DbFile::Optn,
                                                   DbFile::Estm, DbFile::Tool, DbFile::User, DbFile::Mchk};

// "Zorlent_form.mdb" ... "Zorlent_mchk.mdb".
ZRL_EXPORT const char16_t* DbFileName(DbFile file);

// The file a name stands for; exact, case-sensitive comparison. Nothing for a name outside the eight.
ZRL_EXPORT std::optional<DbFile> DbFileFromName(const WStr& name);

} // namespace zrl::db

// The eighteen folder values of the settings, numbered as they are stored.
enum FolderType_e {
    DatabaseFolder = 0,
    SharedDatabaseFolder = 1,
    UserDatabaseFolder = 2,
    EstimationDBFolder = 3,
    SymbolDXFFolderL = 4,
    SymbolDXFFolderR = 5,
    ShapeFolder3D = 6,
    LearningFolder = 7,
    HoleShapeFolder = 8,
    NotchShapeFolder = 9,
    GuideBmpFolder = 10,
    ZizadeStandardToolsFolder = 11,
    VbxImporterFolder = 12,
    ReturnBendGraphFolder3D = 13,
    EDrawingFolder = 14,
    PatternEntryFolder = 15,
    JpegFolder = 16,
    SolidAutoFolder = 17,
};

namespace zrl::db {

inline constexpr int kFolderTypeCount = 18;

// The stored value name of a folder type ("DatabaseFolder", "3DShapeFolder", ...); null outside 0..17.
ZRL_EXPORT const char16_t* FolderValueName(FolderType_e type);

// The folder value that holds a database file.
ZRL_EXPORT FolderType_e FolderOf(DbFile file);

// The path of a database file in a folder value: the folder (which ends with a separator; a final '\' as
// older settings wrote it counts as '/') followed by the file name. Empty when the folder is empty.
ZRL_EXPORT WStr PathInFolder(WStr folder, DbFile file);

} // namespace zrl::db
