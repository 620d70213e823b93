#include "datastore/tables/mchk/CheckRuleGroups.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/TableColumns.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/tables/matr/RawMaterialLookup.h"
#include "datastore/tables/optn/system/SJxParam.h"
#include "platform/os/DebugOutput.h"

namespace zrl::db {

namespace {

// TB_POSHOL, the hole-position rules of one group a row; the factors of the thickness end in 1, the lengths
// in 2.
#define ZRL_POSHOL_COLUMNS(X)                                                                                          \
    X(GroupName, Text, "PHLgroup_name", 101, Plain)                                                                    \
    X(BendToEdgeLen, YesNo, "PHLbend_to_edge_len", 0, Plain)                                                           \
    X(B2ECirWar1, Double, "PHLb2e_cir_war1", 0, Plain)                                                                 \
    X(B2ECirErr1, Double, "PHLb2e_cir_err1", 0, Plain)                                                                 \
    X(B2ECirWar2, Double, "PHLb2e_cir_war2", 0, Plain)                                                                 \
    X(B2ECirErr2, Double, "PHLb2e_cir_err2", 0, Plain)                                                                 \
    X(B2ECirWarMessage, Text, "PHLb2e_cir_war_message", 257, Plain)                                                    \
    X(B2ECirWarUrl, Text, "PHLb2e_cir_war_url", 129, Plain)                                                            \
    X(B2ECirErrMessage, Text, "PHLb2e_cir_err_message", 257, Plain)                                                    \
    X(B2ECirErrUrl, Text, "PHLb2e_cir_err_url", 129, Plain)                                                            \
    X(B2EUncirWar1, Double, "PHLb2e_uncir_war1", 0, Plain)                                                             \
    X(B2EUncirErr1, Double, "PHLb2e_uncir_err1", 0, Plain)                                                             \
    X(B2EUncirWar2, Double, "PHLb2e_uncir_war2", 0, Plain)                                                             \
    X(B2EUncirErr2, Double, "PHLb2e_uncir_err2", 0, Plain)                                                             \
    X(B2EUncirWarMessage, Text, "PHLb2e_uncir_war_message", 257, Plain)                                                \
    X(B2EUncirWarUrl, Text, "PHLb2e_uncir_war_url", 129, Plain)                                                        \
    X(B2EUncirErrMessage, Text, "PHLb2e_uncir_err_message", 257, Plain)                                                \
    X(B2EUncirErrUrl, Text, "PHLb2e_uncir_err_url", 129, Plain)                                                        \
    X(B2EContainIR, YesNo, "PHLb2e_contain_ir", 0, Plain)                                                              \
    X(B2EGuideFile, Text, "PHLb2e_guide_file", 129, Plain)                                                             \
    X(ExternalToEdgeLen, YesNo, "PHLexternal_to_edge_len", 0, Plain)                                                   \
    X(X2ECirWar1, Double, "PHLx2e_cir_war1", 0, Plain)                                                                 \
    X(X2ECirErr1, Double, "PHLx2e_cir_err1", 0, Plain)                                                                 \
    X(X2ECirWar2, Double, "PHLx2e_cir_war2", 0, Plain)                                                                 \
    X(X2ECirErr2, Double, "PHLx2e_cir_err2", 0, Plain)                                                                 \
    X(X2ECirWarMessage, Text, "PHLx2e_cir_war_message", 257, Plain)                                                    \
    X(X2ECirWarUrl, Text, "PHLx2e_cir_war_url", 129, Plain)                                                            \
    X(X2ECirErrMessage, Text, "PHLx2e_cir_err_message", 257, Plain)                                                    \
    X(X2ECirErrUrl, Text, "PHLx2e_cir_err_url", 129, Plain)                                                            \
    X(X2EUncirWar1, Double, "PHLx2e_uncir_war1", 0, Plain)                                                             \
    X(X2EUncirErr1, Double, "PHLx2e_uncir_err1", 0, Plain)                                                             \
    X(X2EUncirWar2, Double, "PHLx2e_uncir_war2", 0, Plain)                                                             \
    X(X2EUncirErr2, Double, "PHLx2e_uncir_err2", 0, Plain)                                                             \
    X(X2EUncirWarMessage, Text, "PHLx2e_uncir_war_message", 257, Plain)                                                \
    X(X2EUncirWarUrl, Text, "PHLx2e_uncir_war_url", 129, Plain)                                                        \
    X(X2EUncirErrMessage, Text, "PHLx2e_uncir_err_message", 257, Plain)                                                \
    X(X2EUncirErrUrl, Text, "PHLx2e_uncir_err_url", 129, Plain)                                                        \
    X(X2EGuideFile, Text, "PHLx2e_guide_file", 129, Plain)                                                             \
    X(EdgeToEdgeLen, YesNo, "PHLedge_to_edge_len", 0, Plain)                                                           \
    X(E2EWar1, Double, "PHLe2e_war1", 0, Plain)                                                                        \
    X(E2EErr1, Double, "PHLe2e_err1", 0, Plain)                                                                        \
    X(E2EWar2, Double, "PHLe2e_war2", 0, Plain)                                                                        \
    X(E2EErr2, Double, "PHLe2e_err2", 0, Plain)                                                                        \
    X(E2EWarMessage, Text, "PHLe2e_war_message", 257, Plain)                                                           \
    X(E2EWarUrl, Text, "PHLe2e_war_url", 129, Plain)                                                                   \
    X(E2EErrMessage, Text, "PHLe2e_err_message", 257, Plain)                                                           \
    X(E2EErrUrl, Text, "PHLe2e_err_url", 129, Plain)                                                                   \
    X(E2EGuideFile, Text, "PHLe2e_guide_file", 129, Plain)

struct PosHolRow {
    ZRL_POSHOL_COLUMNS(ZRL_COLUMN_MEMBER)
};

#define ZRL_COLUMN_RECORD PosHolRow

// A view of TB_POSHOL that only asks whether a group has a row.
class PosHolGroups : public SJxDbBase {
public:
    PosHolGroups() : SJxDbBase(PosHolTable()) {}
    LONG32 OpenGroup(const WStr& name) {
        Query q = CreateSelect(0);
        q.equals("PHLgroup_name", name);
        return OpenBound(q);
    }
};

} // namespace

const TableDef& PosHolTable() {
    static const TableDef def =
        TableBuilder<PosHolRow>(DbFile::Mchk, "TB_POSHOL") ZRL_POSHOL_COLUMNS(ZRL_COLUMN_BUILD).build();
    return def;
}

LONG32 CheckGroupExists(const SJxDbBase* choice, const WStr& name) {
    PosHolGroups groups;
    groups.ReflectChangeDB(choice);
    return groups.OpenGroup(name) == 1 ? 1 : 0;
}

WStr CurrentCheckGroup(const SJxDbBase* choice) {
    WStr group;
    if (SJxParam::ReadGroup(choice, &SJxParam::GetMckGroupName, group) != 1) {
        zrl::os::DebugOutput(u"ADO:  + the current check group cannot be read: the rules of an unnamed group apply\n");
        return {};
    }
    return group;
}

LONG32 SetCurrentCheckGroup(const SJxDbBase* choice, const WStr& name) {
    return SJxParam::WriteGroup(choice, &SJxParam::EditMckGroupName, name);
}

WStr MaterialNameOf(const SJxDbBase* choice, const WStr& rawName) {
    const auto facts = LookUpRawMaterial(choice, rawName);
    return facts ? facts->materialName : WStr();
}

namespace {
// The default group: holes two thicknesses from a bend line (inner radius added) draw a warning and one and a
// half an error; one and a half and one thickness from the outline or from another hole. No length limits.
std::vector<SeedRow> PosHolSeed() {
    // The limits of one distance of one kind of hole: warning and error factor, no lengths, texts, no URLs.
    const auto limits = [](double warning, double error, const char16_t* near, const char16_t* tooNear) {
        return SeedRow{warning, error, 0.0, 0.0, near, u"", tooNear, u""};
    };
    const char16_t* nearBend = u"The hole is close to the bend line.";
    const char16_t* tooNearBend = u"The hole is too close to the bend line.";
    const char16_t* nearOutline = u"The hole is close to the outline.";
    const char16_t* tooNearOutline = u"The hole is too close to the outline.";
    SeedRow row{seed::kDefaultGroup, 1}; // hole to bend line on
    const auto add = [&row](const SeedRow& part) { row.insert(row.end(), part.begin(), part.end()); };
    add(limits(2.0, 1.5, nearBend, tooNearBend)); // circular holes
    add(limits(2.0, 1.5, nearBend, tooNearBend)); // other holes
    add({1, u"", 1});                             // inner radius added, no guide; hole to outline on
    add(limits(1.5, 1.0, nearOutline, tooNearOutline));
    add(limits(1.5, 1.0, nearOutline, tooNearOutline));
    add({u"", 1}); // no guide; hole to hole on
    add(limits(1.5, 1.0, u"The holes are close to each other.", u"The holes are too close to each other."));
    add({u""}); // no guide
    return {row};
}
const TableRegistration kRegistration{&PosHolTable, &PosHolSeed};
} // namespace

} // namespace zrl::db
