#include "files/design_file.h"

#include "design/supply.h"
#include "files/file_io.h"
#include "tables/selection_tables.h"
#include "text/number_text.h"
#include "text/utf8.h"
#include "json/json_string.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace eidesign {
namespace {

constexpr std::uintmax_t kNoOffset = std::numeric_limits<std::uintmax_t>::max();

// A JSON string in the design files' form: DEL (TextK2 starts with one) as
// \u007f so that the file stays printable, and bytes that are not UTF-8 (a
// command-line argument can hold any) as U+FFFD, so that every file written
// can be read again.
void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    appendJsonEscaped(out, text, JsonEscaping::PrintableUtf8);
    out += '"';
}

DesignFileRead refused(DesignFileError error, std::string detail = {}, std::uintmax_t number = 0) {
    return {DesignFileProblem{error, std::move(detail), number}, {}};
}

// The fields that version 3 brought, one a line: a version 1 or 2 reader would design
// without them. Whoever adds a field to version 3 adds its line here.
// clang-format off
constexpr Field kVersion3Fields[] = {
    Field::mainsHz,
    Field::mainsLow,
    Field::mainsHigh,
    Field::cboBobbin,
    Field::cboTape,
    Field::txtTapeMm,
    Field::txtWrap,
    Field::txtFinish,
    Field::txtMargin,
    Field::cboClass,
    Field::txtAmbient,
};

// The fields that version 4 brought: a given core's dimensions.
constexpr Field kVersion4Fields[] = {
    Field::coreTongue,
    Field::coreWindowW,
    Field::coreWindowH,
    Field::coreWidth,
    Field::coreHeight,
};
// clang-format on

// Whether a given core's size in TxtEI is other than the twelve selection sizes, which a
// program before version 4 stops at; a size that reads as no number stops every program.
bool givenCoreOffTheTables(const FieldTexts& fields) {
    if (fields[indexOf(Field::chkCore)] != "1")
        return false;
    const std::optional<double> EI = parseNumber(fields[indexOf(Field::TxtEI)]);
    return EI &&
           std::find(kGivenCoreSizes.begin(), kGivenCoreSizes.end(), *EI) == kGivenCoreSizes.end();
}

DesignFileRead notRegular(FileKind kind) {
    return refused(DesignFileError::NotRegularFile, {}, static_cast<std::uintmax_t>(kind));
}

} // namespace

std::int64_t fieldVersion(Field field) {
    for (Field v4 : kVersion4Fields) {
        if (v4 == field)
            return kDesignFileVersion4;
    }
    for (Field v3 : kVersion3Fields) {
        if (v3 == field)
            return kDesignFileVersion3;
    }
    return isLaterField(field) ? kDesignFileLaterFieldsVersion : kDesignFileFirstVersion;
}

void DesignObjectParser::problem(DesignFileError error, std::string detail, std::uintmax_t number) {
    if (!m_problem)
        m_problem = DesignFileProblem{error, std::move(detail), number};
}

// Whether the value that starts here is an object to read into (the root and
// "fields"); every other object or array is skipped whole.
bool DesignObjectParser::value(ValueKind kind, std::string_view text, std::int64_t whole) {
    if (!m_started) {
        m_started = true;
        m_rootIsObject = kind == ValueKind::Object;
        return m_rootIsObject;
    }
    if (m_inFields) {
        const std::optional<Field> field = std::exchange(m_field, std::nullopt);
        if (!field)
            return false;
        if (kind == ValueKind::Text)
            m_design.fields[indexOf(*field)].assign(text);
        else
            problem(DesignFileError::FieldNotText, std::string(controlName(*field)));
        return false;
    }
    switch (std::exchange(m_slot, Slot::None)) {
    case Slot::Format:
        if (kind == ValueKind::Text)
            m_format = std::string(text);
        break;
    case Slot::Version:
        if (kind == ValueKind::Whole)
            m_version = whole;
        else if (kind == ValueKind::PastInt64)
            m_versionPastInt64 = true;
        break;
    case Slot::Fields:
        if (kind == ValueKind::Object)
            return true;
        problem(DesignFileError::FieldsNotObject);
        break;
    case Slot::Name:
        if (kind != ValueKind::Text)
            problem(DesignFileError::EntryNotText, "name");
        else if (const Expected<void, DesignFileProblem> named = checkDesignName(text); !named)
            problem(named.error().error, {}, named.error().number);
        else
            m_design.name.assign(text);
        break;
    case Slot::Saved:
        if (kind == ValueKind::Text)
            m_design.saved.assign(text);
        else
            problem(DesignFileError::EntryNotText, "saved");
        break;
    case Slot::None:
    case Slot::Skip:
        break;
    }
    return false;
}

