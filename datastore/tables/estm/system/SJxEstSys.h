// SJxEstSys: the version row of the estimation database (`System`) and the registration lock that keeps two
// writers of estimation rows apart. The lock is the exclusive hold of the file "sw_estm.lok" in the
// estimation database folder: while one object holds it, every other attempt, in this process or another,
// is refused with -8. The file itself locks nothing and is never deleted.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

struct tagSJxEstSys {
    WCHAR DBVersion[21];
};

class ZRL_EXPORT SJxEstSys : public SJxOptionRow<tagSJxEstSys> {
public:
    SJxEstSys();
    // Ends a lock still held: a forgotten `EndRegistEstimation` does not block every later writer.
    ~SJxEstSys() override;

    // The version text ("16.0.0.1"); empty when NULL. 1.
    LONG32 GetDBVersion(zrl::WStr& value) const;
    // Writes the version text into the current row (the caller commits); 0 when refused.
    [[nodiscard]] LONG32 EditDBVersion(const zrl::WStr& value);

    // Takes the registration lock: 1, or -8 when this object already holds it, another holder has it, or the
    // lock file cannot be opened or created. Works on an object that was never opened.
    LONG32 StartRegistEstimation();
    // Releases the lock when held; 1.
    LONG32 EndRegistEstimation();

    static constexpr LONG32 kLockHeld = -8;

    static const zrl::db::TableDef& Table();

private:
    int LockHandle = -1; // the open lock file, -1 when no lock is held
};
