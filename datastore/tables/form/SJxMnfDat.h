// SJxMnfDat: TB_MNFDAT (forming-tool database), the manufacturing data of formings. A row is one process of
// one forming for a material (a raw name, or "All Materials") and a creation place (the manufacturing group
// of the row): an up/down code, a process number and type, tool dimensions, a lower-hole size, a hole pattern
// with five parameters, distances, a rotation and a reverse angle, a management name, a shape file (process
// type 12: a file in the shape folder) and a comment. The rows of one call name are the ordered process list
// of that forming. The flat C interface reaches the table as kind 16.
//
// The creation place in use is the manufacturing group the user refers to. The object keeps the hole-shape
// folder (read when it is made).
#pragma once

#include "datastore/core/SJxPlaceKeyedRows.h"
#include "datastore/core/TableColumns.h"

// A real searched by range: the record holds the value and, after it, the upper end of a range search.
#define ZRL_MNFDAT_RANGE_MEMBER(Member, Kind, Name, Chars, Accessors) double Member, Member##To;
#define ZRL_MNFDAT_RANGE_BUILD(Member, Kind, Name, Chars, Accessors)                                                   \
    .real(Name, &tagSJxMnfDat::Member)                                                                                 \
        .search(&tagSJxMnfDat::Search##Member, zrl::db::Search::RealRange, &tagSJxMnfDat::Member##To)

#define ZRL_MNFDAT_NAMES(X)                                                                                            \
    X(FormName, Text, "PRCform_name", 143, Plain)                                                                      \
    X(CallName, Text, "PRCcall_name", 143, Plain)
#define ZRL_MNFDAT_APPLY(X) X(Apply, Int16, "PRCapply", 0, Plain)
#define ZRL_MNFDAT_PROCESS(X)                                                                                          \
    X(PrcNo, Int16, "PRCno", 0, Plain)                                                                                 \
    X(PrcType, Int16, "PRCtype", 0, Plain)
#define ZRL_MNFDAT_DIMENSIONS(X)                                                                                       \
    X(DimX, Double, "PRCdim_x", 0, Plain)                                                                              \
    X(DimY, Double, "PRCdim_y", 0, Plain)                                                                              \
    X(DimR, Double, "PRCdim_r", 0, Plain)                                                                              \
    X(DimZ, Double, "PRCdim_z", 0, Plain)                                                                              \
    X(LowerHoleSize, Double, "PRClower_hole_size", 0, Plain)
#define ZRL_MNFDAT_PATTERN_TYPE(X) X(PatternType, Int16, "PRCpattern_type", 0, Plain)
#define ZRL_MNFDAT_PATTERN(X)                                                                                          \
    X(PatternParam1, Double, "PRCpattern_param1", 0, Plain)                                                            \
    X(PatternParam2, Double, "PRCpattern_param2", 0, Plain)                                                            \
    X(PatternParam3, Double, "PRCpattern_param3", 0, Plain)                                                            \
    X(PatternParam4, Double, "PRCpattern_param4", 0, Plain)                                                            \
    X(PatternParam5, Double, "PRCpattern_param5", 0, Plain)                                                            \
    X(DistX, Double, "PRCdist_x", 0, Plain)                                                                            \
    X(DistY, Double, "PRCdist_y", 0, Plain)                                                                            \
    X(RoteAngle, Double, "PRCrote_angle", 0, Plain)                                                                    \
    X(RevAngle, Double, "PRCrev_angle", 0, Plain)
#define ZRL_MNFDAT_FILES(X)                                                                                            \
    X(ManageName, Text, "PRCmanage_name", 65, Plain)                                                                   \
    X(ShapeFile, Text, "PRCshape_file", 129, Own)
#define ZRL_MNFDAT_TAIL(X)                                                                                             \
    X(Comment, Text, "PRCcomment", 257, Plain)                                                                         \
    X(ChangeMnfData, YesNo, "PRCchange_mnf_data", 0, Plain)

// Every field of the record in order, for the flags.
#define ZRL_MNFDAT_FIELDS(X)                                                                                           \
    ZRL_MNFDAT_NAMES(X)                                                                                                \
    ZRL_MNFDAT_APPLY(X)                                                                                                \
    ZRL_MNFDAT_PROCESS(X)                                                                                              \
    ZRL_MNFDAT_DIMENSIONS(X) ZRL_MNFDAT_PATTERN_TYPE(X) ZRL_MNFDAT_PATTERN(X) ZRL_MNFDAT_FILES(X) ZRL_MNFDAT_TAIL(X)

struct tagSJxMnfDat {
    ZRL_MNFDAT_NAMES(ZRL_COLUMN_MEMBER)
    ZRL_MNFDAT_APPLY(ZRL_COLUMN_MEMBER)
    ZRL_MNFDAT_PROCESS(ZRL_COLUMN_MEMBER)
    ZRL_MNFDAT_DIMENSIONS(ZRL_MNFDAT_RANGE_MEMBER)
    ZRL_MNFDAT_PATTERN_TYPE(ZRL_COLUMN_MEMBER)
    ZRL_MNFDAT_PATTERN(ZRL_MNFDAT_RANGE_MEMBER)
    ZRL_MNFDAT_FILES(ZRL_COLUMN_MEMBER)
    ZRL_MNFDAT_TAIL(ZRL_COLUMN_MEMBER)
    ZRL_MNFDAT_FIELDS(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxMnfDat : public SJxPlaceKeyedRows<tagSJxMnfDat> {
public:
    SJxMnfDat();
    // Opens at once: `Open(*criteria, 1, 1)` when given, else `Open(1, 1)`; the result goes to `result`.
    SJxMnfDat(LONG32& result, const tagSJxMnfDat* criteria);
    ~SJxMnfDat() override;

    // The queries of SJxPlaceKeyedRows, ordered by call name, up/down code and process number (raw name first
    // with the order switch on). The raised flags of a search record in field order: the up/down code by its
    // search code (0-2 that code, 3 up, 4 down, 10-12 the error codes 3-5, 13 up on error, 14 down on error);
    // a real equal within 0.001 to its value when its upper end is that close, else between the two; a
    // Yes/No as stored.

    // The columns of the current row; `ShapeFile` gets the path of `GetShapeFile` (check off, cut to the
    // field when longer). 1.
    LONG32 GetRecord(tagSJxMnfDat& record) const;
    // A row of the record's values with the raw name (the object's current raw name when null) and the
    // creation place, its shape file reduced to the bare file name; the caller commits.
    LONG32 AddRecord(const tagSJxMnfDat& record, const zrl::WStr* rawName);
    // The editors of the record's fields in order; 1, or 0 when one of them failed.
    LONG32 EditRecord(const tagSJxMnfDat& record);

    ZRL_MNFDAT_FIELDS(ZRL_COLUMN_DECLARE)
    // Stores the part of `value` after its last separator ('\' or '/'), so a path handed out by
    // `GetShapeFile` or `GetRecord` is written back as the bare file name.
    LONG32 EditShapeFile(const zrl::WStr& value);

    // The row's shape file: the stored name for a process of another type than 12; for type 12 the shape
    // folder, the row's creation place (trimmed) and the name. With `check` on (type 12): -3 (path empty) when
    // the row names no file, -4 (path empty) when no file is found there, else 1.
    LONG32 GetShapeFile(zrl::WStr& path, const int& check) const;
    // The shape folder of the creation place in use ("<folder><place>/"); that folder is created (one level)
    // when missing.
    zrl::WStr GetShapeFolderName() const;

    // Lookups in the current raw material and the manufacturing group in use (a second object on this
    // object's database file): a row of the form name exists (1, else 0); the forming type (text before the
    // first "-" of the form name) of the first row of a call name (1, or 0 with `type` untouched); the number
    // of processes of a form name (1 with `count` set, else 0 with `count` 0).
    LONG32 IsExistFormName(const zrl::WStr& formName) const;
    LONG32 GetFormTypeFromFormName(const zrl::WStr& callName, zrl::WStr& type) const;
    LONG32 GetProcCount(const zrl::WStr& formName, std::int16_t& count) const;

    static const zrl::db::TableDef& Table();

protected:
    void AppendCriteria(zrl::db::Query& q, const tagSJxMnfDat& criteria) const override;

private:
    zrl::WStr ShapeFolder;
};