bool DesignObjectParser::startObject() {
    if (m_skipDepth > 0) {
        ++m_skipDepth;
        m_tooDeep = ++m_depth > kDesignFileMaxDepth;
        return !m_tooDeep;
    }
    const bool readInto = value(ValueKind::Object, {}, 0);
    ++m_depth;
    if (!readInto)
        m_skipDepth = 1;
    else if (m_depth == 2)
        m_inFields = true;
    return true;
}

bool DesignObjectParser::startArray() {
    if (m_skipDepth == 0)
        value(ValueKind::Array, {}, 0);
    ++m_skipDepth;
    m_tooDeep = ++m_depth > kDesignFileMaxDepth;
    return !m_tooDeep;
}

bool DesignObjectParser::endObject() {
    --m_depth;
    if (m_skipDepth > 0)
        --m_skipDepth;
    else if (m_inFields && m_depth == 1)
        m_inFields = false;
    return true;
}

bool DesignObjectParser::endArray() {
    --m_depth;
    if (m_skipDepth > 0)
        --m_skipDepth;
    return true;
}

bool DesignObjectParser::key(std::string_view name) {
    if (m_skipDepth > 0)
        return true;
    if (!isValidUtf8(name)) {
        problem(DesignFileError::NotUtf8, {}, kNoOffset);
        m_field.reset();
        m_slot = Slot::Skip;
        return true;
    }
    if (m_inFields) {
        m_field = fieldByName(name);
        if (!m_field) {
            m_warnings.push_back({std::string(name), true});
        } else if (m_seenFields.test(indexOf(*m_field))) {
            problem(DesignFileError::GivenTwice, std::string(name));
            m_field.reset();
        } else {
            m_seenFields.set(indexOf(*m_field));
        }
        return true;
    }
    static constexpr std::pair<std::string_view, Slot> kKeys[] = {
        {"format", Slot::Format}, {"version", Slot::Version}, {"fields", Slot::Fields},
        {"name", Slot::Name},     {"saved", Slot::Saved},
    };
    m_slot = Slot::Skip;
    for (const auto& [keyName, slot] : kKeys) {
        if (keyName != name)
            continue;
        const unsigned bit = 1U << static_cast<unsigned>(slot);
        if ((m_seen & bit) != 0) {
            problem(DesignFileError::GivenTwice, std::string(name));
        } else {
            m_seen |= bit;
            m_slot = slot;
        }
        return true;
    }
    m_warnings.push_back({std::string(name), false});
    return true;
}

bool DesignObjectParser::string(std::string_view text) {
    if (m_skipDepth > 0)
        return true;
    // The reader passes an escaped lone surrogate (\udc00) as bytes that are no UTF-8.
    if (!isValidUtf8(text)) {
        problem(DesignFileError::NotUtf8, {}, kNoOffset);
        value(ValueKind::Other, {}, 0);
        return true;
    }
    value(ValueKind::Text, text, 0);
    return true;
}

bool DesignObjectParser::integer(std::int64_t whole) {
    if (m_skipDepth == 0)
        value(ValueKind::Whole, {}, whole);
    return true;
}

bool DesignObjectParser::unsignedInteger(std::uint64_t) {
    if (m_skipDepth == 0)
        value(ValueKind::PastInt64, {}, 0);
    return true;
}

bool DesignObjectParser::realNumber(double number) {
    if (m_skipDepth > 0)
        return true;
    // 2^63, the first double past int64; a whole number is one however it
    // is written (2.0, 1e3), so that a large version is called too large
    // rather than not whole.
    constexpr double kPastInt64 = 9223372036854775808.0;
    if (!std::isfinite(number) || std::trunc(number) != number)
        value(ValueKind::Other, {}, 0);
    else if (number >= kPastInt64)
        value(ValueKind::PastInt64, {}, 0);
    else if (number < -kPastInt64)
        value(ValueKind::Whole, {}, std::numeric_limits<std::int64_t>::min());
    else
        value(ValueKind::Whole, {}, static_cast<std::int64_t>(number));
    return true;
}

