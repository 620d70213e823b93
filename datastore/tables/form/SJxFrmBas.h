// SJxFrmBas: TB_FRMBAS (forming-tool database), the base shapes of formings. A row belongs to a material (a
// raw name, or "All Materials") and a creation place (the design group of the row) and names the forming
// (form name and call name), the 3D shape file of its base shape, a form type and a comment. The 3D shape
// files lie below the 3D-shape folder, in one folder per creation place and inside it one per material. The
// flat C interface reaches the table as kind 11.
//
// The object keeps its creation place (`ActiveCreatePlace`, the design group in use, reloaded by every
// `Open`), the 3D-shape folder (read when it is made), a folder check (on: building a file path creates its
// missing folders, one level each) and an order switch (by raw name first).
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "datastore/core/TableColumns.h"

// Columns 2, 3 and 5, 7 (column 1 is the raw name, 4 the 3D shape file, 6 the creation place).
#define ZRL_FRMBAS_NAMES(X)                                                                                            \
    X(FormName, Text, "FMBform_name", 143, Plain)                                                                      \
    X(CallName, Text, "FMBcall_name", 143, Plain)
#define ZRL_FRMBAS_TYPE(X) X(FormType, Int16, "FMBform_type", 0, Plain)
#define ZRL_FRMBAS_COMMENT(X) X(Comment, Text, "FMBcomment", 257, Plain)

struct tagSJxFrmBas {
    ZRL_FRMBAS_NAMES(ZRL_COLUMN_MEMBER)
    WCHAR _3dShapeFile[511]; // FMB3d_shape_file
    ZRL_FRMBAS_TYPE(ZRL_COLUMN_MEMBER)
    ZRL_FRMBAS_COMMENT(ZRL_COLUMN_MEMBER)
    ZRL_FRMBAS_NAMES(ZRL_COLUMN_FLAG)
    LONG32 Search3dShapeFile;
    ZRL_FRMBAS_TYPE(ZRL_COLUMN_FLAG)
    ZRL_FRMBAS_COMMENT(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxFrmBas : public SJxDbBase {
public:
    SJxFrmBas();
    // Opens at once: `Open(*criteria, 1, 1)` when given, else `Open(1, 1)`; the result goes to `result`.
    SJxFrmBas(LONG32& result, const tagSJxFrmBas* criteria);
    ~SJxFrmBas() override;

    // `byMaterial`: the rows of the current raw material and of "All Materials" (no condition when the
    // current name is empty); `byCreatePlace`: the rows of the creation place; then the raised flags of
    // `criteria`; ordered by call name (raw name first with the order switch on). `Open` first reloads the
    // creation place; `SerchRecord` keeps it.
    LONG32 Open(const int& byMaterial, const int& byCreatePlace);
    LONG32 Open(const tagSJxFrmBas& criteria, const int& byMaterial, const int& byCreatePlace);
    // The rows of the creation place and of the named raw material (and "All Materials").
    LONG32 Open(const tagSJxFrmBas& criteria, const zrl::WStr& rawName);
    LONG32 SerchRecord(const int& byMaterial, const int& byCreatePlace);
    LONG32 SerchRecord(const tagSJxFrmBas& criteria, const int& byMaterial, const int& byCreatePlace);
    LONG32 SerchRecord(const tagSJxFrmBas& criteria, const zrl::WStr& rawName);

    // The columns of the current row; `3dShapeFile` gets the full path of `Get3dShapeFile` (check off, cut to
    // the field when longer; with the folder check on its folders are created). 1.
    LONG32 GetRecord(tagSJxFrmBas& record) const;
    // A row of the record's values with the raw name (the object's current raw name when null) and the
    // creation place, its shape file reduced to the bare file name; the caller commits.
    LONG32 AddRecord(const tagSJxFrmBas& record, const zrl::WStr* rawName);
    // The editors of the five fields in order; 1, or 0 when one of them failed.
    LONG32 EditRecord(const tagSJxFrmBas& record);

    ZRL_FRMBAS_NAMES(ZRL_COLUMN_DECLARE)
    ZRL_FRMBAS_TYPE(ZRL_COLUMN_DECLARE)
    ZRL_FRMBAS_COMMENT(ZRL_COLUMN_DECLARE)
    LONG32 GetRawName(zrl::WStr& value) const;
    LONG32 EditRawName(const zrl::WStr& value);
    LONG32 GetCreatePlace(zrl::WStr& value) const;
    LONG32 EditCreatePlace(const zrl::WStr& value);
    // Stores the part of `value` after its last separator ('\' or '/'), so a path handed out by
    // `Get3dShapeFile` or `GetRecord` is written back as the bare file name.
    LONG32 Edit3dShapeFile(const zrl::WStr& value);

    // The path of the row's 3D shape file: the 3D-shape folder, the row's creation place (trimmed), its raw
    // name when not empty, the file name. With `check` on: -3 (path empty) when the row names no file, -4
    // (path empty) when no file is found there, else 1; with `check` off 1 without looking.
    LONG32 Get3dShapeFile(zrl::WStr& path, const int& check) const;
    // The 3D-shape folder of the creation place in use ("<folder><place>/"), with `withMaterial` the current
    // raw name and a separator after it. No folder is created.
    zrl::WStr Get3dShapeFolderName(const int& withMaterial) const;
    // The 3D-shape folder followed by "Org/".
    zrl::WStr GetOrgFolderName() const;

    // The design group in use, through the design-usage table; kept when it cannot be read.
    void SetInitCreatePlace();
    void SetCreatePlace(const zrl::WStr& place);
    void SetCheckFolder(const int& on);
    void SetOrderByRawName(const int& on);
    int GetOrderByRawName() const;

    // Lookups in the current raw material and the design group in use (a second object on this object's
    // database file): a row of the form name exists (1, else 0); the forming type (text before the first
    // "-" of the form name) of the first row of a call name (1, or 0 with `type` untouched); the form type
    // of the first row of a form name (0 when none).
    LONG32 IsExistFormName(const zrl::WStr& formName) const;
    LONG32 GetFormTypeFromFormName(const zrl::WStr& callName, zrl::WStr& type) const;
    std::int16_t GetFormType(const zrl::WStr& formName) const;

    static const zrl::db::TableDef& Table();

private:
    zrl::db::Query CreateSQL(const tagSJxFrmBas* criteria, const int& byMaterial, const int& byCreatePlace) const;
    zrl::db::Query CreateSQL(const tagSJxFrmBas& criteria, const zrl::WStr& rawName) const;
    void AppendOrderClause(zrl::db::Query& q) const;
    // The first row of one name in a second object; 1 when found.
    LONG32 Lookup(SJxFrmBas& other, const tagSJxFrmBas& criteria) const;

    zrl::WStr ActiveCreatePlace;
    zrl::WStr Shape3dFolder;
    int FolderCheck = 1;
    int OrderByRawName = 0;
};
