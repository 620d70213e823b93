// The one-row version tables of the databases, for the schema: each holds the layout version "16.0.0.1"
// in a fresh database.
#include "datastore/TableRegistry.h"
#include "platform/base/Types.h"

namespace {

using zrl::db::DbFile;
using zrl::db::SeedRow;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

struct VersionRecord {
    WCHAR DBVersion[21];
};

std::vector<SeedRow> VersionSeed() { return {{u"16.0.0.1"}}; }

#define ZRL_VERSION_TABLE(Fn, file, table, column)                                                             \
    const TableDef& Fn() {                                                                                     \
        static const TableDef def = TableBuilder<VersionRecord>(file, table).text(column, &VersionRecord::DBVersion).build(); \
        return def;                                                                                            \
    }                                                                                                          \
    const zrl::db::TableRegistration k##Fn{&Fn, &VersionSeed};

ZRL_VERSION_TABLE(JxlSysTable, DbFile::Form, "TB_JXLSYS", "JXSdb_version")
ZRL_VERSION_TABLE(MatSysTable, DbFile::Matr, "TB_MATSYS", "MTSdb_version")
ZRL_VERSION_TABLE(MckSysTable, DbFile::Mchk, "TB_MCKSYS", "MCSdb_version")
ZRL_VERSION_TABLE(PrpSysTable, DbFile::Prop, "TB_PRPSYS", "PRSdb_version")
ZRL_VERSION_TABLE(OptSysTable, DbFile::Optn, "TB_OPTSYS", "OPSdb_version")
ZRL_VERSION_TABLE(CtlSysTable, DbFile::Tool, "TB_CTLSYS", "CTSdb_version")
ZRL_VERSION_TABLE(EstSysTable, DbFile::Estm, "System", "SYSdb_version")

#undef ZRL_VERSION_TABLE

} // namespace
