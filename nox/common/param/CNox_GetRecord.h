// The generic reader of one table of the database for a raw material: `GetRecord` walks every row of the raw
// material (lengths in metres) and hands each to the hook `SetRecord`, which a derived reader overrides to copy
// the row out. Instances over the inner-radius size rules (`SJxSizeIR`), the forming dimension rules
// (`SJxDimFrm`) and the standard formings (`SJxFrmStd`).
#pragma once

#include "datastore/tables/form/SJxFrmStd.h"
#include "datastore/tables/mchk/SJxDimFrm.h"
#include "datastore/tables/mchk/SJxSizeIR.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <memory>
#include <type_traits>

template <class T> class CNox_GetRecord {
public:
    CNox_GetRecord() = default;
    CNox_GetRecord(const CNox_GetRecord&) = delete;
    CNox_GetRecord& operator=(const CNox_GetRecord&) = delete;
    virtual ~CNox_GetRecord() = default;

    virtual void SetSortOrder() {}
    virtual void SetRecord(T&) {}

    // Reads every row of the raw material. False when the table cannot be opened; true with the record count
    // unchanged when it has no row of the material.
    bool GetRecord(const zrl::WStr& rawName) {
        T reader;
        const LONG32 opened = Prepare(reader, rawName);
        if (opened == 0) {
            openFlag = false;
            return false;
        }
        if (opened == -1 || opened == -2) {
            openFlag = false;
            return true;
        }
        openFlag = true;
        recordCount = reader.GetRecordCount();
        (void)reader.MoveFirst(); // a table that answered rows stands on its first
        for (std::int32_t i = 0; i < recordCount; ++i) {
            SetRecord(reader);
            (void)reader.MoveNext(); // past the last row it stays at the end
        }
        reader.Close();
        openFlag = false;
        return true;
    }
    std::int32_t GetRecordNum() const { return recordCount; }

    // Opens the reader's own table for the raw material: 0, -1 or -2 (not open) or the table's other answer.
    long Open(const zrl::WStr& rawName) {
        if (!ownTable) {
            ownTable = std::make_unique<T>();
        }
        const LONG32 opened = Prepare(*ownTable, rawName);
        openFlag = !(opened == 0 || opened == -1 || opened == -2);
        return opened;
    }
    void Close() {
        if (openFlag && ownTable) {
            ownTable->Close();
        }
        openFlag = false;
    }

protected:
    T* Table() const { return ownTable.get(); }

private:
    LONG32 Prepare(T& reader, const zrl::WStr& rawName) {
        SetSortOrder();
        reader.SetCurrentRawName(rawName);
        reader.SetUnit(1);
        if constexpr (std::is_same_v<T, SJxFrmStd>) {
            return reader.Open(1, 1);
        } else {
            return reader.Open(1);
        }
    }

    std::unique_ptr<T> ownTable;
    bool openFlag = false;
    std::int32_t recordCount = 0;
};

// The readers of the design-rule check's record tables; only the check's own classes, which override
// `SetRecord`, make them.
class CNox_MdlChkRecordsInnerRChk : public CNox_GetRecord<SJxSizeIR> {
protected:
    CNox_MdlChkRecordsInnerRChk() = default;
};

class CNox_MdlChkRecordsFormSizeChk : public CNox_GetRecord<SJxDimFrm> {
protected:
    CNox_MdlChkRecordsFormSizeChk() = default;
};
