#include "web/web_session.h"

#include "web/form_json.h"
#include "web/page_request.h"
#include "web/web_search.h"

#include "calibration/shop_profile.h"
#include "checks/verdict.h"
#include "fields/outcome.h"
#include "fields/windings.h"
#include "files/design_file.h"
#include "report/words.h"
#include "studies/identify.h"
#include "text/language.h"
#include "text/number_text.h"
#include "text/utf8.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace eidesign::web {
namespace {

std::string finish(const JsonWriter& writer) {
    return std::string(writer.text());
}

// One member of the object being written.
void put(JsonWriter& writer, std::string_view key, std::string_view text) {
    writer.key(key);
    writer.string(text);
}

void putFlag(JsonWriter& writer, std::string_view key, bool value) {
    writer.key(key);
    writer.boolean(value);
}

// What the page marks the fields with after any command (see web_session.h).
void writeState(JsonWriter& writer, const DesignSession& session, const FormFields& fields,
                Language language) {
    std::vector<Field> carried;
    for (Field field : kCarriedFields) {
        if (session.holdsRunValue(field, fields))
            carried.push_back(field);
    }
    writeFieldList(writer, "carried", carried);
    writeInputs(writer, fields);
    writer.key("dc");
    writer.startArray();
    for (const DcRowView& row : session.dcRows(fields, language)) {
        writer.startObject();
        put(writer, "field", controlName(row.field));
        put(writer, "text", row.text);
        writeFieldList(writer, "ac", row.filled);
        // The parts the row's form opens with.
        if (const std::optional<DcRequirement>& requirement = row.requirement) {
            put(writer, "kind", requirement->kind == RectifierKind::CentreTap ? "ct" : "bridge");
            // A least trough keeps its "min" in the box, as the grammar reads it.
            put(writer, "volts",
                (requirement->minimum ? "min" : "") + formatNumber(requirement->Vdc));
            put(writer, "amps", formatNumber(requirement->Idc));
            put(writer, "microfarads", formatNumber(requirement->C * 1e6));
        }
        put(writer, "tip", row.tip);
        writer.key("lines");
        writer.startArray();
        for (const std::string& line : row.lines)
            writer.string(line);
        writer.endArray();
        writer.endObject();
    }
    writer.endArray();
    putFlag(writer, "stale", session.stale());
    putFlag(writer, "canUndo", session.canUndo());
    putFlag(writer, "canRedo", session.canRedo());
}

// What the session's last result shows in the fields (see WebSession::calculate).
void writeResult(JsonWriter& writer, const DesignSession& session, const InMemoryFields& fields,
                 Language language) {
    const std::optional<CalculateResult>& last = session.lastResult();
    writeFields(writer, fields);
    putFlag(writer, "completed", last && last->completed());
    if (last && last->calculation.outcome.stop) {
        const RunStop& stop = *last->calculation.outcome.stop;
        writer.key("stop");
        writer.startObject();
        put(writer, "reason", describe(stop, language));
        // A cancelled question is the user's own choice: nothing to tell.
        putFlag(writer, "quiet", stop.reason == StopReason::QuestionUnanswered);
        writer.endObject();
        writeFieldList(writer, "unreached", last->unreached());
    }
    writer.key("checks");
    writer.startArray();
    for (const FieldCheck& check : session.fieldChecks(language)) {
        writer.startObject();
        put(writer, "field", controlName(check.field));
        put(writer, "result", resultName(check.result));
        put(writer, "tip", check.tip);
        writer.endObject();
    }
    writer.endArray();
    const VerdictBox verdict = last ? last->verdict : VerdictBox{};
    writer.key("verdict");
    writer.startObject();
    put(writer, "details", verdict.details);
    put(writer, "tone", resultName(verdict.tone));
    writer.endObject();
    std::vector<Field> carriedOver;
    for (std::size_t i = 0; last && i < last->calculation.carriedOver.size(); ++i)
        carriedOver.push_back(last->calculation.carriedOver[i].field);
    writeFieldList(writer, "carriedOver", carriedOver);
    writeState(writer, session, fields, language);
}

// The remedies the worker found on this very design, proven again here; anything else is no
// answer for it, and the search is made here instead, which `searchedHere` tells.
RemedySearch foundOrHere(const std::optional<SearchFound>& found, RemedyScope scope,
                         bool& searchedHere) {
    return [&found, scope,
            &searchedHere](const CalculateResult& result,
                           const FieldTexts& shown) -> std::optional<std::vector<Remedy>> {
        searchedHere = !found || found->shown != shown;
        if (searchedHere)
            return remediesOf(result, shown, nullptr, scope);
        return reproveRemedies(shown, result.calculation.outcome.values,
                               *result.calculation.assessment, found->remedies);
    };
}

} // namespace

