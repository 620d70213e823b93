#include "platform/os/RegistryStore.h"

#include "platform/os/Env.h"
#include "platform/os/Path.h"
#include "platform/os/internal/RegistryFile.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zrl::os {

namespace {

using internal::RegDocument;
using internal::RegValue;
namespace fs = std::filesystem;

// The rights that change a key: with DELETE (0x10000), WRITE_DAC (0x40000) and WRITE_OWNER (0x80000),
// which come with KEY_ALL_ACCESS.
constexpr REGSAM kChangingRights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK | 0xD0000;

bool IsKnownRoot(HKEY root) {
    return root == HKEY_CURRENT_USER || root == HKEY_LOCAL_MACHINE;
}

WStr RootName(HKEY root) {
    return root == HKEY_LOCAL_MACHINE ? u"HKEY_LOCAL_MACHINE" : u"HKEY_CURRENT_USER";
}

// The full key path, root name first; separators at the ends of `path` are dropped.
WStr FullPath(HKEY root, const WStr& path) {
    const std::size_t first = path.find_first_not_of(u'\\');
    if (first == WStr::npos)
        return RootName(root);
    const std::size_t last = path.find_last_not_of(u'\\');
    return RootName(root) + u'\\' + path.substr(first, last - first + 1);
}

// What tells whether a hive file changed since it was read.
struct Stamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;

    bool operator==(const Stamp&) const = default;
};

