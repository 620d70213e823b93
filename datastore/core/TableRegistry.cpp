#include "datastore/core/TableRegistry.h"

#include <mutex>

namespace zrl::db {

namespace {
struct Registry {
    std::mutex mutex;
    std::vector<RegisteredTable> tables;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
} // namespace

TableRegistration::TableRegistration(TableDefFn table, SeedFn seed) {
    Registry& r = TheRegistry();
    const std::lock_guard lock(r.mutex);
    r.tables.push_back({table, seed});
}

std::vector<RegisteredTable> RegisteredTables() {
    Registry& r = TheRegistry();
    const std::lock_guard lock(r.mutex);
    return r.tables;
}

std::vector<RegisteredTable> RegisteredTables(DbFile file) {
    std::vector<RegisteredTable> out;
    for (const RegisteredTable& t : RegisteredTables())
        if (t.table().file == file)
            out.push_back(t);
    return out;
}

} // namespace zrl::db
