#include "datastore/tables/optn/system/SJxZqInfo.h"

#include "datastore/core/RecordText.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/tables/optn/system/SJxPrtNam.h"
#include "platform/os/RegistryStore.h"
#include "platform/text/Str.h"

#include <algorithm>

using zrl::WStr;
using zrl::db::ColType;
using zrl::db::TableBuilder;
using zrl::db::TableDef;
using namespace zrl::os;

namespace {

// Columns both layouts hold at the same place.
constexpr std::size_t kConvHarfCorner = 2;
constexpr std::size_t kConvUpper = 3;
constexpr std::size_t kConvZqString = 4;
constexpr std::size_t kPartPrefix = 7;
constexpr std::size_t kPartSuffix = 8;
constexpr std::size_t kZqVersionToOst = 9;
constexpr std::int16_t kZqVersionToOstDefault = 2;

constexpr std::size_t kCommentChars = 40;

// The registry options of the bend-model output.
struct RegistryOption {
    const char16_t* key;
    const char16_t* name;
    LONG32 fallback;
};
constexpr RegistryOption kHoleMax{u"SOFTWARE\\TervoNetwork\\COMMON", u"MAXHOLES_VIEW", 200};
constexpr RegistryOption kOneFace{u"SOFTWARE\\TervoNetwork\\CAD", u"Kbf_OneSurface", 0};
constexpr const char16_t* kSystemInformationKey = u"SOFTWARE\\TervoNetwork\\COMMON\\SystemInformation";

// Writes the option under the user's settings, creating the key.
bool WriteUserOption(const RegistryOption& option, DWORD value) {
    RegKey key;
    if (key.Open(HKEY_CURRENT_USER, option.key, KEY_ALL_ACCESS) != ERROR_SUCCESS &&
        key.Create(HKEY_CURRENT_USER, option.key, KEY_ALL_ACCESS) != ERROR_SUCCESS)
        return false;
    return key.SetDword(option.name, value) == ERROR_SUCCESS && key.Close() == ERROR_SUCCESS;
}

LONG32 ReadOption(const RegistryOption& option, HKEY root, LONG32& value) {
    value = option.fallback;
    RegKey key;
    if (key.Open(root, option.key, KEY_READ) != ERROR_SUCCESS)
        return 0;
    DWORD stored = 0;
    if (key.QueryDword(option.name, stored) != ERROR_SUCCESS)
        return 0;
    value = static_cast<LONG32>(stored);
    if (key.Close() != ERROR_SUCCESS)
        return 0;
    if (root == HKEY_LOCAL_MACHINE && !WriteUserOption(option, stored))
        return 0;
    return 1;
}

LONG32 WriteOption(const RegistryOption& option, HKEY root, LONG32 value) {
    const auto stored = static_cast<DWORD>(value);
    RegKey key;
    if (key.Open(root, option.key, KEY_ALL_ACCESS) != ERROR_SUCCESS)
        return 0;
    if (key.SetDword(option.name, stored) != ERROR_SUCCESS || key.Close() != ERROR_SUCCESS)
        return 0;
    if (root == HKEY_LOCAL_MACHINE && !WriteUserOption(option, stored))
        return 0;
    return 1;
}

// Every occurrence of `before`, from the left and without overlap, replaced by `after`.
void ReplaceAll(WStr& text, const WStr& before, const WStr& after) {
    if (before.empty())
        return;
    for (std::size_t at = text.find(before); at != WStr::npos; at = text.find(before, at + after.size()))
        text.replace(at, before.size(), after);
}

// The characters a part name may keep: digits, capital letters, hyphen and plus.
bool IsPartNameCharacter(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || c == u'-' || c == u'+';
}

// The column table of a layout: the older one has a text column between `DelPartOverwrite` and
// `ClosePartWindow`.
template <class Rec> TableDef ZqInfoTable(bool olderLayout) {
#define ZRL_COLUMN_RECORD Rec
    auto columns = TableBuilder<Rec>(zrl::db::DbFile::Optn, "TB_ZQINFO") ZRL_ZQINFO_HEAD(ZRL_COLUMN_BUILD)
                       .column("Reserved16", ColType::Int32)
                       .column("Reserved17", ColType::Int32) ZRL_ZQINFO_MIDDLE(ZRL_COLUMN_BUILD);
    if (olderLayout)
        columns.column("Reserved19", ColType::Text, 101);
    return columns ZRL_ZQINFO_TAIL(ZRL_COLUMN_BUILD).build();
#undef ZRL_COLUMN_RECORD
}

} // namespace

// --- SJxZqInfoBase ------------------------------------------------------------------------------------------

SJxZqInfoBase::SJxZqInfoBase(const TableDef& table) : SJxDbBase(table) {}
SJxZqInfoBase::~SJxZqInfoBase() = default;

LONG32 SJxZqInfoBase::Open() {
    return OpenBound(CreateSelect(0));
}

LONG32 SJxZqInfoBase::GetZqVersionToOst(std::int16_t& value) const {
    if (!RowBuf().hasValue(kZqVersionToOst)) {
        value = kZqVersionToOstDefault;
        return 1;
    }
    return GetField(kZqVersionToOst, value);
}

LONG32 SJxZqInfoBase::EditZqVersionToOst(const std::int16_t& value) {
    return EditField(kZqVersionToOst, value);
}

