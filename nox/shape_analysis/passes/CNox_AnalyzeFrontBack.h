// Placeholder until the front and back analysis is merged.
#pragma once

#include "platform/base/Export.h"

#include <vector>

class CNox_AnalyzeBaseBody;
class CNox_Loop;

class ZRL_EXPORT CNox_AnalyzeFrontBack {
public:
    explicit CNox_AnalyzeFrontBack(CNox_AnalyzeBaseBody* analyzer) : owner(analyzer) {}
    virtual ~CNox_AnalyzeFrontBack() = default;
    bool AnalyzeFrontBack() { return true; }
    bool AnalyzeAddFrontBack(std::vector<CNox_Loop*>& shells) {
        (void)shells;
        return true;
    }
    bool CreateFrontBackEntity() { return true; }

private:
    CNox_AnalyzeBaseBody* owner;
};