std::string WebSession::run(Command command, std::string_view requestJson,
                            std::string_view languageCode) {
    const Language language = coreLanguageFor(languageCode);
    const PageRequest read = readRequest(requestJson, language);
    if (!read.refusal.empty())
        return refusalJson(read);
    std::optional<std::string> question;
    InMemoryFields fields = read.answeringFields(question);
    // The pass that only finds the question must leave no trace in the session.
    const DesignSession before = m_session;
    m_session.takeEdits(fields);
    bool ran = true;
    bool searchedHere = false; // FixFound: what the worker found was no answer for this design
    switch (command) {
    case Command::Calculate:
        m_session.calculate(fields, language);
        break;
    case Command::Fix:
        m_session.fix(fields, language);
        break;
    case Command::FixFound: {
        const std::optional<SearchFound> found =
            readFound(read.document.find("found"), SearchKind::Remedies);
        m_session.fixWith(fields, language, foundOrHere(found, RemedyScope::OwnCore, searchedHere));
        break;
    }
    case Command::Remedy: {
        // An index of the list: a whole number, as the page sends it.
        const JsonValue* member = read.document.find("remedy");
        ran = member && member->kind == JsonValue::Kind::Integer && member->integer >= 0 &&
              member->integer <= 0xFFFFFFFF &&
              m_session.applyRemedy(static_cast<std::size_t>(member->integer), fields, language);
        break;
    }
    case Command::Undo:
        ran = m_session.undo(fields);
        break;
    case Command::Redo:
        ran = m_session.redo(fields);
        break;
    }
    JsonWriter writer;
    writer.startObject();
    if (question) {
        m_session = before;
        put(writer, "question", *question);
        writer.endObject();
        return finish(writer);
    }
    if (!ran)
        return "{}";
    const std::optional<CalculateResult>& last = m_session.lastResult();
    if (last && last->completed())
        m_lastReport = reportOfRun(last->entered, last->shown, last->calculation);
    else if (command == Command::Undo || command == Command::Redo)
        m_lastReport.reset(); // the sheet would be of a design the form no longer shows
    writeResult(writer, m_session, fields, language);
    if (command != Command::Calculate)
        writePanel(writer, language);
    if (command == Command::FixFound)
        putFlag(writer, "searchedHere", searchedHere);
    writer.endObject();
    return finish(writer);
}

std::string WebSession::fix(std::string_view requestJson, std::string_view languageCode) {
    const Language language = coreLanguageFor(languageCode);
    const PageRequest read = readRequest(requestJson, language);
    if (!read.refusal.empty())
        return refusalJson(read);
    std::optional<std::string> question;
    InMemoryFields fields = read.answeringFields(question);
    // The Fix's own Calculate, on copies of the session and the fields: it comes to the
    // question, and to the design the search is of, exactly where the Fix will (a run is
    // deterministic), and the session stays as it is until the Fix is made.
    DesignSession trial = m_session;
    trial.takeEdits(fields);
    const CalculateResult& result = trial.calculate(fields, language);
    JsonWriter writer;
    writer.startObject();
    if (question) {
        put(writer, "question", *question);
    } else if (result.completed() && worstCheck(*result.calculation.assessment)) {
        writeSearchRequest(writer, SearchKind::Remedies, result, trial.answer());
    } else {
        // Nothing to search: the Fix says so, or that its run stopped, at once.
        return run(Command::Fix, requestJson, languageCode);
    }
    writer.endObject();
    return finish(writer);
}

std::string WebSession::cancelledFix(std::string_view languageCode) const {
    FixResult cancelled;
    cancelled.outcome = FixOutcome::Cancelled;
    JsonWriter writer;
    writer.startObject();
    put(writer, "status", describe(cancelled, coreLanguageFor(languageCode)));
    writer.endObject();
    return finish(writer);
}

