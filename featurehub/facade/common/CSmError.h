// The feature hub's error: an error level and a message id carried from the implementation to the command
// boundary.
#pragma once

#include <exception>

#include "platform/base/Export.h"

class ZRL_EXPORT CSmError : public std::exception {
public:
    CSmError(int level, int messageId) : level_(level), messageId_(messageId) {}
    int GetLevel() const { return level_; }
    int GetMessageId() const { return messageId_; }
    const char* what() const noexcept override { return "feature hub error"; }

private:
    int level_;
    int messageId_;
};
