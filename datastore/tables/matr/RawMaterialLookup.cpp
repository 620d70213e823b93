#include "datastore/tables/matr/RawMaterialLookup.h"

#include "datastore/core/RecordText.h"
#include "datastore/tables/matr/SJxRawMst.h"

namespace zrl::db {

std::optional<RawMaterialFacts> LookUpRawMaterial(const SJxDbBase* choice, const WStr& rawName) {
    SJxRawMst master;
    master.ReflectChangeDB(choice);
    tagSJxRawMst criteria{};
    // A name longer than the column cannot be stored, so the master cannot hold it.
    if (!CopyText(criteria.RawName, rawName))
        return std::nullopt;
    criteria.SearchRawName = 1;
    if (master.Open(criteria) != 1)
        return std::nullopt;
    RawMaterialFacts facts;
    master.GetMaterialName(facts.materialName);
    master.GetMaterial(facts.material);
    master.GetThickness(facts.thickness);
    return facts;
}

} // namespace zrl::db
