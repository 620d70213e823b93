#include "datastore/tables/estm/properties/SJxRgtUsr.h"

#include "datastore/core/RecordText.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/tables/estm/parts/SJxPrtInf.h"
#include "datastore/tables/estm/unfolded/SJxUnfInf.h"
#include "datastore/tables/prop/SJxUdpRgt.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxRgtUsr::Table() {
    using R = clSJxRgtUsr;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "RegistUserProperty", " ORDER BY PropertyID ASC")
                                    .int32("PropertyID", &R::PropertyID)
                                    .unique()
                                    .search(&R::CondPropertyID, Search::Int)
                                    .int32("PartID", &R::PartID)
                                    .search(&R::CondPartID, Search::Int)
                                    .int32("RegistFieldType", &R::RegistFieldType)
                                    .search(&R::CondRegistFieldType, Search::Int)
                                    .text("Name", &R::Name)
                                    .search(&R::CondName, Search::Text)
                                    .int32("Type", &R::Type)
                                    .search(&R::CondType, Search::Int)
                                    .text("ValueOfText", &R::ValueOfText)
                                    .search(&R::CondValueOfText, Search::Text)
                                    .text("ValueOfDate", &R::ValueOfDate)
                                    .search(&R::CondValueOfDate, Search::Text)
                                    .real("ValueOfNumeric", &R::ValueOfNumeric)
                                    .search(&R::CondValueOfNumeric, Search::Real)
                                    .yesNo("ValueOfYesNo", &R::ValueOfYesNo)
                                    .search(&R::CondValueOfYesNo, Search::YesNo)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxRgtUsr::Table, nullptr};
} // namespace

SJxRgtUsr::SJxRgtUsr() : SJxEstRows(Table(), &clSJxRgtUsr::PropertyID) {}

SJxRgtUsr::SJxRgtUsr(LONG32& result, const clSJxRgtUsr* criteria) : SJxRgtUsr() {
    result = criteria ? Open(*criteria) : Open();
}

SJxRgtUsr::~SJxRgtUsr() = default;

LONG32 SJxRgtUsr::GetPropertyID(LONG32& value) const {
    return GetField(&clSJxRgtUsr::PropertyID, value);
}
LONG32 SJxRgtUsr::GetPartID(LONG32& value) const {
    return GetField(&clSJxRgtUsr::PartID, value);
}
LONG32 SJxRgtUsr::GetRegistFieldType(LONG32& value) const {
    return GetField(&clSJxRgtUsr::RegistFieldType, value);
}
LONG32 SJxRgtUsr::GetName(zrl::WStr& value) const {
    return GetField(&clSJxRgtUsr::Name, value);
}
LONG32 SJxRgtUsr::GetType(LONG32& value) const {
    return GetField(&clSJxRgtUsr::Type, value);
}
LONG32 SJxRgtUsr::GetText(zrl::WStr& value) const {
    return GetField(&clSJxRgtUsr::ValueOfText, value);
}
LONG32 SJxRgtUsr::GetDate(zrl::WStr& value) const {
    return GetField(&clSJxRgtUsr::ValueOfDate, value);
}
LONG32 SJxRgtUsr::GetNumeric(double& value) const {
    return GetField(&clSJxRgtUsr::ValueOfNumeric, value);
}
LONG32 SJxRgtUsr::GetYesNo(int& value) const {
    return GetField(&clSJxRgtUsr::ValueOfYesNo, value);
}
LONG32 SJxRgtUsr::EditPropertyID(const LONG32& value) {
    return EditField(&clSJxRgtUsr::PropertyID, value);
}
LONG32 SJxRgtUsr::EditPartID(const LONG32& value) {
    return EditField(&clSJxRgtUsr::PartID, value);
}
LONG32 SJxRgtUsr::EditRegistFieldType(const LONG32& value) {
    return EditField(&clSJxRgtUsr::RegistFieldType, value);
}
LONG32 SJxRgtUsr::EditName(const zrl::WStr& value) {
    return EditField(&clSJxRgtUsr::Name, value);
}
LONG32 SJxRgtUsr::EditType(const LONG32& value) {
    return EditField(&clSJxRgtUsr::Type, value);
}
LONG32 SJxRgtUsr::EditText(const zrl::WStr& value) {
    return EditField(&clSJxRgtUsr::ValueOfText, value);
}
LONG32 SJxRgtUsr::EditDate(const zrl::WStr& value) {
    return EditField(&clSJxRgtUsr::ValueOfDate, value);
}
LONG32 SJxRgtUsr::EditNumeric(const double& value) {
    return EditField(&clSJxRgtUsr::ValueOfNumeric, value);
}
LONG32 SJxRgtUsr::EditYesNo(const int& value) {
    return EditField(&clSJxRgtUsr::ValueOfYesNo, value);
}
LONG32 SJxRgtUsr::GetNextPropertyID() {
    return NextKey();
}
bool SJxRgtUsr::AcceptsRecord(const clSJxRgtUsr& record) const {
    return record.Name[0] != 0;
}
void SJxRgtUsr::PrepareAdd(clSJxRgtUsr& record) const {
    // Only the value column that the type selects is stored.
    if (record.Type != 0)
        record.ValueOfText[0] = 0;
    if (record.Type != 1)
        record.ValueOfDate[0] = 0;
    if (record.Type != 2)
        record.ValueOfNumeric = 0.0;
    if (record.Type != 3)
        record.ValueOfYesNo = 0;
}

