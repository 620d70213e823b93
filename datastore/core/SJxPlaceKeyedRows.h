// SJxPlaceKeyedRows: what the tables keyed by material and creation place share (the base shapes, standard
// features and manufacturing data of the forming tools, the Z-bend data). A row belongs to a material (a raw
// name, or "All Materials") and a creation place (a group); the object keeps the creation place in use
// (`ActiveCreatePlace`, reloaded by every `Open` from the group the user refers to) and an order switch (by
// raw name first). The queries come in three forms, each as `Open` (the creation place reloaded first) and
// as `SerchRecord` (the creation place held):
// - switches: `byMaterial`, the rows of the current raw material and of "All Materials" (no condition when
//   the current name is empty; a table without rows for every material: of that raw material alone);
//   `byCreatePlace`, the rows of the creation place;
// - a search record and the switches: the switched conditions, then the raised flags of the record;
// - a search record and a raw name: the creation place and that raw name (and "All Materials") always.
// Each ends with the table's order clause.
#pragma once

#include "datastore/core/MaterialCondition.h"
#include "datastore/core/RecordFileField.h"
#include "datastore/core/RecordText.h"
#include "datastore/core/SJxDbBase.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

namespace zrl::db {

// Where a table keeps raw material and creation place, how it orders its rows, and where the creation place
// in use comes from.
struct PlaceLayout {
    std::size_t rawNameColumn;
    std::size_t createPlaceColumn;
    SqlLiteral createPlace;   // "FMBcreate_place"
    SqlLiteral materialOpen;  // "(FMBraw_name = "
    SqlLiteral materialOrAll; // " OR FMBraw_name = "
    SqlLiteral order;         // the order clause
    SqlLiteral orderByRawName;
    // The group the user refers to, read through a table object with the database choice of `choice`: 1 with
    // `place` set, else not 1.
    LONG32 (*referencedPlace)(const SJxDbBase& choice, WStr& place);
    // A table without rows for every material names its raw-name column here: the material condition is then
    // "<rawName> = 'name'" alone.
    SqlLiteral rawName = "";
};

// The forming type of a form name: the text before its first "-" (empty when it has none).
inline WStr FormTypeOf(const WStr& formName) {
    const std::size_t dash = formName.find(u'-');
    return dash == WStr::npos ? WStr() : formName.substr(0, dash);
}

} // namespace zrl::db

