#pragma once

// The platform side of files, apart from any format: reading a whole file
// that is no larger than its reader takes, and replacing a file so that it is
// never half written.
//
// Only a regular file is read: its kind is asked before it is opened, and
// again of what was opened, so that nothing waits (opening a FIFO for reading
// blocks until a writer comes, and reading a device such as /dev/zero never
// ends), and a file above the limit is refused unread.
//
// A file is replaced by writing the bytes into a new file beside it, flushing
// them to the disk, and renaming that file over the old one. Whatever fails on
// the way, the old file stays as it was.
//
// Only a regular file, or a name that is not there yet, is replaced. A
// symbolic link is followed to the end of its chain, as editors do, and that
// file is replaced while the links stay links; a dangling link creates its
// target. A pipe, a device (a terminal such as /dev/stdout among them), a
// socket or a folder is refused with what it is, and nothing is written.
//
// A save that is killed leaves nothing behind on Linux, where the bytes go
// into an unnamed file that gets a name only for the rename; elsewhere it may
// leave its hidden temporary, which the next save to the same file removes
// once the process that wrote it is gone.

#include "fields/outcome.h"

#include "fields/expected.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace eidesign {

/// What a path turned out to be where only a regular file will do.
enum class FileKind : unsigned char { Folder, Pipe, Device, Socket, Other };

/// Why a file could not be read.
struct FileReadFailure {
    enum class Reason : unsigned char {
        System,         ///< the system refused: `error` says why
        NotRegularFile, ///< the path is a `kind`, not a regular file
        TooLarge,       ///< above the reader's limit: `size` bytes
    };
    Reason reason = Reason::System;
    std::error_code error;           ///< the system's reason, for System
    FileKind kind = FileKind::Other; ///< what the path is, for NotRegularFile
    /// For TooLarge: the size the system gave, or the bytes read of a file that grew
    /// past the limit after its size was taken.
    std::uintmax_t size = 0;
};

/// The whole content of the regular file at path, of at most maxBytes bytes; a larger
/// file, and anything that is not a regular file, is refused unread.
Expected<std::string, FileReadFailure> readRegularFile(const std::filesystem::path& path,
                                                       std::uintmax_t maxBytes);

/// Why a file could not be written.
struct FileWriteFailure {
    enum class Reason : unsigned char {
        System,         ///< the system refused: `error` says why
        NotRegularFile, ///< the target is a `kind`, not a regular file
        LinkLoop,       ///< the symbolic links loop, or lead on past kMaxLinkHops
    };
    Reason reason = Reason::System;
    std::error_code error;           ///< the system's reason, for System
    FileKind kind = FileKind::Other; ///< what the target is, for NotRegularFile
};

/// The most symbolic links followed to reach the file written: Linux's own
/// limit (MAXSYMLINKS), past which the system calls a chain a loop.
inline constexpr int kMaxLinkHops = 40;

/// Writes bytes as the whole content of path, atomically; on failure why, and
/// nothing has changed at path. Ignores SIGXFSZ the first time, if the program
/// left it at its default, so that a file-size limit fails the write with
/// EFBIG ("File too large") instead of ending the program.
Expected<void, FileWriteFailure> writeFileAtomically(const std::filesystem::path& path,
                                                     std::string_view bytes);

/// Why the file was not written, as a clause a front end puts after its name.
std::string describe(const FileWriteFailure& failure, Language language);

/// "it is a named pipe (FIFO), not a regular file", in the language asked for.
std::string notRegularFileClause(FileKind kind, Language language);

} // namespace eidesign
