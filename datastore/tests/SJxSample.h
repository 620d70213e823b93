// SJxSample: a complete table class on the pattern every table class follows, on a table of its own
// (TB_SAMPLE in the forming-tool file). The tests of the pattern use it, and datastore/README.md walks
// through it. Its record carries one column of each kind, a range end, search flags, and a column the class
// fills itself from the current raw-material name.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "platform/base/Types.h"

struct tagSJxSample {
    WCHAR Name[21];     // SMPname, text of 20 characters
    std::int16_t Kind;  // SMPkind
    LONG32 Count;       // SMPcount
    double Thickness;   // SMPthickness, a length (unit mode 1 hands it out in metres)
    double ThicknessTo; // range end of Thickness in searches (not a column)
    float Ratio;        // SMPratio
    int Active;         // SMPactive, Yes/No
    LONG32 SearchName;
    LONG32 SearchKind;
    LONG32 SearchCount;
    LONG32 SearchThickness;
    LONG32 SearchActive;
};

class SJxSample : public SJxDbBase {
public:
    SJxSample();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxSample(LONG32& result, const tagSJxSample* criteria);
    ~SJxSample() override;

    zrl::WStr GetDatabaseName() const override;

    LONG32 Open();
    LONG32 Open(const tagSJxSample& criteria);
    LONG32 SerchRecord();
    LONG32 SerchRecord(const tagSJxSample& criteria);

    LONG32 GetRecord(tagSJxSample& record) const;
    LONG32 GetName(zrl::WStr& value) const;
    LONG32 GetKind(std::int16_t& value) const;
    LONG32 GetCount(LONG32& value) const;
    LONG32 GetThickness(double& value) const;
    LONG32 GetRatio(float& value) const;
    LONG32 GetActive(int& value) const;
    LONG32 GetRawName(zrl::WStr& value) const;

    // Appends a row of the record's values, with the current raw-material name.
    LONG32 AddRecord(const tagSJxSample& record);
    LONG32 EditRecord(const tagSJxSample& record);
    LONG32 EditName(const zrl::WStr& value);
    LONG32 EditKind(const std::int16_t& value);
    LONG32 EditCount(const LONG32& value);
    LONG32 EditThickness(const double& value);
    LONG32 EditRatio(const float& value);
    LONG32 EditActive(const int& value);

    // 1 when a row of that name exists in this object's database file; this object is not touched.
    LONG32 IsExistName(const zrl::WStr& name);

    // The column table (also registered for the schema by the tests that need the table in a file).
    static const zrl::db::TableDef& Table();
};
