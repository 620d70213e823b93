// Message boxes answered from a script of expectations, for tests and scripted runs. Each box is checked
// against the next expectation (a piece of its text, its icon, its buttons) and answered with that
// expectation's answer. Every box is recorded. In strict mode a box that no expectation covers, or that does
// not match the next one, is a problem: it is recorded, passed to the problem reporter, and answered with
// the box's first button; in lenient mode such a box just gets the first button.
#pragma once

#include "platform/base/Export.h"
#include "platform/ui/MessageBox.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zrl::ui {

struct MessageBoxExpectation {
    WStr textContains;                    // empty: any text
    std::optional<std::uint32_t> icon;    // MB_ICON... value; none: any icon
    std::optional<std::uint32_t> buttons; // MB_OK, MB_YESNO, ...; none: any buttons
    int answer = 0;                       // 0: the box's first button
};

struct ShownMessageBox {
    MessageBoxRequest request;
    int answer = 0;
    bool expected = false; // an expectation covered it
};

class ZRL_EXPORT ScriptedMessageBoxes : public MessageBoxHandler {
public:
    enum class Mode { Strict, Lenient };

    explicit ScriptedMessageBoxes(Mode mode = Mode::Strict);

    ScriptedMessageBoxes& Expect(MessageBoxExpectation expectation);

    // Called with a description of each problem of strict mode (a test passes its failure macro here).
    void OnProblem(std::function<void(const std::string&)> reporter);

    int Show(const MessageBoxRequest& request) override;

    std::vector<ShownMessageBox> Shown() const;
    std::vector<std::string> Problems() const;
    std::size_t PendingExpectations() const;

private:
    const Mode mode_;
    mutable std::mutex mutex_;
    std::deque<MessageBoxExpectation> expectations_;
    std::vector<ShownMessageBox> shown_;
    std::vector<std::string> problems_;
    std::function<void(const std::string&)> reporter_;
};

} // namespace zrl::ui