std::string WebSession::capacity(std::string_view languageCode) {
    if (m_session.knownCapacity())
        return panel(languageCode);
    if (!m_session.resultsCurrent())
        return "{}";
    JsonWriter writer;
    writer.startObject();
    writeSearchRequest(writer, SearchKind::Capacity, *m_session.lastResult(), m_session.answer());
    writer.endObject();
    return finish(writer);
}

std::string WebSession::capacityFound(std::string_view requestJson, std::string_view languageCode) {
    const PageRequest read = readRequest(requestJson, coreLanguageFor(languageCode));
    if (!read.refusal.empty())
        return refusalJson(read);
    if (!m_session.resultsCurrent())
        return "{}";
    const std::optional<SearchFound> found =
        readFound(read.document.find("found"), SearchKind::Capacity);
    // What the worker found on this very design; anything else is searched here.
    const bool adopted = found && found->shown == m_session.lastResult()->shown &&
                         m_session.adoptCapacity(found->asWound, found->rewound);
    if (!adopted && !m_session.capacity())
        return "{}";
    JsonWriter writer;
    writer.startObject();
    writePanel(writer, coreLanguageFor(languageCode));
    putFlag(writer, "searchedHere", !adopted);
    writer.endObject();
    return finish(writer);
}

std::string WebSession::otherCores(std::string_view languageCode) {
    const RemedyList* list = m_session.remedyList();
    if (!list)
        return "{}";
    if (list->otherCoresProven)
        return panel(languageCode);
    if (!m_session.offersOtherCores())
        return "{}";
    JsonWriter writer;
    writer.startObject();
    // The design shown is the one the list was proven on, with the answer it had there.
    writeSearchRequest(writer, SearchKind::OtherCores, *m_session.lastResult(), list->answer);
    writer.endObject();
    return finish(writer);
}

std::string WebSession::otherCoresFound(std::string_view requestJson,
                                        std::string_view languageCode) {
    const PageRequest read = readRequest(requestJson, coreLanguageFor(languageCode));
    if (!read.refusal.empty())
        return refusalJson(read);
    if (!m_session.offersOtherCores())
        return "{}";
    const std::optional<SearchFound> found =
        readFound(read.document.find("found"), SearchKind::OtherCores);
    bool searchedHere = false;
    m_session.otherCoresWith(foundOrHere(found, RemedyScope::OtherCores, searchedHere));
    JsonWriter writer;
    writer.startObject();
    writePanel(writer, coreLanguageFor(languageCode));
    putFlag(writer, "searchedHere", searchedHere);
    writer.endObject();
    return finish(writer);
}

std::string WebSession::panel(std::string_view languageCode) {
    JsonWriter writer;
    writer.startObject();
    writePanel(writer, coreLanguageFor(languageCode));
    writer.endObject();
    return finish(writer);
}

void WebSession::writePanel(JsonWriter& writer, Language language) {
    writer.key("panel");
    writer.startObject();
    put(writer, "status", m_session.status(language));
    // As the Capacity command worked it out: nothing is searched here.
    if (const Capacity* capacity = m_session.knownCapacity()) {
        writer.key("capacity");
        writer.startObject();
        put(writer, "sentence", capacitySentence(*capacity, language));
        // The transformer as wound, and the same core rewound with wires chosen again.
        writer.key("factor");
        writer.number(capacity->asWound.factor);
        writer.key("rewound");
        writer.number(capacity->rewound.factor);
        writer.endObject();
    }
    if (const RemedyList* list = m_session.remedyList()) {
        const Words& words = wordsFor(language);
        put(writer, "heading", words.remedies);
        if (list->remedies.empty())
            put(writer, "none", words.noRemedy);
        putFlag(writer, "offersOtherCores", m_session.offersOtherCores());
        putFlag(writer, "otherCoresProven", list->otherCoresProven);
        if (list->otherCoresProven &&
            std::none_of(list->remedies.begin(), list->remedies.end(),
                         [](const Remedy& remedy) { return remedy.otherCore; }))
            put(writer, "otherCoresNone", words.noRemedy);
        writer.key("remedies");
        writer.startArray();
        for (std::size_t i = 0; i < list->remedies.size(); ++i) {
            const Remedy& remedy = list->remedies[i];
            writer.startObject();
            put(writer, "line", remedyLine(remedy, list->provenOn, language));
            writer.key("changes");
            writer.startObject();
            for (const FieldChange& change : remedy.changes) {
                writer.key(controlName(change.field));
                writer.string(change.text);
            }
            writer.endObject();
            putFlag(writer, "passes", remedy.passes);
            putFlag(writer, "applied", list->applied == i);
            putFlag(writer, "otherCore", remedy.otherCore);
            writer.endObject();
        }
        writer.endArray();
    }
    writer.endObject();
}

