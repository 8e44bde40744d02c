// eidesign-cli: the design calculation from the command line. Without
// --batch it designs one transformer from options and prints it; with
// --batch it answers JSON Lines sessions on stdin, one line out per line in.

#include "calibration/fit.h"
#include "calibration/shop_profile.h"
#include "cli/batch.h"
#include "cli/design_options.h"
#include "cli/identify_output.h"
#include "cli/json_output.h"
#include "cli/report.h"
#include "cli/visible_stream.h"
#include "design/core_selection.h"
#include "files/design_file.h"
#include "files/file_io.h"
#include "report/design_report.h"
#include "report/parts_sections.h"
#include "session/design_session.h"
#include "studies/identify.h"
#include "text/language.h"
#include "text/utf8.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <unistd.h>
#endif

namespace {

using namespace eidesign;
using namespace eidesign::cli;

// Exit statuses: sysexits' EX_USAGE for bad options, 2 for a run that stopped.
constexpr int kExitStopped = 2;
// A report or a design file that could not be written, or a design file that
// could not be read.
constexpr int kExitFileFailed = 1;
constexpr int kExitUsage = 64;
// --fix found no remedy that passes every check; the design is printed as it was.
constexpr int kExitNotFixable = 3;

constexpr std::string_view kUsage =
    "usage: eidesign-cli [--design FILE.eid] [--primary V] [--secondary V:A]...\n"
    "                    [--regulation PCT] [--max-wire MM] [--primary-turns N] [--core SxH]\n"
    "                    [--frequency 50|60|50/60] [--mains-low PCT] [--mains-high PCT]\n"
    "                    [--wire W=D[xN]]... [--answer TEXT] [--field NAME=TEXT]... [--json]\n"
    "                    [--dc S=KIND:V:A:uF]... [--fix]\n"
    "                    [--bobbin two|single] [--tape none|every|voltage] [--tape-mm MM]\n"
    "                    [--wrap N] [--finish N] [--margin MM] [--class A|E|B|F|H] [--ambient C]\n"
    "                    [--report FILE.html] [--save FILE.eid [--name TEXT]] [--lang en|zh]\n"
    "       eidesign-cli --batch [--lang en|zh] < sessions.jsonl\n"
    "Try 'eidesign-cli --help' for more.\n";

int usageError(const std::string& message) {
    std::cerr << "eidesign-cli: " << message << '\n' << kUsage;
    return kExitUsage;
}

// The option's type name already shows the shape, so the check adds no text to the help.
CLI::Validator shapeCheck(std::string (*check)(const std::string&)) {
    return CLI::Validator([check](std::string& value) { return check(value); }, "");
}

void writeOut(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

#ifdef __EMSCRIPTEN__
// Emscripten's isatty takes any character device under node, /dev/null among
// them, for a terminal; node itself knows.
EM_JS(int, nodeStdinIsTerminal, (), { return require("tty").isatty(0) ? 1 : 0; });
#endif

// Whether the core question can be asked on stdin.
bool inputIsTerminal() {
#ifdef _WIN32
    // _isatty is true for every character device, NUL among them; only a
    // console has a console mode.
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
#elif defined(__EMSCRIPTEN__)
    return nodeStdinIsTerminal() != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

// Bytes pass through unchanged on every platform: Windows' text mode would
// end each line in "\r\n" and take a Ctrl-Z byte in the input for its end.
void useBinaryStandardStreams() {
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

std::string noTerminalReason(Language language) {
    if (language == Language::Chinese)
        return "铁心选择需要回答 EI-48 还是 EI-57，但没有终端可以提问：请加上 --answer 48 或 "
               "--answer 57。";
    return "The core question (EI-48 x 30.5 or EI-57 x 19) needs an answer and there is no "
           "terminal to ask it on: pass --answer 48 or --answer 57.";
}

// Writes the HTML report of a completed run, atomically like a design file,
// so that a failed write leaves an earlier report whole; says why on stderr.
bool writeReport(const std::string& path, const std::string& html, Language language) {
    const Expected<void, FileWriteFailure> written = writeFileAtomically(path, html);
    if (written)
        return true;
    const std::string why = describe(written.error(), language);
    if (language == Language::Chinese)
        std::cerr << "eidesign-cli: 无法写入设计报告 " << path << "：" << why << '\n';
    else
        std::cerr << "eidesign-cli: cannot write the report to " << path << ": " << why << '\n';
    return false;
}

// --name takes what a design file may hold, so that the design saved opens again.
std::string checkName(const std::string& value) {
    if (const Expected<void, DesignFileProblem> named = checkDesignName(value); !named)
        return describe(named.error(), Language::English);
    return {};
}

// The core asks its question in the window's words; on the terminal it says the
// answer rule as well, which the window's two buttons need not.
std::string_view questionText(std::string_view message, Language language) {
    if (message != kCoreQuestion)
        return message;
    if (language == Language::Chinese)
        return "此输出功率用 EI-48 × 30.5 或 EI-57 × 19 都可以。输入 48 选 EI-48 × 30.5，"
               "输入其他数字选 EI-57 × 19：";
    return "Either EI-48 x 30.5 or EI-57 x 19 suits this output power. Enter 48 for "
           "EI-48 x 30.5; any other number gives EI-57 x 19:";
}

std::string_view noReportText(Language language) {
    return language == Language::Chinese ? "eidesign-cli: 未写设计报告：计算未完成"
                                         : "eidesign-cli: no report written: the run did not "
                                           "complete";
}

std::string_view noDesignSavedText(Language language) {
    return language == Language::Chinese ? "eidesign-cli: 未保存设计：计算未完成"
                                         : "eidesign-cli: no design saved: the run did not "
                                           "complete";
}

std::string_view stoppedPrefix(Language language) {
    return language == Language::Chinese ? "eidesign-cli: 计算中止：" : "eidesign-cli: stopped: ";
}

// The files of one design besides its options.
struct DesignFiles {
    std::optional<std::string> design;      ///< --design: the fields to start from
    std::optional<std::string> save;        ///< --save: where the completed design goes
    std::optional<std::string> name;        ///< --name: the design's name in the saved file
    std::optional<std::string> report;      ///< --report: the HTML report
    std::optional<std::string> bom;         ///< --bom: the bill of materials as CSV
    std::optional<std::string> prices;      ///< --prices: unit prices for the bill of materials
    std::optional<std::string> identify;    ///< --identify: measurements of a transformer
    std::optional<std::string> calibrate;   ///< --calibrate: measurements of a wound unit
    std::optional<std::string> saveProfile; ///< --save-profile: where the fitted profile goes
    std::optional<std::string> profileName; ///< --profile-name: the profile's name
    std::optional<std::string> profile;     ///< --profile: the shop profile the estimates take
};

// Measurements, a profile and a price list are a few hundred bytes: 64 kB is far more than
// one needs.
constexpr std::size_t kSmallFileBytes = 64 * 1024;

// Why a small file of --calibrate, --profile, --identify or --prices could not be read.
std::string smallFileProblem(const FileReadFailure& failure, Language language) {
    const bool zh = language == Language::Chinese;
    return failure.reason == FileReadFailure::Reason::NotRegularFile
               ? notRegularFileClause(failure.kind, language)
           : failure.reason == FileReadFailure::Reason::TooLarge
               ? std::string(zh ? "文件大于 64 kB" : "it is larger than 64 kB")
               : failure.error.message();
}

// A small JSON file of --calibrate or --profile, read whole; nothing, saying why, where it
// cannot be read.
std::optional<std::string> readSmallFile(const std::string& path, std::string_view what,
                                         Language language) {
    const bool zh = language == Language::Chinese;
    const Expected<std::string, FileReadFailure> bytes = readRegularFile(path, kSmallFileBytes);
    if (bytes)
        return *bytes;
    const std::string why = smallFileProblem(bytes.error(), language);
    std::cerr << "eidesign-cli: " << (zh ? "无法读取" : "cannot read the ") << what << ' ' << path
              << (zh ? "：" : ": ") << why << '\n';
    return std::nullopt;
}

// --calibrate: the fit of the unit wound to the design in `fields`, printed; with
// --save-profile, saved as a shop profile.
int calibrateOnce(const InMemoryFields& fields, const std::optional<std::string>& answer,
                  const DesignFiles& files, Language language) {
    const bool zh = language == Language::Chinese;
    const std::optional<std::string> text =
        readSmallFile(*files.calibrate, zh ? "测量文件" : "measurements", language);
    if (!text)
        return kExitFileFailed;
    const Expected<UnitMeasurements, std::string> measured = readMeasurements(*text, language);
    if (!measured) {
        std::cerr << "eidesign-cli: " << *files.calibrate << (zh ? "：" : ": ") << measured.error()
                  << '\n';
        return kExitFileFailed;
    }
    const Expected<Calibration, std::string> fit =
        calibrate(fields.texts(), answer, *measured, language);
    if (!fit) {
        std::cerr << "eidesign-cli: " << (zh ? "无法校准：" : "cannot calibrate: ") << fit.error()
                  << '\n';
        return kExitStopped;
    }
    writeOut(calibrationText(*fit, language));
    if (!files.saveProfile)
        return 0;
    // The profile's name: --profile-name, else the file's own name without its extension.
    const std::string name = files.profileName
                                 ? *files.profileName
                                 : std::filesystem::path(*files.saveProfile).stem().string();
    const Expected<void, FileWriteFailure> written =
        writeFileAtomically(*files.saveProfile, shopProfileJson(profileOf(*fit, name)));
    if (!written) {
        std::cerr << "eidesign-cli: " << (zh ? "无法写入车间配置 " : "cannot write the profile to ")
                  << *files.saveProfile << (zh ? "：" : ": ") << describe(written.error(), language)
                  << '\n';
        return kExitFileFailed;
    }
    return 0;
}

// The unit prices of --prices; nothing, saying why, where they cannot be read.
bool readPrices(const std::string& path, std::optional<PriceList>& prices, Language language) {
    const bool zh = language == Language::Chinese;
    const Expected<std::string, FileReadFailure> bytes = readRegularFile(path, kSmallFileBytes);
    std::string why;
    if (!bytes) {
        why = smallFileProblem(bytes.error(), language);
    } else if (Expected<PriceList, PriceListProblem> list = parsePriceList(*bytes); !list) {
        why = describe(list.error(), language);
    } else {
        prices = std::move(*list);
        return true;
    }
    std::cerr << (zh ? "eidesign-cli: 无法读取单价表 " : "eidesign-cli: cannot read the prices ")
              << path << (zh ? "：" : ": ") << why << '\n';
    return false;
}

// Writes the bill of materials as CSV, atomically as the report; says why on stderr.
bool writeBom(const std::string& path, const std::string& csv, Language language) {
    const Expected<void, FileWriteFailure> written = writeFileAtomically(path, csv);
    if (written)
        return true;
    const std::string why = describe(written.error(), language);
    if (language == Language::Chinese)
        std::cerr << "eidesign-cli: 无法写入材料清单 " << path << "：" << why << '\n';
    else
        std::cerr << "eidesign-cli: cannot write the bill of materials to " << path << ": " << why
                  << '\n';
    return false;
}

// Identifies the transformer of --identify's measurements; nothing, saying why on stderr,
// where the file cannot be read or identifies no design.
std::optional<Identification> identifyFromFile(const std::string& path, Language language) {
    const bool zh = language == Language::Chinese;
    const Expected<std::string, FileReadFailure> bytes = readRegularFile(path, kSmallFileBytes);
    std::string why;
    if (!bytes) {
        why = smallFileProblem(bytes.error(), language);
    } else if (Expected<Measurements, MeasurementProblem> read = readMeasurements(*bytes); !read) {
        why = describe(read.error(), language);
    } else if (Expected<Identification, IdentifyFailure> found = identifyTransformer(*read);
               !found) {
        why = (zh ? "由这些读数得到的设计无法计算：" : "the design they give does not run: ") +
              describe(found.error().stop, language);
    } else {
        return std::move(*found);
    }
    std::cerr << (zh ? "eidesign-cli: 无法识别 " : "eidesign-cli: cannot identify from ") << path
              << (zh ? "：" : ": ") << why << '\n';
    return std::nullopt;
}

// Puts the design file's fields into the fields; false, saying why, if it cannot be read.
bool startFromDesign(const std::string& path, InMemoryFields& fields, std::string& name,
                     Language language) {
    const DesignFileRead read = readDesignFile(path);
    for (const DesignFileWarning& warning : read.warnings)
        std::cerr << "eidesign-cli: " << path << ": " << describe(warning, language) << '\n';
    if (!read.design) {
        std::cerr << (language == Language::Chinese ? "eidesign-cli: 无法读取设计文件 "
                                                    : "eidesign-cli: cannot read the design ")
                  << path << (language == Language::Chinese ? "：" : ": ")
                  << describe(read.design.error(), language) << '\n';
        return false;
    }
    for (Field field : kAllFields)
        fields.setText(field, read.design->fields[indexOf(field)]);
    name = read.design->name;
    return true;
}

bool saveDesign(const std::string& path, const InMemoryFields& fields, std::string name,
                Language language) {
    DesignFile design{readFieldTexts(fields), std::move(name),
                      utcTimestamp(std::chrono::system_clock::now())};
    const Expected<void, DesignFileProblem> saved = writeDesignFile(path, design);
    if (saved)
        return true;
    std::cerr << (language == Language::Chinese ? "eidesign-cli: 无法把设计保存到 "
                                                : "eidesign-cli: cannot save the design to ")
              << path << (language == Language::Chinese ? "：" : ": ")
              << describe(saved.error(), language) << '\n';
    return false;
}

int designOnce(const DesignOptions& options, const std::optional<std::string>& answer, bool json,
               bool fix, bool otherCores, const DesignFiles& files, Language language) {
    InMemoryFields fields;
    std::string name;
    if (files.design && !startFromDesign(*files.design, fields, name, language))
        return kExitFileFailed;
    std::optional<Identification> identified;
    if (files.identify) {
        identified = identifyFromFile(*files.identify, language);
        if (!identified)
            return kExitFileFailed;
        writeFieldTexts(fields, identified->design);
    }
    if (files.name)
        name = *files.name;
    std::optional<PriceList> prices;
    if (files.prices && !readPrices(*files.prices, prices, language))
        return kExitFileFailed;
    applyDesignOptions(options, fields);

    bool askedWithoutTerminal = false;
    fields.setAskHandler([&](std::string_view message) -> std::optional<std::string> {
        if (answer)
            return *answer;
        if (!inputIsTerminal()) {
            askedWithoutTerminal = true;
            return std::nullopt;
        }
        std::cerr << questionText(message, language) << '\n' << std::flush;
        std::string line;
        if (!std::getline(std::cin, line))
            return std::nullopt;
        // A Windows console ends the typed line in "\r\n", and stdin is binary.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    });

    if (files.calibrate)
        return calibrateOnce(fields, answer, files, language);

    // One run, with nothing before it to carry over; with --fix, the run after the fix.
    DesignSession session;
    if (files.profile) {
        const bool zh = language == Language::Chinese;
        const std::optional<std::string> text =
            readSmallFile(*files.profile, zh ? "车间配置" : "profile", language);
        if (!text)
            return kExitFileFailed;
        const Expected<ShopProfile, std::string> profile = readShopProfile(*text, language);
        if (!profile) {
            std::cerr << "eidesign-cli: " << *files.profile << (zh ? "：" : ": ") << profile.error()
                      << '\n';
            return kExitFileFailed;
        }
        session.chooseProfile(profile->factors());
    }
    std::optional<FixResult> fixed;
    if (fix)
        fixed = session.fix(fields, language);
    const CalculateResult result =
        fixed ? std::move(fixed->result) : session.calculate(fields, language);
    const Calculation& calculation = result.calculation;
    const RunOutcome& outcome = calculation.outcome;
    std::string reason;
    if (outcome.stop) {
        reason = outcome.stop->reason == StopReason::QuestionUnanswered && askedWithoutTerminal
                     ? noTerminalReason(language)
                     : describe(*outcome.stop, language);
    }

    if (json) {
        JsonWriter writer;
        writer.startObject();
        writeFields(writer, fields);
        writer.key("runs");
        writer.startArray();
        writeRun(writer, outcome.completed(), reason);
        writer.endArray();
        writeValues(writer, calculation, fields.texts(), otherCores, prices);
        // The shop profile the estimates took, only when one is chosen.
        if (const ShopFactors& profile = session.profile(); profile.chosen()) {
            writer.key("profile");
            writer.startObject();
            writer.key("name");
            writer.string(profile.profile);
            for (const auto& [key, value] :
                 {std::pair{"coreLoss", profile.coreLoss}, std::pair{"jointGap", profile.jointGap},
                  std::pair{"build", profile.build}, std::pair{"meanTurn", profile.meanTurn},
                  std::pair{"thermal", profile.thermal}}) {
                writer.key(key);
                writer.number(value);
            }
            writer.endObject();
        }
        if (fixed)
            writeFix(writer, *fixed);
        if (identified)
            writeIdentification(writer, *identified);
        writer.endObject();
        std::string scratch;
        writeOut(jsonWithoutRawControls(writer.text(), scratch));
        writeOut("\n");
    } else {
        if (identified) {
            std::string lines;
            for (const std::string& line : identificationLines(*identified, language))
                lines += line + '\n';
            writeOut(visibleControls(lines + '\n'));
        }
        // Field texts from a design file reach the terminal here.
        writeOut(visibleControls(formatReport(fields, result, language, otherCores)));
    }
    if (fixed && fixed->outcome != FixOutcome::NotCompleted)
        std::cerr << "eidesign-cli: " << describe(*fixed, language) << '\n';
    if (outcome.stop) {
        std::cerr << stoppedPrefix(language) << reason << '\n';
        if (files.report)
            std::cerr << noReportText(language) << '\n';
        if (files.bom)
            std::cerr << (language == Language::Chinese
                              ? "eidesign-cli: 未写材料清单：计算未完成"
                              : "eidesign-cli: no bill of materials written: the run did not "
                                "complete")
                      << '\n';
        if (files.save)
            std::cerr << noDesignSavedText(language) << '\n';
        return kExitStopped;
    }
    bool written = true;
    if (files.report || files.bom) {
        // The design's file is the one it is saved to, else the one it came from.
        const std::optional<std::string>& file = files.save ? files.save : files.design;
        DesignReport report =
            reportOfRun(result.entered, result.shown, calculation, name,
                        file ? std::filesystem::path(*file).filename().string() : "");
        report.prices = prices;
        if (files.report)
            written = writeReport(*files.report, designReportHtml(report, language), language);
        if (files.bom)
            written = writeBom(*files.bom, bomCsv(report, language), language) && written;
    }
    if (files.save)
        written = saveDesign(*files.save, fields, name, language) && written;
    if (!written)
        return kExitFileFailed;
    return fixed && fixed->outcome == FixOutcome::NothingPasses ? kExitNotFixable : 0;
}

} // namespace

int main(int argc, char** argv) {
    useBinaryStandardStreams();
    // Everything on stderr (reasons, warnings, file names) with its controls made visible.
    // Never destroyed: the standard streams are flushed after every static object
    // has gone, and std::cerr must still have its buffer then.
    static auto* const visibleErrors = new VisibleControlsBuffer(std::cerr.rdbuf());
    std::cerr.rdbuf(visibleErrors);
    CLI::App app("Designs a small 50 Hz EI-lamination mains transformer.", "eidesign-cli");
    app.set_help_flag("-h,--help", "Show this help and exit");
    app.set_version_flag("--version", std::string("eidesign-cli ") + EIDESIGN_VERSION,
                         "Show the version and exit");
    app.footer(
        "Values go into the window's fields as typed; the run reports any that is not a "
        "number.\nExit status: 0 designed, 1 a design file could not be read or a file "
        "could not be\nwritten, 2 the run stopped (reason on stderr), 3 --fix found no remedy "
        "that passes\nevery check, 64 bad options; with --batch, 0 when every line was "
        "good and 1\notherwise.");

    DesignOptions options;
    std::optional<std::string> answer;
    bool json = false;
    bool fix = false;
    bool otherCores = false;
    bool batch = false;
    std::optional<std::string> lang;

    app.add_flag("--batch", batch, "Read JSON Lines sessions on stdin, one output line each");
    std::vector<CLI::Option*> design;
    DesignFiles files;
    design.push_back(
        app.add_option("--design", files.design,
                       "Start from the fields of a design file instead of the start-up texts")
            ->type_name("FILE.eid"));
    design.push_back(
        app.add_option("--identify", files.identify,
                       "Identify a transformer from its measurements (a JSON file: supply, core, "
                       "test winding, each winding's open-circuit volts and resistance, no-load "
                       "readings) and design on what they give")
            ->type_name("M.json"));
    design.push_back(app.add_option("--primary", options.primary, "Primary supply voltage (cboU1)")
                         ->type_name("V"));
    design.push_back(
        app.add_option("--secondary", options.secondaries,
                       "Voltage and current of the next secondary, S1 first (cboU2/cboI2, ...)")
            ->type_name("V:A")
            ->expected(1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
            ->check(shapeCheck(checkSecondary)));
    design.push_back(
        app.add_option("--regulation", options.regulation, "Permitted regulation in % (cboE5)")
            ->type_name("PCT"));
    design.push_back(
        app.add_option("--max-wire", options.maxWire, "Largest bare wire diameter in mm (txtd00)")
            ->type_name("MM"));
    design.push_back(app.add_option("--primary-turns", options.primaryTurns,
                                    "Primary turns, 0 to compute them (txtW1)")
                         ->type_name("N"));
    design.push_back(app.add_option("--frequency", options.frequency,
                                    "Mains frequency: 50, 60 (the turns per volt are 50/60 of the "
                                    "50 Hz ones) or 50/60 (wound for 50 Hz, judged at both) "
                                    "(mainsHz)")
                         ->type_name("HZ"));
    design.push_back(app.add_option("--mains-low", options.mainsLow,
                                    "Low end of the mains tolerance in %, -30 to 0; default -10 "
                                    "(mainsLow)")
                         ->type_name("PCT"));
    design.push_back(app.add_option("--mains-high", options.mainsHigh,
                                    "High end of the mains tolerance in %, 0 to 30; default 10 "
                                    "(mainsHigh)")
                         ->type_name("PCT"));
    design.push_back(app.add_option("--core", options.core,
                                    "A given core instead of one chosen by the output power: "
                                    "size x stack in mm, for example 66x32 or 60x30 (any EI "
                                    "size from 18 to 180; chkCore, TxtEI, txtH), or the full set "
                                    "of a lamination that is not scrapless, "
                                    "a=TONGUE,w=WINDOW_WIDTH,h=WINDOW_HEIGHT,stack=MM with "
                                    "optional width=MM,height=MM, for example "
                                    "a=20,w=10,h=30,stack=30 (coreTongue to coreHeight)")
                         ->type_name("SIZExSTACK|a=,w=,h=,stack=")
                         ->check(shapeCheck(checkCore)));
    design.push_back(
        app.add_option("--dc", options.dc,
                       "A secondary that feeds a rectifier: its DC volts at full load, amps and "
                       "reservoir capacitance; KIND bridge, or ct for a centre tap over it and "
                       "the next secondary (half-wave is not offered: it magnetises the core)")
            ->type_name("S=KIND:V:A:uF")
            ->expected(1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
            ->check(shapeCheck(checkDc)));
    design.push_back(
        app.add_option(
               "--wire", options.wires,
               "Bare wire diameter in mm of winding W (P1, S1..S7); xN: strands of a secondary")
            ->type_name("W=D[xN]")
            ->expected(1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
            ->check(shapeCheck(checkWire)));
    // The construction goes into its fields as written; the run says why a text is not one
    // it takes.
    struct ConstructionOption {
        const char* name;
        const char* help;
        const char* type;
    };
    static constexpr ConstructionOption kConstructionOptions[] = {
        {"--bobbin",
         "two: a two-section bobbin (start-up); single: one window, primary under "
         "the secondaries (cboBobbin)",
         "two|single"},
        {"--tape",
         "Interlayer tape: none (start-up), every layer, or where the voltage between "
         "two layers is above 50 V (cboTape)",
         "none|every|voltage"},
        {"--tape-mm", "Thickness of one layer of tape in mm, 0.05 at start-up (txtTapeMm)", "MM"},
        {"--wrap", "Layers of tape between two windings (txtWrap)", "N"},
        {"--finish", "Layers of tape over the outermost winding (txtFinish)", "N"},
        {"--margin", "Margin each side of a single-section bobbin in mm (txtMargin)", "MM"},
        {"--class", "Insulation class A, E, B (start-up), F or H (cboClass)", "A|E|B|F|H"},
        {"--ambient", "Ambient temperature in degrees C, 40 at start-up (txtAmbient)", "C"},
    };
    for (std::size_t i = 0; i < options.construction.size(); ++i) {
        const ConstructionOption& option = kConstructionOptions[i];
        design.push_back(app.add_option(option.name, options.construction[i], option.help)
                             ->type_name(option.type));
    }
    design.push_back(
        app.add_option("--answer", answer,
                       "Answer to the EI-48 or EI-57 question: 48 picks EI-48, any other "
                       "number EI-57")
            ->type_name("TEXT"));
    design.push_back(
        app.add_option("--field", options.fields, "Any field by its control name, applied last")
            ->type_name("NAME=TEXT")
            ->expected(1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
            ->check(shapeCheck(checkField)));
    design.push_back(app.add_flag("--json", json, "Print the design as one JSON object"));
    design.push_back(app.add_flag("--fix", fix,
                                  "Apply the best proven remedy that passes every check, and "
                                  "calculate again"));
    design.push_back(app.add_flag("--other-cores", otherCores,
                                  "With a given core, also list the remedies on other table cores "
                                  "(\"on another core\"); Fix never applies them"));
    design.push_back(app.add_option("--report", files.report,
                                    "Also write the design report, one printable HTML page")
                         ->type_name("FILE.html"));
    design.push_back(app.add_option("--bom", files.bom,
                                    "Also write the bill of materials for one transformer as CSV")
                         ->type_name("FILE.csv"));
    design.push_back(app.add_option("--prices", files.prices,
                                    "Unit prices for the bill of materials: lines item,price with "
                                    "items steel (per kg), wire or wire:D (per kg), tape (per m²), "
                                    "bobbin, varnish (each)")
                         ->type_name("FILE.csv"));
    design.push_back(app.add_option("--save", files.save,
                                    "Save the completed design, every field, as a design file")
                         ->type_name("FILE.eid"));
    design.push_back(app.add_option("--calibrate", files.calibrate,
                                    "Fit a shop profile to measurements of a unit wound to the "
                                    "design (JSON); prints the fit and the re-issue")
                         ->type_name("FILE.json"));
    design.push_back(
        app.add_option("--save-profile", files.saveProfile,
                       "With --calibrate, save the fitted factors as a shop profile (JSON)")
            ->type_name("FILE.json"));
    design.push_back(app.add_option("--profile-name", files.profileName,
                                    "The shop profile's name (default: the file's name)")
                         ->type_name("TEXT"));
    design.push_back(app.add_option("--profile", files.profile,
                                    "Estimates, fills and rise check with a shop profile's "
                                    "factors (JSON from --save-profile)")
                         ->type_name("FILE.json"));
    design.push_back(
        app.add_option("--name", files.name, "The design's name in the saved file and the report")
            ->type_name("TEXT")
            ->check(shapeCheck(checkName)));
    app.add_option("--lang", lang,
                   "Language of the readable design, the report and the stop reasons "
                   "(default: the locale's, Chinese unless English comes first)")
        ->type_name("en|zh")
        ->check(CLI::IsMember({"en", "zh"}).description(""));

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::cout << "eidesign-cli " << EIDESIGN_VERSION << '\n';
        return 0;
    } catch (const CLI::ParseError& error) {
        return usageError(error.what());
    }
    for (const CLI::Option* option : design) {
        if (batch && option->count() > 0)
            return usageError("--batch takes no design options; each line sets its own fields");
    }
    if (files.identify && files.design)
        return usageError("--identify and --design each give the design to start from; give one");
    if (files.saveProfile && !files.calibrate)
        return usageError("--save-profile: only with --calibrate");
    if (files.calibrate && files.profile)
        return usageError("--calibrate fits a profile from neutral estimates: not with --profile");
    if (options.secondaries.size() > kMaxSecondaries)
        return usageError("--secondary: at most 7 secondaries (S1 to S7)");

    const Language language =
        lang ? (*lang == "zh" ? Language::Chinese : Language::English)
             : languageFromEnvironment([](const char* name) { return std::getenv(name); });
    if (batch) {
        std::ios::sync_with_stdio(false);
        return runBatch(std::cin, stdout, language);
    }
    return designOnce(options, answer, json, fix, otherCores, files, language);
}
