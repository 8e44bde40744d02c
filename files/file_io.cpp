#include "files/file_io.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Linux can create a file without a name in a folder and give it one later:
// until then a killed process leaves nothing on the disk.
#if defined(__linux__) && defined(O_TMPFILE) && !defined(__EMSCRIPTEN__)
#define EIDESIGN_UNNAMED_TEMPORARY 1
#endif

namespace eidesign {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

FileWriteFailure systemFailure(std::error_code error) {
    return {FileWriteFailure::Reason::System, error, FileKind::Other};
}

FileWriteFailure notRegularFile(FileKind kind) {
    return {FileWriteFailure::Reason::NotRegularFile, {}, kind};
}

FileWriteFailure linkLoop() {
    return {FileWriteFailure::Reason::LinkLoop, {}, FileKind::Other};
}

// What a file of this type is, unless it is a regular file.
std::optional<FileKind> irregularKind(fs::file_type type) {
    switch (type) {
    case fs::file_type::regular:
        return std::nullopt;
    case fs::file_type::directory:
        return FileKind::Folder;
    case fs::file_type::fifo:
        return FileKind::Pipe;
    case fs::file_type::character:
    case fs::file_type::block:
        return FileKind::Device;
    case fs::file_type::socket:
        return FileKind::Socket;
    default:
        return FileKind::Other;
    }
}

// The file at the end of a path, opened only once it is known to be a
// regular file, so that nothing waits: opening a FIFO for reading blocks
// until a writer comes, and reading a device such as /dev/zero never ends.
#ifdef _WIN32
using FileInfo = struct _stat64;
int statPath(const fs::path& path, FileInfo& info) {
    return _wstat64(path.c_str(), &info);
}
int openForReading(const fs::path& path) {
    return _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
}
int statOpen(int fd, FileInfo& info) {
    return _fstat64(fd, &info);
}
long long readSome(int fd, char* into, std::size_t size) {
    return _read(fd, into, static_cast<unsigned>(size));
}
// Windows's stat knows files, folders, devices and pipes, and nothing else.
fs::file_type typeOf(unsigned mode) {
    switch (mode & _S_IFMT) {
    case _S_IFREG:
        return fs::file_type::regular;
    case _S_IFDIR:
        return fs::file_type::directory;
    case _S_IFCHR:
        return fs::file_type::character;
    case _S_IFIFO:
        return fs::file_type::fifo;
    default:
        return fs::file_type::unknown;
    }
}
#else
using FileInfo = struct stat;
int statPath(const fs::path& path, FileInfo& info) {
    return ::stat(path.c_str(), &info);
}
// O_NONBLOCK for what takes the file's place between the stat and the open:
// a FIFO then opens at once and fstat refuses it. A regular file reads as
// without it.
int openForReading(const fs::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}
int statOpen(int fd, FileInfo& info) {
    return ::fstat(fd, &info);
}
long long readSome(int fd, char* into, std::size_t size) {
    return ::read(fd, into, size);
}
fs::file_type typeOf(unsigned mode) {
    if (S_ISREG(mode))
        return fs::file_type::regular;
    if (S_ISDIR(mode))
        return fs::file_type::directory;
    if (S_ISFIFO(mode))
        return fs::file_type::fifo;
    if (S_ISCHR(mode))
        return fs::file_type::character;
    if (S_ISBLK(mode))
        return fs::file_type::block;
    if (S_ISSOCK(mode))
        return fs::file_type::socket;
    return fs::file_type::unknown;
}
#endif

FileReadFailure readFailure(std::error_code error) {
    return {FileReadFailure::Reason::System, error, FileKind::Other, 0};
}

FileReadFailure notRegularToRead(FileKind kind) {
    return {FileReadFailure::Reason::NotRegularFile, {}, kind, 0};
}

FileReadFailure tooLargeToRead(std::uintmax_t size) {
    return {FileReadFailure::Reason::TooLarge, {}, FileKind::Other, size};
}

bool isLoop(const std::error_code& error) {
    return error == std::errc::too_many_symbolic_link_levels;
}

// The file the bytes go to, or why there is none.
struct Target {
    fs::path path;
    std::optional<FileWriteFailure> failure;
};

// A symbolic link is written through: the end of its chain gets the new
// content and every link stays a link. The chain is followed here, one
// readlink at a time, rather than by the system, because a dangling link has
// no end the system could name: its target is the file to create.
Target finalTarget(const fs::path& path) {
    std::error_code ec;
    // Where the whole chain leads as the system follows it, asked first:
    // some links spell no path that can be followed by hand
    // (/proc/self/fd/1 reads "pipe:[1234]" and leads to a pipe).
    const fs::file_status end = fs::status(path, ec);
    if (isLoop(ec))
        return {{}, linkLoop()};
    if (end.type() != fs::file_type::not_found) {
        if (ec)
            return {{}, systemFailure(ec)};
        if (const std::optional<FileKind> kind = irregularKind(end.type()))
            return {{}, notRegularFile(*kind)};
    }
    fs::path current = path;
    for (int hops = 0;; ++hops) {
        const fs::file_status here = fs::symlink_status(current, ec);
        // A new file, or the missing end of a dangling link.
        if (here.type() == fs::file_type::not_found)
            return {current, {}};
        if (isLoop(ec))
            return {{}, linkLoop()};
        if (ec)
            return {{}, systemFailure(ec)};
        if (here.type() != fs::file_type::symlink) {
            if (const std::optional<FileKind> kind = irregularKind(here.type()))
                return {{}, notRegularFile(*kind)};
            return {current, {}};
        }
        if (hops == kMaxLinkHops)
            return {{}, linkLoop()};
        const fs::path next = fs::read_symlink(current, ec);
        if (ec)
            return {{}, systemFailure(ec)};
        // A relative target is relative to the link's own folder.
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
}

// The folder a file is in, "." for a bare name.
[[maybe_unused]] fs::path folderOf(const fs::path& target) {
    return target.parent_path().empty() ? fs::path(".") : target.parent_path();
}

// The hidden name of a temporary: ".NAME.tmp-" and then "PID-COUNTER-ATTEMPT".
std::string temporaryPrefix(const fs::path& target) {
    // Appended one by one: g++ 12 sees a false overlap in "." + name (-Wrestrict).
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += ".tmp-";
    return prefix;
}

// A hidden name beside the target that no other writer uses: the process id
// and a counter keep two saves, in one process or in two, apart, and the
// process id tells a later save whether the writer is gone.
fs::path temporaryBeside(const fs::path& target, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
#ifdef _WIN32
    const long long pid = _getpid();
#else
    const long long pid = getpid();
#endif
    std::string hidden = temporaryPrefix(target);
    hidden += std::to_string(pid);
    hidden += '-';
    hidden += std::to_string(counter++);
    hidden += '-';
    hidden += std::to_string(attempt);
    fs::path name = target;
    name.replace_filename(hidden);
    return name;
}

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, whose default
// ends the program on the spot: the save says nothing and its temporary
// stays. Every front end writes files through here and checks the result, so
// the signal is ignored once, here, and the write fails with EFBIG instead.
// A program that set its own disposition keeps it.
void ignoreFileSizeSignal() {
#if defined(SIGXFSZ) && !defined(_WIN32)
    static const bool once = [] {
        struct sigaction current {};
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
            current.sa_handler == SIG_DFL)
            std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)once;
#endif
}

#ifdef _WIN32

int openExclusive(const fs::path& path) {
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long long writeSome(int fd, const char* data, std::size_t size) {
    constexpr std::size_t kChunk = 1U << 30;
    return _write(fd, data, static_cast<unsigned>(size < kChunk ? size : kChunk));
}
int flushToDisk(int fd) {
    return _commit(fd);
}
int closeFile(int fd) {
    return _close(fd);
}
void keepPermissions(int, const fs::path&) {}
// MoveFileEx with MOVEFILE_REPLACE_EXISTING underneath, which replaces the
// old file in one step.
std::error_code replace(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return ec;
}
void syncFolder(const fs::path&) {}
// Windows has no kill(pid, 0) to ask whether a writer is gone; a temporary
// left by a killed save stays there.
void removeStaleTemporaries(const fs::path&) {}

#else

int openExclusive(const fs::path& path) {
    // 0666 before the umask: the same permissions a new file of any other program gets.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
long long writeSome(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}
int flushToDisk(int fd) {
    return ::fsync(fd);
}
int closeFile(int fd) {
    return ::close(fd);
}
// A file that is replaced keeps its permissions, as if it had been overwritten.
void keepPermissions(int fd, const fs::path& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        (void)::fchmod(fd, old.st_mode & 07777);
}
std::error_code replace(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        return lastError();
    return {};
}
// The rename itself is durable only once the folder's entry is on the disk.
void syncFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    (void)::close(fd);
}

#ifdef __EMSCRIPTEN__
// One process, always the same id, and no other process to ask after.
void removeStaleTemporaries(const fs::path&) {}
#else
// The writer named in what follows a temporary's prefix, "PID-COUNTER-ATTEMPT"
// as temporaryBeside spells it; nothing for any other name.
std::optional<pid_t> writerOf(std::string_view rest) {
    long long numbers[3] = {};
    for (long long& number : numbers) {
        std::size_t digits = 0;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9' && digits < 10)
            number = number * 10 + (rest[digits++] - '0');
        if (digits == 0)
            return std::nullopt;
        rest.remove_prefix(digits);
        if (&number != &numbers[2]) {
            if (!rest.starts_with('-'))
                return std::nullopt;
            rest.remove_prefix(1);
        }
    }
    // kill(0, ...) and kill(-1, ...) would ask after whole process groups.
    if (!rest.empty() || numbers[0] <= 0 || numbers[0] > 0x7fffffff)
        return std::nullopt;
    return static_cast<pid_t>(numbers[0]);
}

// The temporaries of earlier saves to the same file whose writer is gone: a
// save killed before its rename leaves one. Only names of this program's own
// pattern for this target, only regular files, and only when the system says
// there is no such process (ESRCH; a process of another user answers EPERM
// and is taken to be alive). A writer on another machine sharing the folder
// has an id this one cannot ask after: if it looks gone, its save fails with
// the reason and its old file stays whole.
void removeStaleTemporaries(const fs::path& target) {
    const std::string prefix = temporaryPrefix(target);
    std::error_code ec;
    for (fs::directory_iterator entry(folderOf(target), ec), end; !ec && entry != end;
         entry.increment(ec)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        const std::optional<pid_t> writer = writerOf(std::string_view(name).substr(prefix.size()));
        if (!writer || *writer == ::getpid() || ::kill(*writer, 0) == 0 || errno != ESRCH)
            continue;
        struct stat info {};
        if (::lstat(entry->path().c_str(), &info) == 0 && S_ISREG(info.st_mode))
            (void)::unlink(entry->path().c_str());
    }
}
#endif

#endif

// Writes all of bytes to fd and flushes them to the disk.
std::error_code writeAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const long long n = writeSome(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        // A regular file that takes nothing and names no reason.
        if (n == 0)
            return std::make_error_code(std::errc::io_error);
        written += static_cast<std::size_t>(n);
    }
    // A disk that is full or gone may say so only here.
    if (flushToDisk(fd) != 0)
        return lastError();
    return {};
}

// Through a temporary under a hidden name beside the target, which a killed
// save leaves behind.
std::optional<FileWriteFailure> replaceThroughNamed(const fs::path& target,
                                                    std::string_view bytes) {
    fs::path temporary;
    int fd = -1;
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temporary = temporaryBeside(target, attempt);
        fd = openExclusive(temporary);
        if (fd >= 0 || errno != EEXIST)
            break;
    }
    if (fd < 0)
        return systemFailure(lastError());
    keepPermissions(fd, target);
    std::error_code error = writeAll(fd, bytes);
    if (closeFile(fd) != 0 && !error)
        error = lastError();
    if (!error)
        error = replace(temporary, target);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return systemFailure(error);
    }
    syncFolder(target.parent_path());
    return std::nullopt;
}

