#include "datastore/tables/optn/image/SJxCrtImgOld.h"

#include "datastore/core/RecordText.h"

#include <cmath>
#include <iterator>
#include <utility>

#define ZRL_COLUMN_CLASS SJxCrtImg_v14
#define ZRL_COLUMN_RECORD tagSJxCrtImg_v14

namespace {
// The packed columns after the 21 shared ones.
constexpr std::size_t kCheckColumn = 21;
constexpr std::size_t kWidthColumn = 22;
constexpr std::size_t kHeightColumn = 23;
constexpr std::size_t kFolderColumn = 24;
constexpr std::size_t kFolderRestColumn = 25;
// Characters of one folder part, and the scale of the stored width.
constexpr std::size_t kFolderPart = 50;
constexpr double kWidthScale = 10000.0;
// Sizes below this are unset: the defaults are read instead.
constexpr double kUnsetSize = 0.001;
constexpr double kDefaultWidth = 150.0;
constexpr double kDefaultHeight = 100.0;

std::int32_t ScaledWidth(double width) {
    return static_cast<std::int32_t>(std::trunc(width * kWidthScale));
}
// The two stored parts of a folder.
std::pair<zrl::WStr, zrl::WStr> FolderParts(const zrl::WStr& folder) {
    if (folder.size() > 2 * kFolderPart)
        return {zrl::db::kImageTempFolder, u""};
    if (folder.size() <= kFolderPart)
        return {folder, u""};
    return {folder.substr(0, kFolderPart), folder.substr(kFolderPart)};
}
} // namespace

const zrl::db::TableDef& SJxCrtImg_v14::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxCrtImg_v14>(zrl::db::DbFile::Optn, "TB_CRTIMG")
                                             ZRL_CRTIMG_COLUMNS_COMMON(ZRL_COLUMN_BUILD)
                                                 .column("CIGparam1", zrl::db::ColType::YesNo)
                                                 .column("CIGparam2", zrl::db::ColType::Int32)
                                                 .column("CIGparam3", zrl::db::ColType::Double)
                                                 .column("CIGparam4", zrl::db::ColType::Text, 101)
                                                 .column("CIGparam5", zrl::db::ColType::Text, 101)
                                                 .build();
    return def;
}

SJxCrtImg_v14::SJxCrtImg_v14() : SJxOptionRow(Table()) {}
SJxCrtImg_v14::~SJxCrtImg_v14() = default;

ZRL_CRTIMG_COLUMNS_COMMON(ZRL_COLUMN_DEFINE)

LONG32 SJxCrtImg_v14::GetRecord(tagSJxCrtImg_v14& record) const {
    ReadRecord(record);
    zrl::WStr folder;
    GetSelectFldName(folder);
    // The joined parts hold at most 200 characters, the temporary folder fewer.
    (void)zrl::db::CopyText(record.SelectFldName, folder.substr(0, std::size(record.SelectFldName) - 1));
    GetSelectWidth(record.SelectWidth);
    GetSelectHeight(record.SelectHeight);
    GetSelectCheck(record.SelectCheck);
    return 1;
}

LONG32 SJxCrtImg_v14::EditRecord(const tagSJxCrtImg_v14& record) {
    const LONG32 edited = EditFromRecord(record);
    int failed = 0;
    failed += EditSelectFldName(record.SelectFldName) != 1;
    failed += EditSelectWidth(record.SelectWidth) != 1;
    failed += EditSelectHeight(record.SelectHeight) != 1;
    failed += EditSelectCheck(record.SelectCheck) != 1;
    return failed == 0 ? edited : 0;
}

LONG32 SJxCrtImg_v14::AddRecord(const tagSJxCrtImg_v14& record) {
    if (!FillBuffer(record))
        return 0;
    const auto [first, rest] = FolderParts(record.SelectFldName);
    if (!RowBuf().setText(kFolderColumn, first) || !RowBuf().setText(kFolderRestColumn, rest))
        return 0;
    RowBuf().setYesNo(kCheckColumn, record.SelectCheck);
    RowBuf().setInteger(kWidthColumn, ScaledWidth(record.SelectWidth));
    RowBuf().setReal(kHeightColumn, record.SelectHeight);
    return SJxDbBase::AddRecord(RowBuf());
}

LONG32 SJxCrtImg_v14::GetSelectFldName(zrl::WStr& value) const {
    zrl::WStr first;
    zrl::WStr rest;
    GetField(kFolderColumn, first);
    GetField(kFolderRestColumn, rest);
    value = first + rest;
    if (value.empty())
        value = zrl::db::kImageTempFolder;
    return 1;
}

LONG32 SJxCrtImg_v14::EditSelectFldName(const zrl::WStr& value) {
    const auto [first, rest] = FolderParts(value);
    return EditField(kFolderColumn, first) == 1 && EditField(kFolderRestColumn, rest) == 1 ? 1 : 0;
}

LONG32 SJxCrtImg_v14::GetSelectWidth(double& value) const {
    std::int32_t stored = 0;
    GetField(kWidthColumn, stored);
    value = stored < kUnsetSize ? kDefaultWidth : stored / kWidthScale;
    return 1;
}

LONG32 SJxCrtImg_v14::EditSelectWidth(const double& value) {
    return EditField(kWidthColumn, ScaledWidth(value));
}

LONG32 SJxCrtImg_v14::GetSelectHeight(double& value) const {
    double stored = 0.0;
    GetField(kHeightColumn, stored);
    value = stored < kUnsetSize ? kDefaultHeight : stored;
    return 1;
}

LONG32 SJxCrtImg_v14::EditSelectHeight(const double& value) {
    return EditField(kHeightColumn, value);
}

LONG32 SJxCrtImg_v14::GetSelectCheck(int& value) const {
    return GetField(kCheckColumn, value);
}

LONG32 SJxCrtImg_v14::EditSelectCheck(const int& value) {
    return EditField(kCheckColumn, static_cast<std::int32_t>(value));
}

int SJxCrtImg_v14::IsExistTable() const {
    SJxCrtImg current;
    current.ReflectChangeDB(this);
    return current.IsExistTable();
}
