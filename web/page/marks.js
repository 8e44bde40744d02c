// How a field looks beyond its row of the control table, as in the window:
// the colour of the check it shows, the grey of a field the last run stopped
// before reaching, the faded text of a result whose inputs have changed since
// it was calculated, and the italics of an input holding what the last
// Calculate wrote, and the frame of a voltage or current that a DC requirement
// fills (dc_form.js). Each mark has its tooltip; a field's look is worked out
// from all of them at once, so that setting one never loses another.

import { translate } from "./language.js";

// The window's tooltips, by its translation context and Chinese source text.
const kMarksContext = "FieldMarks";
const kNotReached = "上次计算未算到此项";
const kStale = "输入已改动，此结果是改动前算的：请重新计算";
const kCarried = "由上次计算写入；填 0 或按清零即重新计算";

function markText(code, source) {
    return translate(code, kMarksContext, source);
}

/// The marks of every field of a drawn form.
export class FieldMarks {
    constructor(fields, inputs) {
        this.fields = fields;
        this.inputs = new Set(inputs);
        this.code = "zh";
        this.state = new Map();
        for (const name of fields.keys())
            this.state.set(name,
                { check: "", tone: "", tip: "", unreached: false, carried: false, dc: "" });
        this.stale = false;
    }

    /// The fields the user types into now (a given core makes its size and stack inputs).
    setInputs(inputs) {
        this.inputs = new Set(inputs);
        this.applyAll();
    }

    /// The language of the tooltips.
    setLanguage(code) {
        this.code = code;
        this.applyAll();
    }

    /// The marks a Calculate leaves (the core's answer to it).
    showRun(result) {
        for (const mark of this.state.values()) {
            mark.check = "";
            mark.tone = "";
            mark.tip = "";
            mark.unreached = false;
        }
        for (const check of result.checks ?? []) {
            const mark = this.state.get(check.field);
            mark.check = check.result === "pass" ? "" : check.result;
            mark.tip = check.tip;
        }
        const verdict = this.state.get("txtRO");
        if (result.completed) {
            verdict.tone = result.verdict.tone === "pass" ? "" : result.verdict.tone;
            verdict.tip = result.verdict.details;
        }
        for (const name of result.unreached ?? [])
            this.state.get(name).unreached = true;
        this.showEdits({ stale: false, carried: result.carried });
    }

    /// The marks that follow the fields as they are (the core's marks of them).
    showEdits(marks) {
        this.stale = marks.stale;
        const carried = new Set(marks.carried);
        for (const [name, mark] of this.state)
            mark.carried = carried.has(name);
        this.applyAll();
    }

    /// The fields DC requirements fill, by name, with the requirement's tooltip.
    showDc(tips) {
        for (const [name, mark] of this.state)
            mark.dc = tips.get(name) ?? "";
        this.applyAll();
    }

    /// Every mark off, as on a fresh form.
    clearAll() {
        this.showRun({ checks: [], unreached: [], carried: [] });
    }

    /// Whether the field is marked as not reached by the last run.
    unreached(name) {
        return this.state.get(name).unreached;
    }

    applyAll() {
        // A result wider than its box ends in an ellipsis (page.css) and shows whole
        // in its tooltip; measured before any mark changes, in one layout.
        const cut = [...this.fields].filter(([, input]) =>
            input.readOnly && input.scrollWidth > input.clientWidth);
        const whole = new Map(cut.map(([name, input]) => [name, input.value]));
        for (const name of this.state.keys())
            this.apply(name, whole.get(name));
    }

    apply(name, whole) {
        const input = this.fields.get(name);
        const mark = this.state.get(name);
        const stale = this.stale && !this.inputs.has(name);
        input.classList.toggle("check-tight", mark.check === "tight");
        input.classList.toggle("check-fail", mark.check === "fail");
        input.classList.toggle("tone-tight", mark.tone === "tight");
        input.classList.toggle("tone-fail", mark.tone === "fail");
        input.classList.toggle("unreached", mark.unreached);
        input.classList.toggle("stale", stale && !mark.unreached);
        input.classList.toggle("carried", mark.carried);
        input.classList.toggle("dc-fed", mark.dc !== "");
        const tips = whole ? [whole] : [];
        if (mark.unreached)
            tips.push(markText(this.code, kNotReached));
        else if (stale)
            tips.push(markText(this.code, kStale));
        if (mark.carried)
            tips.push(markText(this.code, kCarried));
        if (mark.tip && !mark.unreached)
            tips.push(mark.tip);
        if (mark.dc)
            tips.push(mark.dc);
        if (tips.length)
            input.title = tips.join("\n");
        else
            input.removeAttribute("title");
    }
}
