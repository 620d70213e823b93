#include "datastore/tables/estm/system/SJxEstSys.h"

#include "datastore/core/TableRegistry.h"
#include "platform/text/Utf.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxEstSys::Table() {
    using R = tagSJxEstSys;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "System").text("SYSdb_version", &R::DBVersion).build();
    return def;
}

namespace {
std::vector<zrl::db::SeedRow> Seed() {
    return {{u"16.0.0.1"}};
}
const zrl::db::TableRegistration kRegistration{&SJxEstSys::Table, &Seed};

constexpr char16_t kLockFileName[] = u"sw_estm.lok";
} // namespace

SJxEstSys::SJxEstSys() : SJxOptionRow(Table()) {}

SJxEstSys::~SJxEstSys() {
    EndRegistEstimation();
}

LONG32 SJxEstSys::GetDBVersion(WStr& value) const {
    return GetField(&tagSJxEstSys::DBVersion, value);
}

LONG32 SJxEstSys::EditDBVersion(const WStr& value) {
    return EditField(&tagSJxEstSys::DBVersion, value);
}

LONG32 SJxEstSys::StartRegistEstimation() {
    if (LockHandle >= 0)
        return kLockHeld;
    const WStr folder = GetEstmDbFolder();
    if (folder.empty())
        return kLockHeld;
    const std::string path = zrl::text::ToUtf8(folder + kLockFileName);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return kLockHeld;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return kLockHeld;
    }
    LockHandle = fd;
    return 1;
}

LONG32 SJxEstSys::EndRegistEstimation() {
    if (LockHandle >= 0) {
        ::flock(LockHandle, LOCK_UN);
        ::close(LockHandle);
        LockHandle = -1;
    }
    return 1;
}
