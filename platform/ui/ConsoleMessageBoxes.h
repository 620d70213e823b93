// The command line's message boxes: each box is printed to a stream (stderr by default) as "[caption] text"
// and answered without waiting for a person, from a queue of answers the driver gave beforehand, else by the
// default policy (the first button unless the driver chose another answer).
#pragma once

#include "platform/base/Export.h"
#include "platform/ui/MessageBox.h"

#include <deque>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string_view>

namespace zrl::ui {

class ZRL_EXPORT ConsoleMessageBoxes : public MessageBoxHandler {
public:
    ConsoleMessageBoxes(); // prints to stderr
    explicit ConsoleMessageBoxes(std::ostream& out);

    // The answer for boxes the queue does not cover; 0 (the start value) means the first button.
    void SetDefaultAnswer(int answer);

    // Answers for the next boxes, in order.
    void QueueAnswer(int answer);

    // Prints the box and answers it. A wanted answer that is not a button of the box gives the box's button
    // of the same sense: OK or Yes for a positive answer, Cancel or No (the last button) for a negative one.
    int Show(const MessageBoxRequest& request) override;

private:
    std::ostream& out_;
    std::mutex mutex_;
    int defaultAnswer_ = 0;
    std::deque<int> answers_;
};

// Reads an answer name of the command line ("ok", "yes", "no", "cancel", any case) as IDOK, IDYES, IDNO or
// IDCANCEL; "first" gives 0, the first button. Anything else gives nothing.
ZRL_EXPORT std::optional<int> ParseMessageBoxAnswer(std::string_view name);

} // namespace zrl::ui
