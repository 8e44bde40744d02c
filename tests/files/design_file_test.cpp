// Design files: what is written reads back as the same fields, what is wrong
// with a file refuses all of it with the reason, a failed save leaves the
// earlier file as it was, and only regular files are read or replaced.

#include "files/design_file.h"
#include "files/file_io.h"
#include "tests/recording_fields.h"

#include <gtest/gtest.h>

// A file-size limit stands in for a full disk, and the owner's permissions,
// symbolic links, pipes, devices and killed processes are checked, where the
// system has them: not on Windows.
#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <sys/sysmacros.h> // makedev
#endif

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace eidesign {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void spit(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The names in a folder, hidden ones (the temporaries) among them.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A folder of its own for each test, removed afterwards.
class DesignFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("eidesign-file-test-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_dir);
    }
    fs::path m_dir;
};

TEST(DesignFile, EveryFieldReadsBackAsWritten) {
    RecordingFields fields(kSevenSecondaries);
    ASSERT_TRUE(fields.calculate().completed());
    DesignFile design;
    for (Field field : kAllFields)
        design.fields[indexOf(field)] = fields[field];
    // Texts a user can type: quotes, a backslash, a line break, Chinese, and
    // TextK2's start-up DEL.
    design.fields[indexOf(Field::cboU1)] = "2\"2\\0\n变";
    design.fields[indexOf(Field::TextK2)] = "\x7f";
    design.name = "Bench supply \"A\"";
    design.saved = "2026-12-22T10:00:00Z";

    const std::string text = designFileText(design);
    const DesignFileRead read = parseDesignFile(text);
    ASSERT_TRUE(read.design) << describe(read.design.error(), Language::English);
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_EQ(read.design->fields, design.fields);
    EXPECT_EQ(read.design->name, design.name);
    EXPECT_EQ(read.design->saved, design.saved);
    EXPECT_EQ(read.design->fields[indexOf(Field::TextK2)], "\x7f");
    EXPECT_EQ(read.design->fields[indexOf(Field::TextN8)], fields[Field::TextN8]);
}

// Fixed key order, one field a line, so that two saves of a design diff well.
TEST(DesignFile, WrittenInAFixedOrderOneFieldALine) {
    DesignFile design;
    design.saved = "2026-12-22T10:00:00Z";
    const std::string text = designFileText(design);
    EXPECT_EQ(text.rfind("{\n  \"format\": \"eidesign\",\n  \"version\": 1,\n  \"fields\": {\n"
                         "    \"cboU1\": \"220\",\n    \"cboU2\": \"9\",\n",
                         0),
              0U)
        << text;
    EXPECT_NE(text.find("    \"TextK2\": \"\\u007f\",\n    \"txtU21\": \"\"\n  },\n"
                        "  \"name\": \"\",\n  \"saved\": \"2026-12-22T10:00:00Z\"\n}\n"),
              std::string::npos)
        << text;
    // Bytes that are no UTF-8 (an argument can carry any) are written as U+FFFD.
    design.fields[indexOf(Field::cboU1)] = "22\xff";
    const DesignFileRead read = parseDesignFile(designFileText(design));
    ASSERT_TRUE(read.design);
    EXPECT_EQ(read.design->fields[indexOf(Field::cboU1)], "22\xEF\xBF\xBD");
}

// A given core is written as version 2, which a version 1 reader refuses rather than design
// on a core of its own choosing; every other design stays a version 1 file, byte for byte.
TEST(DesignFile, AGivenCoreIsVersionTwoAndReadsBack) {
    DesignFile design;
    design.saved = "2026-12-22T10:00:00Z";
    const std::string selected = designFileText(design);
    EXPECT_NE(selected.find("\"version\": 1,"), std::string::npos);
    EXPECT_EQ(selected.find("chkCore"), std::string::npos);

    design.fields[indexOf(Field::chkCore)] = "1";
    design.fields[indexOf(Field::TxtEI)] = "66";
    design.fields[indexOf(Field::txtH)] = "32";
    const std::string given = designFileText(design);
    EXPECT_NE(given.find("\"version\": 2,"), std::string::npos);
    EXPECT_NE(given.find("    \"txtU21\": \"\",\n    \"chkCore\": \"1\"\n  },"), std::string::npos)
        << given;
    const DesignFileRead read = parseDesignFile(given);
    ASSERT_TRUE(read.design) << describe(read.design.error(), Language::English);
    EXPECT_EQ(read.design->fields, design.fields);
    // So is a DC requirement, given core or not.
    DesignFile rectified;
    rectified.fields[indexOf(Field::dcS1)] = "bridge:35V:3A:4700uF";
    EXPECT_NE(designFileText(rectified).find("\"version\": 2,"), std::string::npos);
    // A supply other than 50 Hz -10 % +10 % is version 3, over a given core's 2, and reads back.
    DesignFile mains = design;
    mains.fields[indexOf(Field::mainsHz)] = "50/60";
    mains.fields[indexOf(Field::mainsHigh)] = "6";
    const std::string supplied = designFileText(mains);
    EXPECT_NE(supplied.find("\"version\": 3,"), std::string::npos);
    const DesignFileRead back = parseDesignFile(supplied);
    ASSERT_TRUE(back.design) << describe(back.design.error(), Language::English);
    EXPECT_EQ(back.design->fields, mains.fields);
    // So is a primary of halves or taps: an older program would stop on it as not a number.
    DesignFile halves;
    halves.fields[indexOf(Field::cboU1)] = "115/230";
    EXPECT_NE(designFileText(halves).find("\"version\": 3,"), std::string::npos);
    // A version 1 file has no chkCore and reads as a selected core.
    const DesignFileRead old = parseDesignFile(selected);
    ASSERT_TRUE(old.design);
    EXPECT_EQ(old.design->fields[indexOf(Field::chkCore)], "0");
}

// A construction other than the start-up one is written as version 3, and only then: each
// field that differs goes in, reads back, and makes a given core's file version 3 too.
TEST(DesignFile, AConstructionIsVersionThreeAndReadsBack) {
    const std::pair<Field, std::string_view> kEdits[] = {
        {Field::cboBobbin, "single"}, {Field::cboTape, "every"}, {Field::txtTapeMm, "0.03"},
        {Field::txtWrap, "3"},        {Field::txtFinish, "2"},   {Field::txtMargin, "3"},
        {Field::cboClass, "F"},       {Field::txtAmbient, "55"},
    };
    for (const auto& [field, text] : kEdits) {
        SCOPED_TRACE(std::string(controlName(field)));
        DesignFile design;
        design.fields[indexOf(Field::chkCore)] = "1";
        design.fields[indexOf(Field::TxtEI)] = "66";
        design.fields[indexOf(Field::txtH)] = "32";
        EXPECT_NE(designFileText(design).find("\"version\": 2,"), std::string::npos);
        design.fields[indexOf(field)] = std::string(text);
        const std::string written = designFileText(design);
        EXPECT_NE(written.find("\"version\": 3,"), std::string::npos);
        EXPECT_EQ(fieldVersion(field), 3);
        const DesignFileRead read = parseDesignFile(written);
        ASSERT_TRUE(read.design) << describe(read.design.error(), Language::English);
        EXPECT_EQ(read.design->fields, design.fields);
    }
}

// A core by its dimensions, or a given size off the selection sizes, is version 4 and only
// then: the full set reads back field for field, and a file of the twelve sizes stays as it was.
TEST(DesignFile, ACoreByItsDimensionsIsVersionFourAndReadsBack) {
    DesignFile design;
    design.fields[indexOf(Field::chkCore)] = "1";
    design.fields[indexOf(Field::TxtEI)] = "66";
    design.fields[indexOf(Field::txtH)] = "32";
    EXPECT_NE(designFileText(design).find("\"version\": 2,"), std::string::npos);
    DesignFile full = design;
    const std::pair<Field, std::string_view> kFullSet[] = {
        {Field::coreTongue, "20"}, {Field::coreWindowW, "10"},  {Field::coreWindowH, "30"},
        {Field::coreWidth, "62"},  {Field::coreHeight, "51.5"}, {Field::txtH, "30"}};
    for (const auto& [field, text] : kFullSet) {
        full.fields[indexOf(field)] = std::string(text);
        if (field != Field::txtH) {
            EXPECT_EQ(fieldVersion(field), 4) << controlName(field);
        }
    }
    const std::string written = designFileText(full);
    EXPECT_NE(written.find("\"version\": 4,"), std::string::npos);
    EXPECT_NE(written.find("\"coreHeight\": \"51.5\""), std::string::npos);
    const DesignFileRead read = parseDesignFile(written);
    ASSERT_TRUE(read.design) << describe(read.design.error(), Language::English);
    EXPECT_EQ(read.design->fields, full.fields);
    // A size off the twelve, given: an older program would refuse it as not one of them.
    for (const char* size : {"60", "102", "54"}) {
        DesignFile sized = design;
        sized.fields[indexOf(Field::TxtEI)] = size;
        EXPECT_NE(designFileText(sized).find("\"version\": 4,"), std::string::npos) << size;
        sized.fields[indexOf(Field::chkCore)] = "0";
        EXPECT_EQ(designFileText(sized).find("\"version\": 4,"), std::string::npos) << size;
    }
    // A version 3 file that holds a dimension was not written by any program.
    const DesignFileRead early =
        parseDesignFile(R"({"format": "eidesign", "version": 3, "fields": {"coreTongue": "20"}})");
    ASSERT_FALSE(early.design);
    EXPECT_EQ(early.design.error().error, DesignFileError::FieldOfLaterVersion);
}

TEST(DesignFile, MissingFieldsTakeStartupTextsAndUnknownOnesAreNamed) {
    const DesignFileRead read = parseDesignFile(
        "\xEF\xBB\xBF{\"version\": 1, \"fields\": {\"cboU2\": \"abc\", \"cboU9\": 5}, "
        "\"colour\": \"red\", \"format\": \"eidesign\"}");
    ASSERT_TRUE(read.design) << describe(read.design.error(), Language::English);
    EXPECT_EQ(read.design->fields[indexOf(Field::cboU2)], "abc");
    EXPECT_EQ(read.design->fields[indexOf(Field::cboU1)], "220");
    EXPECT_EQ(read.design->fields[indexOf(Field::TextK2)], "\x7f");
    EXPECT_EQ(read.design->name, "");
    ASSERT_EQ(read.warnings.size(), 2U);
    EXPECT_EQ(describe(read.warnings[0], Language::English), "unknown field \"cboU9\" ignored");
    EXPECT_EQ(describe(read.warnings[1], Language::English), "unknown key \"colour\" ignored");
}

struct BadFile {
    const char* name;
    std::string bytes;
    DesignFileError error;
    const char* says; // part of the English reason
};

class BadDesignFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadDesignFile, IsRefusedWithItsReason) {
    const DesignFileRead read = parseDesignFile(GetParam().bytes);
    EXPECT_FALSE(read.design);
    ASSERT_FALSE(read.design);
    EXPECT_EQ(read.design.error().error, GetParam().error);
    const std::string reason = describe(read.design.error(), Language::English);
    EXPECT_NE(reason.find(GetParam().says), std::string::npos) << reason;
    EXPECT_FALSE(describe(read.design.error(), Language::Chinese).empty());
}

