#include "platform/cadhost/diagnostics/FaultPlan.h"

namespace zrl::cadhost {

void FaultPlan::fail(const std::string& operation, int nth, int status) {
    rules_[operation].push_back({Kind::Fail, nth, status});
    counts_.erase(operation);
}

void FaultPlan::null(const std::string& operation, int nth) {
    rules_[operation].push_back({Kind::Null, nth, 0});
    counts_.erase(operation);
}

void FaultPlan::clear() {
    rules_.clear();
    counts_.clear();
}

FaultPlan::Fault FaultPlan::check(const std::string& operation) {
    const int n = ++counts_[operation];
    const auto it = rules_.find(operation);
    if (it == rules_.end())
        return {};
    for (const Rule& rule : it->second)
        if (rule.nth == 0 || rule.nth == n)
            return {rule.kind, rule.status};
    return {};
}

int FaultPlan::calls(const std::string& operation) const {
    const auto it = counts_.find(operation);
    return it == counts_.end() ? 0 : it->second;
}

} // namespace zrl::cadhost