namespace {
// The value of registration item `item` from the part's row and its flat pattern, into the record (an item
// outside 1 to 12 sets nothing).
bool FillItemValue(std::int16_t item, const SJxPrtInf& part, const SJxUnfInf& unfold, clSJxRgtUsr& record) {
    WStr text;
    double number = 0.0;
    double other = 0.0;
    switch (item) {
    case 1:
        part.GetPartName(text);
        break;
    case 2:
        part.GetUnitName(text);
        break;
    case 3:
        part.GetPartComment(text);
        break;
    case 4:
        unfold.GetRoundLengthAll(number);
        break;
    case 5:
        unfold.GetRoundLengthwoNoch(number);
        break;
    case 6:
        unfold.GetPosOfUpperRightX(number);
        unfold.GetPosOfBottomLeftX(other);
        number -= other;
        break;
    case 7:
        unfold.GetPosOfUpperRightY(number);
        unfold.GetPosOfBottomLeftY(other);
        number -= other;
        break;
    case 8:
        unfold.GetMinHeight(number);
        break;
    case 9:
        unfold.GetSurfaceAreaAll(number);
        break;
    case 10:
        unfold.GetSurfaceAreawoHole(number);
        break;
    case 11:
        unfold.GetWeightAll(number);
        break;
    case 12:
        unfold.GetWeightwoHole(number);
        break;
    default:
        return true;
    }
    if (item <= 3)
        return zrl::db::CopyText(record.ValueOfText, text);
    record.ValueOfNumeric = number;
    return true;
}
} // namespace

LONG32 SJxRgtUsr::CreateRecord(const LONG32& partId) {
    SJxUdpRgt items;
    items.ReflectChangeDB(this);
    const LONG32 itemsOpened = items.Open();
    if (itemsOpened == 0)
        return 0;
    SJxRgtUsr writer;
    writer.ReflectChangeDB(this);
    if (writer.Open() == 0)
        return 0;
    SJxPrtInf part;
    part.ReflectChangeDB(this);
    clSJxPrtInf partCriteria;
    partCriteria.PartID = partId;
    partCriteria.CondPartID = 1;
    const LONG32 partOpened = part.Open(partCriteria);
    if (partOpened != 1)
        return partOpened;
    SJxUnfInf unfold;
    unfold.ReflectChangeDB(this);
    clSJxUnfInf unfoldCriteria;
    unfoldCriteria.PartID = partId;
    unfoldCriteria.CondPartID = 1;
    const LONG32 unfoldOpened = unfold.Open(unfoldCriteria);
    if (unfoldOpened != 1)
        return unfoldOpened;

    clSJxRgtUsr record;
    record.PartID = partId;
    for (; itemsOpened == 1 && items.IsEOF() == 0; items.MoveNext()) {
        std::int16_t item = 0;
        std::int16_t type = 0;
        WStr name;
        items.GetItem(item);
        items.GetType(type);
        items.GetName(name);
        record.RegistFieldType = item;
        record.Type = type;
        if (!zrl::db::CopyText(record.Name, name) || !FillItemValue(item, part, unfold, record) ||
            writer.AddRecord(record) == 0)
            return 0;
    }
    return writer.Commit();
}