const std::string kHead = R"({"format": "eidesign", "version": 1, )";

INSTANTIATE_TEST_SUITE_P(
    DesignFile, BadDesignFile,
    ::testing::Values(
        BadFile{"Empty", "", DesignFileError::Empty, "empty"},
        BadFile{"Blank", " \n\t", DesignFileError::Empty, "empty"},
        BadFile{"NotJson", R"({"format": "eidesign",)", DesignFileError::NotJson, "not JSON"},
        BadFile{"TrailingText", kHead + R"("fields": {}} x)", DesignFileError::NotJson, "not JSON"},
        BadFile{"NulByte", std::string("{\"format\"\0", 10), DesignFileError::NotJson, "NUL byte"},
        BadFile{"NotUtf8", kHead + "\"name\": \"\xb1\xe4\xd1\xb9\xc6\xf7\"}",
                DesignFileError::NotUtf8, "not UTF-8"},
        // The file ends inside a character.
        BadFile{"CutShort", "{\"format\": \"eidesign\xef", DesignFileError::NotUtf8, "at byte 20"},
        BadFile{"Utf16", "\xFF\xFE{\0", DesignFileError::NotUtf8, "not UTF-8"},
        BadFile{"EscapedLoneSurrogate", kHead + R"("name": "\udc00"})", DesignFileError::NotUtf8,
                "not UTF-8"},
        BadFile{"NotAnObject", R"(["eidesign", 1])", DesignFileError::NotDesign,
                "not a design file"},
        BadFile{"NoFormat", R"({"version": 1, "fields": {}})", DesignFileError::NotDesign,
                "not a design file"},
        BadFile{"WrongFormat", R"({"format": "kicad", "version": 1})", DesignFileError::WrongFormat,
                "\"kicad\""},
        BadFile{"NoVersion", R"({"format": "eidesign", "fields": {}})", DesignFileError::NoVersion,
                "no \"version\""},
        BadFile{"VersionNotWhole", R"({"format": "eidesign", "version": 1.5})",
                DesignFileError::BadVersion, "whole number"},
        // A whole number however it is written, and one past any range, is too large.
        BadFile{"VersionWithExponent", R"({"format": "eidesign", "version": 1e3})",
                DesignFileError::NewerVersion, "file version 1000"},
        BadFile{"VersionPastInt64", R"({"format": "eidesign", "version": 10000000000000000000})",
                DesignFileError::VersionTooLarge, "too large"},
        BadFile{"VersionPastUint64", R"({"format": "eidesign", "version": 1e30})",
                DesignFileError::VersionTooLarge, "too large"},
        // Checked before the fields: a newer file may hold what this one cannot read.
        BadFile{"NewerVersion", R"({"format": "eidesign", "version": 5, "fields": {"cboU1": 1}})",
                DesignFileError::NewerVersion, "newer version"},
        // A version 1 reader would ignore these fields and design another transformer;
        // no version 1 file was written with one, whatever its text.
        BadFile{"GivenCoreInVersionOne", kHead + R"("fields": {"cboU2": "12", "chkCore": "1"}})",
                DesignFileError::FieldOfLaterVersion,
                "says version 1, but holds chkCore, which only files of version 2 and later have"},
        BadFile{"SupplyInVersionTwo",
                R"({"format": "eidesign", "version": 2, "fields": {"mainsHz": "60"}})",
                DesignFileError::FieldOfLaterVersion,
                "says version 2, but holds mainsHz, which only files of version 3 and later have"},
        // A version 2 reader would build the coil without its tape or on another bobbin.
        BadFile{
            "BobbinInVersionTwo",
            R"({"format": "eidesign", "version": 2, "fields": {"cboBobbin": "single"}})",
            DesignFileError::FieldOfLaterVersion,
            "says version 2, but holds cboBobbin, which only files of version 3 and later have"},
        BadFile{"AmbientInVersionOne", kHead + R"("fields": {"txtAmbient": "40"}})",
                DesignFileError::FieldOfLaterVersion, "txtAmbient"},
        BadFile{"StartupCoreTextInVersionOne", kHead + R"("fields": {"chkCore": "0"}})",
                DesignFileError::FieldOfLaterVersion, "chkCore"},
        BadFile{"EmptyDcInVersionOne", kHead + R"("fields": {"dcS7": ""}})",
                DesignFileError::FieldOfLaterVersion, "dcS7"},
        // The version is what the file is, checked before what is wrong inside it.
        BadFile{"DcNotTextInVersionOne", kHead + R"("fields": {"dcS1": 35}})",
                DesignFileError::FieldOfLaterVersion, "dcS1"},
        BadFile{"FieldNotAString", kHead + R"("fields": {"cboU1": 220}})",
                DesignFileError::FieldNotText, "cboU1"},
        BadFile{"FieldNull", kHead + R"("fields": {"txtd00": null}})",
                DesignFileError::FieldNotText, "txtd00"},
        BadFile{"FieldsNotAnObject", kHead + R"("fields": ["220"]})",
                DesignFileError::FieldsNotObject, "\"fields\""},
        BadFile{"NameNotAString", kHead + R"("name": {"zh": "x"}})", DesignFileError::EntryNotText,
                "\"name\""},
        BadFile{"FieldTwice", kHead + R"("fields": {"cboU1": "220", "cboU1": "110"}})",
                DesignFileError::GivenTwice, "\"cboU1\""},
        // A reader that recursed into every level would run out of stack.
        BadFile{"NestedTooDeep",
                kHead + "\"future\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
                DesignFileError::TooDeep, "levels deep"},
        BadFile{"TooLarge", kHead + "\"name\": \"" + std::string(2 * 1024 * 1024, 'x') + "\"}",
                DesignFileError::TooLarge, "1 MB"},
        // JSON takes a DEL as it is; the writer escapes each in six bytes.
        BadFile{"NameTooLong", kHead + "\"name\": \"" + std::string(1001, '\x7f') + "\"}",
                DesignFileError::NameTooLong, "1001 characters"}),
    [](const ::testing::TestParamInfo<BadFile>& row) { return std::string(row.param.name); });

