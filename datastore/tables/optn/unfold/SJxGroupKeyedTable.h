// SJxGroupKeyedTable: what the option tables keyed by raw material and group share (the bend-line conversion
// rules SJxCnvBdl and the slit rules SJxUnfSlt). Two columns of a row are not in the record: its raw
// material and its group. The object keeps a current group, which every `Open` takes from the user's
// parameter row (`SetInitCreatePlace`), which `SetCreatePlace` overrides, and which new rows receive; and an
// order switch (`SetOrderByRawName`).
//
// Queries: the group condition when asked for (also with an empty group), the raw-material condition with the
// object's current raw material when asked for and that name is not empty (or with a given name, also when
// empty), the conditions of the record's raised flags, then the order clause.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "datastore/tables/optn/system/SJxParam.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstddef>

class ZRL_EXPORT SJxGroupKeyedTable : public SJxDbBase {
public:
    // Where a table keeps its keys and how it orders its rows.
    struct Layout {
        std::size_t rawNameColumn;
        std::size_t groupColumn;
        zrl::db::SqlLiteral groupName;                      // the group column, "SLTgroup_name"
        zrl::db::SqlLiteral rawName;                        // the raw-material column, "SLTraw_name"
        bool withAllMaterials;                              // the raw-material condition also takes "All Materials"
        zrl::db::SqlLiteral materialOpen;                   // then: "(SLTraw_name = "
        zrl::db::SqlLiteral materialOrAll;                  // and " OR SLTraw_name = "
        zrl::db::SqlLiteral order;                          // the order clause with the switch off
        zrl::db::SqlLiteral orderByRawName;                 // and with it on
        LONG32 (SJxParam::*groupOfParam)(zrl::WStr&) const; // the group column of TB_PARAM
    };

    ~SJxGroupKeyedTable() override;

    void SetOrderByRawName(const int& on);
    int GetOrderByRawName() const;
    // The group of the queries and of new rows, until the next `Open`.
    void SetCreatePlace(const zrl::WStr& group);
    // The group from the user's parameter row; kept as it was when that row cannot be read.
    void SetInitCreatePlace();

    LONG32 GetRawName(zrl::WStr& value) const;
    LONG32 EditRawName(const zrl::WStr& value);
    LONG32 GetCreatePlace(zrl::WStr& value) const;
    LONG32 EditCreatePlace(const zrl::WStr& value);

protected:
    SJxGroupKeyedTable(const zrl::db::TableDef& table, const Layout& layout);

    zrl::db::Query CreateSQL(const int& byRawName, const int& byGroup, const int& withOrder) const;
    template <class Rec> zrl::db::Query CreateSQL(const Rec& criteria, const int& byRawName, const int& byGroup) const {
        zrl::db::Query q = CreateSQL(byRawName, byGroup, 0);
        AppendSearch(q, criteria);
        AppendOrderClause(q);
        return q;
    }
    template <class Rec> zrl::db::Query CreateSQL(const Rec& criteria, const zrl::WStr& rawName) const {
        zrl::db::Query q = CreateSQL(0, 1, 0);
        AppendRawName(q, rawName);
        AppendSearch(q, criteria);
        AppendOrderClause(q);
        return q;
    }

    // AddRecord after `FillBuffer`: the raw material (the current raw-material name when null) and the
    // current group, then the base append. 0 when refused.
    LONG32 AddKeyedRow(const char16_t* rawName);

private:
    void AppendRawName(zrl::db::Query& query, const zrl::WStr& rawName) const;
    void AppendOrderClause(zrl::db::Query& query) const;

    const Layout& layout_;
    zrl::WStr group_;
    int orderByRawName_ = 0;
};