#ifdef EIDESIGN_UNNAMED_TEMPORARY
// Gives the unnamed file at fd a name: through /proc, which needs no
// privilege, else by the descriptor itself (CAP_DAC_READ_SEARCH).
int nameUnnamed(int fd, const fs::path& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno == EEXIST)
        return -1;
    return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
}

// Through a file without a name until its bytes are on the disk; it is named
// only for the moment between link and rename. False where the folder's file
// system takes no such file or it cannot be named: then the named way,
// from the start.
bool replaceThroughUnnamed(const fs::path& target, std::string_view bytes,
                           std::optional<FileWriteFailure>& failure) {
    const int fd = ::open(folderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    keepPermissions(fd, target);
    if (const std::error_code error = writeAll(fd, bytes)) {
        (void)::close(fd);
        failure = systemFailure(error);
        return true;
    }
    fs::path temporary;
    int named = -1;
    for (unsigned attempt = 0; attempt < 100 && named != 0; ++attempt) {
        temporary = temporaryBeside(target, attempt);
        named = nameUnnamed(fd, temporary);
        if (named != 0 && errno != EEXIST)
            break;
    }
    std::error_code error;
    if (::close(fd) != 0)
        error = lastError();
    if (named != 0)
        return false;
    if (!error)
        error = replace(temporary, target);
    if (error) {
        (void)::unlink(temporary.c_str());
        failure = systemFailure(error);
        return true;
    }
    syncFolder(target.parent_path());
    return true;
}
#endif

} // namespace