TEST_F(DesignFileOnDisk, SavedFileReadsBack) {
    DesignFile design;
    design.fields[indexOf(Field::cboU2)] = "24";
    design.name = "变压器";
    const fs::path path = m_dir / "a.eid";
    ASSERT_TRUE(writeDesignFile(path, design));
    const DesignFileRead read = readDesignFile(path);
    ASSERT_TRUE(read.design);
    EXPECT_EQ(read.design->fields, design.fields);
    EXPECT_EQ(read.design->name, "变压器");
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(DesignFileOnDisk, UnreadableOrHugeFileIsRefused) {
    DesignFileRead read = readDesignFile(m_dir / "none.eid");
    ASSERT_FALSE(read.design);
    EXPECT_EQ(read.design.error().error, DesignFileError::CannotRead);
    EXPECT_NE(describe(read.design.error(), Language::English).find("No such file"),
              std::string::npos);

    spit(m_dir / "big.eid", std::string(2 * 1024 * 1024, ' '));
    read = readDesignFile(m_dir / "big.eid");
    ASSERT_FALSE(read.design);
    EXPECT_EQ(read.design.error().error, DesignFileError::TooLarge);
    EXPECT_EQ(read.design.error().number, 2U * 1024 * 1024);
}

// Each way a save can fail leaves the earlier file as it was and no stray temporary.
TEST_F(DesignFileOnDisk, FailedSaveKeepsTheEarlierFile) {
    const fs::path path = m_dir / "kept.eid";
    DesignFile design;
    design.name = "before";
    ASSERT_TRUE(writeDesignFile(path, design));
    const std::string before = slurp(path);
    design.name = "after";

    // A folder that is not there.
    Expected<void, DesignFileProblem> problem =
        writeDesignFile(m_dir / "missing" / "x.eid", design);
    ASSERT_FALSE(problem);
    EXPECT_EQ(problem.error().error, DesignFileError::CannotWrite);
    EXPECT_NE(describe(problem.error(), Language::English).find("No such file"), std::string::npos);

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__) // (node ignores Emscripten's limits)
    // A disk that takes no more: a file-size limit fails the write as a full
    // disk does, and says so, without ending the program with SIGXFSZ.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit tight = old;
    tight.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    problem = writeDesignFile(path, design);
    setrlimit(RLIMIT_FSIZE, &old);
    ASSERT_FALSE(problem);
    EXPECT_NE(describe(problem.error(), Language::English).find("File too large"),
              std::string::npos);
    EXPECT_EQ(slurp(path), before);
#endif

#ifndef _WIN32
    // A folder the user may not write to; root may write anywhere.
    if (geteuid() != 0) {
        fs::permissions(m_dir, fs::perms::owner_write, fs::perm_options::remove);
        problem = writeDesignFile(path, design);
        fs::permissions(m_dir, fs::perms::owner_write, fs::perm_options::add);
        ASSERT_FALSE(problem);
        EXPECT_NE(describe(problem.error(), Language::English).find("ermission"),
                  std::string::npos);
        EXPECT_EQ(slurp(path), before);
    }
#endif
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

#ifndef _WIN32
TEST_F(DesignFileOnDisk, ReplacingKeepsPermissionsAndLinks) {
    const fs::path target = m_dir / "target.eid";
    const fs::path link = m_dir / "link.eid";
    DesignFile design;
    ASSERT_TRUE(writeDesignFile(target, design));
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("target.eid", link);
    design.name = "through the link";
    ASSERT_TRUE(writeDesignFile(link, design));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readDesignFile(target).design->name, "through the link");
}
#endif

