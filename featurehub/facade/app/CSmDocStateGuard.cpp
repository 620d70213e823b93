#include "featurehub/facade/app/CSmDocStateGuard.h"

#include "platform/cadhost/document/Document.h"

CSmDocStateGuard::CSmDocStateGuard(IModelDoc2Ptr document) : m_document(std::move(document)) {
    if (!m_document || m_document->type() != zrl::cadhost::DocumentType::Part) {
        m_document.reset();
        return;
    }
    m_state = m_document->blockingState();
    (void)m_document->resetBlockingState(); // a refused reset leaves the state as it was; nothing to undo
}

CSmDocStateGuard::~CSmDocStateGuard() {
    if (m_document)
        (void)m_document->setBlockingState(m_state); // nothing more can be done in a destructor
}
