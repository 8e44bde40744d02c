#pragma once

// Design files (.eid): one JSON object in UTF-8 that keeps the text of every
// field of the window, inputs and results alike, so that a design reopens
// exactly as it was saved:
//
//   {
//     "format": "eidesign",
//     "version": 1,
//     "fields": {
//       "cboU1": "220",
//       ...one field a line, in the window's order...
//     },
//     "name": "Bench supply",
//     "saved": "2026-12-22T10:00:00Z"
//   }
//
// The window and the command line read and write them through this one reader
// and writer. A field the file lacks takes its start-up text; an unknown field
// is a warning and is ignored; anything else that is wrong refuses the whole
// file, so that a front end either takes every field or keeps its own.

#include "fields/expected.h"
#include "fields/form_fields.h"
#include "fields/outcome.h"
#include "json/json_reader.h"

#include <bitset>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eidesign {

/// The value of "format" that marks a design file.
inline constexpr std::string_view kDesignFileFormat = "eidesign";
/// The highest "version" this program reads.
inline constexpr std::int64_t kDesignFileVersion = 4;
/// The version of a design that uses nothing a version 1 reader lacks: it is written as
/// such, so that every older program still opens it.
inline constexpr std::int64_t kDesignFileFirstVersion = 1;
/// The version that brought the later fields (chkCore, dcS1 to dcS7): no file of an earlier
/// version holds one.
inline constexpr std::int64_t kDesignFileLaterFieldsVersion = 2;
/// The version that brought the fields of kVersion3Fields (design_file.cpp): the supply
/// (mainsHz, mainsLow, mainsHigh) and the construction (cboBobbin to txtAmbient); and a
/// primary of halves or taps in cboU1. No file of an earlier version holds one.
inline constexpr std::int64_t kDesignFileVersion3 = 3;
/// The version that brought the fields of kVersion4Fields (design_file.cpp): a given core's
/// dimensions (coreTongue to coreHeight); and a given core of a size other than the twelve
/// selection sizes in TxtEI. No file of an earlier version holds one.
inline constexpr std::int64_t kDesignFileVersion4 = 4;

/// The version whose files first hold this field: 1, 2 for the later fields of version 2,
/// 3 for those of version 3, 4 for those of version 4.
std::int64_t fieldVersion(Field field);
/// The largest design file read: a full one is about 2 kB, so 1 MB (2^20 bytes) is no design.
inline constexpr std::uintmax_t kDesignFileMaxBytes = 1024 * 1024;
/// The deepest nesting of objects and arrays read: a design nests two deep,
/// and the limit keeps a hostile file from exhausting the reader's stack.
inline constexpr int kDesignFileMaxDepth = 64;
/// The extension of design files, with its dot.
inline constexpr std::string_view kDesignFileExtension = ".eid";
/// The most characters (Unicode code points) a design name may have. A name
/// is one line of the report's heading, and a thousand characters are far
/// past any such line; written as six-byte escapes at worst (\u007f), they
/// take 6 kB of the file, so that every design whose name can be set can be
/// saved and read again. The reader, the writer and every front end that sets
/// a name hold to it.
inline constexpr std::size_t kDesignNameMaxCharacters = 1000;

/// One design as a file holds it.
struct DesignFile {
    FieldTexts fields = startupFieldTexts(); ///< every field, indexed by indexOf(Field)
    std::string name;                        ///< free text naming the design; may be empty
    std::string saved;                       ///< when it was saved, UTC, as written in the file
};

/// The version a design is written as: the highest version of a field it records (3 for a
/// supply other than 50 Hz -10 % +10 %, a construction other than the start-up one or a
/// primary of halves or taps; 2 for a given core (chkCore "1") or a DC requirement), so
/// that an older reader, which would silently design without it, refuses it; else 1.
std::int64_t designFileVersion(const FieldTexts& fields);

/// Why a design file cannot be taken.
enum class DesignFileError {
    CannotRead,      ///< the system could not open or read it
    CannotWrite,     ///< the system could not write it
    NotRegularFile,  ///< a folder, a pipe, a device or a socket (number: its FileKind)
    LinkLoop,        ///< the symbolic links to the file to write loop
    TooLarge,        ///< above kDesignFileMaxBytes
    TooLargeToSave,  ///< a design whose file would be above kDesignFileMaxBytes
    NameTooLong,     ///< a name above kDesignNameMaxCharacters (number: its characters)
    Empty,           ///< nothing but blanks
    NotJson,         ///< a JSON syntax error
    NotUtf8,         ///< bytes that are not UTF-8
    NotDesign,       ///< not an object with a "format" text
    WrongFormat,     ///< "format" is not "eidesign"
    NoVersion,       ///< no "version"
    BadVersion,      ///< "version" is not a whole number from 1 up
    NewerVersion,    ///< "version" above kDesignFileVersion
    VersionTooLarge, ///< "version" past the range of int64, which no program will write
    /// a field of a later version than the file's (detail: the field; number: the file's
    /// version)
    FieldOfLaterVersion,
    FieldsNotObject, ///< "fields" is not an object
    FieldNotText,    ///< a known field's value is not a string
    EntryNotText,    ///< "name" or "saved" is not a string
    GivenTwice,      ///< a key or a field appears twice
    TooDeep,         ///< arrays or objects nested past kDesignFileMaxDepth
};

