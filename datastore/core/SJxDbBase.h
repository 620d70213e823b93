// SJxDbBase: the base of every table class of the database layer. One object is one open view of one
// table: it finds its database file (folder values or the explicit paths of the object), connects to it,
// runs one query, holds the rows of the result and moves over them, adds, edits, deletes and commits rows.
// It also reads and writes the folder values and the other settings the database files are found with.
//
// The result of a query is read whole when it is opened: moves, row counts and closing cannot fail, and the
// object holds no lock on the file between calls, so any number of objects may work on one file. Writes go
// to the file at once (add, delete) or when the edited row is committed; an edit not yet committed is
// written when the cursor leaves the row, when the query is run again and when the object closes.
//
// Results (`LONG32`): 1 done / on a row, 0 failed (already reported) or not supported, -1 before the first
// row (after opening: nothing matched), -2 after the last row.
//
// A table class passes its column table to the protected constructor and gets the row buffer and the
// generic record helpers below; datastore/README.md shows a complete class.
#pragma once

#include "datastore/core/DbFile.h"
#include "datastore/core/Query.h"
#include "datastore/core/RowBuffer.h"
#include "datastore/core/TableDef.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace zrl::db::internal {
struct DbError;
} // namespace zrl::db::internal

class ZRL_EXPORT SJxDbBase {
public:
    SJxDbBase();
    virtual ~SJxDbBase();
    SJxDbBase(const SJxDbBase&) = delete;
    SJxDbBase& operator=(const SJxDbBase&) = delete;

    // The file name of the table's database; the base answers "Zorlent_form.mdb", a table class the file of
    // its column table.
    virtual zrl::WStr GetDatabaseName() const;

    // --- Opening and closing -------------------------------------------------------------------------------
    // Runs the query on a new connection to the database file: 1, -1, -2; 0 when the file is missing or the
    // query fails (reported). A missing file is never created. A missing file is shown once per database,
    // mode and path in a process: again only after it was found there meanwhile, or after
    // `ResetMissingFileReports`.
    [[nodiscard]] LONG32 Open(const zrl::db::Query& query);
    // Lets every missing file be shown again (a new session of the user, a changed setting).
    static void ResetMissingFileReports();
    // Nothing when not open; else writes a pending edit, closes, clears the open and edited flags. Always 1.
    virtual LONG32 Close();
    // Runs another query on the object's open connection: 1, -1, -2, or 0 (also on a never opened object).
    [[nodiscard]] LONG32 SerchRecord(const zrl::db::Query& query);
    // Binds a row buffer to the result: 1, or 0 (reported) when its columns do not match the result's.
    [[nodiscard]] LONG32 RecBinding(zrl::db::RowBuffer& buffer);
    // The data source of the connection, "Data Source=<path>".
    zrl::WStr GetDbConnectionStr() const;
    // The full path of the database file the object opens (folder value or explicit path); empty when none.
    zrl::WStr GetDatabasePath() const;

    // --- Rows ----------------------------------------------------------------------------------------------
    // Appends a row with the buffer's values; the new row becomes current. 1, or 0 when refused (reported).
    [[nodiscard]] LONG32 AddRecord(zrl::db::RowBuffer& buffer);
    // -1 at BOF, -2 at EOF, else deletes the current row: 1, or 0 when refused (reported).
    [[nodiscard]] virtual LONG32 DeleteRecord();
    // While the edited flag is set, takes the buffer's changed values into the current row (pending until
    // `Commit`). 1 also when nothing was to do; 0 when there is no current row (reported).
    [[nodiscard]] LONG32 Update(zrl::db::RowBuffer& buffer);
    // While the edited flag is set, writes the current row's pending values and clears the flag. 1 also when
    // nothing was pending; 0 when the write was refused or the row no longer exists (reported).
    [[nodiscard]] virtual LONG32 Commit();
    virtual int GetRecordCount();

    // --- Moving --------------------------------------------------------------------------------------------
    virtual LONG32 Move(const int& rows);
    virtual LONG32 MoveFirst();
    virtual LONG32 MoveLast();
    virtual LONG32 MoveNext(); // -2 when already at EOF
    virtual LONG32 MovePrev(); // -1 when already at BOF
    virtual LONG32 IsBOF();
    virtual LONG32 IsEOF();

    // --- SQL text helpers ----------------------------------------------------------------------------------
    // " WHERE " before the first condition of the query, " AND " before every further one.
    static void EditSqlStr(zrl::db::Query& query);
    // The text with every single quote doubled (the literal form of a text value).
    static zrl::WStr ConvEscapeStr(zrl::WStr text);

