// The settings the engines read from the database for a raw material and for the unfold command: all records the
// unfolding engine needs, loaded once (`CNox_UnfoldCondition`); the hole-analysis options (`CNoxFhlAnl`); the
// switch of several unfold options off while a tube or a steel structure is unfolded (`CTubeModeParam`); a few
// single-value readers; and the tube-mode flag. Records hold database units (millimetres); the thickness getters
// answer metres.
#pragma once

#include "datastore/tables/matr/SJxRawMst.h"
#include "datastore/tables/matr/SJxUnfDat.h"
#include "datastore/tables/optn/analysis/SJxFhlAnl.h"
#include "datastore/tables/optn/system/SJxApInfo.h"
#include "datastore/tables/optn/unfold/SJxUnfCon.h"
#include "datastore/tables/optn/unfold/SJxUnfSlt.h"
#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <memory>

class ZRL_EXPORT CNox_UnfoldCondition {
public:
    CNox_UnfoldCondition();

    // Loads the unfold conditions, hole-analysis options, application information, raw material, unfold factors
    // and slit data of the raw material, once; true when loaded (also when loaded before). A failed load keeps the
    // records read so far and may be retried.
    bool LoadUnfoldCondition(const zrl::WStr& rawName);
    // False before a successful load; else the record is copied out.
    bool GetUnfoldCondition(tagSJxUnfCon& record) const;
    bool GetAppInfo(tagSJxApInfo& record) const;
    bool GetFhlAnl(tagSJxFhlAnl& record) const;
    bool GetRawMst(tagSJxRawMst& record) const;
    bool GetUnfDat(tagSJxUnfDat& record) const;
    bool GetUnfSlt(tagSJxUnfSlt& record) const;
    // The raw material's thickness in metres; false before a load.
    bool GetThickness(double& thickness) const;

private:
    std::int32_t loaded = 0;
    tagSJxUnfCon unfoldCondition{};
    tagSJxApInfo appInfo{};
    tagSJxFhlAnl holeAnalysis{};
    tagSJxRawMst rawMaterial{};
    tagSJxUnfDat unfoldFactors{};
    tagSJxUnfSlt slit{};
};

class ZRL_EXPORT CNoxFhlAnl {
public:
    // Opens the hole-analysis table; no table when the open does not answer 1.
    CNoxFhlAnl();
    ~CNoxFhlAnl();
    CNoxFhlAnl(const CNoxFhlAnl&) = delete;
    CNoxFhlAnl& operator=(const CNoxFhlAnl&) = delete;

    // Clears the record; true when the table is there and its row was read.
    bool GetRecord(tagSJxFhlAnl& record) const;

private:
    std::unique_ptr<SJxFhlAnl> table;
};

// While it lives, the stored unfold conditions and hole-analysis options hold the tube-mode values (the options a
// tube or steel structure cannot use switched off); the destructor writes the saved rows back. Nothing is switched
// when either row cannot be read.
class ZRL_EXPORT CTubeModeParam {
public:
    CTubeModeParam();
    virtual ~CTubeModeParam();
    CTubeModeParam(const CTubeModeParam&) = delete;
    CTubeModeParam& operator=(const CTubeModeParam&) = delete;

    bool IsSwitched() const { return switched != 0; }

private:
    std::int32_t switched = 0;
    tagSJxUnfCon savedUnfoldCondition{};
    tagSJxFhlAnl savedHoleAnalysis{};
};

// The process-wide tube-mode flag (false at load; nothing in this library sets it).
ZRL_EXPORT bool zsf_am_tube_mode_CHK();
ZRL_EXPORT void zsf_am_tube_mode_END();
// Whether the environment's command-call type is 2.
ZRL_EXPORT bool zsf_am_CmdCallType();
// The nominal radius of an inner radius (millimetres) for the raw material, or the radius itself when the range
// table has none; -1 when the table cannot be opened or the table layer fails ("IDS_ZJX_EMSG080" to the current
// model).
[[nodiscard]] ZRL_EXPORT int zjx_getNominalIR(const char16_t* rawName, double radius, double& nominal);
// The CommonEdge option of the sheet-metal solid options and the tolerance 0.0001; -1 (outputs unset) when a step
// of the database's C interface fails.
[[nodiscard]] ZRL_EXPORT int zjx_getECOdefaultflag(int* commonEdge, double* tolerance);
// Whether the unfold conditions ask for bend-line holes to be projected; false when the row cannot be read.
ZRL_EXPORT bool zjx_GetCheckStateOfPrjholeConvert();
