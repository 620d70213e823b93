#include "datastore/tables/optn/system/SJxParam.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxParam
#define ZRL_COLUMN_RECORD tagSJxParam

using zrl::WStr;

const zrl::db::TableDef& SJxParam::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxParam>(zrl::db::DbFile::Optn, "TB_PARAM")
                                             ZRL_PARAM_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxParam::SJxParam() : SJxParamRow(Table()) {}
SJxParam::~SJxParam() = default;

ZRL_PARAM_COLUMNS(ZRL_COLUMN_DEFINE)

LONG32 SJxParam::GetDistFromEdge2(double& value) const {
    value = 0.0;
    return 1;
}

LONG32 SJxParam::EditDistFromEdge2(const double&) {
    return 1;
}

LONG32 SJxParam::ReadGroup(const SJxDbBase* choice, LONG32 (SJxParam::*get)(WStr&) const, WStr& group) {
    SJxParam param;
    param.ReflectChangeDB(choice);
    const LONG32 result = param.Open();
    if (result == 1)
        (param.*get)(group);
    return result;
}

LONG32 SJxParam::WriteGroup(const SJxDbBase* choice, LONG32 (SJxParam::*edit)(const WStr&), const WStr& group) {
    SJxParam param;
    param.ReflectChangeDB(choice);
    if (param.Open() != 1 || (param.*edit)(group) != 1)
        return 0;
    return param.Commit() == 1 ? 1 : 0;
}

namespace {
// Version "16.0.0.1"; millimetres with two decimal places (inches with three); every current group is the
// default group; the width lists the system itself writes for a current database, the others empty (each
// list page then uses its own starting widths).
std::vector<zrl::db::SeedRow> ParamSeed() {
    using zrl::db::seed::kDefaultGroup;
    const WStr g = kDefaultGroup;
    const WStr frmStd = u"200,200,200,77,100,60,60,100,150,150,60,60,60,120,60,120,60,120,120,60,60,60,60,60";
    // clang-format off
    return {{
        u"16.0.0.1", u"60,60,130,240", u"", u"", frmStd, u"",                       // 1-6: version, lists
        u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"",                      // 7-17: lists
        u"100,100,100,100,100,100,100,100,100,100", u"/tmp/",                       // 18-19: relief holes, temp
        0, 0, 0, zrl::db::kPartDbKind, g, g, g, g, g,                                               // 20-28: choices, groups
        0, 2, 3, 0, g, g,                                                           // 29-34: unit, groups
        u"", u"", u"", g, u"100,100,60,60,60,60,60,60,80", u"132,100,78,85,60,81,74,87", g, // 35-41
    }};
    // clang-format on
}
const zrl::db::TableRegistration kRegistration{&SJxParam::Table, &ParamSeed};
} // namespace
