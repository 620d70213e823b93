#include "datastore/core/TableDef.h"

namespace zrl::db {

std::optional<std::size_t> TableDef::columnOfField(std::size_t offset) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].field == offset)
            return i;
    return std::nullopt;
}

} // namespace zrl::db
