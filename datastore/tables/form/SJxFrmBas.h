// SJxFrmBas: TB_FRMBAS (forming-tool database), the base shapes of formings. A row belongs to a material (a
// raw name, or "All Materials") and a creation place (the design group of the row) and names the forming
// (form name and call name), the 3D shape file of its base shape, a form type and a comment. The 3D shape
// files lie below the 3D-shape folder, in one folder per creation place and inside it one per material. The
// flat C interface reaches the table as kind 11.
//
// The creation place in use is the design group the user refers to. The object keeps the 3D-shape folder
// (read when it is made) and a folder check (on: building a file path creates its missing folders, one level
// each).
#pragma once

#include "datastore/core/SJxPlaceKeyedRows.h"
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

class ZRL_EXPORT SJxFrmBas : public SJxPlaceKeyedRows<tagSJxFrmBas> {
public:
    SJxFrmBas();
    // Opens at once: `Open(*criteria, 1, 1)` when given, else `Open(1, 1)`; the result goes to `result`.
    SJxFrmBas(LONG32& result, const tagSJxFrmBas* criteria);
    ~SJxFrmBas() override;

    // The queries of SJxPlaceKeyedRows, ordered by call name (raw name first with the order switch on).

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

    void SetCheckFolder(const int& on);

    // Lookups in the current raw material and the design group in use (a second object on this object's
    // database file): a row of the form name exists (1, else 0); the forming type (text before the first
    // "-" of the form name) of the first row of a call name (1, or 0 with `type` untouched); the form type
    // of the first row of a form name (0 when none).
    LONG32 IsExistFormName(const zrl::WStr& formName) const;
    LONG32 GetFormTypeFromFormName(const zrl::WStr& callName, zrl::WStr& type) const;
    std::int16_t GetFormType(const zrl::WStr& formName) const;

    static const zrl::db::TableDef& Table();

private:
    zrl::WStr Shape3dFolder;
    int FolderCheck = 1;
};
