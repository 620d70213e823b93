#include "nox/shape_analysis/entities/CNox_InstanceLoop.h"

#include "nox/shape_analysis/entities/CNox_InstanceShell.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelModeler.h"

CNox_InstanceLoop::CNox_InstanceLoop(CNox_Loop* source)
    : CNox_Loop(source->GetBaseBody(), source->GetEntity()), source_(source) {
    source->AddInstance(this);
    if (CNox_BaseBody* body = source->GetBaseBody()) {
        sequenceNumber_ = body->NextSequenceNumber();
    }
    if (QelModeler* modeler = QelModeler::Instance()) {
        tempAttributeId_ = modeler->GenTempAttributeId();
    }
    isInstance = true;
}

CNox_InstanceLoop::~CNox_InstanceLoop() {
    (void)DetachFromSource(); // always true
}

bool CNox_InstanceLoop::DetachFromSource() {
    if (source_ != nullptr) {
        (void)source_->RemoveInstance(this); // not listed any more is the wanted state
    }
    return true;
}

CNox_Loop* CNox_InstanceLoop::ReleaseSource() {
    CNox_Shell* owner = GetShell();
    if (owner == nullptr || !owner->IsInstanceShell()) {
        return source_;
    }
    CNox_Shell* sourceShell = nullptr;
    (void)static_cast<CNox_InstanceShell*>(owner)->GetSourceShell(sourceShell); // always true
    if (sourceShell == nullptr || source_ == nullptr) {
        return source_;
    }
    if (CNox_Shell* current = source_->GetShell()) {
        if (current->GetNumber() != sourceShell->GetNumber()) {
            return source_;
        }
        source_->MoveToShell(owner);
    }
    (void)DetachFromSource(); // always true
    CNox_Loop* released = source_;
    source_ = nullptr;
    return released;
}