    // --- Units and raw material ----------------------------------------------------------------------------
    virtual void SetUnit(int mode);
    int GetUnit() const;
    // Unit mode 1: value / 1000; any other mode: unchanged.
    double ConvUnit(double value) const;
    float ConvUnit(float value) const;
    void SetCurrentRawName(const zrl::WStr& name);
    zrl::WStr GetCurrentRawName() const;
    void SetAdminGrp(const int& group);

    // --- Folder values and settings ------------------------------------------------------------------------
    // Read at every call, never cached. Getters give empty text when a value is not set anywhere.
    static zrl::WStr GetFolderName(FolderType_e type);
    // Appends the separator unless the text ends with one ('/' or '\'); the empty text stays empty. 1 or 0.
    [[nodiscard]] static int SetFolderName(FolderType_e type, const zrl::WStr& folder);
    // 1 when the caller may write the per-machine folder values.
    static int IsAdminUser();

    static zrl::WStr GetDbFolder() { return GetFolderName(DatabaseFolder); }
    static zrl::WStr GetSharedDbFolder() { return GetFolderName(SharedDatabaseFolder); }
    static zrl::WStr GetUserDbFolder() { return GetFolderName(UserDatabaseFolder); }
    static zrl::WStr GetEstmDbFolder() { return GetFolderName(EstimationDBFolder); }
    static zrl::WStr GetSymbolShapeFolderL() { return GetFolderName(SymbolDXFFolderL); }
    static zrl::WStr GetSymbolShapeFolderR() { return GetFolderName(SymbolDXFFolderR); }
    static zrl::WStr Get3dShapeFolder() { return GetFolderName(ShapeFolder3D); }
    static zrl::WStr GetStudyFolder() { return GetFolderName(LearningFolder); }
    static zrl::WStr GetMnfShapeFolder() { return GetFolderName(HoleShapeFolder); }
    static zrl::WStr GetNotchShapeFolder() { return GetFolderName(NotchShapeFolder); }
    static zrl::WStr GetGuideBmpFolder() { return GetFolderName(GuideBmpFolder); }
    static zrl::WStr GetZizadeStandardToolsFolder() { return GetFolderName(ZizadeStandardToolsFolder); }
    static zrl::WStr GetVbxImporterFolder() { return GetFolderName(VbxImporterFolder); }
    static zrl::WStr Get3DReturnBendGraphFolder() { return GetFolderName(ReturnBendGraphFolder3D); }
    static zrl::WStr GetEDrawingFolder() { return GetFolderName(EDrawingFolder); }
    static zrl::WStr GetPatternEntryFolder() { return GetFolderName(PatternEntryFolder); }
    static zrl::WStr GetJpegFolder() { return GetFolderName(JpegFolder); }
    static zrl::WStr GetSolidAutoFolder() { return GetFolderName(SolidAutoFolder); }

    [[nodiscard]] static int SetDbFolder(const zrl::WStr& f) { return SetFolderName(DatabaseFolder, f); }
    [[nodiscard]] static int SetSharedDbFolder(const zrl::WStr& f) { return SetFolderName(SharedDatabaseFolder, f); }
    [[nodiscard]] static int SetUserDbFolder(const zrl::WStr& f) { return SetFolderName(UserDatabaseFolder, f); }
    [[nodiscard]] static int SetEstmDbFolder(const zrl::WStr& f) { return SetFolderName(EstimationDBFolder, f); }
    [[nodiscard]] static int SetSymbolShapeFolderL(const zrl::WStr& f) { return SetFolderName(SymbolDXFFolderL, f); }
    [[nodiscard]] static int SetSymbolShapeFolderR(const zrl::WStr& f) { return SetFolderName(SymbolDXFFolderR, f); }
    [[nodiscard]] static int Set3dShapeFolder(const zrl::WStr& f) { return SetFolderName(ShapeFolder3D, f); }
    [[nodiscard]] static int SetStudyFolder(const zrl::WStr& f) { return SetFolderName(LearningFolder, f); }
    [[nodiscard]] static int SetMnfShapeFolder(const zrl::WStr& f) { return SetFolderName(HoleShapeFolder, f); }
    [[nodiscard]] static int SetNotchShapeFolder(const zrl::WStr& f) { return SetFolderName(NotchShapeFolder, f); }
    [[nodiscard]] static int SetGuideBmpFolder(const zrl::WStr& f) { return SetFolderName(GuideBmpFolder, f); }
    [[nodiscard]] static int SetZizadeStandardToolsFolder(const zrl::WStr& f) {
        return SetFolderName(ZizadeStandardToolsFolder, f);
    }
    [[nodiscard]] static int SetVbxImporterFolder(const zrl::WStr& f) { return SetFolderName(VbxImporterFolder, f); }
    [[nodiscard]] static int Set3DReturnBendGraphFolder(const zrl::WStr& f) {
        return SetFolderName(ReturnBendGraphFolder3D, f);
    }
    [[nodiscard]] static int SetEDrawingFolder(const zrl::WStr& f) { return SetFolderName(EDrawingFolder, f); }
    [[nodiscard]] static int SetPatternEntryFolder(const zrl::WStr& f) { return SetFolderName(PatternEntryFolder, f); }
    [[nodiscard]] static int SetJpegFolder(const zrl::WStr& f) { return SetFolderName(JpegFolder, f); }
    [[nodiscard]] static int SetSolidAutoFolder(const zrl::WStr& f) { return SetFolderName(SolidAutoFolder, f); }

