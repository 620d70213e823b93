// UpdateDatabase: the in-place upgrade of an options database `Zorlent_optn.mdb` made by an older build. Nine
// steps append the columns that the current table classes read last to five tables (each only when the
// table exists and lacks it, with the first values of the new column) and create four tables that may be
// missing, three of them with their default row.
//
// Each step changes the file in one transaction: a step that fails leaves no column or table of its own
// behind (so the next run makes it again), reports the failure ("Database Update Error Message") and makes
// `Update` answer 0. Running it again on an upgraded file changes nothing.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <vector>

namespace zrl::db::internal {
class SchemaCatalog;
} // namespace zrl::db::internal

class ZRL_EXPORT UpdateDatabase : public SJxDbBase {
public:
    UpdateDatabase();
    ~UpdateDatabase() override;

    // Runs the nine steps in order (each runs also after one failed): 1 when all succeeded, else 0.
    int Update();
    // Nothing to do: 1.
    int Create();

    // What the last `Update` added ("column TB_RELHOL.RHLcheck_disposition", "table TB_FMCSET", "row
    // TB_FMCSET"), in the order made.
    const std::vector<zrl::WStr>& Changes() const { return changes_; }

private:
    int UpdateBatOpt();
    int UpdateAutDim();
    int CreateFmcSet();
    int CreateFmcDat();
    int CreateBndEdt();
    int CreatePstAtd();
    int UpdateRelHol();
    int UpdateRefLin();
    int UpdateDefAtt();

    // The frame of every step: a connection of its own to the options database and one transaction around
    // `work`, which answers false with `error` set on a failure. 1, or 0 after the failure was reported.
    template <class Work> int RunStep(Work&& work);
    // The default row of a one-row table when it holds none, written through its table class.
    template <class Table, class Rec> int DefaultRow(const Rec& record, const char16_t* table);
    void OutputCOMError(const zrl::db::internal::DbError& error) const;

    std::vector<zrl::WStr> changes_;
};