// What the writer writes the reader takes: the longest name in the bytes that
// escape longest reads back, and a name or a design past the reader's limits
// is refused before anything is written.
TEST_F(DesignFileOnDisk, WriterRefusesWhatTheReaderWould) {
    const fs::path path = m_dir / "limits.eid";
    DesignFile design;
    design.name = std::string(kDesignNameMaxCharacters - 1, '\x7f') + "变";
    ASSERT_TRUE(writeDesignFile(path, design));
    const DesignFileRead read = readDesignFile(path);
    ASSERT_TRUE(read.design) << describe(read.design.error(), Language::English);
    EXPECT_EQ(read.design->name, design.name);
    fs::remove(path);

    // A byte that is not UTF-8 counts as the character it is written as.
    design.name = std::string(kDesignNameMaxCharacters, 'x') + "\xff";
    Expected<void, DesignFileProblem> problem = writeDesignFile(path, design);
    ASSERT_FALSE(problem);
    EXPECT_EQ(problem.error().error, DesignFileError::NameTooLong);
    EXPECT_EQ(problem.error().number, kDesignNameMaxCharacters + 1);

    // Field texts have no limit of their own, their file has.
    design.name.clear();
    for (Field field : {Field::cboU1, Field::cboU2})
        design.fields[indexOf(field)] = std::string(100'000, '\x7f');
    problem = writeDesignFile(path, design);
    ASSERT_FALSE(problem);
    EXPECT_EQ(problem.error().error, DesignFileError::TooLargeToSave);
    EXPECT_GT(problem.error().number, kDesignFileMaxBytes);
    EXPECT_NE(describe(problem.error(), Language::English).find("1 MB"), std::string::npos);
    EXPECT_TRUE(namesIn(m_dir).empty());
}

#ifndef _WIN32
// Links are written through to the end of their chain, relative targets from
// the link's own folder, and a dangling link creates its target; every link
// stays a link. A chain that loops or runs past kMaxLinkHops writes nothing.
struct LinkChain {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links; // the link, what it reads
    const char* saveTo;
    const char* written; // the file that gets the design; nullptr: refused as a loop
};

class LinkedTarget : public DesignFileOnDisk, public ::testing::WithParamInterface<LinkChain> {};

// The chain l0 -> l1 -> ... -> lN, where lN is not there.
std::vector<std::pair<std::string, std::string>> chainOf(int links) {
    // Appended, not added: g++ 12 sees a false overlap in "l" + number (-Wrestrict).
    const auto name = [](int i) {
        return std::string("l").append(std::to_string(i));
    };
    std::vector<std::pair<std::string, std::string>> chain;
    for (int i = 0; i < links; ++i)
        chain.emplace_back(name(i), name(i + 1));
    return chain;
}

TEST_P(LinkedTarget, IsWrittenThroughOrRefused) {
    const LinkChain& row = GetParam();
    fs::create_directory(m_dir / "sub");
    for (const auto& [link, target] : row.links)
        fs::create_symlink(target, m_dir / link);
    std::set<std::string> before = namesIn(m_dir);

    DesignFile design;
    design.name = row.name;
    const Expected<void, DesignFileProblem> problem = writeDesignFile(m_dir / row.saveTo, design);
    for (const auto& [link, target] : row.links)
        EXPECT_TRUE(fs::is_symlink(m_dir / link)) << link << " is no longer a link";
    if (row.written == nullptr) {
        ASSERT_FALSE(problem);
        EXPECT_EQ(problem.error().error, DesignFileError::LinkLoop);
        EXPECT_NE(describe(problem.error(), Language::English).find("loop"), std::string::npos);
        EXPECT_EQ(namesIn(m_dir), before);
        return;
    }
    ASSERT_TRUE(problem) << describe(problem.error(), Language::English);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(m_dir / row.written)));
    EXPECT_EQ(readDesignFile(m_dir / row.saveTo).design->name, row.name);
    if (!fs::path(row.written).has_parent_path())
        before.insert(row.written);
    EXPECT_EQ(namesIn(m_dir), before);
}

