#include "nox/common/runtime/CNox_OutPutTestLog.h"

#include "nox/common/runtime/internal/NoxMessageBox.h"
#include "platform/os/Env.h"
#include "platform/os/Path.h"
#include "platform/text/CodePage.h"
#include "platform/text/Crt.h"
#include "platform/text/Format.h"
#include "platform/text/Str.h"
#include "platform/text/Utf.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxSwitchName = 255;

// Closes a file descriptor at the end of the scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool ReportFileError(int error) {
    const char16_t* text = u"Error";
    if (error == EACCES || error == EPERM || error == EROFS)
        text = u"accessDenied";
    else if (error == EMFILE || error == ENFILE)
        text = u"TooManyOpenFiles";
    nox::internal::ShowMessageBox(text, zrl::ui::MB_OK);
    return false;
}

bool WriteAll(int fd, const zrl::AStr& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// A time as the C runtime's "%c" writes it in local time ("%c" spelled out as the "C" locale defines it).
zrl::WStr LocalTimeText(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (::localtime_r(&time, &local) == nullptr)
        return zrl::WStr();
    std::array<char, 64> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%a %b %e %H:%M:%S %Y", &local);
    return zrl::text::FromUtf8(std::string_view(text.data(), length));
}

std::int64_t Now() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

} // namespace

CNox_OutPutTestLog::CNox_OutPutTestLog() : m_switch("ZJX_DEBUG_WRITEMODEL") {}

CNox_OutPutTestLog::CNox_OutPutTestLog(const std::string& switchName)
    : m_switch(switchName.substr(0, kMaxSwitchName)) {}

CNox_OutPutTestLog::~CNox_OutPutTestLog() = default;

bool CNox_OutPutTestLog::CreateTestLogString(zrl::WStr& /*text*/) {
    return true;
}

bool CNox_OutPutTestLog::CreateTestLogString(char16_t* buffer) {
    if (buffer != nullptr)
        buffer[0] = u'\0';
    return true;
}

bool CNox_OutPutTestLog::WriteTestLog(const zrl::WStr& path) {
    const FileDescriptor file(::open(zrl::os::ToFsPath(path).c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (file.get() < 0)
        return ReportFileError(errno);
    std::array<char16_t, kRecordBufferSize> buffer{};
    CreateTestLogString(buffer.data());
    buffer.back() = u'\0';
    zrl::AStr bytes = zrl::text::ToAnsi(buffer.data());
    bytes.push_back('\0');
    if (!WriteAll(file.get(), bytes))
        return ReportFileError(errno);
    return true;
}

void CNox_OutPutTestLog::OutPutTestLog(const zrl::WStr& fileName) {
    const auto switchValue = zrl::os::GetEnv(zrl::text::FromUtf8(m_switch));
    if (!switchValue || zrl::text::Atoi(*switchValue) != 1)
        return;
    auto folder = zrl::os::GetEnv(u"DB_DATA");
    if (!folder)
        return;
    zrl::text::TrimRight(*folder);
    WriteTestLog(zrl::os::JoinPath(*folder, fileName));
}

CNox_TestTimer::CNox_TestTimer() : CNox_OutPutTestLog("NOXTIMER") {}

CNox_TestTimer::CNox_TestTimer(const zrl::WStr& fileName) : CNox_OutPutTestLog("NOXTIMER"), m_fileName(fileName) {}

CNox_TestTimer::CNox_TestTimer(const char16_t* fileName)
    : CNox_TestTimer(fileName != nullptr ? zrl::WStr(fileName) : zrl::WStr()) {}

bool CNox_TestTimer::CreateTestLogString(char16_t* buffer) {
    if (buffer == nullptr)
        return false;
    const std::int64_t span = std::max<std::int64_t>(m_end - m_start, 0);
    const int hours = static_cast<int>((span / 3600) % 24);
    const int minutes = static_cast<int>((span / 60) % 60);
    const int seconds = static_cast<int>(span % 60);
    const zrl::WStr text =
        zrl::text::Format(u"\r\n---%s---\r\nstart / %s\r\nend / %s\r\nTime Span / %02d:%02d:%02d\r\n\r\n", m_label,
                          LocalTimeText(m_start), LocalTimeText(m_end), hours, minutes, seconds);
    const std::size_t length = std::min(text.size(), kRecordBufferSize - 1);
    std::fill_n(buffer, kRecordBufferSize, u'\0');
    std::copy_n(text.begin(), length, buffer);
    return true;
}

void CNox_TestTimer::Start(const zrl::WStr& label) {
    m_label = label;
    m_start = Now();
}

void CNox_TestTimer::End() {
    m_end = Now();
    OutPutTestLog(m_fileName);
}
