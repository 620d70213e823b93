// SJxZqInfo: the one row of TB_ZQINFO (options database), the product-wide output options: the conversions
// applied to new part names, the custom properties that supply part names and comments, the part-name prefix
// and suffix, the Vbx folder, the grid-pattern switches, the eDrawing and JPEG output switches and two options
// of the create-assembly command. Two options of the bend-model (Kbf) output live in the registry of the
// production network system ("MAXHOLES_VIEW" under "SOFTWARE\TervoNetwork\COMMON", default 200, and
// "Kbf_OneSurface" under "SOFTWARE\TervoNetwork\CAD", default 0) and are read and written as if they were
// columns. The class also builds new part names from these options and the rules of TB_PRTNAM.
//
// SJxZqInfo_v12 reads the table as database versions 11 and 12 laid it out (an unused text column 19 before
// `ClosePartWindow` and `SuffixType`), for the database migrator; everything else is the same.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "datastore/core/TableColumns.h"

#include <memory>
#include <vector>

// Columns 1 to 15, then the three fields without a column, then column 18 and the two last columns.
#define ZRL_ZQINFO_HEAD(X)                                                                                             \
    X(KbfOut, YesNo, "KbfOut", 0, Plain)                                                                               \
    X(VbxFolder, Text, "VbxFolder", 101, Plain)                                                                        \
    X(ConvHarfCorner, YesNo, "ConvHarfCorner", 0, Plain)                                                               \
    X(ConvUpper, YesNo, "ConvUpper", 0, Plain)                                                                         \
    X(ConvZqString, YesNo, "ConvZqString", 0, Plain)                                                                   \
    X(PartPropertyName, Text, "PartPropertyName", 101, Plain)                                                          \
    X(ComPropertyName, Text, "ComPropertyName", 101, Plain)                                                            \
    X(PartPrefix, Text, "PartPrefix", 65, Plain)                                                                       \
    X(PartSuffix, Text, "PartSuffix", 65, Plain)                                                                       \
    X(ZqVersionToOst, Int16, "ZqVersionToOst", 0, Own)                                                                 \
    X(DispGrid, YesNo, "DispGrid", 0, Plain)                                                                           \
    X(GridToPattern, YesNo, "GridToPattern", 0, Plain)                                                                 \
    X(RecognizeGrid, YesNo, "RecognizeGrid", 0, Plain)                                                                 \
    X(OutputEDrawing, YesNo, "OutputEDrawing", 0, Plain)                                                               \
    X(OutputJpeg, YesNo, "OutputJpeg", 0, Plain)
#define ZRL_ZQINFO_NOT_COLUMNS(X)                                                                                      \
    X(KbfBackColor, Int32, "", 0, Own)                                                                                 \
    X(KbfHoleMax, Int32, "", 0, Own)                                                                                   \
    X(OutputOneFace, Int32, "", 0, Own)
#define ZRL_ZQINFO_MIDDLE(X) X(DelPartOverwrite, YesNo, "DelPartOverwrite", 0, Plain)
#define ZRL_ZQINFO_TAIL(X)                                                                                             \
    X(ClosePartWindow, YesNo, "ClosePartWindow", 0, Plain)                                                             \
    X(SuffixType, Int32, "SuffixType", 0, Plain)

struct tagSJxZqInfo {
    ZRL_ZQINFO_HEAD(ZRL_COLUMN_MEMBER)
    ZRL_ZQINFO_NOT_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_ZQINFO_MIDDLE(ZRL_COLUMN_MEMBER)
    ZRL_ZQINFO_TAIL(ZRL_COLUMN_MEMBER)
};

struct tagSJxZqInfo_v12 {
    ZRL_ZQINFO_HEAD(ZRL_COLUMN_MEMBER)
    ZRL_ZQINFO_NOT_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_ZQINFO_MIDDLE(ZRL_COLUMN_MEMBER)
    WCHAR Unused[101]; // column 19 of the old layout; never read or written
    ZRL_ZQINFO_TAIL(ZRL_COLUMN_MEMBER)
};

// What both layouts share; the layouts add their record.
class ZRL_EXPORT SJxZqInfoBase : public SJxDbBase {
public:
    ~SJxZqInfoBase() override;

    // 1 on the row; -1 or -2 when the table is empty; 0 when the file is missing or the query fails.
    LONG32 Open();

    // 2 when the column is NULL.
    LONG32 GetZqVersionToOst(std::int16_t& value) const;
    LONG32 EditZqVersionToOst(const std::int16_t& value);
    // No place: the getters give 0 and answer 0, the editors store nothing and answer 1.
    LONG32 GetOutputComment(int& value) const;
    LONG32 EditOutputComment(const int& value);
    LONG32 GetKbfBackColor(LONG32& value) const;
    LONG32 EditKbfBackColor(const LONG32& value);

