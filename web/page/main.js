// The page: the form drawn from the control table, its commands wired to the
// core, and the page's own few controls (Open, Save, the language switch).
// Like the window, it only moves texts: the fields go to the core as they
// are, and what the core gives back is shown as it is.

import { loadCore } from "./core.js";
import { Calibration } from "./calibration.js";
import { Construction } from "./construction.js";
import { CoreDimensions } from "./core_dimensions.js";
import { DcRequirements } from "./dc_form.js";
import { Identify } from "./identify.js";
import { designFileName, downloadText, fileBytes } from "./files.js";
import { drawForm, drawPageControls, labelForPhones, orderForPhones, retranslateForm, setCaption } from "./form.js";
import { fillIn, htmlLanguage, kPageTranslations, pageWord, translate, withoutAccessKey } from "./language.js";
import { FieldMarks } from "./marks.js";
import { SearchWorker } from "./search.js";

const kWindowContext = "eidesign::ui::DesignWindow";
const kDocumentContext = "eidesign::ui::DocumentWindow";
const kGuideContext = "eidesign::ui::GuideDialog";

// A result's mark as a picture the box draws at its right end, beside its colour.
function markPicture(glyph) {
    const svg = "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='12'>" +
        "<text x='4' y='10' text-anchor='middle' font-size='9' font-weight='bold' " +
        `font-family='DejaVu Sans, Segoe UI Symbol, sans-serif'>${glyph}</text></svg>`;
    return `url("data:image/svg+xml,${encodeURIComponent(svg)}")`;
}

// The legend under the form: each sample box in its colours, then its words (the core's).
function drawLegend(legend, entries) {
    const items = entries.map((entry) => {
        const item = document.createElement("span");
        item.className = "entry";
        const backgrounds = entry.backgrounds.length ? entry.backgrounds : ["#ffffff"];
        for (const background of backgrounds) {
            const sample = document.createElement("span");
            sample.className = "sample";
            sample.style.backgroundColor = background || "#ffffff";
            sample.classList.toggle("faded", entry.faded);
            sample.classList.toggle("italic", entry.italic);
            sample.classList.toggle("dcFrame", entry.dcFrame);
            sample.textContent = entry.sample || "\u00a0";
            sample.setAttribute("aria-hidden", "true");
            item.append(sample);
        }
        item.append(` ${entry.text}`);
        return item;
    });
    legend.replaceChildren(...items);
}

const byId = (id) => document.getElementById(id);

// Most searches end within a few tens of milliseconds and should show nothing; one that runs
// longer is a pause the user notices, and from about 300 ms on it says that it runs and can be
// cancelled, as in the window.
const kSearchShownAfterMs = 300;

