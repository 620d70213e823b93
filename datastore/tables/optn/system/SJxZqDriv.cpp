#include "datastore/tables/optn/system/SJxZqDriv.h"

#include "datastore/core/RecordText.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/tables/optn/system/SJxParam.h"
#include "datastore/tables/optn/system/SJxZqdDef.h"
#include "platform/os/Path.h"

#include <filesystem>

#define ZRL_COLUMN_CLASS SJxZqDriv
#define ZRL_COLUMN_RECORD tagSJxZqDriv

const zrl::db::TableDef& SJxZqDriv::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<tagSJxZqDriv>(zrl::db::DbFile::Optn, "TB_ZQDRIV",
                                            " ORDER BY ZQDzq_type ASC, ZQDdrive_name ASC")
            ZRL_ZQDRIV_COLUMNS(ZRL_COLUMN_BUILD_SEARCHED)
                .build();
    return def;
}

SJxZqDriv::SJxZqDriv() : SJxSearchTable(Table()) {}
SJxZqDriv::SJxZqDriv(LONG32& result, const tagSJxZqDriv* criteria) : SJxSearchTable(Table(), result, criteria) {}
SJxZqDriv::~SJxZqDriv() = default;

ZRL_ZQDRIV_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// A fresh database holds no row of the table.
const zrl::db::TableRegistration kRegistration{&SJxZqDriv::Table};
} // namespace

namespace {
using zrl::WStr;

tagSJxZqDriv DriveCriteria(std::int16_t zqType, const WStr* drive) {
    tagSJxZqDriv c{};
    c.ZqType = zqType;
    c.SearchZqType = 1;
    if (drive) {
        (void)zrl::db::CopyText(c.DriveName, *drive); // the callers refuse a name that does not fit first
        c.SearchDriveName = 1;
    }
    return c;
}

tagSJxZqdDef DefaultCriteria(std::int16_t zqType, const WStr* drive, bool marked) {
    tagSJxZqdDef c{};
    c.ZqType = zqType;
    c.SearchZqType = 1;
    if (drive) {
        (void)zrl::db::CopyText(c.DriveName, *drive); // the callers refuse a name that does not fit first
        c.SearchDriveName = 1;
    }
    if (marked) {
        c.DriveDef = 1;
        c.SearchDriveDef = 1;
    }
    return c;
}

// The characters of a drive or group name field, terminator included.
constexpr std::size_t kNameChars = sizeof(tagSJxZqDriv::DriveName) / sizeof(char16_t);

bool Fits(const WStr& text) {
    return text.size() < kNameChars;
}
} // namespace

LONG32 SJxZqDriv::GetDriveList(const std::int16_t& zqType, std::vector<WStr>& drives) const {
    SJxZqDriv table;
    table.ReflectChangeDB(this);
    const LONG32 result = table.Open(DriveCriteria(zqType, nullptr));
    if (result != 1) {
        drives.clear();
        return result;
    }
    for (; table.IsEOF() == 0; table.MoveNext()) {
        WStr name;
        table.GetDriveName(name);
        drives.push_back(std::move(name));
    }
    return 1;
}

LONG32 SJxZqDriv::GetGroupList(const std::int16_t& zqType, const WStr& drive, std::vector<WStr>& groups) const {
    SJxZqDriv table;
    table.ReflectChangeDB(this);
    const LONG32 result = Fits(drive) ? table.Open(DriveCriteria(zqType, &drive)) : -1;
    if (result != 1) {
        groups.clear();
        return result;
    }
    std::int16_t diskType = 0;
    table.GetDiskType(diskType);
    if (diskType == 0) {
        groups.clear();
    } else if (diskType == 1) {
        WStr root;
        table.GetFolder(root);
        std::error_code error;
        for (std::filesystem::directory_iterator it(zrl::os::ToFsPath(zrl::os::JoinPath(root, u"G7")), error), end;
             !error && it != end; it.increment(error)) {
            if (it->is_directory(error))
                groups.push_back(zrl::os::FromFsPath(it->path().filename()));
        }
    }
    return 1;
}

LONG32 SJxZqDriv::GetDiskType(const std::int16_t& zqType, const WStr& drive, std::int16_t& diskType) const {
    SJxZqDriv table;
    table.ReflectChangeDB(this);
    const LONG32 result = Fits(drive) ? table.Open(DriveCriteria(zqType, &drive)) : -1;
    if (result != 1) {
        diskType = -1;
        return result;
    }
    table.GetDiskType(diskType);
    return 1;
}

