#include "platform/qel/internal/StepFile.h"

#include "platform/base/LeakCheck.h"
#include "platform/qel/QelOcct.h"
#include "platform/qel/internal/QelFaultHook.h"

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Message_PrinterOStream.hxx>
#include <OSD.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Reader.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <new>
#include <sstream>
#include <unordered_set>
#include <vector>

namespace qel::internal {
namespace {

enum class Token { End, Invalid, Keyword, Reference, Value, Open, Close, Comma, Semicolon, Equals };

// The tokens of ISO 10303-21, read one character at a time from a buffered stream.
class StepLexer {
public:
    explicit StepLexer(std::istream& in) : in_(in) {}

    // The next token; `text` holds a keyword's name, `number` a reference's number.
    Token Next() {
        skipBlanks();
        const int c = get();
        if (c == EOF)
            return Token::End;
        switch (c) {
        case '(':
            return Token::Open;
        case ')':
            return Token::Close;
        case ',':
            return Token::Comma;
        case ';':
            return Token::Semicolon;
        case '=':
            return Token::Equals;
        case '$':
        case '*':
            return Token::Value;
        case '\'':
            return quoted('\'');
        case '"':
            return quoted('"');
        case '#':
            return reference();
        case '.':
            if (std::isdigit(peek()))
                return numeral();
            return enumeration();
        case '+':
        case '-':
            if (std::isdigit(peek()) || peek() == '.')
                return numeral();
            return Token::Invalid;
        default:
            break;
        }
        if (std::isdigit(c))
            return numeral();
        if (std::isalpha(c) || c == '_' || c == '!') {
            text.assign(1, static_cast<char>(c));
            while (std::isalnum(peek()) || peek() == '_' || peek() == '-')
                text.push_back(static_cast<char>(get()));
            return Token::Keyword;
        }
        return Token::Invalid;
    }

    std::string text;
    long long number = 0;

private:
    int get() { return in_.get(); }
    int peek() { return in_.peek(); }

    void skipBlanks() {
        for (;;) {
            while (std::isspace(peek()))
                get();
            if (peek() != '/')
                return;
            get();
            if (peek() != '*') {
                in_.unget();
                return;
            }
            get();
            int previous = 0;
            for (int c = get(); c != EOF && !(previous == '*' && c == '/'); c = get())
                previous = c;
        }
    }

    Token quoted(int quote) {
        for (int c = get(); c != EOF; c = get()) {
            if (c == quote) {
                if (peek() != quote)
                    return Token::Value;
                get(); // a doubled quote stands for itself
            }
        }
        return Token::Invalid; // unterminated
    }

    Token reference() {
        if (!std::isdigit(peek()))
            return Token::Invalid;
        number = 0;
        constexpr long long kLargest = 1LL << 52;
        while (std::isdigit(peek())) {
            number = number * 10 + (get() - '0');
            if (number > kLargest)
                return Token::Invalid;
        }
        return Token::Reference;
    }

    Token numeral() {
        while (std::isdigit(peek()) || peek() == '.')
            get();
        if (peek() == 'E' || peek() == 'e') {
            get();
            if (peek() == '+' || peek() == '-')
                get();
            if (!std::isdigit(peek()))
                return Token::Invalid;
            while (std::isdigit(peek()))
                get();
        }
        return Token::Value;
    }

    Token enumeration() {
        if (!std::isalpha(peek()) && peek() != '_')
            return Token::Invalid;
        while (std::isalnum(peek()) || peek() == '_')
            get();
        if (peek() != '.')
            return Token::Invalid;
        get();
        return Token::Value;
    }