Stamp MakeStamp(const struct stat& info) {
    return Stamp{true, info.st_dev, info.st_ino, info.st_size,
                 static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

struct CachedHive {
    Stamp stamp;
    std::shared_ptr<const RegDocument> document;
};

// Hive files already read, by file name; shared by every key of the process.
struct HiveCache {
    std::mutex mutex;
    std::map<std::string, CachedHive> hives;
};

HiveCache& Cache() {
    static HiveCache cache;
    return cache;
}

// The whole file; an empty text when it does not exist, nothing when it cannot be read.
std::optional<std::string> ReadHiveFile(const fs::path& file, Stamp& stamp) {
    stamp = Stamp{};
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? std::optional<std::string>(std::string()) : std::nullopt;
    std::optional<std::string> text;
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        stamp = MakeStamp(info);
        std::string bytes;
        char buffer[8192];
        ssize_t n = 0;
        while ((n = ::read(fd, buffer, sizeof(buffer))) > 0 || (n < 0 && errno == EINTR))
            if (n > 0)
                bytes.append(buffer, static_cast<std::size_t>(n));
        if (n == 0)
            text = std::move(bytes);
    }
    ::close(fd);
    return text;
}

// The hive as it is now, read again only when the file changed.
std::shared_ptr<const RegDocument> Snapshot(HKEY root) {
    const fs::path file = RegistryHiveFile(root);
    HiveCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    CachedHive& entry = cache.hives[file.native()];
    struct stat info {};
    const Stamp current = ::stat(file.c_str(), &info) == 0 ? MakeStamp(info) : Stamp{};
    if (entry.document && entry.stamp == current)
        return entry.document;
    Stamp read;
    const std::optional<std::string> text = ReadHiveFile(file, read);
    entry.stamp = read;
    entry.document = std::make_shared<const RegDocument>(text ? internal::ParseRegistryText(*text) : RegDocument{});
    return entry.document;
}

LSTATUS ErrnoStatus() {
    return (errno == EACCES || errno == EPERM || errno == EROFS) ? ERROR_ACCESS_DENIED : ERROR_WRITE_FAULT;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes `text` beside `file` and renames it over the file.
LSTATUS ReplaceHiveFile(const fs::path& file, const std::string& text, mode_t mode) {
    const std::string temporary = file.native() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
        return ErrnoStatus();
    bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    LSTATUS status = written ? ERROR_SUCCESS : ErrnoStatus();
    if (::close(fd) != 0 && written) {
        written = false;
        status = ErrnoStatus();
    }
    if (written && ::rename(temporary.c_str(), file.c_str()) != 0) {
        written = false;
        status = ErrnoStatus();
    }
    if (!written)
        ::unlink(temporary.c_str());
    return status;
}

// An exclusive lock on "<file>.lock" for as long as it lives.
class HiveLock {
public:
    explicit HiveLock(const fs::path& file) {
        fd_ = ::open((file.native() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0)
            return;
        int result = 0;
        while ((result = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (result != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~HiveLock() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    HiveLock(const HiveLock&) = delete;
    HiveLock& operator=(const HiveLock&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Reads the hive under its lock, lets `change` edit it, and writes it back when `change` succeeds.
template <class Change> LSTATUS ModifyHive(HKEY root, Change&& change) {
    if (!IsRegistryHiveWritable(root))
        return ERROR_ACCESS_DENIED;
    const fs::path file = RegistryHiveFile(root);
    std::error_code error;
    fs::create_directories(file.parent_path().empty() ? fs::path(".") : file.parent_path(), error);
    if (error)
        return ERROR_ACCESS_DENIED;
    const HiveLock lock(file);
    if (!lock.Held())
        return ErrnoStatus();

    Stamp stamp;
    const std::optional<std::string> text = ReadHiveFile(file, stamp);
    if (!text)
        return ERROR_ACCESS_DENIED; // a hive that cannot be read is never overwritten
    RegDocument document = internal::ParseRegistryText(*text);
    if (!stamp.exists && document.IsEmpty())
        document.AddPreambleLine("; zorlent registry store v1");
    if (const LSTATUS status = change(document); status != ERROR_SUCCESS)
        return status;

    mode_t mode = root == HKEY_LOCAL_MACHINE ? 0644 : 0600;
    struct stat info {};
    if (stamp.exists && ::stat(file.c_str(), &info) == 0)
        mode = info.st_mode & 07777;
    if (const LSTATUS status = ReplaceHiveFile(file, internal::FormatRegistryText(document), mode);
        status != ERROR_SUCCESS)
        return status;

    HiveCache& cache = Cache();
    std::lock_guard cacheLock(cache.mutex);
    CachedHive& entry = cache.hives[file.native()];
    entry.stamp = ::stat(file.c_str(), &info) == 0 ? MakeStamp(info) : Stamp{};
    entry.document = std::make_shared<const RegDocument>(std::move(document));
    return ERROR_SUCCESS;
}

// Runs `body`, turning an escaping exception (memory exhaustion) into `onFailure`.
template <class Body> auto NoThrow(Body&& body, decltype(body()) onFailure) noexcept {
    try {
        return body();
    } catch (...) {
        return onFailure;
    }
}

bool KeyExistsIn(const RegDocument& document, HKEY root, const WStr& fullPath) {
    return fullPath == RootName(root) || document.KeyExists(fullPath);
}

} // namespace

fs::path RegistryHiveFile(HKEY root) {
    const WStr fileName = root == HKEY_LOCAL_MACHINE ? u"machine.reg" : u"user.reg";
    if (const std::optional<WStr> dir = GetEnv(u"ZRL_REGISTRY_DIR"); dir && !dir->empty())
        return ToFsPath(JoinPath(*dir, fileName));
    if (root == HKEY_LOCAL_MACHINE)
        return fs::path("/etc/zorlent/machine.reg");
    return ToFsPath(JoinPath(UserConfigFolder(), fileName));
}

bool IsRegistryHiveWritable(HKEY root) {
    return NoThrow(
        [&] {
            if (!IsKnownRoot(root))
                return false;
            if (root == HKEY_LOCAL_MACHINE) {
                const std::optional<WStr> readOnly = GetEnv(u"ZRL_REGISTRY_MACHINE_READONLY");
                if (readOnly && !readOnly->empty() && *readOnly != u"0")
                    return false;
            }
            const fs::path file = RegistryHiveFile(root);
            fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
            std::error_code error;
            if (fs::exists(file, error))
                return ::access(file.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK | X_OK) == 0;
            // The folders still missing would be created by the first write.
            while (!fs::exists(folder, error) && folder.has_relative_path())
                folder = folder.parent_path().empty() ? fs::path(".") : folder.parent_path();
            return fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
        },
        false);
}

RegKey::RegKey(RegKey&& other) noexcept
    : root_(other.root_), path_(std::move(other.path_)), access_(other.access_),
      open_(std::exchange(other.open_, false)) {}

RegKey& RegKey::operator=(RegKey&& other) noexcept {
    root_ = other.root_;
    path_ = std::move(other.path_);
    access_ = other.access_;
    open_ = std::exchange(other.open_, false);
    return *this;
}

LSTATUS RegKey::Open(HKEY root, const WStr& path, REGSAM access) {
    Close();
    if (!IsKnownRoot(root))
        return ERROR_INVALID_HANDLE;
    return NoThrow(
        [&] {
            WStr full = FullPath(root, path);
            if (!KeyExistsIn(*Snapshot(root), root, full))
                return ERROR_FILE_NOT_FOUND;
            if ((access & kChangingRights) != 0 && !IsRegistryHiveWritable(root))
                return ERROR_ACCESS_DENIED;
            root_ = root;
            path_ = std::move(full);
            access_ = access;
            open_ = true;
            return ERROR_SUCCESS;
        },
        ERROR_FILE_NOT_FOUND);
}

LSTATUS RegKey::Create(HKEY root, const WStr& path, REGSAM access) {
    Close();
    if (!IsKnownRoot(root))
        return ERROR_INVALID_HANDLE;
    return NoThrow(
        [&] {
            const WStr full = FullPath(root, path);
            if (!internal::IsStorableName(full))
                return ERROR_INVALID_PARAMETER;
            if (!KeyExistsIn(*Snapshot(root), root, full)) {
                const LSTATUS status = ModifyHive(root, [&](RegDocument& document) {
                    if (!KeyExistsIn(document, root, full))
                        document.AddSection(full);
                    return ERROR_SUCCESS;
                });
                if (status != ERROR_SUCCESS)
                    return status;
            }
            return Open(root, path, access);
        },
        ERROR_WRITE_FAULT);
}

LSTATUS RegKey::Close() {
    if (!open_)
        return ERROR_INVALID_HANDLE;
    open_ = false;
    path_.clear();
    access_ = 0;
    return ERROR_SUCCESS;
}

LSTATUS RegKey::CheckQuery() const {
    if (!open_)
        return ERROR_INVALID_HANDLE;
    return (access_ & KEY_QUERY_VALUE) != 0 ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LSTATUS RegKey::QueryRaw(const WStr& name, std::vector<std::uint8_t>& out, DWORD* type) const {
    if (const LSTATUS status = CheckQuery(); status != ERROR_SUCCESS)
        return status;
    return NoThrow(
        [&] {
            const std::shared_ptr<const RegDocument> document = Snapshot(root_);
            const RegValue* value = document->FindValue(path_, name);
            if (value == nullptr)
                return ERROR_FILE_NOT_FOUND;
            out = value->data;
            if (type != nullptr)
                *type = value->type;
            return ERROR_SUCCESS;
        },
        ERROR_FILE_NOT_FOUND);
}

LSTATUS RegKey::QueryString(const WStr& name, std::size_t maxChars, WStr& out, DWORD* type) const {
    return NoThrow(
        [&] {
            std::vector<std::uint8_t> data;
            if (const LSTATUS status = QueryRaw(name, data, type); status != ERROR_SUCCESS)
                return status;
            if (data.size() > 2 * maxChars)
                return ERROR_MORE_DATA;
            out = internal::DecodeText(data);
            return ERROR_SUCCESS;
        },
        ERROR_FILE_NOT_FOUND);
}

LSTATUS RegKey::QueryDword(const WStr& name, DWORD& out, DWORD* type) const {
    return NoThrow(
        [&] {
            std::vector<std::uint8_t> data;
            if (const LSTATUS status = QueryRaw(name, data, type); status != ERROR_SUCCESS)
                return status;
            if (data.size() > 4)
                return ERROR_MORE_DATA;
            DWORD value = 0;
            for (std::size_t i = 0; i < data.size(); ++i)
                value |= static_cast<DWORD>(data[i]) << (8 * i);
            out = value;
            return ERROR_SUCCESS;
        },
        ERROR_FILE_NOT_FOUND);
}

LSTATUS RegKey::Store(const WStr& name, DWORD type, std::vector<std::uint8_t> data) {
    if (!open_)
        return ERROR_INVALID_HANDLE;
    if ((access_ & KEY_SET_VALUE) == 0)
        return ERROR_ACCESS_DENIED;
    if (!internal::IsStorableName(name))
        return ERROR_INVALID_PARAMETER;
    return ModifyHive(root_, [&](RegDocument& document) {
        document.SetValue(path_, RegValue{name, type, std::move(data)});
        return ERROR_SUCCESS;
    });
}

LSTATUS RegKey::SetString(const WStr& name, const WStr& text, DWORD type) {
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        return ERROR_INVALID_PARAMETER;
    return NoThrow([&] { return Store(name, type, internal::EncodeText(text)); }, ERROR_WRITE_FAULT);
}

LSTATUS RegKey::SetDword(const WStr& name, DWORD value) {
    return NoThrow(
        [&] {
            std::vector<std::uint8_t> data(4);
            for (std::size_t i = 0; i < 4; ++i)
                data[i] = static_cast<std::uint8_t>(value >> (8 * i));
            return Store(name, REG_DWORD, std::move(data));
        },
        ERROR_WRITE_FAULT);
}

LSTATUS RegKey::SetRaw(const WStr& name, DWORD type, std::span<const std::uint8_t> data) {
    return NoThrow([&] { return Store(name, type, std::vector<std::uint8_t>(data.begin(), data.end())); },
                   ERROR_WRITE_FAULT);
}

LSTATUS RegKey::DeleteValue(const WStr& name) {
    if (!open_)
        return ERROR_INVALID_HANDLE;
    if ((access_ & KEY_SET_VALUE) == 0)
        return ERROR_ACCESS_DENIED;
    return NoThrow(
        [&] {
            return ModifyHive(root_, [&](RegDocument& document) {
                return document.DeleteValue(path_, name) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
            });
        },
        ERROR_WRITE_FAULT);
}

bool RegKey::Exists(HKEY root, const WStr& path) {
    return IsKnownRoot(root) &&
           NoThrow([&] { return KeyExistsIn(*Snapshot(root), root, FullPath(root, path)); }, false);
}

} // namespace zrl::os
