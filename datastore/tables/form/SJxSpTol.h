// SJxSpTol: the special tools of the maker's part database (TB_SPTOL), read-only: a row is one special tool,
// its management name, shape number, guide size, width, height and projection height (millimetres after
// `GetRecord`; inches in an inch-based part database), material hold, forming direction and key flags,
// dates, a comment and the names of its drawing files and bitmaps. Rows come in management-name order.
#pragma once

#include "datastore/tables/matr/SJxPartDbTable.h"

struct tagSJxSpTol {
    WCHAR ManageName[257];
    std::int16_t ShapeNum, GuideSize;
    double Width, WidthTo, Height, HeightTo, ProjectionHeight, ProjectionHeightTo;
    std::int16_t MaterialHold, FormDirec, KeyFlag;
    WCHAR CreateDate[65], RenewalDate[65], Comment[257];
    WCHAR _2dFileName[257], _3dFileName[257], _2dBmpName[257], _3dBmpName[257];
    LONG32 SearchManageName, SearchShapeNum, SearchGuideSize, SearchWidth, SearchHeight, SearchProjectionHeight,
        SearchMaterialHold, SearchFormDirec, SearchKeyFlag, SearchCreateDate, SearchRenewalDate, SearchComment,
        Search2dFileName, Search3dFileName, Search2dBmpName, Search3dBmpName;
};

class ZRL_EXPORT SJxSpTol : public SJxPartDbTable {
public:
    SJxSpTol();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxSpTol(LONG32& result, const tagSJxSpTol* criteria);
    ~SJxSpTol() override;

    // Every tool, or those of the raised flags (numbers as the part database stores them; a real equal to its
    // value when its upper end is within 0.001, else between the two). 1, -2 when none, 0 when the part
    // database cannot be read (reported).
    LONG32 Open();
    LONG32 Open(const tagSJxSpTol& criteria);
    LONG32 SerchRecord();
    LONG32 SerchRecord(const tagSJxSpTol& criteria);

    // The current row; the three lengths in millimetres. 1.
    LONG32 GetRecord(tagSJxSpTol& record) const;
    // Texts without trailing blanks; the lengths as stored. 1.
    LONG32 GetManageName(zrl::WStr& value) const;
    LONG32 GetCreateDate(zrl::WStr& value) const;
    LONG32 GetRenewalDate(zrl::WStr& value) const;
    LONG32 GetComment(zrl::WStr& value) const;
    LONG32 Get2dFileName(zrl::WStr& value) const;
    LONG32 Get3dFileName(zrl::WStr& value) const;
    LONG32 Get2dBmpName(zrl::WStr& value) const;
    LONG32 Get3dBmpName(zrl::WStr& value) const;
    LONG32 GetShapeNum(std::int16_t& value) const;
    LONG32 GetGuideSize(std::int16_t& value) const;
    LONG32 GetMaterialHold(std::int16_t& value) const;
    LONG32 GetFormDirec(std::int16_t& value) const;
    LONG32 GetKeyFlag(std::int16_t& value) const;
    LONG32 GetWidth(double& value) const;
    LONG32 GetHeight(double& value) const;
    LONG32 GetProjectionHeight(double& value) const;

    // The part database is not written: 0, nothing changes.
    LONG32 AddRecord(const tagSJxSpTol& record);
    LONG32 EditRecord(const tagSJxSpTol& record);

private:
    zrl::db::Query Select(const tagSJxSpTol* criteria) const;
};