    std::istream& in_;
};

// The kernel's translators report progress and parse errors on the default messenger; the reader's answer says
// what went wrong, so nothing of it reaches standard output, where a command writes its results, while a file is
// read. A printer a caller installed elsewhere (standard error for a verbose run) keeps printing.
class QuietKernelMessages {
public:
    QuietKernelMessages() {
        for (const Handle(Message_Printer) & printer : Message::DefaultMessenger()->Printers()) {
            const auto* stream = dynamic_cast<const Message_PrinterOStream*>(printer.get());
            if (stream != nullptr && &stream->GetStream() == &std::cout)
                removed_.Append(printer);
        }
        for (const Handle(Message_Printer) & printer : removed_)
            Message::DefaultMessenger()->RemovePrinter(printer);
    }
    ~QuietKernelMessages() {
        for (const Handle(Message_Printer) & printer : removed_)
            Message::DefaultMessenger()->AddPrinter(printer);
    }
    QuietKernelMessages(const QuietKernelMessages&) = delete;
    QuietKernelMessages& operator=(const QuietKernelMessages&) = delete;

private:
    Message_SequenceOfPrinters removed_;
};

// The transfer proper. OCC_CATCH_SIGNALS turns a fault inside the kernel into a Standard_Failure thrown here.
// After a fault the reader's state is unknown and destroying it could fault again: it is left behind.
// False when the reader refuses the file; a file that reads but transfers nothing gives a null shape.
bool transferStep(const std::string& path, qel::StepLengthUnit unit, TopoDS_Shape& shape) {
    // The translators' one-time set-up keeps its allocations for the whole process.
    zrl::RunOnceUnchecked([] { STEPControl_Controller::Init(); });
    auto* reader = new STEPControl_Reader;
    OCC_CATCH_SIGNALS
    const bool read = reader->ReadFile(path.c_str()) == IFSelect_RetDone;
    if (read) {
        constexpr double kMillimetresPerMetre = 1000.0;
        reader->SetSystemLengthUnit(unit == qel::StepLengthUnit::Metre ? kMillimetresPerMetre : 1.0);
        if (reader->TransferRoots() != 0)
            shape = reader->OneShape();
    }
    delete reader;
    return read;
}

} // namespace

StepScan ScanStepText(std::istream& in, int syntaxErrorLimit, long long instanceLimit) {
    enum class State { Start, AfterName, AfterEquals, AfterKeyword, InParameters, AfterParameters };
    StepScan scan;
    StepLexer lexer(in);
    std::unordered_set<long long> defined, ahead;
    const auto define = [&](long long number) {
        defined.insert(number);
        ++scan.instances;
    };
    State state = State::Start;
    int depth = 0;
    bool first = true;
    bool inData = false;
    std::string keyword;
    for (Token t = lexer.Next(); t != Token::End; t = lexer.Next()) {
        if (first) {
            if (t != Token::Keyword || lexer.text != "ISO-10303-21") {
                scan.error = "not a STEP file";
                return scan;
            }
            first = false;
        }
        bool fault = false;
        switch (state) {
        case State::Start:
            if (t == Token::Reference && inData) {
                define(lexer.number);
                state = State::AfterName;
            } else if (t == Token::Keyword) {
                keyword = lexer.text;
                state = State::AfterKeyword;
            } else {
                fault = true;
            }
            break;
        case State::AfterName:
            if (t == Token::Equals)
                state = State::AfterEquals;
            else
                fault = true;
            break;
        case State::AfterEquals:
            if (t == Token::Keyword) {
                keyword.clear();
                state = State::AfterKeyword;
            } else if (t == Token::Open) {
                depth = 1;
                state = State::InParameters;
            } else {
                fault = true;
            }
            break;
        case State::AfterKeyword:
            if (t == Token::Open) {
                depth = 1;
                state = State::InParameters;
            } else if (t == Token::Semicolon) {
                if (keyword == "DATA")
                    inData = true;
                else if (keyword == "ENDSEC")
                    inData = false;
                state = State::Start;
            } else {
                fault = true;
            }
            break;
        case State::InParameters:
            if (t == Token::Open) {
                ++depth;
            } else if (t == Token::Close) {
                if (--depth == 0)
                    state = State::AfterParameters;
            } else if (t == Token::Reference) {
                // A reference back to a defined instance is settled; one ahead is checked at the end.
                if (inData && !defined.contains(lexer.number))
                    ahead.insert(lexer.number);
            } else if (t == Token::Semicolon) {
                fault = true; // a statement ends inside its parameters
                state = State::Start;
            } else if (t == Token::Invalid || t == Token::Equals) {
                ++scan.syntaxErrors; // a bad parameter; the statement goes on
            }
            break;
        case State::AfterParameters:
            if (t == Token::Semicolon)
                state = State::Start;
            else
                fault = true;
            break;
        }
        if (fault) {
            ++scan.syntaxErrors;
            // Start again at this token if it can begin a statement.
            if (t == Token::Keyword) {
                keyword = lexer.text;
                state = State::AfterKeyword;
            } else if (t == Token::Reference && inData) {
                define(lexer.number);
                state = State::AfterName;
            } else {
                state = State::Start;
            }
        }
        if (scan.syntaxErrors >= syntaxErrorLimit) {
            scan.error = "too many syntax errors (" + std::to_string(scan.syntaxErrors) + " before the read stopped)";
            return scan;
        }
        // References ahead name distinct instances, so a sound file within the limit never has more of them.
        if (scan.instances > instanceLimit || static_cast<long long>(ahead.size()) > instanceLimit) {
            scan.error = "too many instances (more than " + std::to_string(instanceLimit) + ")";
            scan.tooManyInstances = true;
            return scan;
        }
    }
    if (first) {
        scan.error = "not a STEP file";
        return scan;
    }
    if (state != State::Start)
        ++scan.syntaxErrors; // the file ends inside a statement
    std::vector<long long> missing;
    for (const long long r : ahead) {
        if (!defined.contains(r))
            missing.push_back(r);
    }
    if (!missing.empty()) {
        scan.error =
            "a reference to the missing instance #" + std::to_string(*std::min_element(missing.begin(), missing.end()));
    }
    return scan;
}

QelReturnStatus TransferStepFile(const std::string& path, qel::StepLengthUnit unit, TopoDS_Shape& shape,
                                 std::string& why) {
    shape.Nullify();
    qel::InstallKernelSignalHandling();
    const QuietKernelMessages quiet;
    try {
        RaiseInjectedKernelFault();
    } catch (const Standard_Failure&) {
        why = "the kernel failed";
        return QelReturnStatus::Failure(qel::kErrorInternal);
    }
    bool read = false;
    try {
        read = transferStep(path, unit, shape);
    } catch (const Standard_Failure& e) {
        why = std::string("a damaged STEP file: the reader failed (") + e.DynamicType()->Name() + ")";
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    } catch (const std::bad_alloc&) {
        why = "not enough memory to read the file";
        return QelReturnStatus::Failure(qel::kErrorInternal);
    } catch (...) {
        why = "the reader failed";
        return QelReturnStatus::Failure(qel::kErrorInternal);
    }
    if (!read) {
        shape.Nullify();
        why = "not a STEP file, or a damaged one";
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    return {};
}

} // namespace qel::internal

namespace qel {

void InstallKernelSignalHandling() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The kernel installs handlers for every signal; a person's Ctrl-C must still stop the program.
        constexpr int kKept[] = {SIGINT, SIGHUP, SIGQUIT};
        struct sigaction kept[std::size(kKept)] = {};
        for (std::size_t i = 0; i < std::size(kKept); ++i)
            ::sigaction(kKept[i], nullptr, &kept[i]);
        OSD::SetSignal(OSD_SignalMode_Set, Standard_False);
        for (std::size_t i = 0; i < std::size(kKept); ++i)
            ::sigaction(kKept[i], &kept[i], nullptr);
    });
}

