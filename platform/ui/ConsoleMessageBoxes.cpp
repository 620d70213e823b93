#include "platform/ui/ConsoleMessageBoxes.h"

#include "platform/text/Utf.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <string>

namespace zrl::ui {

namespace {

int LastButton(std::uint32_t flags) {
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}

int Resolve(std::uint32_t flags, int wanted) {
    if (HasButton(flags, wanted))
        return wanted;
    if (wanted == IDNO || wanted == IDCANCEL)
        return LastButton(flags);
    return FirstButton(flags);
}

} // namespace

ConsoleMessageBoxes::ConsoleMessageBoxes() : out_(std::cerr) {}

ConsoleMessageBoxes::ConsoleMessageBoxes(std::ostream& out) : out_(out) {}

void ConsoleMessageBoxes::SetDefaultAnswer(int answer) {
    std::lock_guard lock(mutex_);
    defaultAnswer_ = answer;
}

void ConsoleMessageBoxes::QueueAnswer(int answer) {
    std::lock_guard lock(mutex_);
    answers_.push_back(answer);
}

int ConsoleMessageBoxes::Show(const MessageBoxRequest& request) {
    std::lock_guard lock(mutex_);
    int wanted = defaultAnswer_;
    if (!answers_.empty()) {
        wanted = answers_.front();
        answers_.pop_front();
    }
    // Carriage returns of texts written for other terminals would move the cursor back over the line.
    std::string text = text::ToUtf8(request.text);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    out_ << '[' << text::ToUtf8(request.caption) << "] " << text << '\n' << std::flush;
    return Resolve(request.flags, wanted);
}

std::optional<int> ParseMessageBoxAnswer(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "first")
        return 0;
    if (lower == "ok")
        return IDOK;
    if (lower == "yes")
        return IDYES;
    if (lower == "no")
        return IDNO;
    if (lower == "cancel")
        return IDCANCEL;
    return std::nullopt;
}

} // namespace zrl::ui
