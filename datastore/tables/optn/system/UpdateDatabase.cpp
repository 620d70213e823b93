#include "datastore/tables/optn/system/UpdateDatabase.h"

#include "datastore/core/RecordText.h"
#include "datastore/core/internal/Connection.h"
#include "datastore/core/internal/Report.h"
#include "datastore/core/internal/SchemaCatalog.h"
#include "datastore/tables/optn/analysis/SJxFmcSet.h"
#include "datastore/tables/optn/system/SJxParam.h"
#include "datastore/tables/optn/unfold/SJxBndEdt.h"
#include "datastore/tables/optn/unfold/SJxPstAtd.h"
#include "platform/text/Utf.h"

using zrl::WStr;
using zrl::db::internal::CatalogColumn;
using zrl::db::internal::CatalogType;
using zrl::db::internal::Connection;
using zrl::db::internal::DbError;
using zrl::db::internal::QuoteName;
using zrl::db::internal::SchemaCatalog;

namespace {

constexpr const char16_t* kRelHolHeader = u"100,100,100,100,100,100,100,100,100,100";

WStr Wide(std::string_view text) {
    return zrl::text::FromUtf8(text);
}

// Appends each column the table lacks and gives it its value in the first row (`firstRowOnly`) or in every
// row; nothing when the table does not exist. `added` receives the change lines.
bool AppendColumns(SchemaCatalog& catalog, std::string_view table,
                   const std::vector<std::pair<CatalogColumn, zrl::db::SqlValue>>& columns, bool firstRowOnly,
                   std::vector<WStr>& added, DbError& error) {
    bool exists = false;
    if (!catalog.hasTable(table, exists, error))
        return false;
    if (!exists)
        return true;
    for (const auto& [column, value] : columns) {
        bool has = false;
        if (!catalog.hasColumn(table, column.name, has, error))
            return false;
        if (has)
            continue;
        std::string fill = "UPDATE " + QuoteName(table) + " SET " + QuoteName(column.name) + " = ?";
        if (firstRowOnly)
            fill += " WHERE rowid = (SELECT min(rowid) FROM " + QuoteName(table) + ")";
        if (!catalog.appendColumn(table, column, error) || !catalog.connection().run(fill, {value}, error))
            return false;
        added.push_back(u"column " + Wide(table) + u"." + Wide(column.name));
    }
    return true;
}

// Creates the table when the file has none of that exact name.
bool CreateTable(SchemaCatalog& catalog, std::string_view table, const std::vector<CatalogColumn>& columns,
                 std::vector<WStr>& added, DbError& error) {
    bool exists = false;
    if (!catalog.hasTable(table, exists, error))
        return false;
    if (exists)
        return true;
    if (!catalog.createTable(table, columns, error))
        return false;
    added.push_back(u"table " + Wide(table));
    return true;
}

CatalogColumn Text(const char* name, int size) {
    return {name, CatalogType::VarWChar, size, true};
}
CatalogColumn Of(const char* name, CatalogType type) {
    return {name, type, 0, false};
}

} // namespace

UpdateDatabase::UpdateDatabase() = default;
UpdateDatabase::~UpdateDatabase() = default;

int UpdateDatabase::Create() {
    return 1;
}

int UpdateDatabase::Update() {
    changes_.clear();
    const int results[] = {UpdateBatOpt(), UpdateAutDim(), CreateFmcSet(), CreateFmcDat(), CreateBndEdt(),
                           CreatePstAtd(), UpdateRelHol(), UpdateRefLin(), UpdateDefAtt()};
    for (const int r : results)
        if (r != 1)
            return 0;
    return 1;
}

template <class Work> int UpdateDatabase::RunStep(Work&& work) {
    const WStr path = GetChangeDB() != 0 ? GetOptnDbName() : GetUserDbFolder() + u"Zorlent_optn.mdb";
    DbError error;
    std::unique_ptr<Connection> db = Connection::open(path, false, error);
    if (!db) {
        OutputCOMError(error);
        return 0;
    }
    SchemaCatalog catalog(*db);
    std::vector<WStr> added;
    bool ok = db->run("BEGIN IMMEDIATE", {}, error) && work(catalog, added, error);
    ok = ok && db->run("COMMIT", {}, error);
    if (!ok) {
        DbError ignored;
        (void)db->run("ROLLBACK", {}, ignored); // the step's changes go; its first failure is reported
        OutputCOMError(error);
        return 0;
    }
    changes_.insert(changes_.end(), added.begin(), added.end());
    return 1;
}

template <class Table, class Rec> int UpdateDatabase::DefaultRow(const Rec& record, const char16_t* table) {
    Table t;
    t.ReflectChangeDB(this);
    const LONG32 opened = t.Open();
    int result = opened != 0 ? 1 : 0;
    if (opened != 0 && t.GetRecordCount() == 0) {
        result = t.AddRecord(record) == 1 && t.Commit() == 1 ? 1 : 0;
        if (result == 1)
            changes_.push_back(WStr(u"row ") + table);
    }
    t.Close();
    return result;
}

