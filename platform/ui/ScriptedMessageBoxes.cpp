#include "platform/ui/ScriptedMessageBoxes.h"

#include "platform/text/Utf.h"

#include <sstream>
#include <utility>

namespace zrl::ui {

namespace {

bool Matches(const MessageBoxExpectation& expectation, const MessageBoxRequest& request) {
    return request.text.find(expectation.textContains) != WStr::npos &&
           (!expectation.icon || *expectation.icon == request.Icon()) &&
           (!expectation.buttons || *expectation.buttons == request.Buttons());
}

std::string Describe(const MessageBoxRequest& request) {
    std::ostringstream out;
    out << "message box [" << text::ToUtf8(request.caption) << "] \"" << text::ToUtf8(request.text) << "\" (icon 0x"
        << std::hex << request.Icon() << ", buttons " << std::dec << request.Buttons() << ')';
    return out.str();
}

std::string Describe(const MessageBoxExpectation& expectation) {
    std::ostringstream out;
    out << "a box containing \"" << text::ToUtf8(expectation.textContains) << '"';
    if (expectation.icon)
        out << " with icon 0x" << std::hex << *expectation.icon << std::dec;
    if (expectation.buttons)
        out << " with buttons " << *expectation.buttons;
    return out.str();
}

} // namespace

ScriptedMessageBoxes::ScriptedMessageBoxes(Mode mode) : mode_(mode) {}

ScriptedMessageBoxes& ScriptedMessageBoxes::Expect(MessageBoxExpectation expectation) {
    std::lock_guard lock(mutex_);
    expectations_.push_back(std::move(expectation));
    return *this;
}

void ScriptedMessageBoxes::OnProblem(std::function<void(const std::string&)> reporter) {
    std::lock_guard lock(mutex_);
    reporter_ = std::move(reporter);
}

int ScriptedMessageBoxes::Show(const MessageBoxRequest& request) {
    std::function<void(const std::string&)> reporter;
    std::string problem;
    int answer = FirstButton(request.flags);
    {
        std::lock_guard lock(mutex_);
        ShownMessageBox shown{request, answer, false};
        if (!expectations_.empty() && Matches(expectations_.front(), request)) {
            if (expectations_.front().answer != 0)
                answer = expectations_.front().answer;
            expectations_.pop_front();
            shown.answer = answer;
            shown.expected = true;
        } else if (mode_ == Mode::Strict) {
            problem = expectations_.empty()
                          ? "unexpected " + Describe(request)
                          : Describe(request) + " where " + Describe(expectations_.front()) + " was expected";
            problems_.push_back(problem);
            reporter = reporter_;
        }
        shown_.push_back(std::move(shown));
    }
    // The reporter may throw (a test's fatal failure); call it outside the lock.
    if (reporter && !problem.empty())
        reporter(problem);
    return answer;
}

std::vector<ShownMessageBox> ScriptedMessageBoxes::Shown() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

std::vector<std::string> ScriptedMessageBoxes::Problems() const {
    std::lock_guard lock(mutex_);
    return problems_;
}

std::size_t ScriptedMessageBoxes::PendingExpectations() const {
    std::lock_guard lock(mutex_);
    return expectations_.size();
}

} // namespace zrl::ui