std::string WebSession::dcRequirement(std::string_view requestJson, std::string_view languageCode) {
    const Language language = coreLanguageFor(languageCode);
    const PageRequest read = readRequest(requestJson, language);
    JsonWriter writer;
    writer.startObject();
    const auto refuse = [&writer](std::optional<DcBox> part, std::string_view reason) {
        writer.key("error");
        writer.startObject();
        put(writer, "part",
            part ? kDcBoxNames[static_cast<std::size_t>(*part)] : std::string_view());
        put(writer, "reason", reason);
        writer.endObject();
        writer.endObject();
        return finish(writer);
    };
    // A part the parser could not read (a lone surrogate typed into it) is refused there.
    if (read.part)
        return refuse(read.part, dcBoxReason(*read.part, language));
    if (!read.refusal.empty())
        return refusalJson(read);
    const InMemoryFields fields(read.fields());
    m_session.takeEdits(fields);
    // The row by its dc field; 0, which the session refuses, for any other name.
    const std::optional<Field> row = fieldByName(read.text("row"));
    int winding = 0;
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        if (row == kDcFields[static_cast<std::size_t>(k)])
            winding = k;
    }
    const Expected<std::string, DcRefusal> entry =
        DesignSession::dcEntry(fields, winding, read.text("kind"), read.text("volts"),
                               read.text("amps"), read.text("microfarads"), language);
    if (!entry)
        return refuse(entry.error().part, entry.error().reason);
    put(writer, "text", *entry);
    writer.endObject();
    return finish(writer);
}

std::string WebSession::calibrate(std::string_view requestJson, std::string_view languageCode) {
    const Language language = coreLanguageFor(languageCode);
    const PageRequest read = readRequest(requestJson, language);
    if (!read.refusal.empty())
        return refusalJson(read);
    JsonWriter writer;
    writer.startObject();
    const Expected<UnitMeasurements, std::string> measured =
        readMeasurements(read.text("measurements"), language);
    if (!measured) {
        put(writer, "error", measured.error());
    } else if (Expected<Calibration, std::string> fit =
                   eidesign::calibrate(read.fields(), m_session.answer(), *measured, language);
               !fit) {
        put(writer, "error", fit.error());
    } else {
        // A name that is no text (a lone surrogate typed) is the default one.
        std::string name(read.text("name"));
        if (name.empty() || !isValidUtf8(name))
            name = language == Language::Chinese ? "我的车间" : "My workshop";
        put(writer, "text", calibrationText(*fit, language));
        put(writer, "profile", shopProfileJson(profileOf(*fit, std::move(name))));
    }
    writer.endObject();
    return finish(writer);
}

std::string WebSession::chooseProfile(std::string_view requestJson, std::string_view languageCode) {
    const Language language = coreLanguageFor(languageCode);
    const PageRequest read = readRequest(requestJson, language);
    if (!read.refusal.empty())
        return refusalJson(read);
    JsonWriter writer;
    writer.startObject();
    const std::string_view text = read.text("profile");
    if (text.empty()) {
        m_session.chooseProfile({});
        put(writer, "name", "");
    } else if (const Expected<ShopProfile, std::string> profile = readShopProfile(text, language);
               !profile) {
        put(writer, "error", profile.error());
    } else {
        m_session.chooseProfile(profile->factors());
        put(writer, "name", profile->name);
    }
    writer.endObject();
    return finish(writer);
}

