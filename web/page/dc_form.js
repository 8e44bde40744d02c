// Secondaries that feed a rectifier and a reservoir capacitor. Each secondary's
// row has a small DC button between its voltage and current boxes; it opens a
// form for the row's requirement (a bridge or a full-wave centre tap, the DC
// volts and amps, the capacitance). The core reads the typed parts into the
// row's dc field (dcS1 to dcS7, kept in a hidden input of the form) or says
// which part it refuses, and describes each DC-fed row for its tooltip: the
// page only moves the texts.

import { fillIn, pageWord } from "./language.js";

const element = (id) => document.getElementById(id);

/// The DC buttons and the hidden dc fields of the form, and the form that edits them.
export class DcRequirements {
    /// Draws a button on each row of `rows` (the core's dcRows) into `form` and adds the
    /// row's dc field to `drawn.fields`. `fieldTexts()` gives every field of the form,
    /// `apply(field, text)` takes a text the core accepted.
    constructor(form, drawn, rows, core, { fieldTexts, apply }) {
        this.rows = rows;
        this.core = core;
        this.fieldTexts = fieldTexts;
        this.apply = apply;
        this.code = "zh";
        this.described = new Map();
        this.buttons = new Map();
        for (const row of rows) {
            const input = document.createElement("input");
            input.type = "hidden";
            input.id = row.field;
            // Between the voltage and the current box, 4 px from each.
            const [voltage, current] = row.ac.map((name) => drawn.fields.get(name).style);
            const left = parseFloat(voltage.left) + parseFloat(voltage.width) + 4;
            const button = document.createElement("button");
            button.type = "button";
            button.id = `cmdDc${row.winding}`;
            button.className = "dc font-arial9";
            button.textContent = "DC";
            Object.assign(button.style, { left: `${left}px`, top: voltage.top,
                width: `${parseFloat(current.left) - 4 - left}px`, height: voltage.height });
            button.addEventListener("click", () => this.open(row));
            form.append(input, button);
            drawn.fields.set(row.field, input);
            this.buttons.set(row.field, button);
        }
        this.dialog = element("dcDialog");
        element("dcForm").addEventListener("submit", (event) => this.submit(event));
    }

    /// The language of the form's words and the buttons' tooltips.
    setLanguage(code) {
        this.code = code;
        this.showButtons();
    }

    /// Shows the DC-fed rows the core described (the "dc" of a Calculate or of marks):
    /// gives each voltage and current field they fill with its tooltip.
    show(described) {
        this.described = new Map(described.map((row) => [row.field, row]));
        this.showButtons();
        const tips = new Map();
        for (const row of described) {
            for (const name of row.ac)
                tips.set(name, this.tip(row));
        }
        return tips;
    }

    tip(row) {
        return [row.tip, ...row.lines].join("\n");
    }

    // A DC-fed row's button is pressed, with the requirement in its tooltip; the second
    // half of a centre tap is the first's to edit.
    showButtons() {
        const halves = new Map();
        for (const row of this.described.values()) {
            for (const name of row.ac.slice(2))
                halves.set(name, row);
        }
        for (const row of this.rows) {
            const button = this.buttons.get(row.field);
            const own = this.described.get(row.field);
            const half = halves.get(row.ac[0]);
            button.setAttribute("aria-pressed", String(Boolean(own || half)));
            button.disabled = Boolean(half) && !own;
            button.title = own || half ? this.tip(own ?? half)
                : pageWord(this.code, "直流要求：这个次级接桥式或中心抽头整流和电容");
        }
    }

    word(source, ...values) {
        return fillIn(pageWord(this.code, source), ...values);
    }

    /// Opens the form on `row` with the requirement it has.
    open(row) {
        const has = this.described.get(row.field);
        this.row = row;
        element("dcTitle").textContent = this.word("%1 的直流要求", row.winding);
        element("dcBridgeText").textContent = this.word("桥式整流");
        element("dcCentreTapText").textContent = row.next
            ? this.word("全波中心抽头：%1 与 %2 两半相等，双线并绕", row.winding, row.next)
            : this.word("全波中心抽头：%1 之后没有次级", row.winding);
        element("dcHalfWave").textContent = this.word("不提供半波整流：它的直流电流会磁化铁心。");
        element("dcVoltsText").textContent = this.word("直流电压");
        element("dcAmpsText").textContent = this.word("直流电流");
        element("dcMicrofaradsText").textContent = this.word("电容");
        element("dcOk").textContent = this.word("确定");
        element("dcRemove").textContent = this.word("去掉");
        element("dcRemove").hidden = !has;
        element("dcCentreTap").disabled = !row.next;
        element(has?.kind === "ct" && row.next ? "dcCentreTap" : "dcBridge").checked = true;
        for (const part of ["volts", "amps", "microfarads"])
            this.input(part).value = has?.[part] ?? "";
        this.refuse(null);
        const lines = element("dcLines");
        lines.textContent = has?.lines.join("\n") ?? "";
        lines.hidden = !lines.textContent;
        this.dialog.showModal();
        this.input("volts").focus();
    }

    input(part) {
        return element(`dc${part[0].toUpperCase()}${part.slice(1)}`);
    }

    // The core's reason for refusing what was typed, at the part it names.
    refuse(error) {
        for (const part of ["volts", "amps", "microfarads"])
            this.input(part).removeAttribute("aria-invalid");
        element("dcError").textContent = error?.reason ?? "";
        element("dcError").hidden = !error;
        // The kind is picked, not typed: it has no box to mark.
        const box = error?.part && this.input(error.part);
        if (box) {
            box.setAttribute("aria-invalid", "true");
            box.focus();
        }
    }

    submit(event) {
        event.preventDefault();
        const field = this.row.field;
        // Enter in a box submits with the first button, OK.
        const action = event.submitter?.value ?? "ok";
        if (action !== "ok") {
            this.dialog.close();
            if (action === "remove")
                this.apply(field, "");
            return;
        }
        const request = { fields: this.fieldTexts(), row: field,
            kind: element("dcCentreTap").checked ? "ct" : "bridge" };
        for (const part of ["volts", "amps", "microfarads"])
            request[part] = this.input(part).value;
        const result = this.core.dcRequirement(request, this.code);
        if (result.refused || result.error) {
            this.refuse(result.error ?? { part: "", reason: result.refused.reason });
            return;
        }
        this.dialog.close();
        this.apply(field, result.text);
    }
}