int UpdateDatabase::UpdateBatOpt() {
    return RunStep([](SchemaCatalog& c, std::vector<WStr>& added, DbError& e) {
        return AppendColumns(c, "TB_BATOPT",
                             {{Of("BTOoutput_comment_vbx", CatalogType::Boolean), std::int64_t{0}},
                              {Text("BTOoutput_comment_str", 50), WStr()}},
                             true, added, e);
    });
}

int UpdateDatabase::UpdateAutDim() {
    return RunStep([](SchemaCatalog& c, std::vector<WStr>& added, DbError& e) {
        return AppendColumns(c, "TB_AUTDIM", {{Of("ATDinsert_true_dim_view", CatalogType::Boolean), std::int64_t{0}}},
                             true, added, e);
    });
}

int UpdateDatabase::CreateFmcSet() {
    if (RunStep([](SchemaCatalog& c, std::vector<WStr>& added, DbError& e) {
            return CreateTable(c, "TB_FMCSET", {Text("FMCheader", 128), Text("FMCcurrent_group", 64)}, added, e);
        }) != 1)
        return 0;
    tagSJxFmcSet r{};
    zrl::db::CopyText(r.Header, u"146,60,157,50,76");
    zrl::db::CopyText(r.CurrentGroup, u"Zizade");
    return DefaultRow<SJxFmcSet>(r, u"TB_FMCSET");
}

int UpdateDatabase::CreateFmcDat() {
    return RunStep([](SchemaCatalog& c, std::vector<WStr>& added, DbError& e) {
        return CreateTable(c, "TB_FMCDAT",
                           {Text("FMCraw_name", 30), Text("FMCform_name", 71),
                            Of("FMCface_color", CatalogType::Integer), Of("FMCform_direction", CatalogType::SmallInt),
                            Of("FMChole_diameter", CatalogType::Double), Text("FMCgroup_name", 64)},
                           added, e);
    });
}

int UpdateDatabase::CreateBndEdt() {
    if (RunStep([](SchemaCatalog& c, std::vector<WStr>& added, DbError& e) {
            return CreateTable(c, "TB_BNDEDT", {Text("BEDdialog_size", 128), Text("BEDcolumn_size", 128)}, added, e);
        }) != 1)
        return 0;
    tagSJxBndEdt r{};
    zrl::db::CopyText(r.DialogSize, u"751");
    zrl::db::CopyText(r.ColumnSize, u"20,50,58,40,40,89,60,70,40,52,52");
    return DefaultRow<SJxBndEdt>(r, u"TB_BNDEDT");
}

int UpdateDatabase::CreatePstAtd() {
    if (RunStep([](SchemaCatalog& c, std::vector<WStr>& added, DbError& e) {
            return CreateTable(c, "TB_PSTATD",
                               {Of("PSDflat_size_xy", CatalogType::Boolean), Of("PSDpart_name", CatalogType::Boolean)},
                               added, e);
        }) != 1)
        return 0;
    const tagSJxPstAtd r{};
    return DefaultRow<SJxPstAtd>(r, u"TB_PSTATD");
}

int UpdateDatabase::UpdateRelHol() {
    bool appended = false;
    const int step = RunStep([&](SchemaCatalog& c, std::vector<WStr>& added, DbError& e) {
        const std::size_t before = added.size();
        // Every row: checked where the type is 0 or empty, not checked otherwise.
        if (!AppendColumns(c, "TB_RELHOL", {{Of("RHLcheck_disposition", CatalogType::Boolean), std::int64_t{0}}}, false,
                           added, e))
            return false;
        appended = added.size() > before;
        return !appended || c.connection().run("UPDATE TB_RELHOL SET RHLcheck_disposition = CASE WHEN RHLtype IS "
                                               "NULL OR RHLtype = 0 THEN -1 ELSE 0 END",
                                               {}, e);
    });
    if (step != 1 || !appended)
        return step;
    SJxParam param;
    param.ReflectChangeDB(this);
    if (param.Open() != 1)
        return 1;
    const int written = param.EditRelHolHeader(kRelHolHeader) == 1 && param.Commit() == 1 ? 1 : 0;
    param.Close();
    if (written == 1)
        changes_.push_back(u"value TB_PARAM.RelHolHeader");
    return written;
}

int UpdateDatabase::UpdateRefLin() {
    return RunStep([](SchemaCatalog& c, std::vector<WStr>& added, DbError& e) {
        return AppendColumns(c, "TB_REFLIN", {{Of("RFLgap_value", CatalogType::Double), 0.0}}, true, added, e);
    });
}

int UpdateDatabase::UpdateDefAtt() {
    return RunStep([](SchemaCatalog& c, std::vector<WStr>& added, DbError& e) {
        return AppendColumns(c, "TB_DEFATT",
                             {{Of("DFAchange_config_behavior", CatalogType::SmallInt), std::int64_t{1}}}, true, added,
                             e);
    });
}

void UpdateDatabase::OutputCOMError(const DbError& error) const {
    zrl::db::internal::ReportUpdateError(error);
}
