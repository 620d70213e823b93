// SJxBndDat: TB_BNDDAT (material database), the bend data. A row holds the bend allowance of one raw
// material in one bend-data group: inner radius, V-die width, in/out dimensioning and stretch side codes,
// bend type and hits, angles and heights, whether the value is calculated, and the stretch (deduction).
// Lengths are mm and angles degrees, handed out as stored (the unit mode does not apply).
//
// The group of the queries and of new rows (the create place) is the bend-data group of TB_PARAM, reloaded
// by every `Open`. When the option `RefBdinf` of TB_REFRAW is on at construction, the object presents the
// bend data of the maker's part database instead (PartDatabase.h): one row per bend standard of a bend
// information row, read only (every write answers 0 and changes nothing).
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "datastore/tables/matr/PartDatabase.h"
#include "platform/base/Types.h"

struct tagSJxBndDat {
    double IR;
    double IRTo; // each `...To` is the range end of the field before it in searches
    double IR2;
    double IR2To;
    double VSize;
    double VSizeTo;
    std::int16_t InOut;
    std::int16_t StrchSide;
    std::int16_t BndType;
    LONG32 BndNum;
    double BndAngle;
    double BndAngleTo;
    double BndAngle2;
    double BndAngle2To;
    double Height;
    double HeightTo;
    double Height2;
    double Height2To;
    int AutoCalc;
    double StrchSize;
    double StrchSizeTo;
    double StrchSize2;
    double StrchSize2To;
    double ZBendStretch;
    double ZBendStretchTo;
    WCHAR Entity[129];
    WCHAR Comment[257];
    LONG32 SearchIR;
    LONG32 SearchIR2;
    LONG32 SearchVSize;
    LONG32 SearchInOut;
    LONG32 SearchStrchSide;
    LONG32 SearchBndType;
    LONG32 SearchBndNum;
    LONG32 SearchBndAngle;
    LONG32 SearchBndAngle2;
    LONG32 SearchHeight;
    LONG32 SearchHeight2;
    LONG32 SearchAutoCalc;
    LONG32 SearchStrchSize;
    LONG32 SearchStrchSize2;
    LONG32 SearchZBendStretch;
    LONG32 SearchEntity;
    LONG32 SearchComment;
};

class ZRL_EXPORT SJxBndDat : public SJxDbBase {
public:
    SJxBndDat();
    // `ownTable` not 0: always the own table, whatever TB_REFRAW says.
    explicit SJxBndDat(const int& ownTable);
    // Opens at once: `Open(*criteria, 1, 1)` when given, else `Open(1, 1)`; the result goes to `result`.
    SJxBndDat(LONG32& result, const tagSJxBndDat* criteria);
    ~SJxBndDat() override;

    // `byRawName`: the rows of the current raw material (no condition when it is empty); `byGroup`: the
    // rows of the create place. Ordered by inner radius, second radius, entity, angle and second angle
    // (raw name first with the order switch on). A real range whose ends lie within 0.001 is an equality.
    LONG32 Open(const int& byRawName, const int& byGroup);
    LONG32 Open(const tagSJxBndDat& criteria, const int& byRawName, const int& byGroup);
    // The create place's rows of `rawName` that match the criteria.
    LONG32 Open(const tagSJxBndDat& criteria, const zrl::WStr& rawName);
    // The same queries without reloading the create place.
    LONG32 SerchRecord(const int& byRawName, const int& byGroup);
    LONG32 SerchRecord(const tagSJxBndDat& criteria, const int& byRawName, const int& byGroup);
    LONG32 SerchRecord(const tagSJxBndDat& criteria, const zrl::WStr& rawName);

    void SetCreatePlace(const zrl::WStr& group);
    void SetOrderByRawName(const int& on);
    int GetOrderByRawName() const;

    // Every record field (the part database fills those it has and leaves the others); 1.
    LONG32 GetRecord(tagSJxBndDat& record) const;
    // Appends a row: `rawName` (the current raw-material name when null), the record's values and the
    // create place; the caller commits.
    LONG32 AddRecord(const tagSJxBndDat& record, const char16_t* rawName);
    // Every field's editor except raw name and create place; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxBndDat& record);

