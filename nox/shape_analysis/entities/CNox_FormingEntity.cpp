#include "nox/shape_analysis/entities/CNox_FormingEntity.h"

#include "nox/common/param/ZjxTextConvert.h"
#include "nox/shape_analysis/entities/CNox_InstanceShell.h"
#include "nox/shape_analysis/entities/CNox_Tapping.h"
#include "nox/shape_analysis/routines/ZjxConversionAttr.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "nox/shape_analysis/services/CNox_DuplicateBody.h"
#include "nox/shape_analysis/services/ZjxFormFrameKeys.h"
#include "nox/shape_analysis/services/ZsPaperBodies.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::int32_t kPlainForming = 1;
constexpr std::int32_t kConvertedForming = 6;
constexpr std::int32_t kFormingShapeType = 4;
constexpr std::int32_t kConvertedShapeType = 6;
constexpr int kNameBytes = 256;
constexpr const char* kPressNames[] = {"PRESS", "PRESS2", "PRESS3", "PRESS4", "PRESS5"};

// The press name a forming record of the shape type stands for; null for the other types.
const char* PressNameOfType(std::int32_t type) {
    switch (type) {
    case 5:
        return kPressNames[0];
    case 8:
        return kPressNames[1];
    case 10:
        return kPressNames[2];
    case 11:
        return kPressNames[3];
    case 14:
        return kPressNames[4];
    default:
        return nullptr;
    }
}

} // namespace

CNox_FormingEntity::CNox_FormingEntity(CNox_BaseBody* baseBody, const std::vector<CNox_Shell*>& shells)
    : CNox_SheetMetalEntity(baseBody, shells) {
    isFormingEntity = true;
}

CNox_FormingEntity::~CNox_FormingEntity() {
    for (const CNox_Shell* shell : GetShells()) {
        std::vector<CNox_Loop*> loops;
        (void)shell->GetLoops(loops); // always true
        for (CNox_Loop* loop : loops) {
            loop->ClearMark();
        }
    }
}

void CNox_FormingEntity::SetAnalyzedForming(std::int32_t kind, CNox_AnalyzedForming* analyzed) {
    formingKind = kind;
    analyzedForming.reset(analyzed);
}

bool CNox_FormingEntity::SetFormingKind(std::int32_t kind) {
    analyzedForming.reset(kind == kConvertedForming ? new CNox_AnalyzedForming(this) : nullptr);
    formingKind = kind;
    (void)UpdateFormName(); // a kind-6 forming whose frames cannot be read keeps its name
    return true;
}

bool CNox_FormingEntity::UpdateFormName() {
    if (formingKind == kConvertedForming && analyzedForming != nullptr && !analyzedForming->CollectFrames()) {
        return false;
    }
    if (formingKind == kPlainForming) {
        return true;
    }
    if (GetShells().empty()) {
        return false;
    }
    zsf_shape_type record;
    (void)GetShells().front()->GetShapeType(record); // no record: an empty name
    const char* press = PressNameOfType(record.kind);
    char name[kNameBytes] = {};
    if (press != nullptr) {
        std::strncpy(name, press, sizeof name - 1);
    } else {
        std::memcpy(name, record.name, sizeof name - 1);
    }
    char16_t wide[kNameBytes] = {};
    (void)zjx_cnvCHARtoTCHAR(name, kNameBytes, wide); // bounded; an unconvertible name comes out substituted
    wide[kNameBytes - 1] = u'\0';
    formName = wide;
    return true;
}

bool CNox_FormingEntity::GetFormNameA(char name[256]) const {
    if (formName.empty()) {
        return false;
    }
    std::memset(name, 0, kNameBytes);
    (void)zjx_cnvTCHARtoCHAR(formName.c_str(), kNameBytes, name); // bounded and terminated
    name[kNameBytes - 1] = '\0';
    return true;
}

bool CNox_FormingEntity::GetPressFlags(unsigned char& isPressOut, unsigned char& isUnregisteredOut) {
    if (formingKind != kPlainForming && pressChecked == 0) {
        char name[kNameBytes] = {};
        (void)GetFormNameA(name); // an empty name is no press name
        const bool pressName = std::any_of(std::begin(kPressNames), std::end(kPressNames),
                                           [&](const char* press) { return std::strcmp(name, press) == 0; });
        if (pressName) {
            isPress = 1;
        } else if (CNox_BaseBody* body = GetBaseBody()) {
            isUnregisteredForm = body->IsUnregisteredFormName(name) ? 1 : 0;
        }
        pressChecked = 1;
    }
    isPressOut = isPress;
    isUnregisteredOut = isUnregisteredForm;
    return true;
}

unsigned char CNox_FormingEntity::IsPress() {
    unsigned char press = 0;
    unsigned char unregistered = 0;
    (void)GetPressFlags(press, unregistered); // always true
    return press;
}