namespace {

// A positive whole number from the environment variable, else the fallback.
template <class T> T FromEnvironment(const char* name, T fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr)
        return fallback;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (end == text || *end != '\0' || value == 0 ||
        value > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
        return fallback;
    return static_cast<T>(value);
}

std::mutex limitsMutex;

StepReadLimits& LimitsInForce() {
    static StepReadLimits limits = [] {
        constexpr std::uintmax_t kBytesPerMegabyte = std::uintmax_t{1} << 20;
        StepReadLimits fromEnvironment;
        fromEnvironment.maxBytes =
            FromEnvironment<std::uintmax_t>("ZRL_STEP_MAX_MB", kDefaultStepMaxBytes / kBytesPerMegabyte);
        fromEnvironment.maxBytes =
            fromEnvironment.maxBytes > std::numeric_limits<std::uintmax_t>::max() / kBytesPerMegabyte
                ? std::numeric_limits<std::uintmax_t>::max()
                : fromEnvironment.maxBytes * kBytesPerMegabyte;
        fromEnvironment.maxInstances = FromEnvironment<long long>("ZRL_STEP_MAX_INSTANCES", kDefaultStepMaxInstances);
        return fromEnvironment;
    }();
    return limits;
}

std::string Megabytes(std::uintmax_t bytes) {
    constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
    std::ostringstream text;
    text.precision(1);
    text << std::fixed << static_cast<double>(bytes) / kBytesPerMegabyte << " MB";
    return text.str();
}

} // namespace

StepReadLimits GetStepReadLimits() {
    const std::lock_guard<std::mutex> lock(limitsMutex);
    return LimitsInForce();
}

void SetStepReadLimits(const StepReadLimits& limits) {
    const std::lock_guard<std::mutex> lock(limitsMutex);
    LimitsInForce().maxBytes = limits.maxBytes > 0 ? limits.maxBytes : kDefaultStepMaxBytes;
    LimitsInForce().maxInstances = limits.maxInstances > 0 ? limits.maxInstances : kDefaultStepMaxInstances;
}

QelReturnStatus ReadStepFile(const std::string& path, StepLengthUnit unit, TopoDS_Shape& shape, std::string& why) {
    using namespace qel::internal;
    shape.Nullify();
    why.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        why = "no such file";
        return QelReturnStatus::Failure(kErrorNotFound);
    }
    // The kernel's reader needs memory growing with the file: a file past the limits is refused unread.
    const StepReadLimits limits = GetStepReadLimits();
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > limits.maxBytes) {
        why = "the file is too large to read (" + Megabytes(size) + ", the limit is " + Megabytes(limits.maxBytes) +
              "; ZRL_STEP_MAX_MB raises it)";
        return QelReturnStatus::Failure(kErrorBadArgument);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "the file cannot be opened";
        return QelReturnStatus::Failure(kErrorNotFound);
    }
    try {
        const StepScan scan = ScanStepText(in, kStepSyntaxErrorLimit, limits.maxInstances);
        if (scan.tooManyInstances) {
            why = "the file is too large to read: " + scan.error + "; ZRL_STEP_MAX_INSTANCES raises the limit";
            return QelReturnStatus::Failure(kErrorBadArgument);
        }
        if (!scan.ok()) {
            why = "a damaged STEP file: " + scan.error;
            return QelReturnStatus::Failure(kErrorBadArgument);
        }
    } catch (const std::bad_alloc&) {
        why = "not enough memory to read the file";
        return QelReturnStatus::Failure(kErrorInternal);
    }
    return TransferStepFile(path, unit, shape, why);
}

} // namespace qel