bool DesignObjectParser::null() {
    if (m_skipDepth == 0)
        value(ValueKind::Other, {}, 0);
    return true;
}

bool DesignObjectParser::boolean(bool) {
    return null();
}

DesignFileRead DesignObjectParser::result() && {
    if (m_tooDeep)
        return refused(DesignFileError::TooDeep);
    const auto seen = [this](Slot slot) {
        return (m_seen & (1U << static_cast<unsigned>(slot))) != 0;
    };
    // What the file is comes first: a newer version's file may well hold
    // values this one cannot take.
    if (!m_rootIsObject || !m_format)
        return refused(DesignFileError::NotDesign);
    if (*m_format != kDesignFileFormat)
        return refused(DesignFileError::WrongFormat, *m_format);
    if (!seen(Slot::Version))
        return refused(DesignFileError::NoVersion);
    if (m_versionPastInt64)
        return refused(DesignFileError::VersionTooLarge);
    if (!m_version || *m_version < 1)
        return refused(DesignFileError::BadVersion);
    if (*m_version > kDesignFileVersion)
        return refused(DesignFileError::NewerVersion, {}, static_cast<std::uintmax_t>(*m_version));
    // No version 1 file was ever written with a later field: the writer leaves one out while
    // it holds its start-up text and writes version 2 as soon as one does not. A version 1
    // program takes such a file, ignores the field as unknown and designs without it (on a
    // core of its own choosing, with no rectifier), so that the file would be one design
    // here and another there. Its presence refuses it, whatever its text.
    for (Field field : kAllFields) {
        if (fieldVersion(field) > *m_version && m_seenFields.test(indexOf(field)))
            return refused(DesignFileError::FieldOfLaterVersion, std::string(controlName(field)),
                           static_cast<std::uintmax_t>(*m_version));
    }
    if (m_problem)
        return {std::move(*m_problem), {}};
    return {std::move(m_design), std::move(m_warnings)};
}

DesignFileRead parseDesignFile(std::string_view bytes) {
    if (bytes.size() > kDesignFileMaxBytes)
        return refused(DesignFileError::TooLarge, {}, bytes.size());
    std::size_t start = 0;
    // A byte-order mark is what some editors put before UTF-8; UTF-16's two
    // marks say at once that the file is not UTF-8.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        start = 3;
    else if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return refused(DesignFileError::NotUtf8, {}, 0);
    const std::string_view text = bytes.substr(start);
    // Copied, to be read in place.
    std::string buffer(text);
    DesignObjectParser parser;
    const Expected<void, JsonReadError> read = readJsonInPlace(buffer, parser, JsonUtf8::Checked);
    if (read)
        return std::move(parser).result();
    const JsonReadError& error = read.error();
    switch (error.kind) {
    case JsonReadError::Kind::Stopped:
        return std::move(parser).result();
    case JsonReadError::Kind::Empty:
        return refused(DesignFileError::Empty);
    case JsonReadError::Kind::NotUtf8:
        return refused(DesignFileError::NotUtf8, {}, start + error.offset);
    case JsonReadError::Kind::Syntax:
        break;
    }
    return refused(DesignFileError::NotJson, std::string(error.message), start + error.offset);
}

DesignFileRead readDesignFile(const std::filesystem::path& path) {
    Expected<std::string, FileReadFailure> bytes = readRegularFile(path, kDesignFileMaxBytes);
    if (bytes)
        return parseDesignFile(bytes.value());
    const FileReadFailure& failure = bytes.error();
    switch (failure.reason) {
    case FileReadFailure::Reason::NotRegularFile:
        return notRegular(failure.kind);
    case FileReadFailure::Reason::TooLarge:
        return refused(DesignFileError::TooLarge, {}, failure.size);
    case FileReadFailure::Reason::System:
        break;
    }
    return refused(DesignFileError::CannotRead, failure.error.message());
}