std::string WebSession::clear(std::string_view requestJson, std::string_view languageCode) {
    const Language language = coreLanguageFor(languageCode);
    const PageRequest read = readRequest(requestJson, language);
    if (!read.refusal.empty())
        return refusalJson(read);
    InMemoryFields fields(read.fields());
    m_session.takeEdits(fields);
    m_session.clear(fields);
    JsonWriter writer;
    writer.startObject();
    writeFields(writer, fields);
    writeState(writer, m_session, fields, language);
    writer.endObject();
    return finish(writer);
}

std::string WebSession::marks(std::string_view requestJson, std::string_view languageCode) {
    const Language language = coreLanguageFor(languageCode);
    const PageRequest read = readRequest(requestJson, language);
    if (!read.refusal.empty())
        return refusalJson(read);
    const InMemoryFields fields(read.fields());
    m_session.takeEdits(fields);
    JsonWriter writer;
    writer.startObject();
    writeState(writer, m_session, fields, language);
    writer.endObject();
    return finish(writer);
}

std::string WebSession::report(std::string_view languageCode) const {
    if (!m_lastReport)
        return {};
    DesignReport report = *m_lastReport;
    // The heading names the design as it is called now: it may have been saved since.
    if (report.document) {
        report.document->name = m_documentName;
        report.document->file = m_documentFile;
    }
    return designReportHtml(report, coreLanguageFor(languageCode));
}

std::string WebSession::save(std::string_view requestJson, std::string_view languageCode) {
    const PageRequest read = readRequest(requestJson, coreLanguageFor(languageCode));
    if (!read.refusal.empty())
        return refusalJson(read);
    DesignFile design;
    design.fields = read.fields();
    m_session.takeEdits(InMemoryFields(design.fields));
    design.name = std::string(read.text("name"));
    design.saved = utcTimestamp(std::chrono::system_clock::now());
    m_documentName = design.name;
    m_documentFile = std::string(read.text("file"));
    JsonWriter writer;
    writer.startObject();
    put(writer, "text", designFileText(design));
    writer.endObject();
    return finish(writer);
}

std::string WebSession::open(std::string_view bytes, std::string_view fileName,
                             std::string_view languageCode) {
    const Language language = coreLanguageFor(languageCode);
    const DesignFileRead read = parseDesignFile(bytes);
    JsonWriter writer;
    writer.startObject();
    if (!read.design) {
        put(writer, "error", describe(read.design.error(), language));
        writer.endObject();
        return finish(writer);
    }
    InMemoryFields fields;
    m_session.open(fields, read.design->fields, language);
    m_lastReport.reset();
    m_documentName = read.design->name;
    m_documentFile = std::string(fileName);
    writeFields(writer, fields);
    put(writer, "name", read.design->name);
    writer.key("warnings");
    writer.startArray();
    for (const DesignFileWarning& warning : read.warnings)
        writer.string(describe(warning, language));
    writer.endArray();
    writeState(writer, m_session, fields, language);
    writer.endObject();
    return finish(writer);
}

std::string WebSession::identify(std::string_view measurementsJson, bool open,
                                 std::string_view languageCode) {
    const Language language = coreLanguageFor(languageCode);
    JsonWriter writer;
    writer.startObject();
    const Expected<Measurements, MeasurementProblem> read = readMeasurements(measurementsJson);
    if (!read) {
        put(writer, "error", describe(read.error(), language));
        writer.endObject();
        return finish(writer);
    }
    const Expected<Identification, IdentifyFailure> found = identifyTransformer(*read);
    if (!found) {
        put(writer, "error", describe(found.error().stop, language));
        writer.endObject();
        return finish(writer);
    }
    writer.key("lines");
    writer.startArray();
    for (const std::string& line : identificationLines(*found, language))
        writer.string(line);
    writer.endArray();
    if (!open) {
        writer.key("design");
        writer.startObject();
        for (Field field : kAllFields) {
            writer.key(controlName(field));
            writer.string(found->design[indexOf(field)]);
        }
        writer.endObject();
        writer.endObject();
        return finish(writer);
    }
    // A new design, as a file opened afresh: nothing carried, no result, no history.
    InMemoryFields fields;
    m_session.open(fields, found->design, language);
    m_lastReport.reset();
    m_documentName.clear();
    m_documentFile.clear();
    writeFields(writer, fields);
    writeState(writer, m_session, fields, language);
    writer.endObject();
    return finish(writer);
}

} // namespace eidesign::web