async function startPage() {
    const core = await loadCore();
    const layout = core.form();
    const root = document.documentElement.style;
    root.setProperty("--form-width", `${layout.size[0]}px`);
    root.setProperty("--form-height", `${layout.size[1]}px`);
    for (const [name, colour] of Object.entries(layout.markColours))
        root.setProperty(`--mark-${name}`, colour);
    for (const [result, glyph] of Object.entries(core.guide("zh").marks))
        root.setProperty(`--mark-glyph-${result}`, markPicture(glyph));
    const formElement = byId("Form1");
    const drawn = drawForm(formElement, layout);
    const given = drawPageControls(formElement, drawn, layout.givenCores);
    // A DC requirement the core takes goes into its row's field, and the design is calculated.
    const dc = new DcRequirements(formElement, drawn, layout.dcRows, core, {
        fieldTexts: () => fieldTexts(),
        apply: (field, text) => {
            drawn.fields.get(field).value = text;
            calculate();
        },
    });
    // The mains, below the form, as the window's Supply dialog gives it; an edit there is an
    // edit of the design like one in the form.
    for (const name of ["mainsHz", "mainsLow", "mainsHigh"]) {
        const input = byId(name);
        drawn.fields.set(name, input);
        input.addEventListener("input", () => {
            edited();
            showMains();
        });
        input.addEventListener("keydown", (event) => {
            if (event.key === "Enter")
                calculate();
        });
    }
    const marks = new FieldMarks(drawn.fields, layout.inputs);
    // The construction has no box on the form: its texts go with the undrawn fields, and
    // a change is calculated at once, as the window does.
    const construction = new Construction({
        fieldTexts: () => fieldTexts(),
        apply: (texts) => {
            const before = JSON.stringify(fieldTexts());
            Object.assign(undrawn, texts);
            if (JSON.stringify(fieldTexts()) !== before) {
                edited();
                calculate();
            }
        },
    });
    // A given core by any size or by its dimensions: the size and the tick go into the
    // form, the dimensions with the undrawn fields; a change is calculated at once.
    const coreDimensions = new CoreDimensions({
        fieldTexts: () => fieldTexts(),
        apply: (texts) => {
            const before = JSON.stringify(fieldTexts());
            for (const [name, text] of Object.entries(texts)) {
                const input = drawn.fields.get(name);
                if (input)
                    input.value = text;
                else
                    undrawn[name] = text;
            }
            given.box.checked = given.box.value === "1";
            if (JSON.stringify(fieldTexts()) !== before) {
                edited();
                calculate();
            }
        },
    });
    orderForPhones(formElement);

    const page = {
        code: core.language([...navigator.languages], kPageTranslations),
        name: "",          // the design's name, kept in its file
        file: "",          // the file it was opened from or saved to
        saved: "",         // every field as last opened or saved, to tell unsaved changes
        calculations: 0,   // runs that have finished, for tests and the benchmark
        searches: 0,       // searches that have ended, found or cancelled, for tests
    };

    const tr = (context, source) => translate(page.code, context, source);

    // Fields the page has no control for go back to the core as they came, so that a
    // design opened calculates and saves whole.
    let undrawn = {};

    function fieldTexts() {
        const texts = { ...undrawn };
        for (const [name, input] of drawn.fields)
            texts[name] = input.value;
        return texts;
    }

    // The form's caption names the frequency the design is for: "50" in its text, in either
    // language, becomes the mains field's "60" or "50/60".
    const frequencyCaption = drawn.texts.find((text) => text.source === "工作频率：50Hz");
    function showMains() {
        if (frequencyCaption)
            frequencyCaption.element.textContent = tr(drawn.context, frequencyCaption.source)
                .replace("50", byId("mainsHz").value);
    }

    function showFields(texts) {
        undrawn = {};
        // Records of the fields leave out the tick box while it is not ticked, and the
        // secondaries' DC requirements while they are empty.
        const unrecorded = { chkCore: "0", mainsHz: "50", mainsLow: "-10", mainsHigh: "10",
            ...Object.fromEntries(layout.dcRows.map((row) => [row.field, ""])) };
        for (const [name, text] of Object.entries({ ...unrecorded, ...texts })) {
            const input = drawn.fields.get(name);
            if (!input) {
                undrawn[name] = text;
                continue;
            }
            input.value = text;
            // A number shows from its first digit when its box is too narrow.
            input.scrollLeft = 0;
        }
        given.box.checked = given.box.value === "1";
        showMains();
    }

    // Which boxes the user types into is the core's to say ("inputs" of each answer): a
    // given core's size and stack are inputs, a DC-fed row's voltage and current are not.
    // A given core's size is picked from the sizes a given core may have.
    function showInputs(inputs) {
        const typed = new Set(inputs);
        for (const [name, box] of drawn.fields) {
            if (box.type !== "text")
                continue;
            box.readOnly = !typed.has(name);
            box.tabIndex = box.readOnly ? -1 : 0;
        }
        const sizeBox = drawn.fields.get("TxtEI");
        sizeBox.hidden = typed.has("TxtEI");
        given.select.hidden = !sizeBox.hidden;
        // A size off the table sizes (typed in the Core dimensions dialog, or the overall
        // width of a core by its dimensions) is listed too, so that the list shows it.
        if (sizeBox.value && ![...given.select.options].some((o) => o.value === sizeBox.value))
            given.select.append(new Option(sizeBox.value, sizeBox.value));
        given.select.value = sizeBox.value;
        marks.setInputs(inputs);
    }

    // What every answer that takes the fields gives beside them (web_session.h): the
    // inputs that hold what the last Calculate wrote, the DC-fed rows, the inputs, whether
    // the results are older than the inputs, and whether Undo and Redo have work.
    function showState(state) {
        marks.together(() => {
            marks.showEdits({ stale: state.stale, carried: state.carried });
            const tips = dc.show(state.dc);
            marks.showDc(tips);
            showInputs(state.inputs);
        });
        showChanges(state);
    }

    // Undo and Redo of a Fix or a remedy, in the words of the window's Edit menu (which
    // names a remedy's change apart; the core does not say which change is next).
    const undoButton = byId("cmdUndo");
    const redoButton = byId("cmdRedo");
    function showChanges({ canUndo, canRedo }) {
        const fixWord = tr(kWindowContext, "修正");
        undoButton.disabled = !canUndo;
        redoButton.disabled = !canRedo;
        setCaption(undoButton, canUndo ? fillIn(tr(kDocumentContext, "撤销%1(&U)"), fixWord)
            : tr(kDocumentContext, "撤销(&U)"));
        setCaption(redoButton, canRedo ? fillIn(tr(kDocumentContext, "重做%1(&R)"), fixWord)
            : tr(kDocumentContext, "重做(&R)"));
    }
    given.box.addEventListener("input", () => {
        given.box.value = given.box.checked ? "1" : "0";
    });
    // A pick from the list fires input, which reaches the form as any edit does, then
    // change; a pick made by a script may fire change alone.
    const pickSize = () => {
        drawn.fields.get("TxtEI").value = given.select.value;
    };
    given.select.addEventListener("input", pickSize);
    given.select.addEventListener("change", () => {
        pickSize();
        edited();
    });

    const unsaved = () => JSON.stringify(fieldTexts()) !== page.saved;
    const markSaved = () => {
        page.saved = JSON.stringify(fieldTexts());
    };

    function showMessage(text) {
        byId("messageText").textContent = text;
        byId("message").hidden = false;
    }

    function hideMessage() {
        byId("message").hidden = true;
    }

    // A command the core refuses (a text too long, or not text) changes nothing:
    // the fields stay as they are, the field it names is marked and focused, and
    // the core's reason shows above the form until a command is taken again.
    let refused = false;
    function accepted(result) {
        if (refused) {
            for (const input of drawn.fields.values())
                input.removeAttribute("aria-invalid");
            hideMessage();
        }
        refused = result.refused !== undefined;
        if (!refused)
            return true;
        const box = drawn.fields.get(result.refused.field);
        box?.setAttribute("aria-invalid", "true");
        box?.focus();
        showMessage(result.refused.reason);
        return false;
    }

    // As in the window: after a run, any edit (and Clear) fades every result until
    // the next Calculate, and forgets what Undo would take back; the core says which.
    function refreshMarks() {
        const result = core.marks(fieldTexts(), page.code);
        if (accepted(result))
            showState(result);
    }

    // An edit also puts the panel below the form away: it was of the design before.
    function edited() {
        refreshMarks();
        showPanel(null);
    }

    // The runs: Calculate, Fix, a remedy of the list, Undo and Redo. A run that reaches
    // the core question without an answer changes nothing: the question is asked,
    // and the run is made again with the answer on the request as it was (the
    // dialog is modal meanwhile).
    let asked = null;
    function run(command, request = { fields: fieldTexts() }) {
        hideMessage();
        const result = core[command](request, page.code);
        if (!accepted(result))
            return null;
        if (result.question !== undefined) {
            asked = { command, request };
            askCore();
            return null;
        }
        // A Fix whose design needs remedies: they are searched in the worker, and the core
        // makes the Fix with what it found. A cancelled search leaves everything as it was.
        if (result.search !== undefined) {
            search(result.search, {
                found: (found) => tellSearched(run("fixFound", { ...request, found })),
                cancelled: () => showMessage(core.cancelledFix(page.code).status),
            });
            return null;
        }
        // A remedy, Undo or Redo with nothing to do in the core: nothing ran.
        if (result.fields === undefined)
            return null;
        showFields(result.fields);
        marks.together(() => {
            marks.showRun(result);
            showState(result);
        });
        showPanel(result.panel);
        if (result.stop && !result.stop.quiet)
            showMessage(result.stop.reason);
        page.calculations += 1;
        document.body.dataset.calculations = String(page.calculations);
        return result;
    }
    const calculate = () => run("calculate");

    // Calibrate from a wound unit and the shop profile: a profile chosen is calculated with at
    // once, as the window does; a refused file says why and changes nothing.
    const calibration = new Calibration({
        core,
        fieldTexts: () => fieldTexts(),
        code: () => page.code,
        chosen: (result) => {
            if (result.error !== undefined || result.refused)
                showMessage(result.error ?? result.refused.reason);
            else
                calculate();
        },
    });

    // The capacity of the design the form shows: calculated first if it has changed, and
    // searched in the worker once per run.
    function showCapacity() {
        let result = core.capacity(page.code);
        if (!result.panel && !result.search && calculate()?.completed)
            result = core.capacity(page.code);
        if (result.search) {
            search(result.search, {
                found: (found) => {
                    const shown = tellSearched(core.capacityFound({ found }, page.code));
                    if (shown.panel)
                        showPanel(shown.panel);
                },
            });
        } else if (result.panel) {
            showPanel(result.panel);
        }
    }

    // A long search in the worker (search.js): meanwhile nothing may change the design it is
    // of, so the toolbar, the form and the panel take no input (inert), the form and the panel
    // are marked busy and the cursor says so; after a while their buttons grey and
    // "Searching…" shows with Cancel, as the window's do. Esc cancels too. Then `found` has
    // the worker's answer (null: the core searches itself), or `cancelled` runs after a
    // Cancel.
    const searchWorker = new SearchWorker(core.wasm);
    const searchBar = byId("searching");
    let searching = false;
    async function search(request, { found, cancelled = () => {} }) {
        const focused = document.activeElement;
        const busy = [byId("toolbar"), formElement, panel];
        searching = true;
        document.body.classList.add("searching");
        for (const region of busy)
            region.inert = true;
        for (const region of [formElement, panel])
            region.setAttribute("aria-busy", "true");
        let greyed = [];
        const shown = setTimeout(() => {
            greyed = [...document.querySelectorAll("#toolbar button, #Form1 button, #panel button")]
                .filter((button) => !button.disabled);
            for (const button of greyed)
                button.disabled = true;
            searchBar.hidden = false;
        }, kSearchShownAfterMs);
        const outcome = await searchWorker.find(request);
        clearTimeout(shown);
        searchBar.hidden = true;
        for (const button of greyed)
            button.disabled = false;
        for (const region of [formElement, panel])
            region.removeAttribute("aria-busy");
        for (const region of busy)
            region.inert = false;
        document.body.classList.remove("searching");
        searching = false;
        // A Fix pressed from the keyboard gets its focus back, which inert took away.
        if (focused instanceof HTMLElement && focused !== document.body)
            focused.focus();
        if (outcome.cancelled)
            cancelled();
        else
            found(outcome.found);
        page.searches += 1;
        document.body.dataset.searches = String(page.searches);
    }
    // Where the last search was made, for the tests: "worker", or "here" when the core had
    // to make it itself (no worker, or it failed).
    function tellSearched(result) {
        if (result?.searchedHere !== undefined)
            document.body.dataset.searched = result.searchedHere ? "here" : "worker";
        return result;
    }
    byId("searchCancel").addEventListener("click", () => searchWorker.cancel());
    document.addEventListener("keydown", (event) => {
        if (searching && event.key === "Escape") {
            event.preventDefault();
            searchWorker.cancel();
        }
    });

    // Below the form: what the last Fix did, the capacity once asked for, and the
    // remedies of the design as the Fix found it, each a button that applies it.
    // Any edit, Calculate, Clear or Open puts it away: it was of another design.
    const panel = byId("panel");
    function showPanel(shown) {
        panel.hidden = !shown?.status && !shown?.capacity && !shown?.remedies;
        if (panel.hidden)
            return;
        byId("fixStatus").textContent = shown.status;
        const remedies = shown.remedies ?? [];
        const capacity = byId("capacityText");
        capacity.textContent = shown.capacity?.sentence ?? "";
        capacity.dataset.factor = shown.capacity?.factor ?? "";
        byId("remediesHeading").textContent = remedies.length ? shown.heading : shown.none ?? "";
        // Each applies by its index in the core's list, which has the other cores after the
        // design's own.
        const items = remedies.map((remedy, index) => {
            const item = document.createElement("li");
            const button = document.createElement("button");
            button.type = "button";
            button.textContent = remedy.line;
            button.dataset.changes = JSON.stringify(remedy.changes);
            button.classList.toggle("passes", remedy.passes);
            button.setAttribute("aria-pressed", String(remedy.applied));
            button.addEventListener("click",
                () => run("remedy", { fields: fieldTexts(), remedy: index }));
            item.append(button);
            return item;
        });
        byId("remedies").replaceChildren(...items.filter((_, index) => !remedies[index].otherCore));
        const others = items.filter((_, index) => remedies[index].otherCore);
        byId("otherCores").replaceChildren(...others);
        byId("otherCoresHeading").textContent =
            shown.otherCoresProven ? pageWord(page.code, "换用其他铁心") : "";
        byId("otherCoresNone").textContent = shown.otherCoresNone ?? "";
        byId("cmdOtherCores").hidden = !shown.offersOtherCores;
    }

    // On a given core the remedies that replace it come only when asked for: searched in the
    // worker, proven again by the core, and listed after the core's own. Fix never applies one.
    function showOtherCores() {
        const result = core.otherCores(page.code);
        if (result.search) {
            search(result.search, {
                found: (found) => {
                    const shown = tellSearched(core.otherCoresFound({ found }, page.code));
                    if (!shown.panel)
                        return;
                    showPanel(shown.panel);
                    // The button asked for them has gone: the keyboard goes on at the first.
                    if (document.activeElement === document.body)
                        byId("otherCores").querySelector("button")?.focus();
                },
            });
        } else if (result.panel) {
            showPanel(result.panel);
        }
    }

    // The window's two-button question: each core with its weight and what it means.
    const kQuestionContext = "eidesign::ui::CoreQuestionDialog";
    const question = byId("coreQuestion");
    function askCore() {
        byId("questionTitle").textContent = tr(kQuestionContext, "选择铁心");
        byId("question").textContent = tr(kQuestionContext, "这个输出功率用下面两种铁心都可以。请选一种：");
        const meanings = ["铁心重量 %1 kg：较小的叠片，叠得较厚", "铁心重量 %1 kg：较大的叠片，叠得较薄"];
        const buttons = [byId("core48"), byId("core57")];
        layout.questionOptions.forEach((option, i) => {
            const title = document.createElement("b");
            title.textContent = `EI-${option.EI} × ${option.H}`;
            buttons[i].replaceChildren(title, fillIn(tr(kQuestionContext, meanings[i]), option.Wcore));
        });
        question.returnValue = "";
        question.showModal();
    }
    // Escape or × cancels: the run goes on as with a cancelled prompt.
    question.addEventListener("close", () => {
        const { command, request } = asked;
        asked = null;
        run(command, { ...request, answer: question.returnValue || null });
    });

    function clear() {
        hideMessage();
        const result = core.clear(fieldTexts(), page.code);
        if (!accepted(result))
            return;
        showFields(result.fields);
        showPanel(null);
        showState(result);
    }

    function print() {
        hideMessage();
        if (!core.report(page.code)) {
            showMessage(tr(kWindowContext, "还没有可打印的设计：请先计算。"));
            return;
        }
        if (!marks.stale) {
            openSheet();
            return;
        }
        // As in the window: the sheet would show the last calculated design, not the form.
        byId("staleText").textContent =
            tr(kWindowContext, "输入在上次计算后改动过：预览显示的是上次计算的设计，与窗口里的输入不符。");
        setCaption(byId("staleCalculate"), tr(kWindowContext, "先计算(&C)"));
        setCaption(byId("staleLast"), tr(kWindowContext, "预览上次的设计(&L)"));
        stalePrint.returnValue = "";
        stalePrint.showModal();
    }

    const stalePrint = byId("stalePrint");
    stalePrint.addEventListener("close", () => {
        if (stalePrint.returnValue === "last") {
            openSheet();
        } else if (stalePrint.returnValue === "calculate") {
            // A run that stops, or waits for the core question, prints nothing.
            const result = calculate();
            if (result?.completed)
                openSheet();
        }
    });

    // The design sheet in a window of its own, for the browser's print or PDF.
    function openSheet() {
        const sheet = core.report(page.code);
        const view = window.open("", "_blank");
        if (!view) {
            printInFrame(sheet);
            return;
        }
        view.document.open();
        view.document.write(sheet);
        view.document.close();
        view.focus();
        view.print();
    }

    // Where no window may open, the sheet prints from a frame of the page.
    function printInFrame(sheet) {
        const frame = document.createElement("iframe");
        frame.hidden = true;
        frame.srcdoc = sheet;
        frame.addEventListener("load", () => {
            frame.contentWindow.print();
            setTimeout(() => frame.remove(), 0);
        });
        document.body.append(frame);
    }

    function save() {
        hideMessage();
        const fileName = designFileName(page.file, page.name);
        const result = core.save({ fields: fieldTexts(), name: page.name, file: fileName }, page.code);
        if (!accepted(result))
            return false;
        downloadText(result.text, fileName);
        page.file = fileName;
        markSaved();
        return true;
    }

    async function openFile(file) {
        hideMessage();
        let result;
        try {
            result = core.open(await fileBytes(file), file.name, page.code);
        } catch (error) {
            // A folder, or a file gone or locked since it was picked: the browser's reason.
            result = { error: error.message.replace(/\.$/, "") };
        }
        if (result.error !== undefined) {
            showMessage(fillIn(tr(kDocumentContext, "无法打开“%1”：%2。"), file.name, result.error));
            return;
        }
        showFields(result.fields);
        marks.clearAll();
        showState(result);
        showPanel(null);
        page.name = result.name;
        page.file = file.name;
        markSaved();
        if (result.warnings.length) {
            showMessage(fillIn(tr(kDocumentContext, "已打开“%1”，但其中有本程序不认识的内容：\n%2"),
                file.name, result.warnings.join("\n")));
        }
    }

    // Nothing the user made is lost without asking: unsaved changes first offer a save.
    const unsavedQuestion = byId("unsavedQuestion");
    let afterUnsaved = null;
    function whenSaved(then) {
        if (!unsaved()) {
            then();
            return;
        }
        byId("unsavedText").textContent = [
            fillIn(tr(kDocumentContext, "设计“%1”有未保存的修改。"), page.name || page.file || "Form1"),
            tr(kDocumentContext, "是否保存修改？"),
        ].join("\n");
        afterUnsaved = then;
        unsavedQuestion.returnValue = "";
        unsavedQuestion.showModal();
    }
    unsavedQuestion.addEventListener("close", () => {
        const then = afterUnsaved;
        afterUnsaved = null;
        // A refused save keeps the design open.
        if (unsavedQuestion.returnValue === "save" && !save())
            return;
        if (unsavedQuestion.returnValue !== "")
            then();
    });

    // Identify a transformer: the design its readings give opens as a new one, calculated.
    const identify = new Identify({
        identify: core.identify,
        whenSaved,
        opened: (result) => {
            hideMessage();
            showFields(result.fields);
            marks.clearAll();
            showState(result);
            showPanel(null);
            page.name = "";
            page.file = "";
            calculate();
        },
    });

    const picker = byId("openFile");
    picker.addEventListener("change", () => {
        const [file] = picker.files;
        picker.value = "";
        if (file)
            openFile(file);
    });

    function setLanguage(code) {
        page.code = code;
        document.documentElement.lang = htmlLanguage(code);
        document.title = fillIn(tr(kDocumentContext, "EI变压器设计 %1"), layout.version);
        retranslateForm(drawn, code);
        showMains();
        labelForPhones(formElement, withoutAccessKey(tr(kWindowContext, "整流负载(&L)…")));
        byId("cmdOpen").textContent = withoutAccessKey(tr(kDocumentContext, "打开(&O)…"));
        byId("cmdSave").textContent = withoutAccessKey(tr(kDocumentContext, "保存(&S)"));
        byId("unsavedSave").textContent = withoutAccessKey(tr(kDocumentContext, "保存(&S)"));
        byId("unsavedDiscard").textContent = withoutAccessKey(tr(kDocumentContext, "打开(&O)…"));
        for (const button of byId("languages").querySelectorAll("button"))
            button.setAttribute("aria-pressed", String(button.dataset.lang === code));
        // Each command says what it does, in the window's words.
        for (const [command, tip] of [["calculate", "计算：按输入选铁心并算出全部结果 (Enter)"],
            ["clear", "清零：线径、初级匝数和铁心改回 0，由下次计算重新选择"],
            ["print", "打印：预览上次计算的设计单 (Ctrl+P)"]])
            // The page has no Ctrl+P of its own: that key prints the browser's page.
            drawn.buttons.get(command).title = tr(kWindowContext, tip).replace(/ \(Ctrl\+P\)$/, "");
        const kSupplyContext = "eidesign::ui::SupplyDialog";
        byId("supplyTitle").textContent = tr(kSupplyContext, "电源");
        byId("mainsHzText").textContent = tr(kSupplyContext, "频率 (Hz)");
        byId("mainsLowText").textContent = tr(kSupplyContext, "电压下限 (%)");
        byId("mainsHighText").textContent = tr(kSupplyContext, "电压上限 (%)");
        given.caption.textContent = tr(kWindowContext, "铁心已知");
        given.label.title =
            tr(kWindowContext, "勾选后在左边填入铁心尺寸和叠厚，计算就用这个铁心，不再按输出功率选择");
        setCaption(given.fix, tr(kWindowContext, "修正(&I)"));
        given.fix.title = pageWord(code, "应用能通过全部检查的最佳修正方案");
        given.capacity.textContent = pageWord(code, "容量");
        given.capacity.title = pageWord(code, "这个铁心在各项检查下能带多大负载");
        byId("searchingText").textContent = pageWord(code, "正在搜索…");
        setCaption(byId("cmdOtherCores"), tr(kWindowContext, "在其他铁心上找修正方案…(&O)"));
        setCaption(byId("searchCancel"), tr(kWindowContext, "取消"));
        byId("searchCancel").title = tr(kWindowContext, "停止求证，设计不作改动 (Esc)");
        // The guide, the legend and the results' marks are the core's, in the page's language.
        const guide = core.guide(code);
        byId("guideTitle").textContent = tr(kGuideContext, "说明");
        byId("guideText").innerHTML = guide.html;
        byId("cmdGuide").textContent = withoutAccessKey(tr(kDocumentContext, "说明(&G)"));
        byId("cmdGuide").title = `${byId("cmdGuide").textContent} (F1)`;
        drawLegend(byId("legend"), guide.legend);
        marks.setResultMarks(guide.marks);
        marks.setLanguage(code);
        // The DC rows' tooltips are the core's sentences too.
        dc.setLanguage(code);
        construction.setLanguage(code);
        coreDimensions.setLanguage(code);
        identify.setLanguage(code);
        calibration.setLanguage(code);
        const state = core.marks(fieldTexts(), code);
        if (!state.refused)
            showState(state);
        // The panel's sentences are the core's: it says them again in the new language.
        if (!panel.hidden)
            showPanel(core.panel(code).panel);
    }

    // The form keeps its proportions: from 600 px to 1000 px it scales down to the width,
    // above 1000 px it grows with the screen (at most twice, and no taller than the screen
    // leaves beside the toolbar and the legend); below 600 px page.css lays it out as one
    // column of labelled rows.
    function fitToScreen() {
        const [width, height] = layout.size;
        const screen = document.documentElement.clientWidth;
        let scale = Math.min(1, screen / width);
        if (screen > 1000)
            scale = Math.max(1, Math.min(2, (screen - 32) / width, (window.innerHeight - 100) / height));
        document.documentElement.style.setProperty("--scale", String(scale));
        // Boxes change their width between the layouts: the figures fit them again.
        marks.applyAll(true);
    }

    // The guide, from Guide, F1 anywhere, or "?" outside a box being typed in.
    const guideDialog = byId("guideDialog");
    function showGuide() {
        if (!guideDialog.open)
            guideDialog.showModal();
    }
    byId("cmdGuide").addEventListener("click", showGuide);
    document.addEventListener("keydown", (event) => {
        const typing = event.target instanceof HTMLInputElement && !event.target.readOnly;
        if (event.key === "F1" || (event.key === "?" && !typing)) {
            event.preventDefault();
            showGuide();
        }
    });

    drawn.buttons.get("calculate").addEventListener("click", calculate);
    given.fix.addEventListener("click", () => run("fix"));
    given.capacity.addEventListener("click", showCapacity);
    byId("cmdOtherCores").addEventListener("click", showOtherCores);
    undoButton.addEventListener("click", () => run("undo"));
    redoButton.addEventListener("click", () => run("redo"));
    drawn.buttons.get("clear").addEventListener("click", clear);
    drawn.buttons.get("print").addEventListener("click", print);
    // A page cannot close its browser tab; the window's Exit has nothing to do here.
    drawn.buttons.get("exit").disabled = true;
    formElement.addEventListener("keydown", (event) => {
        if (event.key === "Enter" && event.target instanceof HTMLInputElement) {
            event.preventDefault();
            calculate();
        }
    });
    formElement.addEventListener("input", edited);
    byId("cmdSave").addEventListener("click", save);
    byId("cmdOpen").addEventListener("click", () => whenSaved(() => picker.click()));
    byId("messageClose").addEventListener("click", hideMessage);
    for (const button of byId("languages").querySelectorAll("button"))
        button.addEventListener("click", () => setLanguage(button.dataset.lang));

    document.addEventListener("dragover", (event) => {
        event.preventDefault();
        document.body.classList.add("dropping");
    });
    document.addEventListener("dragleave", () => document.body.classList.remove("dropping"));
    document.addEventListener("drop", (event) => {
        event.preventDefault();
        document.body.classList.remove("dropping");
        const [file] = event.dataTransfer.files;
        // A file dropped while a search runs would replace the design it is of.
        if (file && !searching)
            whenSaved(() => openFile(file));
    });
    window.addEventListener("beforeunload", (event) => {
        if (unsaved())
            event.preventDefault();
    });
    window.addEventListener("resize", fitToScreen);

    setLanguage(page.code);
    fitToScreen();
    markSaved();
    formElement.hidden = false;
    // Ready once the form has been painted: the frame after this one.
    requestAnimationFrame(() => setTimeout(() => {
        document.body.dataset.ready = String(performance.now());
    }, 0));
}

startPage().catch((error) => {
    const message = byId("message");
    byId("messageText").textContent = String(error);
    message.hidden = false;
});