    // Derived folders (each ends with the separator; an empty base stays empty before the added name).
    static zrl::WStr Get3dShapeFolderOrg(); // 3DShapeFolder + "Org/"
    static zrl::WStr GetToolgateFolder();   // SharedDatabaseFolder + "Toolgate/"
    static zrl::WStr GetCsvFileFolder();    // SharedDatabaseFolder + "CsvFile/"
    static zrl::WStr GetStSteelFolder();    // SharedDatabaseFolder + "StSteel/"
    static zrl::WStr GetEstimationFolder(); // SharedDatabaseFolder + "Estimation/", created (one level)
    static zrl::WStr GetCostrelFolder();    // install folder + "Costrel/"
    static zrl::WStr GetUserMacrosFolder(); // install folder + "UserMacros/"
    static zrl::WStr GetBendViewFolder();   // per-machine "Path" of the product key + "/bendview"; empty if unset

    static zrl::WStr GetMDBVersion();
    [[nodiscard]] static int SetMDBVersion(zrl::WStr version); // 1 when written; the product key is not created
    static int IsVbxUnitMetric(); // 1 unless the part database's unit is set and not "METRIC"

    // --- Explicit-file mode --------------------------------------------------------------------------------
    void SetChangeDB(const int& on);
    int GetChangeDB() const;
    void SetFormDbName(const zrl::WStr& path);
    void SetMatrDbName(const zrl::WStr& path);
    void SetPropDbName(const zrl::WStr& path);
    void SetOptnDbName(const zrl::WStr& path);
    void SetEstmDbName(const zrl::WStr& path);
    void SetToolDbName(const zrl::WStr& path);
    void SetUserDbName(const zrl::WStr& path);
    void SetMchkDbName(const zrl::WStr& path);
    zrl::WStr GetFormDbName() const;
    zrl::WStr GetMatrDbName() const;
    zrl::WStr GetPropDbName() const;
    zrl::WStr GetOptnDbName() const;
    zrl::WStr GetEstmDbName() const;
    zrl::WStr GetToolDbName() const;
    zrl::WStr GetUserDbName() const;
    zrl::WStr GetMchkDbName() const;
    // Copies the other object's mode, and its eight paths when that mode is on.
    void ReflectChangeDB(const SJxDbBase* other);

protected:
    // A table class: its column table (which must outlive the object) gives its file and its row buffer.
    explicit SJxDbBase(const zrl::db::TableDef& table);

    // 1 when the database file exists, else -9.
    LONG32 CheckDbExist() const;
    // A new connection to the database file: 1, or 0 (reported).
    [[nodiscard]] LONG32 DbConnect();
    // Runs the query on the open connection and takes its rows as the result (the row buffer is unbound
    // until `RecBinding`): 1, or 0 (reported) when it fails twice.
    [[nodiscard]] LONG32 DB_Open(const zrl::db::Query& query);
    // Sets the edited flag (the single-field editors do, before `Update`).
    void SetEditFlag();
    LONG32 IsOpen() const;
    // 1 when the object is open and stands on a row (not before the first, after the last or on a row just
    // deleted).
    LONG32 HasCurrentRow() const;

    // --- Helpers of table classes (need the column table) -------------------------------------------------
    const zrl::db::TableDef& Table() const;
    zrl::db::RowBuffer& RowBuf();
    const zrl::db::RowBuffer& RowBuf() const;
    std::size_t ColumnIndex(std::string_view name) const; // by SQL column name; `kNoField` when none

    // "SELECT * FROM <table>", followed by the order clause when `withOrder` is not 0.
    zrl::db::Query CreateSelect(int withOrder) const;
    // Search by example: the conditions of the record's raised flags in flag order, then the order clause.
    // A record of another type than the column table's is reported and selects no row.
    template <class Rec> zrl::db::Query CreateSelect(const Rec& criteria) const {
        zrl::db::Query q = CreateSelect(0);
        AppendSearch(q, criteria);
        AppendOrder(q);
        return q;
    }
    // The parts of `CreateSelect(criteria)`, for classes that put conditions of their own in between.
    template <class Rec> void AppendSearch(zrl::db::Query& query, const Rec& criteria) const {
        if (CheckRecord(typeid(Rec)))
            AppendSearchRaw(query, &criteria);
        else
            query.where().sql("0 = 1");
    }
    void AppendOrder(zrl::db::Query& query) const;

