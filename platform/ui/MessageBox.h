// Message boxes. Every box the system shows goes through `MessageBox`, which hands it to the handler
// installed for the process: the command line prints it and answers from its script or default policy,
// tests answer it from a list of expectations. Flags and answers carry the numeric values the system's
// code was written against, so calls read as they always did.
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <thread>

namespace zrl::ui {

// Buttons (low four bits of the flags).
inline constexpr std::uint32_t MB_OK = 0x0;
inline constexpr std::uint32_t MB_OKCANCEL = 0x1;
inline constexpr std::uint32_t MB_YESNOCANCEL = 0x3;
inline constexpr std::uint32_t MB_YESNO = 0x4;
inline constexpr std::uint32_t MB_TYPEMASK = 0xF;

// Icons (next four bits).
inline constexpr std::uint32_t MB_ICONERROR = 0x10;
inline constexpr std::uint32_t MB_ICONQUESTION = 0x20;
inline constexpr std::uint32_t MB_ICONWARNING = 0x30;
inline constexpr std::uint32_t MB_ICONINFORMATION = 0x40;
inline constexpr std::uint32_t MB_ICONMASK = 0xF0;

// Answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// One box as the handler sees it.
struct MessageBoxRequest {
    void* owner = nullptr; // the owning window, or none
    WStr text;
    WStr caption;
    std::uint32_t flags = MB_OK;
    std::thread::id thread; // the thread that asked for the box

    std::uint32_t Buttons() const { return flags & MB_TYPEMASK; }
    std::uint32_t Icon() const { return flags & MB_ICONMASK; }
};

// The answer of the box's first button: OK for MB_OK and MB_OKCANCEL, Yes for MB_YESNO and MB_YESNOCANCEL.
// Button codes this layer does not offer are shown with OK alone.
ZRL_EXPORT int FirstButton(std::uint32_t flags);

// Whether `answer` is one of the buttons of a box shown with `flags`.
ZRL_EXPORT bool HasButton(std::uint32_t flags, int answer);

// Shows one box. Handlers are called from any thread that asks for a box; each handler does its own locking.
class ZRL_EXPORT MessageBoxHandler {
public:
    virtual ~MessageBoxHandler();
    virtual int Show(const MessageBoxRequest& request) = 0;
};

// Installs a handler for the life of the scope and puts the previous one back afterwards. Scopes nest; the
// destructor waits until calls already running in the handler have returned. Without any scope the boxes go
// to a `ConsoleMessageBoxes` writing to stderr.
class ZRL_EXPORT MessageBoxHandlerScope {
public:
    explicit MessageBoxHandlerScope(MessageBoxHandler& handler);
    ~MessageBoxHandlerScope();
    MessageBoxHandlerScope(const MessageBoxHandlerScope&) = delete;
    MessageBoxHandlerScope& operator=(const MessageBoxHandlerScope&) = delete;

private:
    MessageBoxHandler* installed_;
    MessageBoxHandler* previous_;
};

// Shows a box through the installed handler and answers the button chosen (IDOK, IDCANCEL, IDYES, IDNO).
ZRL_EXPORT int MessageBox(void* owner, const WStr& text, const WStr& caption, std::uint32_t flags);

} // namespace zrl::ui