INSTANTIATE_TEST_SUITE_P(
    DesignFile, LinkedTarget,
    ::testing::Values(
        LinkChain{"Dangling", {{"d.eid", "nothere.eid"}}, "d.eid", "nothere.eid"},
        LinkChain{"RelativeToItsFolder", {{"sub/r.eid", "../there.eid"}}, "sub/r.eid", "there.eid"},
        LinkChain{"ChainToAFile",
                  {{"a.eid", "b.eid"}, {"b.eid", "sub/c.eid"}, {"sub/c.eid", "../d.eid"}},
                  "a.eid",
                  "d.eid"},
        LinkChain{"Loop", {{"a.eid", "b.eid"}, {"b.eid", "a.eid"}}, "a.eid", nullptr},
        LinkChain{"ToItself", {{"s.eid", "s.eid"}}, "s.eid", nullptr},
        // Linux's own limit, either side of it.
        LinkChain{"40LinksDangling", chainOf(40), "l0", "l40"},
        LinkChain{"41Links", chainOf(41), "l0", nullptr}),
    [](const ::testing::TestParamInfo<LinkChain>& row) { return std::string(row.param.name); });
#endif

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
// A pipe, a device or a folder in the place of a design file is neither read
// (a FIFO would block the reader until a writer came, /dev/zero would never
// end) nor replaced by a regular file, directly or through a link.
struct SpecialFile {
    const char* name;
    std::function<bool(const fs::path&)> make; // false: this system cannot make it
    FileKind kind;
};