/// What is wrong with a design file, with what the message needs.
struct DesignFileProblem {
    DesignFileError error;
    std::string detail; ///< the system's reason, the key or field concerned, or "format"'s text
    std::uintmax_t number = 0; ///< the byte offset (NotJson, NotUtf8), size or version
};

/// Something in a design file that was ignored.
struct DesignFileWarning {
    std::string name;     ///< the unknown field or key
    bool isField = false; ///< whether it was inside "fields"
};

/// The outcome of reading a design file: the design, or the problem that refused it, and
/// what a design that was read had in it that the reader ignored.
struct DesignFileRead {
    Expected<DesignFile, DesignFileProblem> design{DesignFile{}};
    std::vector<DesignFileWarning> warnings;
};

/// Takes the events of one design object, as the JSON reader delivers them
/// (the batch lines of the command line carry such an object inside a line).
/// Values that cannot count are skipped, so that the first problem found is
/// kept and the object is read to its end. Every event returns true but an
/// object or array that nests past kDesignFileMaxDepth: then the reading must stop.
class DesignObjectParser final : public JsonHandler {
public:
    /// An object opens; the first one is the design object itself.
    bool startObject() override;
    /// The innermost open object closes.
    bool endObject() override;
    /// An array opens; a design has none, so it is skipped.
    bool startArray() override;
    /// The innermost open array closes.
    bool endArray() override;
    /// A key of the innermost object (checked for UTF-8 here).
    bool key(std::string_view name) override;
    /// A string value (checked for UTF-8 here).
    bool string(std::string_view text) override;
    /// A number without fraction or exponent.
    bool integer(std::int64_t value) override;
    /// One above the range of int64: a version past any this program reads.
    bool unsignedInteger(std::uint64_t value) override;
    /// A number with a fraction or an exponent, or past the range of uint64;
    /// one without a fractional part counts as a whole number.
    bool realNumber(double value) override;
    /// A null, whose value does not count.
    bool null() override;
    /// A boolean, whose value does not count.
    bool boolean(bool value) override;

    /// Whether the object has been closed.
    bool finished() const { return m_depth == 0 && m_started; }
    /// The design, or what refuses it; call once the object is finished.
    DesignFileRead result() &&;

private:
    enum class Slot { None, Format, Version, Fields, Name, Saved, Skip };
    enum class ValueKind { Object, Array, Text, Whole, PastInt64, Other };
    bool value(ValueKind kind, std::string_view text, std::int64_t whole);
    void problem(DesignFileError error, std::string detail = {}, std::uintmax_t number = 0);

    DesignFile m_design;
    std::vector<DesignFileWarning> m_warnings;
    std::optional<DesignFileProblem> m_problem;
    std::optional<std::string> m_format;
    std::optional<std::int64_t> m_version;
    bool m_versionPastInt64 = false;
    bool m_rootIsObject = false;
    bool m_started = false;
    unsigned m_seen = 0; // the top-level keys seen, one bit per Slot
    std::bitset<kFieldCount> m_seenFields;
    int m_depth = 0;              // of objects and arrays open
    int m_skipDepth = 0;          // of the value being skipped
    Slot m_slot = Slot::None;     // what the next value at depth 1 is
    std::optional<Field> m_field; // the field whose text comes next
    bool m_inFields = false;
    bool m_tooDeep = false;
};

/// Reads a design file's bytes.
DesignFileRead parseDesignFile(std::string_view bytes);

/// Reads the design file at path; a file above kDesignFileMaxBytes, and
/// anything that is not a regular file, is refused unread (a FIFO is never
/// waited on).
DesignFileRead readDesignFile(const std::filesystem::path& path);

/// The text of a design file, keys in a fixed order and one field a line.
std::string designFileText(const DesignFile& design);

/// NameTooLong, with the name's length in characters, for a name above
/// kDesignNameMaxCharacters; nothing for one a design may have.
Expected<void, DesignFileProblem> checkDesignName(std::string_view name);

/// Writes the design to path atomically: on failure the earlier file is
/// untouched. Refuses what the reader would: a name above
/// kDesignNameMaxCharacters, a file above kDesignFileMaxBytes.
Expected<void, DesignFileProblem> writeDesignFile(const std::filesystem::path& path,
                                                  const DesignFile& design);

/// A moment as design files write it: "2026-12-22T10:00:00Z" (UTC, whole seconds).
std::string utcTimestamp(std::chrono::system_clock::time_point when);

/// Why the file cannot be taken, as a clause a front end puts after the file's name.
std::string describe(const DesignFileProblem& problem, Language language);

/// What was ignored, as a clause.
std::string describe(const DesignFileWarning& warning, Language language);

} // namespace eidesign