    // The registry options. Getters: the stored value (default 200 and 0), read where `IsKBFRegKeyCurUser`
    // says; a value read from the per-machine settings is copied to the user's. 1, or 0 (the default or the
    // value read so far) when a step fails. Editors: write where `IsKBFRegKeyCurUser` says (the key must
    // exist there), and also the user's when that was the per-machine one; 1, or 0 at the first failure.
    LONG32 GetKbfHoleMax(LONG32& value) const;
    LONG32 EditKbfHoleMax(const LONG32& value);
    LONG32 GetOutputOneFace(LONG32& value) const;
    LONG32 EditOutputOneFace(const LONG32& value);
    // 1 when the registry options live in the user's settings, 0 when in the per-machine ones: the user's,
    // unless the production network system's "CurrentVersion" (per machine, key
    // "SOFTWARE\TervoNetwork\COMMON\SystemInformation") is set and does not begin with a digit of 4 or more.
    int IsKBFRegKeyCurUser() const;

    // A new part name: prefix + name + suffix, then the rules of TB_PRTNAM in order, then the switched-on
    // conversions (full-width to half-width, upper case, only 0-9 A-Z - + kept). `name` unchanged when this
    // table cannot be read or has no row; without rule table no rule applies and nothing is converted.
    zrl::WStr GetNewPartName(const zrl::WStr& name) const;
    // The same for every name of the list, in place: 1; 0 with the list unchanged when this table cannot be
    // read or has no row; 0 when TB_PRTNAM cannot be read (the list then holds prefix + name + suffix).
    int GetNewPartName(std::vector<zrl::WStr>& names) const;
    // The comment cut to 40 characters.
    static zrl::WStr GetNewComment(const zrl::WStr& comment);

protected:
    SJxZqInfoBase(const zrl::db::TableDef& table);

    // A new, unopened object of the same layout.
    virtual std::unique_ptr<SJxZqInfoBase> NewOfSameLayout() const = 0;

    // GetRecord: the columns, `ZqVersionToOst` with its NULL rule, the three fields without a column. 1.
    template <class Rec> LONG32 ReadZqRecord(Rec& record) const {
        ReadRecord(record);
        GetZqVersionToOst(record.ZqVersionToOst);
        GetKbfBackColor(record.KbfBackColor);
        GetKbfHoleMax(record.KbfHoleMax);
        GetOutputOneFace(record.OutputOneFace);
        return 1;
    }
    // EditRecord: every column's editor, then the registry editors; 1 when every column was written (the
    // registry options are not part of the row), else 0.
    template <class Rec> LONG32 EditZqRecord(const Rec& record) {
        const LONG32 written = EditFromRecord(record);
        EditKbfHoleMax(record.KbfHoleMax);
        EditOutputOneFace(record.OutputOneFace);
        return written;
    }
};

// The accessors of a layout's columns, over its record.
#define ZRL_ZQINFO_ACCESSORS(Member, Kind, Name, Chars, Accessors) ZRL_ZQINFO_ACCESSORS_##Accessors(Member, Kind)
#define ZRL_ZQINFO_ACCESSORS_Plain(Member, Kind)                                                                       \
    LONG32 Get##Member(ZRL_COLUMN_VALUE_##Kind& value) const {                                                         \
        return GetField(&Rec::Member, value);                                                                          \
    }                                                                                                                  \
    LONG32 Edit##Member(const ZRL_COLUMN_VALUE_##Kind& value) {                                                        \
        return EditField(&Rec::Member, value);                                                                         \
    }
#define ZRL_ZQINFO_ACCESSORS_Own(Member, Kind)

template <class Rec> class SJxZqInfoLayout : public SJxZqInfoBase {
public:
    LONG32 GetRecord(Rec& record) const { return ReadZqRecord(record); }
    LONG32 EditRecord(const Rec& record) { return EditZqRecord(record); }
    ZRL_ZQINFO_HEAD(ZRL_ZQINFO_ACCESSORS)
    ZRL_ZQINFO_MIDDLE(ZRL_ZQINFO_ACCESSORS)
    ZRL_ZQINFO_TAIL(ZRL_ZQINFO_ACCESSORS)

protected:
    explicit SJxZqInfoLayout(const zrl::db::TableDef& table) : SJxZqInfoBase(table) {}
};

class ZRL_EXPORT SJxZqInfo : public SJxZqInfoLayout<tagSJxZqInfo> {
public:
    SJxZqInfo();
    ~SJxZqInfo() override;
    static const zrl::db::TableDef& Table();

protected:
    std::unique_ptr<SJxZqInfoBase> NewOfSameLayout() const override;
};

// `Unused` stays as the caller left it.
class ZRL_EXPORT SJxZqInfo_v12 : public SJxZqInfoLayout<tagSJxZqInfo_v12> {
public:
    SJxZqInfo_v12();
    ~SJxZqInfo_v12() override;
    static const zrl::db::TableDef& Table();

protected:
    std::unique_ptr<SJxZqInfoBase> NewOfSameLayout() const override;
};
