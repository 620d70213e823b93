// SJxParam: the one row of TB_PARAM (options database), the system parameters: the version text of the
// parameter set, the column widths of the parameter manager's lists ("60,60,130,240"), the temporary folder,
// the current group of each grouped table, the length unit and its decimal places. The row is delivered
// with the database; no part of the system adds or removes it.
//
// The part-database kind (`VbxName`) is pinned: it always reads "Vbx" and every write stores "Vbx".
#pragma once

#include "datastore/core/RecordText.h"
#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#include <cstddef>

// Columns 1 to 38, which every layout has, then the steel-view list (from version 12 on) and the slit columns
// (the current layout); the older layouts are in SJxParamOld.h.
#define ZRL_PARAM_V11_COLUMNS(X)                                                                                       \
    X(SysVersion, Text, "SysVersion", 11, Plain)                                                                       \
    X(ZqDrivHeader, Text, "ZqDrivHeader", 101, Plain)                                                                  \
    X(BndDatHeader, Text, "BndDatHeader", 101, Plain)                                                                  \
    X(FrmBasHeader, Text, "FrmBasHeader", 101, Plain)                                                                  \
    X(FrmStdHeader, Text, "FrmStdHeader", 101, Plain)                                                                  \
    X(FrmTypHeader, Text, "FrmTypHeader", 101, Plain)                                                                  \
    X(MnfDatHeader, Text, "MnfDatHeader", 256, Plain)                                                                  \
    X(RawMstHeader, Text, "RawMstHeader", 101, Plain)                                                                  \
    X(RawTrnHeader, Text, "RawTrnHeader", 101, Plain)                                                                  \
    X(ItrRngHeader, Text, "ItrRngHeader", 101, Plain)                                                                  \
    X(UdpOutHeader, Text, "UdpOutHeader", 101, Plain)                                                                  \
    X(UdpRgtHeader, Text, "UdpRgtHeader", 101, Plain)                                                                  \
    X(UsrMngHeader, Text, "UsrMngHeader", 101, Plain)                                                                  \
    X(PosRctHeader, Text, "PosRctHeader", 101, Plain)                                                                  \
    X(SizeIRHeader, Text, "SizeIRHeader", 101, Plain)                                                                  \
    X(DimFrmHeader, Text, "DimFrmHeader", 101, Plain)                                                                  \
    X(AdvChkHeader, Text, "AdvChkHeader", 101, Plain)                                                                  \
    X(RelHolHeader, Text, "RelHolHeader", 101, Plain)                                                                  \
    X(TempFolder, Text, "TempFolder", 257, Plain)                                                                      \
    X(ZqTypeDef, Int16, "ZqTypeDef", 0, Plain)                                                                         \
    X(ReferenceType, Int16, "ReferenceType", 0, Plain)                                                                 \
    X(UserDefType, Int16, "UserDefType", 0, Plain)                                                                     \
    X(VbxName, Text, "VbxName", 21, Own)                                                                               \
    X(DsnGroupName, Text, "DsnGroupName", 129, Plain)                                                                  \
    X(LrnGroupName, Text, "LrnGroupName", 129, Plain)                                                                  \
    X(MnfGroupName, Text, "MnfGroupName", 129, Plain)                                                                  \
    X(BndGroupName, Text, "BndGroupName", 129, Plain)                                                                  \
    X(MckGroupName, Text, "MckGroupName", 129, Plain)                                                                  \
    X(UnitType, Int16, "UnitType", 0, Plain)                                                                           \
    X(DecimalPlacesMm, Int16, "DecimalPlacesMm", 0, Plain)                                                             \
    X(DecimalPlacesInch, Int16, "DecimalPlacesInch", 0, Plain)                                                         \
    X(OutsideBendAngle, YesNo, "OutsideBendAngle", 0, Plain)                                                           \
    X(ZbdGroupName, Text, "ZbdGroupName", 129, Plain)                                                                  \
    X(RhlGroupName, Text, "RhlGroupName", 129, Plain)                                                                  \
    X(ZbdDatHeader, Text, "ZbdDatHeader", 101, Plain)                                                                  \
    X(ZbdDctHeader, Text, "ZbdDctHeader", 101, Plain)                                                                  \
    X(CnvBdlHeader, Text, "CnvBdlHeader", 129, Plain)                                                                  \
    X(CnvBdlGroupName, Text, "CnvBdlGroupName", 129, Plain)