template <class Rec> class ZRL_EXPORT SJxPlaceKeyedRows : public SJxDbBase {
public:
    LONG32 Open(const int& byMaterial, const int& byCreatePlace) {
        SetInitCreatePlace();
        return OpenBound(CreateSQL(nullptr, byMaterial, byCreatePlace));
    }
    LONG32 Open(const Rec& criteria, const int& byMaterial, const int& byCreatePlace) {
        SetInitCreatePlace();
        return OpenBound(CreateSQL(&criteria, byMaterial, byCreatePlace));
    }
    LONG32 Open(const Rec& criteria, const zrl::WStr& rawName) {
        SetInitCreatePlace();
        return OpenBound(CreateSQL(criteria, rawName));
    }
    LONG32 SerchRecord(const int& byMaterial, const int& byCreatePlace) {
        return SerchBound(CreateSQL(nullptr, byMaterial, byCreatePlace));
    }
    LONG32 SerchRecord(const Rec& criteria, const int& byMaterial, const int& byCreatePlace) {
        return SerchBound(CreateSQL(&criteria, byMaterial, byCreatePlace));
    }
    LONG32 SerchRecord(const Rec& criteria, const zrl::WStr& rawName) {
        return SerchBound(CreateSQL(criteria, rawName));
    }

    LONG32 GetRawName(zrl::WStr& value) const { return GetField(layout_.rawNameColumn, value); }
    LONG32 EditRawName(const zrl::WStr& value) { return EditField(layout_.rawNameColumn, value); }
    LONG32 GetCreatePlace(zrl::WStr& value) const { return GetField(layout_.createPlaceColumn, value); }
    LONG32 EditCreatePlace(const zrl::WStr& value) { return EditField(layout_.createPlaceColumn, value); }

    // The group the user refers to; kept when it cannot be read.
    void SetInitCreatePlace() {
        zrl::WStr place;
        if (layout_.referencedPlace(*this, place) == 1)
            ActiveCreatePlace = place;
    }
    void SetCreatePlace(const zrl::WStr& place) { ActiveCreatePlace = place; }
    void SetOrderByRawName(const int& on) { OrderByRawName = on; }
    int GetOrderByRawName() const { return OrderByRawName; }

protected:
    SJxPlaceKeyedRows(const zrl::db::TableDef& table, const zrl::db::PlaceLayout& layout)
        : SJxDbBase(table), layout_(layout) {}

    // The conditions of a search record (the raised flags in flag order); a table may write some its own way.
    virtual void AppendCriteria(zrl::db::Query& q, const Rec& criteria) const { AppendSearch(q, criteria); }
    virtual void AppendOrderClause(zrl::db::Query& q) const {
        q.orderBy(OrderByRawName != 0 ? layout_.orderByRawName : layout_.order);
    }

    // Appends a row of the record (prepared by the class) with the raw name (the current raw name when null)
    // and the creation place in use; the caller commits.
    LONG32 AddPlaceRow(const Rec& record, const zrl::WStr* rawName) {
        if (!FillBuffer(record) || !RowBuf().setText(layout_.rawNameColumn, rawName ? *rawName : GetCurrentRawName()) ||
            !RowBuf().setText(layout_.createPlaceColumn, ActiveCreatePlace))
            return 0;
        return SJxDbBase::AddRecord(RowBuf());
    }

    // A table with a file field that holds a bare file name and is handed out as a path: `GetRecord` with the
    // path, `AddRecord` and `EditRecord` with the bare name, the field's editor keeping the bare name.
    template <std::size_t N> LONG32 ReadWithPath(Rec& record, char16_t (Rec::*field)[N], const zrl::WStr& path) const {
        if (ReadRecord(record) != 1)
            return 0;
        zrl::db::PutPath(record, field, path);
        return 1;
    }
    template <std::size_t N>
    LONG32 AddWithBareFile(const Rec& record, char16_t (Rec::*field)[N], const zrl::WStr* rawName) {
        return AddPlaceRow(zrl::db::WithBareFileName(record, field), rawName);
    }
    template <std::size_t N> LONG32 EditWithBareFile(const Rec& record, char16_t (Rec::*field)[N]) {
        return EditFromRecord(zrl::db::WithBareFileName(record, field));
    }
    LONG32 EditBareFile(std::size_t column, const zrl::WStr& value) {
        return EditField(column, zrl::os::FileName(value));
    }

    // The rows of `criteria` in the current raw material and the group in use, through `other` (a second
    // object of the class on this object's database file): 1 when it stands on a row, else 0.
    template <class Table> LONG32 Lookup(Table& other, const Rec& criteria) const {
        other.ReflectChangeDB(this);
        other.SetCurrentRawName(GetCurrentRawName());
        return other.Open(criteria, 1, 1) == 1 ? 1 : 0;
    }
    // Lookups of the tables whose records carry form and call name.
    template <class Table> LONG32 FormNameExists(const zrl::WStr& formName) const {
        Rec criteria{};
        if (!zrl::db::CopyText(criteria.FormName, formName))
            return 0; // longer than any stored name
        criteria.SearchFormName = 1;
        Table other;
        return Lookup(other, criteria);
    }
    template <class Table> LONG32 FormTypeOfCallName(const zrl::WStr& callName, zrl::WStr& type) const {
        Rec criteria{};
        if (!zrl::db::CopyText(criteria.CallName, callName))
            return 0;
        criteria.SearchCallName = 1;
        Table other;
        if (Lookup(other, criteria) != 1)
            return 0;
        zrl::WStr formName;
        other.GetFormName(formName);
        type = zrl::db::FormTypeOf(formName);
        return 1;
    }

    zrl::WStr ActiveCreatePlace;
    int OrderByRawName = 0;

private:
    zrl::db::Query CreateSQL(const Rec* criteria, const int& byMaterial, const int& byCreatePlace) const {
        zrl::db::Query q = CreateSelect(0);
        if (byCreatePlace != 0)
            q.equals(layout_.createPlace, ActiveCreatePlace);
        const zrl::WStr raw = GetCurrentRawName();
        if (byMaterial != 0 && !raw.empty())
            AppendMaterial(q, raw);
        if (criteria)
            AppendCriteria(q, *criteria);
        AppendOrderClause(q);
        return q;
    }
    zrl::db::Query CreateSQL(const Rec& criteria, const zrl::WStr& rawName) const {
        zrl::db::Query q = CreateSelect(0);
        q.equals(layout_.createPlace, ActiveCreatePlace);
        AppendMaterial(q, rawName);
        AppendCriteria(q, criteria);
        AppendOrderClause(q);
        return q;
    }

    void AppendMaterial(zrl::db::Query& q, const zrl::WStr& raw) const {
        if (layout_.rawName.empty())
            zrl::db::AppendMaterialOrAll(q, layout_.materialOpen, layout_.materialOrAll, raw);
        else
            q.equals(layout_.rawName, raw);
    }

    const zrl::db::PlaceLayout& layout_;
};
