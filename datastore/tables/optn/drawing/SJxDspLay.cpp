#include "datastore/tables/optn/drawing/SJxDspLay.h"

#include "datastore/core/RecordText.h"
#include "datastore/core/TableRegistry.h"
#include "platform/text/Str.h"

#include <array>
#include <vector>

#define ZRL_COLUMN_CLASS SJxDspLay
#define ZRL_COLUMN_RECORD tagSJxDspLay

namespace {
// Default layer names by category, index 0 unused; category 12 has none.
constexpr std::array<const char16_t*, 23> kDefaultNames = {
    u"",
    u"JXLayer_Boundaryline",
    u"JXLayer_StandardHoles",
    u"JXLayer_Forming_Up",
    u"JXLayer_Forming_Down",
    u"JXLayer_HoleSpecial",
    u"JXLayer_Bendline_Down",
    u"JXLayer_Bendline_Up",
    u"JXLayer_UnfoldSubline",
    u"JXLayer_FaceTrimLine_Front",
    u"JXLayer_FaceTrimLine_Back",
    u"JXLayer_Dimension",
    u"",
    u"JXLayer_UnfoldSubline_LaserCutLine",
    u"JXLayer_UnfoldSubline_Bold",
    u"JXLayer_InnerLoops",
    u"JXLayer_ZBendLine",
    u"JXLayer_SpecialZBendLine",
    u"JXLayer_Joint",
    u"JXLayer_Marking",
    u"JXLayer_SeamLine_Main",
    u"JXLayer_SeamLine_Sub",
    u"JXLayer_ThicknessLine",
};
} // namespace

const zrl::db::TableDef& SJxDspLay::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxDspLay>(zrl::db::DbFile::Optn, "TB_DSPLAY")
                                             ZRL_DSPLAY_COLUMNS(ZRL_COLUMN_BUILD_SEARCHED)
                                                 .build();
    return def;
}

SJxDspLay::SJxDspLay() : SJxSearchTable(Table()) {}
SJxDspLay::SJxDspLay(LONG32& result, const tagSJxDspLay* criteria) : SJxSearchTable(Table(), result, criteria) {}
SJxDspLay::~SJxDspLay() = default;

ZRL_DSPLAY_COLUMNS(ZRL_COLUMN_DEFINE)

LONG32 SJxDspLay::GetRecord(tagSJxDspLay& record) const {
    ReadRecord(record);
    zrl::WStr name;
    GetLayerName(name);
    // The effective name is a stored name or a default name, both within the field.
    (void)zrl::db::CopyText(record.LayerName, name);
    return 1;
}

LONG32 SJxDspLay::GetLayerName(zrl::WStr& value) const {
    zrl::WStr name;
    GetField(&tagSJxDspLay::LayerName, name);
    std::int16_t category = 0;
    GetField(&tagSJxDspLay::Category, category);
    if (name.empty() || (category == 6 && name == u"JXLayer_Bendline_Front") ||
        (category == 7 && name == u"JXLayer_Bendline_Back"))
        name = GetLayerDefaultName(category);
    value = name;
    return 1;
}

LONG32 SJxDspLay::EditLayerName(const zrl::WStr& value) {
    return EditField(&tagSJxDspLay::LayerName, value);
}

zrl::WStr SJxDspLay::GetLayerDefaultName(const std::int16_t& category) {
    if (category < 0 || static_cast<std::size_t>(category) >= kDefaultNames.size())
        return {};
    return kDefaultNames[static_cast<std::size_t>(category)];
}

int SJxDspLay::IsExistLayerCategory(int category) const {
    tagSJxDspLay criteria{};
    criteria.Category = static_cast<std::int16_t>(category);
    criteria.SearchCategory = 1;
    return Exists(*this, criteria);
}

int SJxDspLay::IsUniqueLayerName() const {
    std::vector<zrl::WStr> names;
    SJxDspLay all;
    all.ReflectChangeDB(this);
    if (all.Open() == 1) {
        for (; all.IsEOF() == 0; all.MoveNext()) {
            zrl::WStr name;
            all.GetLayerName(name);
            names.push_back(std::move(name));
        }
    }
    all.Close();
    for (std::size_t i = 0; i + 1 < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            if (zrl::text::EqualNoCase(names[i], names[j]))
                return 0;
    return 1;
}

namespace {
// The delivered layers: one row per listed category with its default name and label; the bend lines dashed
// (down) and chain (up), the thickness lines chain in orange.
std::vector<zrl::db::SeedRow> DspLaySeed() {
    struct Layer {
        int category;
        int style;
        LONG32 color;
        const char16_t* note;
    };
    static const Layer layers[] = {
        {1, 1, 0, u"Boundary Lines"},
        {2, 1, 0, u"Standard Holes"},
        {3, 1, 0, u"Formings Up"},
        {4, 1, 0, u"Formings Down"},
        {5, 1, 0, u"Special Holes"},
        {6, 2, 0, u"Bend Lines (Down)"},
        {7, 4, 0, u"Bend Lines (Up)"},
        {8, 1, 0, u"Refer Entity1 (Reference Lines)"},
        {9, 1, 0, u"Refer Entity2 (Chamfer Lines Front)"},
        {10, 1, 0, u"Refer Entity3 (Chamfer Lines Back)"},
        {11, 1, 0, u"Dimensions"},
        {13, 1, 0, u"Bend lines of internal tab"},
        {14, 1, 0, u"Refer Entity4  (Lines)"},
        {15, 1, 0, u"Inner Loops"},
        {16, 1, 0, u""},
        {17, 1, 0, u""},
        {18, 1, 0, u"CAD Joints"},
        {19, 1, 0, u"Refer Entity5 (Laser Markings)"},
        {20, 1, 0, u"Seam Lines of tube (Main)"},
        {21, 1, 0, u"Seam Lines of tube (Sub)"},
        {22, 4, 4227327, u"Thickness Lines"},
    };
    std::vector<zrl::db::SeedRow> rows;
    for (const Layer& l : layers)
        rows.push_back({l.category, l.style, 1, l.color, l.note, kDefaultNames[static_cast<std::size_t>(l.category)]});
    return rows;
}
const zrl::db::TableRegistration kRegistration{&SJxDspLay::Table, &DspLaySeed};
} // namespace
