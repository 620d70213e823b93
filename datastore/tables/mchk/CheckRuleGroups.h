// The check groups of the check-rule database, as every check-rule table uses them. The rules are stored per
// named group; the list of groups is TB_POSHOL (one row per group, group name in `PHLgroup_name`); the group
// in force for a part is the one named after the material of its raw material when that group exists, else
// the user's current check group (`MckGroupName` of TB_PARAM). Each lookup opens its own table object on the
// database files of the asking object (its explicit-file mode passed on).
//
// TB_POSHOL's column table is registered here for the schema and the delivered default group until the
// hole-position rule class takes it over.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "datastore/core/TableDef.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

namespace zrl::db {

// 1 when TB_POSHOL holds a row of group `name`; 0 otherwise, also when the table cannot be read.
LONG32 CheckGroupExists(const SJxDbBase* choice, const WStr& name);

// The user's current check group; empty when TB_PARAM cannot be read or has no row (then traced: the
// check would run with the rules of an unnamed group).
WStr CurrentCheckGroup(const SJxDbBase* choice);

// Makes `name` the user's current check group: 1 when written and committed, 0 otherwise.
LONG32 SetCurrentCheckGroup(const SJxDbBase* choice, const WStr& name);

// The material name of a raw material; empty when the master does not hold it.
WStr MaterialNameOf(const SJxDbBase* choice, const WStr& rawName);

// The column table of TB_POSHOL.
const TableDef& PosHolTable();

} // namespace zrl::db