std::int64_t designFileVersion(const FieldTexts& fields) {
    std::int64_t version = kDesignFileFirstVersion;
    for (Field field : kAllFields) {
        if (fieldVersion(field) > version && isRecorded(field, fields[indexOf(field)]))
            version = fieldVersion(field);
    }
    // Halves or taps in the primary's field stop an older program's run as "not a number";
    // version 3 has it refuse the file instead, as made by a newer version.
    if (isConnectedPrimary(fields[indexOf(Field::cboU1)]))
        version = std::max(version, kDesignFileVersion3);
    // Likewise a given core of a size off the selection sizes, which an older program
    // refuses as "not one of 28, 35, ...".
    if (givenCoreOffTheTables(fields))
        version = std::max(version, kDesignFileVersion4);
    return version;
}

std::string designFileText(const DesignFile& design) {
    std::string out;
    out.reserve(2048);
    out += "{\n  \"format\": ";
    appendJsonString(out, kDesignFileFormat);
    out += ",\n  \"version\": ";
    out += std::to_string(designFileVersion(design.fields));
    out += ",\n  \"fields\": {";
    const char* separator = "\n";
    for (Field field : kAllFields) {
        const std::string& text = design.fields[indexOf(field)];
        if (!isRecorded(field, text))
            continue;
        out += separator;
        out += "    ";
        appendJsonString(out, controlName(field));
        out += ": ";
        appendJsonString(out, text);
        separator = ",\n";
    }
    out += "\n  },\n  \"name\": ";
    appendJsonString(out, design.name);
    out += ",\n  \"saved\": ";
    appendJsonString(out, design.saved);
    out += "\n}\n";
    return out;
}

Expected<void, DesignFileProblem> checkDesignName(std::string_view name) {
    const std::size_t characters = characterCount(name);
    if (characters <= kDesignNameMaxCharacters)
        return {};
    return DesignFileProblem{DesignFileError::NameTooLong, {}, characters};
}

Expected<void, DesignFileProblem> writeDesignFile(const std::filesystem::path& path,
                                                  const DesignFile& design) {
    // A file the reader would refuse is not written: it could not be opened again.
    if (Expected<void, DesignFileProblem> named = checkDesignName(design.name); !named)
        return named;
    const std::string text = designFileText(design);
    if (text.size() > kDesignFileMaxBytes)
        return DesignFileProblem{DesignFileError::TooLargeToSave, {}, text.size()};
    const Expected<void, FileWriteFailure> written = writeFileAtomically(path, text);
    if (written)
        return {};
    const FileWriteFailure* failure = &written.error();
    switch (failure->reason) {
    case FileWriteFailure::Reason::NotRegularFile:
        return DesignFileProblem{
            DesignFileError::NotRegularFile, {}, static_cast<std::uintmax_t>(failure->kind)};
    case FileWriteFailure::Reason::LinkLoop:
        return DesignFileProblem{DesignFileError::LinkLoop, {}, 0};
    case FileWriteFailure::Reason::System:
        break;
    }
    return DesignFileProblem{DesignFileError::CannotWrite, failure->error.message(), 0};
}