unsigned char CNox_FormingEntity::IsUnregisteredForm() {
    unsigned char press = 0;
    unsigned char unregistered = 0;
    (void)GetPressFlags(press, unregistered); // always true
    return unregistered;
}

bool CNox_FormingEntity::CheckTapping() {
    QelBodyGroup copy;
    BuildBodyGroup(copy);
    const auto dropCopy = [&copy] {
        if (copy.IsValid() && QelModeler::Instance() != nullptr) {
            // A copy the model refuses to delete stays; nothing more can be done about it.
            (void)QelModeler::Instance()->GetCurrentModel().DeleteBodyGroup(copy);
        }
    };
    std::vector<zs_paper_CylBodyRec> cylinders;
    QelList<QelBody> wires;
    if (zs_paper_SortBodies(copy, cylinders) != 0 || zs_paper_GetMarkedBodies(copy, wires) != 0) {
        dropCopy();
        return false;
    }
    std::vector<QelList<QelEdge>> edgeLists;
    for (const zs_paper_CylBodyRec& cylinder : cylinders) {
        for (std::size_t i = 0; i < cylinder.edgeLists.size() && i < 2; ++i) {
            edgeLists.push_back(cylinder.edgeLists[i]);
        }
    }
    for (const QelBody& wire : wires) {
        QelList<QelEdge> edges;
        (void)wire.GetAllEdges(edges); // a wire whose edges cannot be had gives an empty list, which matches nothing
        edgeLists.push_back(edges);
    }
    unsigned char found = 0;
    QelBodyGroup base;
    if (!edgeLists.empty() && GetBaseBody() != nullptr) {
        (void)GetBaseBody()->GetBaseBodyGroup(base); // always true
        const CNox_Tapping tapping;
        for (const QelList<QelEdge>& edges : edgeLists) {
            QelLoop loop;
            if (tapping.MakeLoop(edges, base, loop)) {
                found = 1;
                break;
            }
        }
    }
    SetTapping(found);
    dropCopy();
    return true;
}

void CNox_FormingEntity::GetFrameOfShell(QelFrame& out, const CNox_Shell* shell) const {
    out = formingKind == kConvertedForming && analyzedForming != nullptr ? analyzedForming->GetFrameOfShell(*shell)
                                                                         : QelFrame();
}

bool CNox_FormingEntity::DeleteFrameOfShell(const CNox_Shell* shell) {
    return formingKind == kConvertedForming && analyzedForming != nullptr &&
           analyzedForming->DeleteFrameOfShell(*shell);
}

bool CNox_FormingEntity::GetFrames(std::vector<CNox_AnalyzedForming::FramePair>& out) const {
    if (formingKind != kConvertedForming || analyzedForming == nullptr) {
        return false;
    }
    out.clear();
    return analyzedForming->GetFrames(out);
}

bool CNox_FormingEntity::ClearShapeTypes() const {
    for (const CNox_Shell* shell : GetShells()) {
        (void)shell->ClearShapeTypes(); // always true
    }
    return true;
}

void CNox_FormingEntity::AddPosition(const CNox_Shell* shell, const QelPosition& position) {
    positions.emplace(shell->GetNumber(), position);
}

void CNox_FormingEntity::SetFormingColor(const stNoxFormingColor& color) {
    formingColor.notFound = color.notFound;
    formingColor.faceColor = color.faceColor;
    formingColor.holeDiameter = color.holeDiameter;
    formingColor.faces = color.faces;
    formingColor.formKind = color.formKind;
    std::copy(std::begin(color.formName), std::end(color.formName), std::begin(formingColor.formName));
    formingColor.formName[std::size(formingColor.formName) - 1] = u'\0';
}

CNox_Shell* CNox_FormingEntity::CopyShell(CNox_Shell* shell) const {
    std::vector<CNox_Loop*> loops;
    (void)shell->GetLoops(loops); // always true
    if (!shell->IsInstanceShell()) {
        return new CNox_Shell(loops);
    }
    auto* instance = static_cast<CNox_InstanceShell*>(shell);
    auto* copy = new CNox_InstanceShell(loops, instance->GetKind());
    CNox_Shell* source = nullptr;
    (void)instance->GetSourceShell(source); // always true
    (void)copy->SetSourceShell(source);     // always true
    return copy;
}

