// While alive, the kernel's default messenger prints nothing: the translators report progress and parse errors
// there, and the host answers with statuses of its own.
#pragma once

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>

namespace zrl::cadhost {

class QuietKernelMessages {
public:
    QuietKernelMessages() : printers_(Message::DefaultMessenger()->Printers()) {
        for (const Handle(Message_Printer) & printer : printers_)
            Message::DefaultMessenger()->RemovePrinter(printer);
    }
    ~QuietKernelMessages() {
        for (const Handle(Message_Printer) & printer : printers_)
            Message::DefaultMessenger()->AddPrinter(printer);
    }
    QuietKernelMessages(const QuietKernelMessages&) = delete;
    QuietKernelMessages& operator=(const QuietKernelMessages&) = delete;

private:
    const Message_SequenceOfPrinters printers_;
};

} // namespace zrl::cadhost
