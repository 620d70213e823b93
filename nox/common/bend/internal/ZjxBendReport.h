// How the bend-deduction tables report a failure: an engine message from its key alone, without a dialog.
#pragma once

namespace zjx::bd {

// Hands the message to the current sheet-metal model's error log; with no current model, it is written to the
// feature hub's current error log through a resource manager of its own.
void ReportBendMessage(const char16_t* key);

} // namespace zjx::bd
