#include "datastore/tables/optn/image/SJxCrtImg.h"

#include "datastore/core/TableRegistry.h"
#include "datastore/core/internal/Connection.h"
#include "datastore/core/internal/SchemaCatalog.h"
#include "platform/text/Utf.h"

#include <cstdio>

#define ZRL_COLUMN_CLASS SJxCrtImg
#define ZRL_COLUMN_RECORD tagSJxCrtImg

const zrl::db::TableDef& SJxCrtImg::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxCrtImg>(zrl::db::DbFile::Optn, "TB_CRTIMG")
                                             ZRL_CRTIMG_COLUMNS_COMMON(ZRL_COLUMN_BUILD)
                                                 ZRL_CRTIMG_COLUMNS_SELECT(ZRL_COLUMN_BUILD)
                                                     .build();
    return def;
}

SJxCrtImg::SJxCrtImg() : SJxOptionRow(Table()) {}
SJxCrtImg::~SJxCrtImg() = default;

LONG32 SJxCrtImg::AddRecord(const tagSJxCrtImg& record) {
    return AddFromRecord(record);
}

ZRL_CRTIMG_COLUMNS_COMMON(ZRL_COLUMN_DEFINE)
ZRL_CRTIMG_COLUMNS_SELECT(ZRL_COLUMN_DEFINE)

int SJxCrtImg::IsExistTable() const {
    namespace in = zrl::db::internal;
    in::DbError error;
    bool found = false;
    const zrl::WStr path = GetDatabasePath();
    std::unique_ptr<in::Connection> db = path.empty() ? nullptr : in::Connection::open(path, false, error);
    if (db) {
        in::SchemaCatalog catalog(*db);
        if (catalog.hasTable("TB_CRTIMG", found, error))
            return found ? 1 : 0;
    }
    std::printf("\n\tSource :  %s \n\tdescription : %s \n ", "DataStore",
                zrl::text::ToUtf8(path.empty() ? zrl::WStr(u"no database file") : error.message).c_str());
    return 0;
}

namespace {
// A fresh row: every output on in the temporary folder (the selected view off), images 150 by 100,
// characters 4 high.
std::vector<zrl::db::SeedRow> CrtImgSeed() {
    const char16_t* temp = zrl::db::kImageTempFolder;
    return {{temp, 1, temp,  1,     150.0, 100.0, u"-R", temp, 1,    150.0, 100.0, 4.0, u"-T",
             temp, 1, 150.0, 100.0, 4.0,   u"-D", temp,  1,    temp, 150.0, 100.0, 0}};
}
const zrl::db::TableRegistration kRegistration{&SJxCrtImg::Table, &CrtImgSeed};
} // namespace
