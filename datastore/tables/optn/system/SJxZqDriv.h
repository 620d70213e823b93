// SJxZqDriv: TB_ZQDRIV (options database), the drives on which the target systems (0 Brun, 1 Tavrin,
// 2 Marlo, 3 Brisal) keep their data: a floppy drive (disk type 0) holds it in one folder "G7PATDAT" under its
// root, a hard drive (disk type 1) in group folders under "G7". Besides the rows, the class answers the
// drives of a target system, the groups of a drive, the data folder of a drive and group, and the defaults
// (kept in TB_ZQDDEF and TB_PARAM); each lookup works on table objects of its own.
#pragma once

#include "datastore/core/SJxSearchTable.h"
#include "datastore/core/TableColumns.h"
#include "platform/text/WStr.h"

#include <vector>

#define ZRL_ZQDRIV_COLUMNS(X)                                                                                          \
    X(DiskType, Int16, "ZQDdisk_type", 0, Plain)                                                                       \
    X(ZqType, Int16, "ZQDzq_type", 0, Plain)                                                                           \
    X(DriveName, Text, "ZQDdrive_name", 101, Plain)                                                                    \
    X(Folder, Text, "ZQDfolder", 511, Plain)

struct tagSJxZqDriv {
    ZRL_ZQDRIV_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_ZQDRIV_COLUMNS(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxZqDriv : public SJxSearchTable<tagSJxZqDriv> {
public:
    SJxZqDriv();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxZqDriv(LONG32& result, const tagSJxZqDriv* criteria);
    ~SJxZqDriv() override;

    ZRL_ZQDRIV_COLUMNS(ZRL_COLUMN_DECLARE)

    // Appends the drive names of the target system, by name, and answers 1; on any other open result the
    // list is emptied and that result answered.
    LONG32 GetDriveList(const std::int16_t& zqType, std::vector<zrl::WStr>& drives) const;
    // The group folders under "G7" of a hard drive, in the order the file system lists them (a floppy drive
    // has none: the list is emptied; a missing folder leaves the list as it is); 1, or the open's result
    // with the list emptied when the drive has no row.
    LONG32 GetGroupList(const std::int16_t& zqType, const zrl::WStr& drive, std::vector<zrl::WStr>& groups) const;
    // The disk type of the drive; -1 and the open's result when the drive has no row.
    LONG32 GetDiskType(const std::int16_t& zqType, const zrl::WStr& drive, std::int16_t& diskType) const;
    // The data folder of the drive and group, ending with a separator; empty and the open's result when
    // the drive has no row.
    LONG32 GetFolder(const std::int16_t& zqType, const zrl::WStr& drive, const zrl::WStr& group,
                     zrl::WStr& folder) const;
    // The default target system of TB_PARAM; -1 when it cannot be read.
    LONG32 GetDefaultZqType(std::int16_t& zqType) const;
    // The target system's default drive (the first marked row); unchanged when there is none.
    LONG32 GetDefaultDriveName(const std::int16_t& zqType, zrl::WStr& drive) const;
    // The drive's default group; unchanged when the drive has no TB_ZQDDEF row, empty when the group's
    // folder does not exist.
    LONG32 GetDefaultGroupName(const std::int16_t& zqType, const zrl::WStr& drive, zrl::WStr& group) const;
    // Makes the target system the default one, `drive` its default drive and `group` (a single blank when
    // empty) that drive's default group, moving the mark from the previous default drive. Each change is
    // committed as it is made.
    LONG32 SetDefaultData(const std::int16_t& zqType, const zrl::WStr& drive, const zrl::WStr& group) const;

    static const zrl::db::TableDef& Table();
};
