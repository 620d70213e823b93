// SJxBatOptRow: what the layouts of TB_BATOPT share over their record `Rec`: the MiniVbx output that is
// always off (read as 0 whatever the column holds, written as 0), and, in the records that carry them, the
// CSV output fields that are no columns of the table (the CSV output is set in TB_SRVPAC): `OutputCsv` reads
// 0, `CsvFolder` reads the fixed CSV folder, and their editors change nothing.
#pragma once

#include "datastore/core/RecordText.h"
#include "datastore/core/SJxOptionRow.h"
#include "platform/text/WStr.h"

namespace zrl::db {
// The folder the CSV output of the batch options reads.
inline constexpr char16_t kBatchCsvFolder[] = u"C:\\Program Files\\Zorlent\\Database\\CsvFile";
} // namespace zrl::db

template <class Rec> class ZRL_EXPORT SJxBatOptRow : public SJxOptionRow<Rec> {
    static constexpr bool kHasCsv = requires(Rec r) { r.CsvFolder; };

public:
    // Every column by the reading rules, then the fixed fields; 1.
    LONG32 GetRecord(Rec& record) const {
        this->ReadRecord(record);
        GetOutputMiniVbx(record.OutputMiniVbx);
        if constexpr (kHasCsv) {
            record.OutputCsv = 0;
            // The fixed folder is shorter than the field.
            (void)zrl::db::CopyText(record.CsvFolder, zrl::db::kBatchCsvFolder);
        }
        return 1;
    }
    // Every column's editor in record order; 1, or 0 when one failed.
    LONG32 EditRecord(const Rec& record) {
        const LONG32 edited = this->EditFromRecord(record);
        return EditOutputMiniVbx(record.OutputMiniVbx) == 1 ? edited : 0;
    }

    // 0 when the column holds a value; a NULL column leaves `value` as it was.
    LONG32 GetOutputMiniVbx(int& value) const {
        int stored = -1;
        this->GetField(&Rec::OutputMiniVbx, stored);
        if (stored != -1)
            value = 0;
        return 1;
    }
    // Stores 0 whatever is given.
    LONG32 EditOutputMiniVbx(const int& /*value*/) { return this->EditField(&Rec::OutputMiniVbx, 0); }

    LONG32 GetOutputCsv(int& value) const requires kHasCsv {
        value = 0;
        return 1;
    }
    LONG32 EditOutputCsv(const int& /*value*/) requires kHasCsv { return 1; }
    LONG32 GetCsvFolder(zrl::WStr& value) const requires kHasCsv {
        value = zrl::db::kBatchCsvFolder;
        return 1;
    }
    LONG32 EditCsvFolder(const zrl::WStr& /*value*/) requires kHasCsv { return 1; }

protected:
    explicit SJxBatOptRow(const zrl::db::TableDef& table) : SJxOptionRow<Rec>(table) {}
};
