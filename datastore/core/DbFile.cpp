#include "datastore/core/DbFile.h"

namespace zrl::db {

namespace {
constexpr const char16_t* kFileNames[] = {u"Zorlent_form.mdb", u"Zorlent_matr.mdb", u"Zorlent_prop.mdb",
                                          u"Zorlent_optn.mdb", u"Zorlent_estm.mdb", u"Zorlent_tool.mdb",
                                          u"Zorlent_user.mdb", u"Zorlent_mchk.mdb"};

constexpr const char16_t* kFolderNames[kFolderTypeCount] = {
    u"DatabaseFolder",    u"SharedDatabaseFolder",    u"UserDatabaseFolder", u"EstimationDBFolder",
    u"SymbolDXFFolderL",  u"SymbolDXFFolderR",        u"3DShapeFolder",      u"LearningFolder",
    u"HoleShapeFolder",   u"NotchShapeFolder",        u"GuideBmpFolder",     u"ZizadeStandardToolsFolder",
    u"VbxImporterFolder", u"3DReturnBendGraphFolder", u"eDrawingFolder",     u"PatternEntryFolder",
    u"JpegFolder",        u"SolidAutoFolder"};
} // namespace

const char16_t* DbFileName(DbFile file) {
    return kFileNames[static_cast<int>(file)];
}

std::optional<DbFile> DbFileFromName(const WStr& name) {
    for (DbFile f : kAllDbFiles)
        if (name == DbFileName(f))
            return f;
    return std::nullopt;
}

const char16_t* FolderValueName(FolderType_e type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kFolderTypeCount ? kFolderNames[i] : nullptr;
}

FolderType_e FolderOf(DbFile file) {
    switch (file) {
    case DbFile::Optn:
    case DbFile::Tool:
        return UserDatabaseFolder;
    case DbFile::Estm:
        return EstimationDBFolder;
    default:
        return SharedDatabaseFolder;
    }
}

WStr PathInFolder(WStr folder, DbFile file) {
    if (folder.empty())
        return {};
    if (folder.back() == u'\\')
        folder.back() = u'/';
    return folder + DbFileName(file);
}

} // namespace zrl::db
