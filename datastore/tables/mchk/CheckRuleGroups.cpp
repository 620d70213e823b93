#include "datastore/tables/mchk/CheckRuleGroups.h"

#include "datastore/tables/matr/RawMaterialLookup.h"
#include "datastore/tables/mchk/SJxPosHol.h"
#include "datastore/tables/optn/system/SJxParam.h"
#include "platform/os/DebugOutput.h"

namespace zrl::db {

namespace {

// A view of TB_POSHOL that only asks whether a group has a row.
class PosHolGroups : public SJxDbBase {
public:
    PosHolGroups() : SJxDbBase(PosHolTable()) {}
    LONG32 OpenGroup(const WStr& name) {
        Query q = CreateSelect(0);
        q.equals("PHLgroup_name", name);
        return OpenBound(q);
    }
};

} // namespace

const TableDef& PosHolTable() {
    return SJxPosHol::Table();
}

LONG32 CheckGroupExists(const SJxDbBase* choice, const WStr& name) {
    PosHolGroups groups;
    groups.ReflectChangeDB(choice);
    return groups.OpenGroup(name) == 1 ? 1 : 0;
}

WStr CurrentCheckGroup(const SJxDbBase* choice) {
    WStr group;
    if (SJxParam::ReadGroup(choice, &SJxParam::GetMckGroupName, group) != 1) {
        zrl::os::DebugOutput(u"ADO:  + the current check group cannot be read: the rules of an unnamed group apply\n");
        return {};
    }
    return group;
}

LONG32 SetCurrentCheckGroup(const SJxDbBase* choice, const WStr& name) {
    return SJxParam::WriteGroup(choice, &SJxParam::EditMckGroupName, name);
}

WStr MaterialNameOf(const SJxDbBase* choice, const WStr& rawName) {
    const auto facts = LookUpRawMaterial(choice, rawName);
    return facts ? facts->materialName : WStr();
}

} // namespace zrl::db
