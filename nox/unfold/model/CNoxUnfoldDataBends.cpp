// The bend list of the unfold data and the argument records between the two stages.
#include "nox/common/geometry/NoxclPredicates.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/unfold/bends/CNoxBend.h"
#include "nox/unfold/bends/CNoxBendFactory.h"
#include "nox/unfold/bends/ZfBendCalc.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/ZjxUnfoldConditionAccess.h"

#include "platform/text/Utf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr double kMillimetresPerMetre = 1000.0;
constexpr int kConeDividedClass = 5;

// The value printed with seven decimals and read back, as the argument records keep their lengths.
double Round7(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.7lf", value);
    return std::strtod(text, nullptr);
}

// The bend attribute of an argument record with its lengths in millimetres.
zf_battribute InMillimetres(const zf_battribute& attribute) {
    zf_battribute copy = attribute;
    copy.thickness *= kMillimetresPerMetre;
    copy.innerRadius *= kMillimetresPerMetre;
    copy.vWidth *= kMillimetresPerMetre;
    copy.deduction *= kMillimetresPerMetre;
    return copy;
}

void LogBendLeftOut(CNoxUnfoldModel* model, const QelFace& face) {
    if (model != nullptr) {
        zrl::WStr insert = u"#";
        insert += zrl::text::FromUtf8(std::to_string(face.GetTag()));
        CNoxMessage message(u"IDS_NoxUNF_BENDRECORD", NoxLevelError, insert);
        model->SetErrLog(message, false, NoxDlgStyleOk);
    }
}

} // namespace

void CNoxUnfoldData::AddBend(CNoxBend* bend) {
    bends.emplace_back(bend);
}

void CNoxUnfoldData::ClearBendList() {
    bends.clear();
}

void CNoxUnfoldData::GetAllBend(std::list<CNoxBend*>& out) const {
    for (const auto& bend : bends) {
        out.push_back(bend.get());
    }
}

bool CNoxUnfoldData::GetBends(std::vector<CNoxBend*>& out) const {
    for (const auto& bend : bends) {
        out.push_back(bend.get());
    }
    return true;
}

void CNoxUnfoldData::GetBendList(std::list<CNoxBend*>& out) const {
    for (const auto& owned : bends) {
        CNoxBend* bend = owned.get();
        if (bend->IsReferenceLine()) {
            continue;
        }
        bool pairedBefore = false;
        if (bend->IsZBend()) {
            for (CNoxBend* listed : out) {
                if (listed->IsZBend() && listed->CheckZBendPair(bend)) {
                    pairedBefore = true;
                    break;
                }
            }
        }
        if (!pairedBefore) {
            out.push_back(bend);
        }
    }
}

bool CNoxUnfoldData::CreateBendListByLoop() {
    if (arguments.empty()) {
        return true;
    }
    int mode = 0;
    int wholeBend = 1;
    if (zjx_getunfcon_bendcalcmode(&mode, &wholeBend) != 0) {
        return false;
    }
    switch (mode) {
    case 0:
        dispKind = 11;
        break;
    case 1:
    case 2:
        dispKind = mode;
        break;
    default:
        return false;
    }
    dispSide = wholeBend == 1 ? 0 : 1;
    CNoxBendFactory factory(materialName);
    for (const ZJX_UNFOLD_ARGUMENT_SUB_S& record : arguments) {
        if (CNoxBend* bend = factory.CreateBend(record, dispKind, dispSide)) {
            AddBend(bend);
        } else {
            LogBendLeftOut(owner, record.face);
        }
    }
    PairingZBending();
    return RoundOffBendDeduction();
}

void CNoxUnfoldData::PairingZBending() {
    std::vector<int> handled;
    for (std::size_t i = 0; i < bends.size(); ++i) {
        CNoxBend* bend = bends[i].get();
        if (!bend->IsZBend() || bend->IsZBendPaired()) {
            continue;
        }
        const int number = bend->GetZBendSeqno();
        if (std::find(handled.begin(), handled.end(), number) != handled.end()) {
            continue;
        }
        handled.push_back(number);
        std::vector<CNoxBend*> group{bend};
        for (std::size_t j = i + 1; j < bends.size(); ++j) {
            CNoxBend* other = bends[j].get();
            if (other->IsZBend() && !other->IsZBendPaired() && other->GetZBendSeqno() == number) {
                group.push_back(other);
            }
        }
        if (group.size() < 2) {
            continue;
        }
        for (CNoxBend* q : group) {
            for (CNoxBend* p : group) {
                if (!q->IsSameBend(p)) {
                    p->SetZBendPair(q);
                }
            }
        }
    }
}

bool CNoxUnfoldData::RoundOffBendDeduction() {
    int decimals = zjx_getunfcon_deductiondigits();
    if (decimals < 0) {
        // Outside a run the conditions give no decimals: the usual four, not whole tens of millimetres.
        decimals = nox::kDefaultDeductionDecimals;
    }
    for (const auto& bend : bends) {
        (void)bend->RoundOffDeduction(decimals);  // always true
        (void)bend->RoundOffDeduction2(decimals); // always true
        (void)bend->RoundOffZDeduction(decimals); // always true
    }
    return true;
}