class SpecialTarget : public DesignFileOnDisk, public ::testing::WithParamInterface<SpecialFile> {};

TEST_P(SpecialTarget, IsNeitherReadNorReplaced) {
    const fs::path path = m_dir / "x.eid";
    if (!GetParam().make(path))
        GTEST_SKIP() << "this system cannot make " << GetParam().name;
    const fs::file_type type = fs::symlink_status(path).type();
    const std::set<std::string> before = namesIn(m_dir);
    // A reader that waited on the FIFO would hang here: the alarm ends the test instead.
    alarm(30);
    const DesignFileRead read = readDesignFile(path);
    alarm(0);
    ASSERT_FALSE(read.design);
    EXPECT_EQ(read.design.error().error, DesignFileError::NotRegularFile);
    EXPECT_EQ(read.design.error().number, static_cast<std::uintmax_t>(GetParam().kind));
    const std::string reason = describe(read.design.error(), Language::English);
    EXPECT_NE(reason.find("not a regular file"), std::string::npos) << reason;

    const Expected<void, DesignFileProblem> problem = writeDesignFile(path, DesignFile{});
    ASSERT_FALSE(problem);
    EXPECT_EQ(problem.error().error, DesignFileError::NotRegularFile);
    EXPECT_EQ(fs::symlink_status(path).type(), type);
    EXPECT_EQ(namesIn(m_dir), before);
}

