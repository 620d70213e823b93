#include "nox/shape_analysis/entities/CNox_InstanceShell.h"

#include "nox/shape_analysis/entities/CNox_InstanceLoop.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"

namespace {

constexpr std::int32_t kInstanceMarkKind = 4;

} // namespace

CNox_InstanceShell::CNox_InstanceShell(const std::vector<CNox_Loop*>& loops, std::int32_t kind) : kind_(kind) {
    Build(loops);
}

CNox_InstanceShell::~CNox_InstanceShell() {
    (void)DetachFromSource(); // always true
    std::vector<CNox_Loop*> records;
    records.swap(loops_);
    for (CNox_Loop* record : records) {
        if (record->IsInstance()) {
            delete record;
        }
    }
}

void CNox_InstanceShell::Build(const std::vector<CNox_Loop*>& loops) {
    for (CNox_Loop* given : loops) {
        CNox_Loop* source = given->IsInstance() ? static_cast<CNox_InstanceLoop*>(given)->GetSource() : given;
        if (source == nullptr) {
            continue; // an instance whose source is gone has nothing to copy
        }
        auto* instance = new CNox_InstanceLoop(source);
        instance->SetShell(this);
        loops_.push_back(instance);
    }
    BindLoops();
    isInstanceShell = true;
    sourceShell_ = nullptr;
    (void)UnmarkLoops(); // answers whether every face was reached
}

bool CNox_InstanceShell::SetSourceShell(CNox_Shell* shell) {
    sourceShell_ = shell;
    if (shell != nullptr) {
        (void)shell->AddInstance(this); // always true
    }
    return true;
}

bool CNox_InstanceShell::DetachFromSource() {
    if (sourceShell_ != nullptr) {
        (void)sourceShell_->RemoveInstance(this); // not listed any more is the wanted state
    }
    return true;
}

bool CNox_InstanceShell::MarkInstanceLoops() const {
    if (sourceShell_ == nullptr) {
        return false;
    }
    const std::int32_t data[2] = {kInstanceMarkKind, sourceShell_->GetNumber()};
    bool marked = true;
    for (const CNox_Loop* loop : loops_) {
        if (!loop->IsInstance()) {
            continue;
        }
        CNox_BaseBody* body = loop->GetBaseBody();
        marked = body != nullptr && body->SetEntityAttribute(loop->GetEntity(), sizeof data, data) && marked;
    }
    return marked;
}

CNox_Shell* CNox_InstanceShell::Materialize() {
    std::vector<CNox_Loop*> records;
    for (CNox_Loop* record : loops_) {
        if (!record->IsInstance()) {
            records.push_back(record);
            continue;
        }
        if (CNox_Loop* source = static_cast<CNox_InstanceLoop*>(record)->ReleaseSource()) {
            records.push_back(source);
        }
        delete record;
    }
    isInstanceShell = false;
    (void)DetachFromSource(); // always true
    sourceShell_ = nullptr;
    loops_ = records;
    return this;
}