std::string utcTimestamp(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    const auto seconds = floor<std::chrono::seconds>(when);
    const auto day = floor<days>(seconds);
    const year_month_day date(day);
    const hh_mm_ss time(seconds - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::string describe(const DesignFileProblem& problem, Language language) {
    const bool zh = language == Language::Chinese;
    const std::string number = std::to_string(problem.number);
    switch (problem.error) {
    case DesignFileError::CannotRead:
    case DesignFileError::CannotWrite:
        return problem.detail;
    case DesignFileError::NotRegularFile:
        return notRegularFileClause(static_cast<FileKind>(problem.number), language);
    case DesignFileError::LinkLoop:
        return describe(FileWriteFailure{FileWriteFailure::Reason::LinkLoop, {}, FileKind::Other},
                        language);
    case DesignFileError::TooLargeToSave:
        return zh ? "设计文件会有 " + number + " 字节，大于设计文件最多可有的 1 MB"
                  : "its file would have " + number +
                        " bytes, more than the 1 MB a design file may have";
    case DesignFileError::NameTooLong:
        return zh ? "设计名称有 " + number + " 个字符，超过了允许的 " +
                        std::to_string(kDesignNameMaxCharacters) + " 个"
                  : "the design name has " + number + " characters, more than the " +
                        std::to_string(kDesignNameMaxCharacters) + " a name may have";
    case DesignFileError::TooLarge:
        if (problem.number == 0)
            return zh ? "文件大于 1 MB，不是设计文件"
                      : "it is larger than 1 MB, too large for a design";
        return zh ? "文件有 " + number + " 字节，大于 1 MB，不是设计文件"
                  : "it has " + number + " bytes, more than the 1 MB a design file may have";
    case DesignFileError::Empty:
        return zh ? "文件是空的" : "the file is empty";
    case DesignFileError::NotJson:
        return zh ? "不是 JSON 格式（第 " + number + " 字节：" + problem.detail + "）"
                  : "it is not JSON (at byte " + number + ": " + problem.detail + ")";
    case DesignFileError::NotUtf8:
        if (problem.number == kNoOffset)
            return zh ? "其中的文字不是 UTF-8 编码" : "a text in it is not UTF-8";
        return zh ? "不是 UTF-8 编码的文本（第 " + number + " 字节）"
                  : "it is not UTF-8 text (at byte " + number + ")";
    case DesignFileError::NotDesign:
        return zh ? "不是本程序的设计文件（没有 \"format\": \"eidesign\"）"
                  : "it is not a design file of this program (no \"format\": \"eidesign\")";
    case DesignFileError::WrongFormat:
        return zh ? "文件格式是 " + inQuotes(problem.detail) + "，不是 \"eidesign\""
                  : "its format is " + inQuotes(problem.detail) + ", not \"eidesign\"";
    case DesignFileError::NoVersion:
        return zh ? "没有版本号 \"version\"" : "it has no \"version\"";
    case DesignFileError::BadVersion:
        return zh ? "版本号 \"version\" 不是从 1 起的整数"
                  : "its \"version\" is not a whole number from 1 up";
    case DesignFileError::NewerVersion:
        return zh ? "由更新版本的程序生成（文件版本 " + number + "，本程序只能读到版本 " +
                        std::to_string(kDesignFileVersion) + "）"
                  : "it was made by a newer version of the program (file version " + number +
                        "; this one reads up to version " + std::to_string(kDesignFileVersion) +
                        ")";
    case DesignFileError::VersionTooLarge:
        return zh ? "版本号 \"version\" 太大，不是本程序能读的版本（本程序只能读到版本 " +
                        std::to_string(kDesignFileVersion) + "）"
                  : "its \"version\" is too large to be one this program reads (it reads up to "
                    "version " +
                        std::to_string(kDesignFileVersion) + ")";
    case DesignFileError::FieldOfLaterVersion: {
        const std::optional<Field> field = fieldByName(problem.detail);
        const std::string since =
            std::to_string(field ? fieldVersion(*field) : kDesignFileLaterFieldsVersion);
        return zh ? "文件版本为 " + number + "，却含有只有版本 " + since +
                        " 及以后的文件才有的字段 " + problem.detail
                  : "the file says version " + number + ", but holds " + problem.detail +
                        ", which only files of version " + since + " and later have";
    }
    case DesignFileError::FieldsNotObject:
        return zh ? "\"fields\" 不是由字段文本组成的对象"
                  : "\"fields\" is not an object of field texts";
    case DesignFileError::FieldNotText:
        return zh ? "字段 " + problem.detail + " 的值不是加引号的文本"
                  : "the value of field " + problem.detail + " is not a text in quotes";
    case DesignFileError::EntryNotText:
        return zh ? inQuotes(problem.detail) + " 的值不是加引号的文本"
                  : "the value of " + inQuotes(problem.detail) + " is not a text in quotes";
    case DesignFileError::GivenTwice:
        return zh ? inQuotes(problem.detail) + " 出现了两次"
                  : inQuotes(problem.detail) + " is given twice";
    case DesignFileError::TooDeep:
        return zh ? "嵌套超过 " + std::to_string(kDesignFileMaxDepth) + " 层，不是设计文件"
                  : "it nests more than " + std::to_string(kDesignFileMaxDepth) +
                        " levels deep, which no design does";
    }
    return {};
}

std::string describe(const DesignFileWarning& warning, Language language) {
    if (language == Language::Chinese)
        return (warning.isField ? "未知字段 " : "未知项 ") + inQuotes(warning.name) + " 已忽略";
    return (warning.isField ? "unknown field " : "unknown key ") + inQuotes(warning.name) +
           " ignored";
}

} // namespace eidesign