bool linkTo(const fs::path& path, const fs::path& target) {
    std::error_code ec;
    fs::create_symlink(target, path, ec);
    return !ec;
}

INSTANTIATE_TEST_SUITE_P(
    DesignFile, SpecialTarget,
    ::testing::Values(
        SpecialFile{"Fifo", [](const fs::path& p) { return mkfifo(p.c_str(), 0600) == 0; },
                    FileKind::Pipe},
        // /dev/null's own numbers; only root may make a device.
        SpecialFile{"Device",
                    [](const fs::path& p) {
                        return geteuid() == 0 &&
                               mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
                    },
                    FileKind::Device},
        // A link to /dev/zero, which never ends: as root a device of the test's
        // own with its numbers, so that a writer that replaced the link's
        // target would not replace the machine's; else /dev/zero itself.
        SpecialFile{"LinkToADevice",
                    [](const fs::path& p) {
                        const fs::path own = p.parent_path() / "device";
                        const bool made = geteuid() == 0 &&
                                          mknod(own.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0;
                        return linkTo(p, made ? own : fs::path("/dev/zero"));
                    },
                    FileKind::Device},
        // As /dev/stdout is, with the output going into a pipe: the link reads
        // "pipe:[...]", which names no file to follow.
        SpecialFile{"LinkToAPipeDescriptor",
                    [](const fs::path& p) {
                        static int ends[2] = {-1, -1};
                        if (ends[0] < 0 && ::pipe(ends) != 0)
                            return false;
                        return fs::exists("/proc/self/fd") &&
                               linkTo(p, "/proc/self/fd/" + std::to_string(ends[1]));
                    },
                    FileKind::Pipe},
        SpecialFile{"Folder", [](const fs::path& p) { return fs::create_directory(p); },
                    FileKind::Folder}),
    [](const ::testing::TestParamInfo<SpecialFile>& row) { return std::string(row.param.name); });

// A save killed in the middle of its write (here by SIGXFSZ at its default,
// as a kill -9 would) leaves no temporary behind once the next save is done.
TEST_F(DesignFileOnDisk, KilledSaveLeavesNothingBehind) {
    const fs::path path = m_dir / "killed.eid";
    DesignFile design;
    design.name = "before";
    ASSERT_TRUE(writeDesignFile(path, design));
    const std::string before = slurp(path);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit noCore{0, 0};
        const rlimit tight{100, 100};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &tight);
        design.name = "after";
        (void)writeDesignFile(path, design);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    EXPECT_EQ(slurp(path), before);

    ASSERT_TRUE(writeDesignFile(path, design));
    EXPECT_EQ(namesIn(m_dir), std::set<std::string>{"killed.eid"});
}

