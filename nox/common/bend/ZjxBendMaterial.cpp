// The database side of the bend-deduction tables: the raw-material record and the unfold factors through the
// database's C interface, and the bend-data rows of one raw material through its table class.
#include "datastore/capi/JxdlInterface.h"
#include "datastore/core/RecordText.h"
#include "datastore/tables/matr/SJxBndDat.h"
#include "datastore/tables/matr/SJxRawMst.h"
#include "datastore/tables/matr/SJxUnfDat.h"
#include "nox/common/bend/ZjxBendTable.h"
#include "nox/common/bend/ZjxBendTolerances.h"
#include "nox/common/bend/internal/ZjxBendInternal.h"
#include "nox/common/bend/internal/ZjxBendReport.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "platform/qel/QelResolution.h"
#include "platform/text/CodePage.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <strings.h>
#include <utility>
#include <vector>

namespace {

// The rows that stand in for one material's database rows (`zjx_bd_set_rows_override`).
struct RowsOverride {
    std::string name;
    std::vector<tagSJxBndDat> rows;
};
RowsOverride g_override;

// A table object of the database's C interface, destroyed at the end of the scope.
class JxdlTable {
public:
    explicit JxdlTable(int kind) {
        if (JxdlCreate(kind, &handle_) != 1)
            handle_ = nullptr;
    }
    ~JxdlTable() {
        if (handle_ != nullptr)
            JxdlDestroy(handle_);
    }
    JxdlTable(const JxdlTable&) = delete;
    JxdlTable& operator=(const JxdlTable&) = delete;

    void* Get() const { return handle_; }
    // Destroys the table object now; false when it cannot be released.
    bool Release() {
        void* handle = handle_;
        handle_ = nullptr;
        return handle != nullptr && JxdlDestroy(handle) == 1;
    }

private:
    void* handle_ = nullptr;
};

// One bend-data row as the tables take it.
struct BendRow {
    double ir;
    double vSize;
    int inOut;
    int strchSide;
    int bndType;
    int bndNum;
    PC_BENDPT_S pt;
    char entity[kBdEntityBytes];
    char comment[kBdCommentBytes];
};

// Wide text into a narrow field of `size` bytes with its terminator, cut at a character boundary.
void ToField(const zrl::WStr& text, char* field, std::size_t size) {
    zrl::text::CopyToFixedField(text, field, size - 1);
    field[size - 1] = '\0';
}

template <std::size_t N> void ToField(const char16_t (&text)[N], char* field, std::size_t size) {
    ToField(zrl::db::TextOf(text), field, size);
}

bool SameLength(double a, double b) {
    return a - b <= FR_KERN_RESABS && b - a <= FR_KERN_RESABS;
}

// The order of the records: inner radius, then entity name (bytes), then angle.
bool Smaller(const BendRow& a, const BendRow& b) {
    if (!SameLength(a.ir, b.ir))
        return a.ir < b.ir;
    const int names = std::strcmp(a.entity, b.entity);
    if (names != 0)
        return names < 0;
    return a.pt.angle < b.pt.angle;
}

BendRow ToRow(const tagSJxBndDat& rec) {
    BendRow row{};
    row.ir = rec.IR < kBendMinInnerRadius - FR_KERN_RESABS ? 0.0 : rec.IR;
    row.vSize = rec.VSize;
    row.inOut = rec.InOut;
    row.strchSide = rec.StrchSide;
    // The table's bend type 2 (a bend of several hits) is the stepped bend 1 of the tables, and the reverse.
    row.bndType = rec.BndType == 1 ? 2 : (rec.BndType == 2 ? 1 : rec.BndType);
    row.bndNum = rec.BndNum;
    row.pt = {rec.BndAngle, rec.StrchSize, rec.AutoCalc};
    ToField(rec.Entity, row.entity, sizeof row.entity);
    ToField(rec.Comment, row.comment, sizeof row.comment);
    return row;
}

// Reads every row of the open table; false on a failed read or move.
bool ReadRows(SJxBndDat& table, std::vector<BendRow>& rows) {
    const int count = table.GetRecordCount();
    if (count > 0 && table.MoveFirst() != 1)
        return false;
    CNoxSetTolerance tolerance(kBendRowReadWidening);
    for (int i = 0; i < count; ++i) {
        tagSJxBndDat rec{};
        if (table.GetRecord(rec) != 1)
            return false;
        rows.push_back(ToRow(rec));
        if (i + 1 < count && table.MoveNext() != 1)
            return false;
    }
    return true;
}

void ClearRecord(PC_BEND_S& record) {
    std::memset(&record, 0, sizeof record);
    for (PC_BENDPT_S& pt : record.pt)
        pt = {kBdEmptyAngle, kBdEmptyStretch, 1};
}

// Groups the sorted rows into the block's records; false when a record would need more than 72 angles or the
// block more than 200 records.
bool GroupRows(const std::vector<BendRow>& rows, PC_MATE_S& block) {
    int record = -1;
    int entries = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BendRow& row = rows[i];
        if (i == 0 || !SameLength(row.ir, rows[i - 1].ir) || std::strcmp(row.entity, rows[i - 1].entity) != 0) {
            if (++record >= kBdMaxBends)
                return false;
            PC_BEND_S& rec = block.bend[record];
            ClearRecord(rec);
            rec.ir = row.ir;
            rec.vSize = row.vSize;
            rec.inOut = row.inOut;
            rec.strchSide = row.strchSide;
            rec.bndType = row.bndType;
            rec.bndNum = row.bndNum;
            std::memcpy(rec.entity, row.entity, sizeof rec.entity);
            std::memcpy(rec.comment, row.comment, sizeof rec.comment);
            entries = 0;
        }
        if (entries >= kBdMaxAngles)
            return false;
        block.bend[record].pt[entries++] = row.pt;
    }
    return true;
}

