#include "nox/shape_analysis/entities/CNox_Shell.h"

#include "nox/shape_analysis/entities/CNox_InstanceShell.h"
#include "nox/shape_analysis/entities/CNox_SheetMetalEntity.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelFace.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::int32_t kTypedByHand = 1;
constexpr std::int32_t kTakenOverByAnalysis = 4;

} // namespace

CNox_Shell::CNox_Shell(const std::vector<CNox_Loop*>& loops) : loops_(loops) {
    BindLoops();
}

void CNox_Shell::BindLoops() {
    for (CNox_Loop* loop : loops_) {
        loop->SetShell(this);
    }
    if (loops_.empty()) {
        return;
    }
    entity_ = loops_.front()->GetEntity();
    if (CNox_BaseBody* body = loops_.front()->GetBaseBody()) {
        number_ = body->NextSequenceNumber();
    }
    (void)UnmarkLoops(); // answers whether every face was reached; nothing more to do here
    ownerEntity = nullptr;
}

bool CNox_Shell::MarkLoops() const {
    bool marked = true;
    for (const CNox_Loop* loop : loops_) {
        CNox_BaseBody* body = loop->GetBaseBody();
        marked = body != nullptr && body->SetEntityAttributeInt(loop->GetEntity(), number_) && marked;
    }
    return marked;
}

bool CNox_Shell::UnmarkLoops() const {
    bool unmarked = true;
    for (const CNox_Loop* loop : loops_) {
        CNox_BaseBody* body = loop->GetBaseBody();
        unmarked = body != nullptr && body->DeleteEntityAttribute(loop->GetEntity()) && unmarked;
    }
    return unmarked;
}

bool CNox_Shell::IsSameShapeType(const CNox_Shell& a, const CNox_Shell& b) {
    zsf_shape_type first;
    zsf_shape_type second;
    if (!a.GetShapeType(first) || !b.GetShapeType(second)) {
        return false;
    }
    if (first.kind != second.kind || first.subKind != second.subKind || first.group != second.group) {
        return false;
    }
    const bool named = first.kind == 4 || first.kind == 5 || first.kind == 8 || first.kind == 10 || first.kind == 11;
    return !named || std::strncmp(first.name, second.name, sizeof first.name) == 0;
}

CNox_Shell::~CNox_Shell() {
    loops_.clear();
    std::size_t skipped = 0;
    while (skipped < instanceShells.size()) {
        CNox_InstanceShell* instance = instanceShells[skipped];
        CNox_SheetMetalEntity* owner = instance->GetOwnerEntity();
        if (owner == nullptr) {
            ++skipped;
            continue;
        }
        (void)owner->RemoveShell(instance); // always true
        // The owner deletes the shell it lists for that face, which need not be this instance: it must not
        // stay first in the list either way.
        if (skipped < instanceShells.size() && instanceShells[skipped] == instance) {
            instanceShells.erase(instanceShells.begin() + static_cast<std::ptrdiff_t>(skipped));
            instance->ForgetSourceShell();
        }
    }
    // The instances left outlive this shell: they must not reach back to it.
    for (CNox_InstanceShell* instance : instanceShells) {
        instance->ForgetSourceShell();
    }
}

void CNox_Shell::AddLoop(CNox_Loop* loop) {
    if (FindLoop(loop->GetEntity()) != nullptr) {
        return;
    }
    loops_.push_back(loop);
    loop->MoveToShell(this);
}

bool CNox_Shell::RemoveLoop(const CNox_Loop* loop) {
    const auto found = std::find_if(loops_.begin(), loops_.end(), [&](const CNox_Loop* listed) {
        return listed->GetEntity() == loop->GetEntity() && listed->HasShell();
    });
    if (found == loops_.end()) {
        return false;
    }
    const CNox_Shell* owner = (*found)->GetShell();
    if (owner != nullptr && owner->GetNumber() == number_) {
        (*found)->ClearShell();
    }
    loops_.erase(found);
    if (!loops_.empty()) {
        entity_ = loops_.front()->GetEntity();
    }
    return true;
}

CNox_Loop* CNox_Shell::FindLoop(const QelEntity& face) const {
    const auto found =
        std::find_if(loops_.begin(), loops_.end(), [&](const CNox_Loop* loop) { return loop->GetEntity() == face; });
    return found != loops_.end() ? *found : nullptr;
}

CNox_Loop* CNox_Shell::GetFirstPartner() const {
    for (const CNox_Loop* loop : loops_) {
        if (loop->GetPartner() != nullptr) {
            return loop->GetPartner();
        }
    }
    return nullptr;
}

bool CNox_Shell::ClearShapeTypes() const {
    for (const CNox_Loop* loop : loops_) {
        if (!loop->IsInstance()) {
            (void)loop->ClearShapeType(); // always true
        }
    }
    return true;
}

bool CNox_Shell::AddInstance(CNox_InstanceShell* instance) {
    const bool listed = std::any_of(instanceShells.begin(), instanceShells.end(),
                                    [&](const CNox_InstanceShell* other) { return IsSameNumber(*other, *instance); });
    if (!listed) {
        instanceShells.push_back(instance);
    }
    return true;
}

bool CNox_Shell::RemoveInstance(const CNox_InstanceShell* instance) {
    const auto found = std::find_if(instanceShells.begin(), instanceShells.end(),
                                    [&](const CNox_InstanceShell* other) { return IsSameNumber(*other, *instance); });
    if (found == instanceShells.end()) {
        return false;
    }
    instanceShells.erase(found);
    return true;
}

bool CNox_Shell::MaterializeInstances(std::vector<CNox_Shell*>& out) {
    if (instanceShells.empty()) {
        return false;
    }
    while (!instanceShells.empty()) {
        CNox_InstanceShell* instance = instanceShells.front();
        out.push_back(instance->Materialize());
        // Materialising detaches the instance; one that stayed listed must not be taken again.
        if (!instanceShells.empty() && instanceShells.front() == instance) {
            instanceShells.erase(instanceShells.begin());
        }
    }
    return true;
}

bool CNox_Shell::GetShapeType(zsf_shape_type& record) const {
    record = zsf_shape_type{};
    return !loops_.empty() && loops_.front()->GetShapeType(record);
}

bool CNox_Shell::WriteShapeType(const zsf_shape_type& record) const {
    for (const CNox_Loop* loop : loops_) {
        zsf_shape_type current;
        if (loop->GetShapeType(current) &&
            (current.subKind == kTypedByHand || current.subKind == kTakenOverByAnalysis)) {
            zsf_shape_type kept = record;
            kept.subKind = kTakenOverByAnalysis;
            loop->SetShapeType(kept);
        } else {
            loop->SetShapeType(record);
        }
    }
    return true;
}

bool CNox_Shell::GetCenter(QelPosition& out) const {
    double sum[3] = {0.0, 0.0, 0.0};
    int count = 0;
    for (const CNox_Loop* loop : loops_) {
        const QelEntity& entity = loop->GetEntity();
        QelBox box;
        bool boxed = false;
        if (entity.GetEntityType() == qel::kEntityFace) {
            boxed = QelFace(entity).GetBox(box).Ok();
        } else if (entity.GetEntityType() == qel::kEntityBody) {
            boxed = QelBody(entity).GetBox(box).Ok();
        }
        if (!boxed) {
            continue;
        }
        const QelPosition centre = box.mid();
        for (int i = 0; i < 3; ++i) {
            sum[i] += centre[i];
        }
        ++count;
    }
    if (count == 0) {
        return false;
    }
    out = QelPosition(sum[0] / count, sum[1] / count, sum[2] / count);
    return true;
}
