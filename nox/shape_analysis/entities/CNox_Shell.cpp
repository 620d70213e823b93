#include "nox/shape_analysis/entities/CNox_Shell.h"

#include "nox/shape_analysis/run/CNox_BaseBody.h"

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
    owner_ = nullptr;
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

bool CNox_Shell::RemoveLoop(const CNox_Loop* loop) {
    const auto found = std::find(loops_.begin(), loops_.end(), loop);
    if (found == loops_.end()) {
        return false;
    }
    loops_.erase(found);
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