    LONG32 GetRawName(zrl::WStr& value) const;
    LONG32 GetIR(double& value) const;
    LONG32 GetIR2(double& value) const;
    LONG32 GetVSize(double& value) const;
    LONG32 GetInOut(std::int16_t& value) const;
    LONG32 GetStrchSide(std::int16_t& value) const;
    LONG32 GetBndType(std::int16_t& value) const;
    LONG32 GetBndNum(LONG32& value) const;
    LONG32 GetBndAngle(double& value) const;
    LONG32 GetBndAngle2(double& value) const;
    LONG32 GetHeight(double& value) const;
    LONG32 GetHeight2(double& value) const;
    LONG32 GetAutoCalc(int& value) const;
    LONG32 GetStrchSize(double& value) const;
    LONG32 GetStrchSize2(double& value) const;
    LONG32 GetZBendStretch(double& value) const;
    LONG32 GetEntity(zrl::WStr& value) const;
    LONG32 GetCreatePlace(zrl::WStr& value) const;
    LONG32 GetComment(zrl::WStr& value) const;

    LONG32 EditRawName(const zrl::WStr& value);
    LONG32 EditIR(const double& value);
    LONG32 EditIR2(const double& value);
    LONG32 EditVSize(const double& value);
    LONG32 EditInOut(const std::int16_t& value);
    LONG32 EditStrchSide(const std::int16_t& value);
    LONG32 EditBndType(const std::int16_t& value);
    LONG32 EditBndNum(const LONG32& value);
    LONG32 EditBndAngle(const double& value);
    LONG32 EditBndAngle2(const double& value);
    LONG32 EditHeight(const double& value);
    LONG32 EditHeight2(const double& value);
    LONG32 EditAutoCalc(const int& value);
    LONG32 EditStrchSize(const double& value);
    LONG32 EditStrchSize2(const double& value);
    LONG32 EditZBendStretch(const double& value);
    LONG32 EditEntity(const zrl::WStr& value);
    LONG32 EditCreatePlace(const zrl::WStr& value);
    LONG32 EditComment(const zrl::WStr& value);

    // Bend type and the part database's kind: 0 and 0, 2 and 1, 1 and 2; anything else -1.
    static std::int16_t GetBndTypeByBdstdNo(const std::int16_t& kind);
    static std::int16_t GetBndTypeForBdstdNo(const std::int16_t& type);

    // In the part-database mode these walk the bend standards of each bend information row.
    LONG32 Close() override;
    int GetRecordCount() override;
    LONG32 Move(const int& rows) override;
    LONG32 MoveFirst() override;
    LONG32 MoveLast() override;
    LONG32 MoveNext() override;
    LONG32 MovePrev() override;
    LONG32 IsBOF() override;
    LONG32 IsEOF() override;

    static const zrl::db::TableDef& Table();

private:
    void SetReferVbx();
    // Reads the current group of the options row; false when the options cannot be read.
    [[nodiscard]] bool ReloadCreatePlace();
    zrl::db::Query CreateSQL(const int& byRawName, const int& byGroup) const;
    zrl::db::Query CreateSQL(const tagSJxBndDat& criteria, const int& byRawName, const int& byGroup) const;
    zrl::db::Query CreateSQL(const tagSJxBndDat& criteria, const zrl::WStr& rawName) const;
    void AppendCriteria(zrl::db::Query& query, const tagSJxBndDat& criteria) const;
    void AppendOrderClause(zrl::db::Query& query) const;

    // The part database's query: the raw-name condition (`rawName`, or the current raw name when asked for),
    // the conditions of the criteria it has columns for, the order clause.
    zrl::db::Query CreateSQLforBdstd(const zrl::WStr* rawName, int byRawName) const;
    void CreateParamforBdstd(zrl::db::Query& query, const tagSJxBndDat& criteria) const;
    void CreateOrderforBdstd(zrl::db::Query& query) const;
    LONG32 OpenPartDb(const tagSJxBndDat* criteria, const zrl::WStr* rawName, int byRawName);
    void OpenBdstd(const tagSJxBndDat* criteria);
    double PartDbLength(double value) const;
    double PartDbAngle() const;
    double PartDbStretch() const;
    int PartDbAutoCalc() const;
    template <class Write> LONG32 OwnTableWrite(Write write) { return partDb_ ? 0 : write(); }

    int ownTable_ = 0;
    bool partDb_ = false;
    bool metric_ = true;
    bool optionsFailed_ = false; // the options table could not be read: opens fail
    zrl::WStr CreatePlace;
    int OrderByRawName = 0;
    zrl::db::PartDbRecordset BdinfRecSet;
    zrl::db::PartDbRecordset BdstdRecSet;
};