bool CNoxUnfoldData::ResetUnfoldArgSub() {
    if (bends.empty() && arguments.empty()) {
        return true;
    }
    // Every bend gives the record of its current values, in the place of the record it was made from. A record
    // whose face got no bend (reported when the list was made) stays as it is, so that its bend is still
    // unbent rather than lost.
    std::vector<bool> used(bends.size(), false);
    const auto recordOf = [&](std::size_t i) {
        used[i] = true;
        ZJX_UNFOLD_ARGUMENT_SUB_S record;
        SetUnfArgAub(record, bends[i].get());
        return record;
    };
    std::vector<ZJX_UNFOLD_ARGUMENT_SUB_S> rebuilt;
    for (const ZJX_UNFOLD_ARGUMENT_SUB_S& old : arguments) {
        std::size_t i = 0;
        while (i < bends.size() && (used[i] || bends[i]->GetBendID() != old.face)) {
            ++i;
        }
        rebuilt.push_back(i < bends.size() ? recordOf(i) : old);
    }
    for (std::size_t i = 0; i < bends.size(); ++i) {
        if (!used[i]) {
            rebuilt.push_back(recordOf(i));
        }
    }
    arguments = std::move(rebuilt);
    for (const auto& bend : bends) {
        if (bend->IsZBend() || bend->IsSpecialZBend()) {
            (void)bend->AtSetZBend(); // the pair marks are the record's own business
        }
    }
    return true;
}

void CNoxUnfoldData::SetUnfArgAub(ZJX_UNFOLD_ARGUMENT_SUB_S& record, CNoxBend* bend) const {
    zf_battribute buffer{};
    bend->GetZFBATTRIBUTE(buffer);
    record.displayNumber = bend->GetBendDispNo();
    record.face = bend->GetBendID();
    zf_battribute& attribute = record.attribute;
    std::memcpy(attribute.entityName, buffer.entityName, sizeof attribute.entityName);
    std::memcpy(attribute.comment, buffer.comment, sizeof attribute.comment);
    attribute.bendType = buffer.bendType;
    attribute.loop1 = buffer.loop1;
    attribute.loop2 = buffer.loop2;
    attribute.bendKind = buffer.bendKind;
    attribute.bendCount = buffer.bendCount;
    attribute.bendDirection = buffer.bendDirection;
    attribute.bendGroupId = buffer.bendGroupId;
    attribute.thickness = buffer.thickness / kMillimetresPerMetre;
    attribute.vWidth = buffer.vWidth / kMillimetresPerMetre;
    attribute.deduction = bend->GetDeduction(dispKind, dispSide) / kMillimetresPerMetre;
    attribute.innerRadius = bend->GetInnerRadius() / kMillimetresPerMetre;
    attribute.bendAngle = zjx_Dtor(bend->GetBendAngle());
    double point[3] = {};
    bend->GetBendDispPnt(point);
    record.displayPoint = QelPosition(point[0], point[1], point[2]);
    if (bend->IsSpecialZBend() && !bend->IsZBend1Side()) {
        attribute.deduction = bend->GetDeduction2(dispKind, dispSide) / kMillimetresPerMetre;
        attribute.innerRadius = bend->GetInnerRadius2() / kMillimetresPerMetre;
        attribute.bendAngle = zjx_Dtor(bend->GetBendAngle2());
    }
}

int CNoxUnfoldData::ConvertUnfArgDeductionToCalcKind() {
    int kind = 1;
    int flag = 1;
    (void)zf_bGetBendCalcKind(kind, flag); // without a model the kind of mode 1 stands
    for (ZJX_UNFOLD_ARGUMENT_SUB_S& record : arguments) {
        zf_battribute& attribute = record.attribute;
        const zf_battribute source = InMillimetres(attribute);
        bd_nobi_type query{};
        zf_bSetNobiFromStorage(source.deduction, kind, flag, source, query);
        const double converted = zjx_bd_change_nobi2(&query);
        attribute.innerRadius = Round7(attribute.innerRadius);
        attribute.vWidth = Round7(attribute.vWidth);
        attribute.deduction = Round7(converted / kMillimetresPerMetre);
    }
    return 0;
}

int CNoxUnfoldData::ConvertUnfArgDeductionToStorage() {
    int kind = 1;
    int flag = 1;
    (void)zf_bGetBendCalcKind(kind, flag); // without a model the kind of mode 1 stands
    for (ZJX_UNFOLD_ARGUMENT_SUB_S& record : arguments) {
        zf_battribute& attribute = record.attribute;
        if (std::abs(attribute.bendKind) == kConeDividedClass) {
            continue;
        }
        const zf_battribute source = InMillimetres(attribute);
        bd_nobi_type query{};
        zf_bSetNobiToStorage(source.deduction, kind, flag, source, query);
        attribute.deduction = zjx_bd_change_nobi2(&query) / kMillimetresPerMetre;
    }
    return 0;
}