// Sorts the rows by inner radius, entity and angle and groups them into the block.
int FillBlock(std::vector<BendRow>& rows, PC_MATE_S& block) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (Smaller(rows[j], rows[i]))
                std::swap(rows[i], rows[j]);
        }
    }
    return GroupRows(rows, block) ? 0 : -1;
}

int ReadBendData(const char* name, PC_MATE_S& block) {
    if (!g_override.name.empty() && strcasecmp(g_override.name.c_str(), name) == 0) {
        std::vector<BendRow> rows;
        for (const tagSJxBndDat& rec : g_override.rows)
            rows.push_back(ToRow(rec));
        return FillBlock(rows, block);
    }
    SJxBndDat table;
    table.SetCurrentRawName(zrl::text::FromAnsi(name));
    const LONG32 opened = table.Open(1, 1);
    if (opened == -1 || opened == -2)
        return 0;
    if (opened != 1)
        return -1;
    std::vector<BendRow> rows;
    if (!ReadRows(table, rows) || table.Close() != 1)
        return -1;
    return FillBlock(rows, block);
}

} // namespace

namespace zjx::bd {

RecordRead ReadMaterialRecord(const char* name, char* rawName, int& material, double& thickness) {
    tagSJxRawMst criteria{};
    if (!zrl::db::CopyText(criteria.RawName, zrl::text::FromAnsi(name)))
        return RecordRead::Absent; // longer than any stored name
    criteria.SearchRawName = 1;
    JxdlTable table(4);
    if (table.Get() == nullptr)
        return RecordRead::Failed;
    const std::int32_t opened = JxdlOpen(table.Get(), &criteria);
    if (opened == -1 || opened == -2)
        return table.Release() ? RecordRead::Absent : RecordRead::Failed;
    tagSJxRawMst record{};
    if (opened != 1 || JxdlGetRecord(table.Get(), &record) != 1 || !table.Release())
        return RecordRead::Failed;
    ToField(record.RawName, rawName, kBdNameBytes);
    material = record.Material;
    thickness = record.Thickness;
    return RecordRead::Found;
}

} // namespace zjx::bd

int zjx_getmaterialinf(const char* name, char* rawName, int& material, double& thickness) {
    return zjx::bd::ReadMaterialRecord(name, rawName, material, thickness) == zjx::bd::RecordRead::Found ? 0 : -1;
}

int zjx_getthickness(const char* name, double& thickness) {
    char rawName[kBdNameBytes] = {};
    int material = 0;
    return zjx_getmaterialinf(name, rawName, material, thickness);
}

int zjx_getautounfdt(const char* name, int material, double* factors) {
    JxdlTable table(14);
    const zrl::WStr rawName = zrl::text::FromAnsi(name);
    if (table.Get() == nullptr || JxdlSetCurrentRawName(table.Get(), rawName.c_str()) != 1)
        return -1;
    tagSJxUnfDat filter{};
    filter.Material = static_cast<std::int16_t>(material);
    const std::int32_t opened = JxdlOpen(table.Get(), &filter);
    if (opened == -1 || opened == -2)
        return table.Release() ? 0 : -1;
    tagSJxUnfDat record{};
    if (opened != 1 || JxdlGetRecord(table.Get(), &record) != 1 || !table.Release())
        return -1;
    const double values[16] = {record.RFactor,     record.RrFrFactor,  record.RrRange1,    record.RrRange2,
                               record.RrPunch1,    record.RrPunch2,    record.RrNeutFact1, record.RrNeutFact2,
                               record.RrNeutFact3, record.FrRange1,    record.FrRange2,    record.FrPunch1,
                               record.FrPunch2,    record.FrNeutFact1, record.FrNeutFact2, 0.0};
    std::memcpy(factors, values, sizeof values);
    return 0;
}

void zjx_bd_set_rows_override(const char* name, const std::vector<tagSJxBndDat>& rows) {
    g_override.name = name != nullptr ? name : "";
    g_override.rows = g_override.name.empty() ? std::vector<tagSJxBndDat>() : rows;
}

int zjx_getmaterialRdat(const char* name, PC_MATE_S* block) {
    try {
        return ReadBendData(name, *block);
    } catch (...) {
        zjx::bd::ReportBendMessage(u"IDS_ZJX_EMSG080");
        return -1;
    }
}
