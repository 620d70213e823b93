// On a part document: saves its blocking state, resets it, and sets the saved state back at the end of the
// scope.
#pragma once

#include "featurehub/facade/host/SmHostTypes.h"
#include "platform/base/Export.h"

class ZRL_EXPORT CSmDocStateGuard {
public:
    explicit CSmDocStateGuard(IModelDoc2Ptr document);
    ~CSmDocStateGuard();
    CSmDocStateGuard(const CSmDocStateGuard&) = delete;
    CSmDocStateGuard& operator=(const CSmDocStateGuard&) = delete;

private:
    IModelDoc2Ptr m_document;
    int m_state = 0;
};