// Only this program's temporaries of the same file, of a process that is
// gone, are removed by a save; the rest of the folder stays as it was.
TEST_F(DesignFileOnDisk, SaveRemovesOnlyTheTemporariesOfGoneWriters) {
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string dead = std::to_string(gone);
    const std::string alive = std::to_string(getppid());
    const std::set<std::string> kept = {
        ".t.eid.tmp-" + alive + "-0-0",       // its writer is still running
        ".other.eid.tmp-" + dead + "-0-0",    // another file's
        ".t.eid.tmp-" + dead + "-0-0.backup", // not the pattern
        ".t.eid.tmp-" + dead,                 // not the pattern
        ".t.eid.tmp-0-0-0",                   // no process of its own
    };
    for (const std::string& name : kept)
        spit(m_dir / name, "x");
    spit(m_dir / (".t.eid.tmp-" + dead + "-3-0"), "x");
    fs::create_directory(m_dir / (".t.eid.tmp-" + dead + "-4-0")); // not a file
    ASSERT_TRUE(writeDesignFile(m_dir / "t.eid", DesignFile{}));
    std::set<std::string> expected = kept;
    expected.insert("t.eid");
    expected.insert(".t.eid.tmp-" + dead + "-4-0");
    EXPECT_EQ(namesIn(m_dir), expected);
}
#endif

TEST(DesignFile, TimestampsAreUtcToTheSecond) {
    using namespace std::chrono;
    const sys_days day = 2026y / December / 22;
    EXPECT_EQ(utcTimestamp(day + 10h + 5min + 9s + 700ms), "2026-12-22T10:05:09Z");
    EXPECT_EQ(utcTimestamp(sys_days(1970y / January / 1)), "1970-01-01T00:00:00Z");
}

} // namespace
} // namespace eidesign