LONG32 SJxZqDriv::GetFolder(const std::int16_t& zqType, const WStr& drive, const WStr& group, WStr& folder) const {
    SJxZqDriv table;
    table.ReflectChangeDB(this);
    const LONG32 result = Fits(drive) ? table.Open(DriveCriteria(zqType, &drive)) : -1;
    if (result != 1) {
        folder.clear();
        return result;
    }
    std::int16_t diskType = 0;
    table.GetFolder(folder);
    table.GetDiskType(diskType);
    if (folder.empty() || !zrl::os::IsPathSeparator(folder.back()))
        folder += zrl::os::kPathSeparator;
    if (diskType == 0)
        folder += u"G7PATDAT" + WStr(1, zrl::os::kPathSeparator);
    else if (diskType == 1)
        folder += u"G7" + WStr(1, zrl::os::kPathSeparator) + group + zrl::os::kPathSeparator;
    return 1;
}

LONG32 SJxZqDriv::GetDefaultZqType(std::int16_t& zqType) const {
    SJxParam param;
    param.ReflectChangeDB(this);
    const LONG32 result = param.Open();
    if (result == 0 || result == -1 || result == -2)
        return result;
    const LONG32 read = param.GetZqTypeDef(zqType);
    if (read != 1)
        zqType = -1;
    return read;
}

LONG32 SJxZqDriv::GetDefaultDriveName(const std::int16_t& zqType, WStr& drive) const {
    SJxZqdDef table;
    table.ReflectChangeDB(this);
    const LONG32 result = table.Open(DefaultCriteria(zqType, nullptr, true));
    if (result != 1)
        return result;
    table.GetDriveName(drive);
    return 1;
}

LONG32 SJxZqDriv::GetDefaultGroupName(const std::int16_t& zqType, const WStr& drive, WStr& group) const {
    if (!Fits(drive))
        return -1;
    {
        SJxZqdDef table;
        table.ReflectChangeDB(this);
        const LONG32 result = table.Open(DefaultCriteria(zqType, &drive, false));
        if (result != 1)
            return result;
        table.GetGroupName(group);
    }
    WStr folder;
    (void)GetFolder(zqType, drive, group, folder); // no drive row: an empty folder, which does not exist
    if (!folder.empty() && zrl::os::IsPathSeparator(folder.back()))
        folder.pop_back();
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(zrl::os::ToFsPath(folder), error))
        group.clear();
    return 1;
}

LONG32 SJxZqDriv::SetDefaultData(const std::int16_t& zqType, const WStr& drive, const WStr& group) const {
    const WStr stored = group.empty() ? WStr(u" ") : group;
    if (!Fits(drive) || !Fits(stored))
        return 0;
    {
        SJxParam param;
        param.ReflectChangeDB(this);
        const LONG32 result = param.Open();
        if (result == 0 || result == -1 || result == -2)
            return result;
        const LONG32 edited = param.EditZqTypeDef(zqType);
        if (edited != 1)
            return edited;
        if (param.Commit() != 1)
            return 0;
    }
    WStr previous;
    bool hasPrevious = false;
    {
        SJxZqdDef table;
        table.ReflectChangeDB(this);
        const LONG32 result = table.Open(DefaultCriteria(zqType, nullptr, true));
        if (result == 0)
            return 0;
        if (result == 1 && table.GetRecordCount() == 1) {
            table.GetDriveName(previous);
            hasPrevious = true;
        }
    }
    {
        SJxZqdDef table;
        table.ReflectChangeDB(this);
        const LONG32 result = table.Open(DefaultCriteria(zqType, &drive, false));
        if (result == 0)
            return 0;
        if (result == 1) {
            if (table.GetRecordCount() != 1)
                return 1;
            if (table.EditGroupName(stored) != 1 || table.EditDriveDef(1) != 1 || table.Commit() != 1)
                return 0;
        } else {
            tagSJxZqdDef row = DefaultCriteria(zqType, &drive, true);
            (void)zrl::db::CopyText(row.GroupName, stored); // checked to fit above
            if (table.AddRecord(row) != 1 || table.Commit() != 1)
                return 0;
        }
    }
    if (hasPrevious && previous != drive) {
        SJxZqdDef table;
        table.ReflectChangeDB(this);
        const LONG32 result = table.Open(DefaultCriteria(zqType, &previous, false));
        if (result == 0)
            return 0;
        if (result == 1 && (table.EditDriveDef(0) != 1 || table.Commit() != 1))
            return 0;
    }
    return 1;
}
