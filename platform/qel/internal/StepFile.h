// Reading STEP files that may be damaged: a lexical pre-scan refuses files the kernel's reader would choke on
// (runs of syntax errors, whose cost grows with their square in the kernel's parser; references to instances that
// do not exist), and the transfer runs with the kernel's signal handling, so a fault inside it becomes an error.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelOcct.h"

#include <cstddef>
#include <istream>
#include <limits>
#include <string>

namespace qel::internal {

// What the pre-scan found. `error` is empty when the file may go to the kernel's reader.
struct StepScan {
    std::string error;
    int syntaxErrors = 0;
    int instances = 0;             // entity instances defined in the data section
    bool tooManyInstances = false; // the scan stopped at the instance limit
    bool ok() const { return error.empty(); }
};

// Scans a STEP (ISO 10303-21) text. Stops at the `syntaxErrorLimit`-th syntax error and at the first instance past
// `instanceLimit`; memory stays bounded by the number of instances and of references ahead to instances not yet
// defined, never by the size of a damaged stretch.
ZRL_EXPORT StepScan ScanStepText(std::istream& in, int syntaxErrorLimit,
                                 long long instanceLimit = std::numeric_limits<long long>::max());

// The syntax errors a file may hold and still be handed to the kernel's reader.
inline constexpr int kStepSyntaxErrorLimit = 100;

// The kernel's reader and transfer with faults inside them caught, without the pre-scan (`qel::ReadStepFile` is
// both).
ZRL_EXPORT QelReturnStatus TransferStepFile(const std::string& path, qel::StepLengthUnit unit, TopoDS_Shape& shape,
                                            std::string& why);

} // namespace qel::internal