bool CNox_FormingEntity::MergeFrom(CNox_FormingEntity* other) {
    if (other == nullptr || other == this || other->formingKind != formingKind) {
        return false;
    }
    if (formingKind != kConvertedForming || analyzedForming == nullptr || other->analyzedForming == nullptr) {
        std::vector<CNox_Shell*> shells;
        (void)other->GetShells(shells); // always true
        for (CNox_Shell* shell : shells) {
            (void)AddShell(CopyShell(shell)); // always true
            (void)other->RemoveShell(shell);  // always true
        }
        return true;
    }
    std::vector<CNox_AnalyzedForming::FramePair> pairs;
    (void)other->analyzedForming->GetFrames(pairs); // always true
    std::vector<CNox_AnalyzedForming::FramePair> made;
    const CNox_DuplicateBody duplicate;
    for (const auto& [frame, shell] : pairs) {
        QelFrame copy;
        CNox_Shell* copied = CopyShell(shell);
        if (!duplicate.DuplicateFrame(frame, copy) || !copy.IsValid()) {
            delete copied;
            for (const auto& [madeFrame, madeShell] : made) {
                delete madeShell;
            }
            return false;
        }
        made.emplace_back(copy, copied);
    }
    for (const auto& [frame, shell] : made) {
        (void)AddShell(shell); // always true
    }
    std::vector<CNox_Shell*> shells;
    (void)other->GetShells(shells); // always true
    for (CNox_Shell* shell : shells) {
        (void)other->RemoveShell(shell); // always true
    }
    analyzedForming->AddFrames(made);
    return true;
}

std::int32_t CNox_FormingEntity::GetShapeType(zsf_shape_type& record) const {
    record = zsf_shape_type{};
    record.kind = kFormingShapeType;
    switch (formingKind) {
    case 4:
        record.subKind = 3;
        break;
    case 5:
        record.subKind = 2;
        break;
    case kConvertedForming:
        record.kind = kConvertedShapeType;
        break;
    default:
        break;
    }
    return GetFormNameA(record.name) ? 1 : 0;
}

void CNox_FormingEntity::WriteShapeType(std::int32_t number) {
    if (formingKind == kConvertedForming) {
        WriteConvertedShapeType();
        return;
    }
    zsf_shape_type record;
    (void)GetShapeType(record); // a forming without a name writes an empty one
    record.group = number;
    std::int32_t sequence = 0;
    for (const CNox_Shell* shell : GetShells()) {
        record.seqnum = ++sequence;
        (void)shell->WriteShapeType(record); // always true
    }
}

void CNox_FormingEntity::WriteConvertedShapeType() {
    std::vector<CNox_AnalyzedForming::FramePair> pairs;
    if (analyzedForming == nullptr || !analyzedForming->GetFrames(pairs) || pairs.empty()) {
        return;
    }
    bool changed = false;
    std::int32_t group = 0;
    bool groupFound = false;
    for (const auto& [frame, shell] : pairs) {
        if (nox::IsChangedFrame(frame)) {
            changed = true;
            continue;
        }
        std::uint8_t found = 0;
        std::int32_t conversion[2] = {0, 0};
        if (!groupFound && zjx_atGet_ZCNVCL(frame, found, conversion) == 0 && found != 0) {
            group = conversion[0];
            groupFound = true;
        }
    }
    if (!changed) {
        return;
    }
    char name[kNameBytes] = {};
    const bool named = GetFormNameA(name);
    const bool fresh = !groupFound || group < 1;
    std::int32_t sequence = 1;
    if (fresh) {
        group = GetBaseBody() != nullptr ? GetBaseBody()->NextFreeFormingNumber() : 1;
    } else {
        sequence = GetBaseBody() != nullptr ? GetBaseBody()->NextSequenceInGroup(group) : 1;
    }
    for (const auto& [frame, shell] : pairs) {
        if (!fresh && !nox::IsChangedFrame(frame)) {
            continue;
        }
        (void)zjx_atDel_ZCNVCL(frame); // always 0
        zsf_shape_type record;
        if (fresh) {
            (void)shell->GetShapeType(record); // a shell without a record starts from a cleared one
        }
        record.kind = kConvertedShapeType;
        record.subKind = 0;
        record.group = group;
        record.seqnum = sequence;
        if (named) {
            std::memcpy(record.name, name, sizeof record.name);
        }
        (void)shell->WriteShapeType(record); // always true
        CNox_AnalyzedForming::SetConversionOfFrame(group, sequence, frame);
        nox::ClearChangedFrame(frame);
        ++sequence;
    }
}

bool CNox_FormingEntity::RemoveShell(CNox_Shell* shell) {
    if (formingKind == kConvertedForming && analyzedForming != nullptr) {
        (void)analyzedForming->DeleteFrameOfShell(*shell); // always true
    }
    return CNox_SheetMetalEntity::RemoveShell(shell);
}

bool CNox_FormingEntity::SetConversionOfShell(std::int32_t group, std::int32_t sequence, CNox_Shell* shell) {
    if (formingKind == kConvertedForming && analyzedForming != nullptr) {
        analyzedForming->SetConversionOfShell(group, sequence, *shell);
    }
    return true;
}
