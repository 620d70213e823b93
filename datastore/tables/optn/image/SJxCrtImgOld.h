// SJxCrtImg_v14: TB_CRTIMG as the options databases of version 14 lay it out, for the database migrator:
// the columns 1 to 21 of the current layout, then the selected-view settings packed into five columns: the
// switch, the width times 10000 as a whole number, the height, and the folder split after 50 characters.
#pragma once

#include "datastore/tables/optn/image/SJxCrtImg.h"

struct tagSJxCrtImg_v14 {
    ZRL_CRTIMG_COLUMNS_COMMON(ZRL_COLUMN_MEMBER)
    ZRL_CRTIMG_FIELDS_SELECT_V14(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxCrtImg_v14 : public SJxOptionRow<tagSJxCrtImg_v14> {
public:
    SJxCrtImg_v14();
    ~SJxCrtImg_v14() override;

    // The columns 1 to 21, then the four selected-view fields through their getters; 1.
    LONG32 GetRecord(tagSJxCrtImg_v14& record) const;
    // Every field's editor in record order; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxCrtImg_v14& record);
    // Appends a row of the record's values, the selected-view fields packed as their editors pack them.
    LONG32 AddRecord(const tagSJxCrtImg_v14& record);

    ZRL_CRTIMG_COLUMNS_COMMON(ZRL_COLUMN_DECLARE)
    // The two folder parts joined; the temporary folder when both are empty.
    LONG32 GetSelectFldName(zrl::WStr& value) const;
    // Up to 50 characters in the first part, the next 50 in the second; a longer folder is stored as the
    // temporary folder.
    LONG32 EditSelectFldName(const zrl::WStr& value);
    // The stored whole number divided by 10000; 150 when it is below 0.001.
    LONG32 GetSelectWidth(double& value) const;
    // The width times 10000, cut to a whole number.
    LONG32 EditSelectWidth(const double& value);
    // The stored height; 100 when it is below 0.001.
    LONG32 GetSelectHeight(double& value) const;
    LONG32 EditSelectHeight(const double& value);
    LONG32 GetSelectCheck(int& value) const;
    LONG32 EditSelectCheck(const int& value);

    // 1 when the database file holds a table named exactly "TB_CRTIMG", else 0.
    int IsExistTable() const;

    static const zrl::db::TableDef& Table();
};