#define ZRL_PARAM_STS_VIW_COLUMN(X) X(StsViwHeader, Text, "StsViwHeader", 129, Plain)
#define ZRL_PARAM_UNF_SLT_COLUMNS(X)                                                                                   \
    X(UnfSltHeader, Text, "UnfSltHeader", 129, Plain)                                                                  \
    X(UnfSltGroupName, Text, "UnfSltGroupName", 129, Plain)
#define ZRL_PARAM_COLUMNS(X)                                                                                           \
    ZRL_PARAM_V11_COLUMNS(X)                                                                                           \
    ZRL_PARAM_STS_VIW_COLUMN(X)                                                                                        \
    ZRL_PARAM_UNF_SLT_COLUMNS(X)

struct tagSJxParam {
    ZRL_PARAM_COLUMNS(ZRL_COLUMN_MEMBER)
};

namespace zrl::db {
// The part-database kind that every layout of the table reads and writes.
inline constexpr const char16_t* kPartDbKind = u"Vbx";
} // namespace zrl::db

// What the current and the older layouts of the table share beyond their columns, over the record `Rec`.
template <class Rec> class ZRL_EXPORT SJxParamRow : public SJxOptionRow<Rec> {
public:
    // Every column, with `VbxName` "Vbx"; 1.
    LONG32 GetRecord(Rec& record) const {
        this->ReadRecord(record);
        zrl::db::CopyText(record.VbxName, zrl::db::kPartDbKind);
        return 1;
    }
    // Every column's editor in column order (`VbxName` stores "Vbx"); 1, or 0 when one failed.
    LONG32 EditRecord(const Rec& record) {
        Rec pinned = record;
        zrl::db::CopyText(pinned.VbxName, zrl::db::kPartDbKind);
        return this->EditFromRecord(pinned);
    }

    // "Vbx", without reading the row; 1 also on an object that is not open.
    LONG32 GetVbxName(zrl::WStr& value) const {
        value = zrl::db::kPartDbKind;
        return 1;
    }
    // Stores "Vbx" whatever it is given.
    LONG32 EditVbxName(const zrl::WStr&) { return this->EditField(&Rec::VbxName, zrl::WStr(zrl::db::kPartDbKind)); }

    // The bend-data group and the Z-bend group set together (one update), so that they stay equal.
    LONG32 EditBndAndZbdGroupName(const zrl::WStr& group) {
        const std::size_t bnd = this->ColumnIndex("BndGroupName");
        const std::size_t zbd = this->ColumnIndex("ZbdGroupName");
        // Both fit or neither is written.
        if (group.size() >= this->Table().columns[bnd].chars || !this->RowBuf().setText(bnd, group) ||
            !this->RowBuf().setText(zbd, group))
            return 0;
        this->SetEditFlag();
        return this->Update(this->RowBuf());
    }

    // The symbol-shape folder (right) followed by "default.dxf"; "default.dxf" alone without a folder. 1.
    LONG32 GetDefaultDxfFile(zrl::WStr& file) const {
        file = SJxDbBase::GetSymbolShapeFolderR() + u"default.dxf";
        return 1;
    }

protected:
    explicit SJxParamRow(const zrl::db::TableDef& table) : SJxOptionRow<Rec>(table) {}
};

class ZRL_EXPORT SJxParam : public SJxParamRow<tagSJxParam> {
public:
    SJxParam();
    ~SJxParam() override;

    ZRL_PARAM_COLUMNS(ZRL_COLUMN_DECLARE)

    // The distance lives in the tab macro options now: 0 and nothing written; both answer 1.
    LONG32 GetDistFromEdge2(double& value) const;
    LONG32 EditDistFromEdge2(const double& value);

    // The group columns as the grouped tables read and write them, through a new object on the database
    // files of `choice` (its explicit-file mode passed on). `ReadGroup` answers the result of opening the
    // row and sets `group` only when it is 1. `WriteGroup` writes and commits the row: 1, or 0 when there is
    // no row or the write fails.
    static LONG32 ReadGroup(const SJxDbBase* choice, LONG32 (SJxParam::*get)(zrl::WStr&) const, zrl::WStr& group);
    static LONG32 WriteGroup(const SJxDbBase* choice, LONG32 (SJxParam::*edit)(const zrl::WStr&),
                             const zrl::WStr& group);

    static const zrl::db::TableDef& Table();
};
