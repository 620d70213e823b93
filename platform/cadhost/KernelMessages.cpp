#include "platform/cadhost/KernelMessages.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>

namespace zrl::cadhost {

struct KernelMessageScope::Saved {
    Message_SequenceOfPrinters printers;
    Handle(Message_Printer) added;
};

KernelMessageScope::KernelMessageScope(bool toStandardError) : saved_(std::make_unique<Saved>()) {
    const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
    saved_->printers = messenger->Printers();
    for (const Handle(Message_Printer) & printer : saved_->printers)
        messenger->RemovePrinter(printer);
    if (toStandardError) {
        // "cerr" names the standard error stream rather than a file.
        Handle(Message_PrinterOStream) printer = new Message_PrinterOStream("cerr", false, Message_Info);
        printer->SetToColorize(false);
        saved_->added = printer;
        messenger->AddPrinter(printer);
    }
}

KernelMessageScope::~KernelMessageScope() {
    const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
    if (!saved_->added.IsNull())
        messenger->RemovePrinter(saved_->added);
    for (const Handle(Message_Printer) & printer : saved_->printers)
        messenger->AddPrinter(printer);
}

} // namespace zrl::cadhost
