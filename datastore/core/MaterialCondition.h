// The condition of the per-material tables that takes the rows of one material together with the rows
// valid for every material: "(<col> = 'name' OR <col> = 'All Materials')".
#pragma once

#include "datastore/core/CommonNames.h"
#include "datastore/core/Query.h"
#include "platform/text/WStr.h"

namespace zrl::db {

// `open` is "(<col> = " and `orAll` " OR <col> = " of the same column.
inline void AppendMaterialOrAll(Query& query, SqlLiteral open, SqlLiteral orAll, const WStr& material) {
    query.where().sql(open).value(material).sql(orAll).value(WStr(kAllMaterials)).sql(")");
}

} // namespace zrl::db
