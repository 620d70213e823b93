// Failure injection for tests: every public host operation has a stable dotted name ("attrdef.register",
// "doc.deleteSelection", ...); a plan makes the n-th call of a named operation fail with a status, or succeed
// with no object (a null answer, or false where the host answers a flag). Calls are counted per name from the
// moment the plan is armed.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Export.h"

namespace zrl::cadhost {

class ZRL_EXPORT FaultPlan {
public:
    enum class Kind { None, Fail, Null };
    struct Fault {
        Kind kind = Kind::None;
        int status = 0;
        bool failed() const { return kind == Kind::Fail; }
        bool null() const { return kind == Kind::Null; }
    };

    // nth counts from 1; nth 0 arms every call from now on.
    void fail(const std::string& operation, int nth = 1, int status = 1);
    void null(const std::string& operation, int nth = 1);
    void clear();

    // Counts one call of the operation and tells what the plan wants of it.
    Fault check(const std::string& operation);
    int calls(const std::string& operation) const;

private:
    struct Rule {
        Kind kind;
        int nth;
        int status;
    };
    std::map<std::string, std::vector<Rule>> rules_;
    std::map<std::string, int> counts_;
};

} // namespace zrl::cadhost