LONG32 SJxZqInfoBase::GetOutputComment(int& value) const {
    value = 0;
    return 0;
}
LONG32 SJxZqInfoBase::EditOutputComment(const int&) {
    return 1;
}
LONG32 SJxZqInfoBase::GetKbfBackColor(LONG32& value) const {
    value = 0;
    return 0;
}
LONG32 SJxZqInfoBase::EditKbfBackColor(const LONG32&) {
    return 1;
}

int SJxZqInfoBase::IsKBFRegKeyCurUser() const {
    // Where the per-user settings are the rule, unless the production network system is older than 4.
    int answer = 1;
    RegKey key;
    if (key.Open(HKEY_LOCAL_MACHINE, kSystemInformationKey, KEY_READ) == ERROR_SUCCESS) {
        WStr version;
        if (key.QueryString(u"CurrentVersion", 261, version) == ERROR_SUCCESS && !version.empty())
            answer = version[0] >= u'4' && version[0] <= u'9' ? 1 : 0;
        key.Close();
    }
    return answer;
}

LONG32 SJxZqInfoBase::GetKbfHoleMax(LONG32& value) const {
    return ReadOption(kHoleMax, IsKBFRegKeyCurUser() ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE, value);
}
LONG32 SJxZqInfoBase::EditKbfHoleMax(const LONG32& value) {
    return WriteOption(kHoleMax, IsKBFRegKeyCurUser() ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE, value);
}
LONG32 SJxZqInfoBase::GetOutputOneFace(LONG32& value) const {
    return ReadOption(kOneFace, IsKBFRegKeyCurUser() ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE, value);
}
LONG32 SJxZqInfoBase::EditOutputOneFace(const LONG32& value) {
    return WriteOption(kOneFace, IsKBFRegKeyCurUser() ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE, value);
}

int SJxZqInfoBase::GetNewPartName(std::vector<WStr>& names) const {
    WStr prefix, suffix;
    int halfWidth = 0, upper = 0, partNameCharacters = 0;
    {
        const auto options = NewOfSameLayout();
        options->ReflectChangeDB(this);
        if (options->Open() != 1)
            return 0;
        options->GetField(kPartPrefix, prefix);
        options->GetField(kPartSuffix, suffix);
        options->GetField(kConvHarfCorner, halfWidth);
        options->GetField(kConvUpper, upper);
        options->GetField(kConvZqString, partNameCharacters);
    }
    for (WStr& name : names)
        name = prefix + name + suffix;

    // The rules see the name as the user wrote it, with prefix and suffix.
    SJxPrtNam rules;
    rules.ReflectChangeDB(this);
    const LONG32 opened = rules.Open();
    if (opened == 0)
        return 0;
    for (; opened == 1 && rules.IsEOF() == 0; rules.MoveNext()) {
        tagSJxPrtNam rule{};
        rules.GetRecord(rule);
        const WStr before = zrl::db::TextOf(rule.BeforeConversion);
        const WStr after = rule.Rule == 1 ? zrl::db::TextOf(rule.AfterConversion) : WStr();
        if (rule.Rule == 1 || rule.Rule == 2)
            for (WStr& name : names)
                ReplaceAll(name, before, after);
    }

    for (WStr& name : names) {
        if (halfWidth == 1)
            name = zrl::text::ToHalfWidth(name);
        if (upper == 1)
            std::transform(name.begin(), name.end(), name.begin(),
                           [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; });
        if (partNameCharacters == 1)
            std::erase_if(name, [](char16_t c) { return !IsPartNameCharacter(c); });
    }
    return 1;
}

WStr SJxZqInfoBase::GetNewPartName(const WStr& name) const {
    std::vector<WStr> names{name};
    GetNewPartName(names);
    return names.front();
}

WStr SJxZqInfoBase::GetNewComment(const WStr& comment) {
    return WStr(zrl::text::CutAtCharacter(comment, kCommentChars));
}

// --- The two layouts ---------------------------------------------------------------------------------------

const TableDef& SJxZqInfo::Table() {
    static const TableDef def = ZqInfoTable<tagSJxZqInfo>(false);
    return def;
}
SJxZqInfo::SJxZqInfo() : SJxZqInfoLayout(Table()) {}
SJxZqInfo::~SJxZqInfo() = default;
std::unique_ptr<SJxZqInfoBase> SJxZqInfo::NewOfSameLayout() const {
    return std::make_unique<SJxZqInfo>();
}

const TableDef& SJxZqInfo_v12::Table() {
    static const TableDef def = ZqInfoTable<tagSJxZqInfo_v12>(true);
    return def;
}
SJxZqInfo_v12::SJxZqInfo_v12() : SJxZqInfoLayout(Table()) {}
SJxZqInfo_v12::~SJxZqInfo_v12() = default;
std::unique_ptr<SJxZqInfoBase> SJxZqInfo_v12::NewOfSameLayout() const {
    return std::make_unique<SJxZqInfo_v12>();
}

namespace {
// Part names as they are written (no prefix, suffix or conversion), custom properties not used, the Ost
// version 2, no grid recognition, no eDrawing or JPEG output, part windows closed after the create-assembly
// command.
std::vector<zrl::db::SeedRow> ZqInfoSeed() {
    return {{0, u"", 0, 0, 0, u"", u"", u"", u"", 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}};
}
const zrl::db::TableRegistration kRegistration{&SJxZqInfo::Table, &ZqInfoSeed};
} // namespace