Expected<std::string, FileReadFailure> readRegularFile(const fs::path& path,
                                                       std::uintmax_t maxBytes) {
    FileInfo info{};
    if (statPath(path, info) != 0)
        return readFailure(lastError());
    if (const std::optional<FileKind> kind = irregularKind(typeOf(info.st_mode)))
        return notRegularToRead(*kind);
    const int fd = openForReading(path);
    if (fd < 0)
        return readFailure(lastError());
    // What was opened, which need not be what was asked about.
    if (statOpen(fd, info) != 0) {
        const std::error_code error = lastError();
        (void)closeFile(fd);
        return readFailure(error);
    }
    if (const std::optional<FileKind> kind = irregularKind(typeOf(info.st_mode))) {
        (void)closeFile(fd);
        return notRegularToRead(*kind);
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        (void)closeFile(fd);
        return tooLargeToRead(static_cast<std::uintmax_t>(info.st_size));
    }
    // One byte past the limit tells a file that grew since its size was taken.
    std::string bytes;
    char chunk[16384];
    while (bytes.size() <= maxBytes) {
        const long long n = readSome(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const std::error_code error = lastError();
            (void)closeFile(fd);
            return readFailure(error);
        }
        if (n == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    (void)closeFile(fd);
    if (bytes.size() > maxBytes)
        return tooLargeToRead(bytes.size());
    return bytes;
}

Expected<void, FileWriteFailure> writeFileAtomically(const fs::path& path, std::string_view bytes) {
    ignoreFileSizeSignal();
    const Target target = finalTarget(path);
    if (target.failure)
        return *target.failure;
    removeStaleTemporaries(target.path);
#ifdef EIDESIGN_UNNAMED_TEMPORARY
    std::optional<FileWriteFailure> unnamed;
    if (replaceThroughUnnamed(target.path, bytes, unnamed))
        return unnamed ? Expected<void, FileWriteFailure>(*unnamed)
                       : Expected<void, FileWriteFailure>();
#endif
    if (std::optional<FileWriteFailure> named = replaceThroughNamed(target.path, bytes))
        return *named;
    return {};
}

std::string notRegularFileClause(FileKind kind, Language language) {
    const bool zh = language == Language::Chinese;
    switch (kind) {
    case FileKind::Folder:
        return zh ? "这是文件夹，不是普通文件" : "it is a folder, not a regular file";
    case FileKind::Pipe:
        return zh ? "这是命名管道（FIFO），不是普通文件"
                  : "it is a named pipe (FIFO), not a regular file";
    case FileKind::Device:
        return zh ? "这是设备（例如终端或 /dev/null），不是普通文件"
                  : "it is a device (such as a terminal or /dev/null), not a regular file";
    case FileKind::Socket:
        return zh ? "这是套接字，不是普通文件" : "it is a socket, not a regular file";
    case FileKind::Other:
        break;
    }
    return zh ? "这不是普通文件" : "it is not a regular file";
}

std::string describe(const FileWriteFailure& failure, Language language) {
    switch (failure.reason) {
    case FileWriteFailure::Reason::System:
        return failure.error.message();
    case FileWriteFailure::Reason::NotRegularFile:
        return notRegularFileClause(failure.kind, language);
    case FileWriteFailure::Reason::LinkLoop:
        return language == Language::Chinese
                   ? "它的符号链接绕成了循环（或超过 " + std::to_string(kMaxLinkHops) + " 层）"
                   : "its symbolic links go round in a loop (or on past " +
                         std::to_string(kMaxLinkHops) + " links)";
    }
    return {};
}

} // namespace eidesign