    // Open / SerchRecord, then RecBinding with the row buffer unless the result is 0. The result is the
    // base result, or 0 when the binding failed.
    [[nodiscard]] LONG32 OpenBound(const zrl::db::Query& query);
    [[nodiscard]] LONG32 SerchBound(const zrl::db::Query& query);

    // GetRecord: every column the record carries, by the reading rules; returns 1 (0, reported, for a record
    // of another type than the column table's).
    template <class Rec> LONG32 ReadRecord(Rec& record) const {
        return CheckRecord(typeid(Rec)) ? ReadRecordRaw(&record) : 0;
    }
    // The record's values into the row buffer with every status present; false when a text is too long
    // for its column (nothing then reaches the database).
    template <class Rec> [[nodiscard]] bool FillBuffer(const Rec& record) {
        return CheckRecord(typeid(Rec)) && FillBufferRaw(&record);
    }
    // AddRecord from a record: `FillBuffer`, then the base `AddRecord`; 0 when refused.
    template <class Rec> [[nodiscard]] LONG32 AddFromRecord(const Rec& record) {
        return FillBuffer(record) ? AddRecord(RowBuf()) : 0;
    }
    // EditRecord: the single-field edit of every column the record carries, in column order; 1 when all
    // succeeded, else 0.
    template <class Rec> [[nodiscard]] LONG32 EditFromRecord(const Rec& record) {
        return CheckRecord(typeid(Rec)) ? EditFromRecordRaw(&record) : 0;
    }

    // Getters of one column of the current row (status not 0: empty text, 0; a Yes/No column into an int
    // gives 1 for a stored -1, else 0, and leaves `out` unchanged when there is no value). Return 1.
    LONG32 GetField(std::size_t col, zrl::WStr& out) const;
    LONG32 GetField(std::size_t col, std::int16_t& out) const;
    LONG32 GetField(std::size_t col, std::int32_t& out) const;
    LONG32 GetField(std::size_t col, double& out) const;
    LONG32 GetField(std::size_t col, float& out) const;
    // Editors of one column: store (status present), set the edited flag, base `Update`. A text too long for
    // the column, or holding U+0000 or a lone surrogate, is refused with 0 and changes nothing.
    // Getters and editors of a column the table does not have answer 0 (reported).
    [[nodiscard]] LONG32 EditField(std::size_t col, const zrl::WStr& value);
    [[nodiscard]] LONG32 EditField(std::size_t col, std::int16_t value);
    [[nodiscard]] LONG32 EditField(std::size_t col, std::int32_t value);
    [[nodiscard]] LONG32 EditField(std::size_t col, double value);
    [[nodiscard]] LONG32 EditField(std::size_t col, float value);

    // The same, naming the column by the record member that it fills.
    template <class Rec, class M, class V> LONG32 GetField(M Rec::*member, V& out) const {
        return GetField(MemberColumn(member), out);
    }
    template <class Rec, class M, class V> [[nodiscard]] LONG32 EditField(M Rec::*member, const V& value) {
        return EditField(MemberColumn(member), value);
    }

private:
    struct Impl;

    template <class Rec, class M> std::size_t MemberColumn(M Rec::*member) const {
        if (!CheckRecord(typeid(Rec)))
            return NoColumn();
        const auto col = zrl::db::ColumnOf(Table(), member);
        return col ? *col : NoColumn();
    }
    // False (reported) when the object has no column table or the record is not the column table's.
    bool CheckRecord(const std::type_info& type) const;
    // False (reported) when the column table has no column `col`.
    bool CheckColumn(std::size_t col) const;
    static std::size_t NoColumn();
    void AppendSearchRaw(zrl::db::Query& query, const void* criteria) const;
    LONG32 ReadRecordRaw(void* record) const;
    [[nodiscard]] bool FillBufferRaw(const void* record);
    [[nodiscard]] LONG32 EditFromRecordRaw(const void* record);
    [[nodiscard]] LONG32 EditFieldFromRecord(std::size_t col, const void* record);
    // The report of a failure of the database (message box through the layer's handler, with the class name).
    void OutputProviderError(const zrl::db::internal::DbError& error) const;
    bool FlushPending();
    void MoveTo(std::ptrdiff_t pos);
    void LoadCurrent();
    std::string_view WriteTable() const;

    std::unique_ptr<Impl> impl_;
};
