// Identify a transformer: the readings a person takes on one nobody has the
// papers of, in the words of the window's Identify dialog. The page builds the
// measurement file's JSON from the boxes and hands it to the core, which
// identifies it (studies/identify.h) and, on "Open as design", opens the design
// it gives in the session as a file's is. The page judges nothing itself.

import { translate } from "./language.js";

const kIdentifyContext = "eidesign::ui::IdentifyDialog";
const idElement = (id) => document.getElementById(id);
// P1 and the seven secondaries of the form; one or two no-load readings.
const kIdentifyWindingRows = 8;
const kIdentifyNoLoadRows = 2;

const kIdentifyLabels = [
    ["idTitle", "识别变压器"],
    ["idSupplyText", "电源电压 (V)"],
    ["idCoreText", "铁心（尺寸x叠厚，mm）"],
    ["idTestTurnsText", "测试绕组匝数"],
    ["idTestVoltsText", "测试绕组电压 (V)"],
    ["idTemperatureText", "测电阻时温度 (°C)"],
    ["idWindingHead", "绕组"],
    ["idVoltsHead", "开路电压 (V)"],
    ["idOhmsHead", "直流电阻 (Ω)"],
    ["idNoLoadVoltsHead", "空载电压 (V)"],
    ["idNoLoadAmpsHead", "空载电流 (A)"],
    ["idNoLoadWattsHead", "空载功率 (W)"],
];

function identifyCaption(text) {
    return text.replace(/\(&.\)/g, "").replace(/&(&?)/g, "$1");
}

function identifyBox(id, mode = "decimal") {
    const box = document.createElement("input");
    box.id = id;
    box.autocomplete = "off";
    box.inputMode = mode;
    box.size = 8;
    return box;
}

/// A box's figure as JSON takes it: a number where the text spells one, else the text, which
/// the core names as not a number.
function identifyFigure(text) {
    const trimmed = text.trim();
    return trimmed !== "" && Number.isFinite(Number(trimmed)) ? Number(trimmed) : trimmed;
}

/// The Identify button's dialog.
export class Identify {
    /// `identify(json, open, code)` is the core's call; `opened(result)` shows a design it
    /// opened; `whenSaved(then)` asks about unsaved changes before the dialog opens.
    constructor({ identify, opened, whenSaved }) {
        this.identify = identify;
        this.opened = opened;
        this.code = "zh";
        this.dialog = idElement("identifyDialog");
        const windings = idElement("idWindings");
        for (let row = 0; row < kIdentifyWindingRows; ++row) {
            const line = windings.insertRow();
            const name = identifyBox(`idName${row}`, "text");
            name.value = row === 0 ? "P1" : `S${row}`;
            for (const box of [name, identifyBox(`idVolts${row}`), identifyBox(`idOhms${row}`)])
                line.insertCell().append(box);
        }
        const noLoad = idElement("idNoLoad");
        for (let row = 0; row < kIdentifyNoLoadRows; ++row) {
            const line = noLoad.insertRow();
            for (const part of ["Volts", "Amps", "Watts"])
                line.insertCell().append(identifyBox(`idNoLoad${part}${row}`));
        }
        idElement("cmdIdentify").addEventListener("click", () => whenSaved(() => this.open()));
        idElement("identifyForm").addEventListener("submit", (event) => this.submit(event));
        // An edit makes the identification older than the boxes.
        this.dialog.addEventListener("input", () => {
            idElement("idOpen").disabled = true;
        });
    }

    /// The dialog's words and the button's caption in the language `code`.
    setLanguage(code) {
        this.code = code;
        const tr = (source) => translate(code, kIdentifyContext, source);
        idElement("cmdIdentify").textContent =
            identifyCaption(translate(code, "eidesign::ui::DocumentWindow", "识别变压器(&I)…"));
        for (const [id, source] of kIdentifyLabels)
            idElement(id).textContent = tr(source);
        idElement("idRun").textContent = identifyCaption(tr("识别(&I)"));
        idElement("idOpen").textContent = identifyCaption(tr("打开为设计(&O)"));
    }

    open() {
        idElement("idResult").textContent = "";
        idElement("idOpen").disabled = true;
        this.dialog.showModal();
    }

    /// The measurement file's JSON of what the boxes hold: the windings down to the last row
    /// with a figure, the no-load rows with a voltage.
    measurements() {
        const value = (id) => idElement(id).value;
        const core = value("idCore").trim().replace(/[X×]/g, "x");
        const m = {
            supply: identifyFigure(value("idSupply")),
            core: { size: core },
            testWinding: { turns: identifyFigure(value("idTestTurns")), volts: identifyFigure(value("idTestVolts")) },
            windings: [],
        };
        if (value("idTemperature").trim() !== "")
            m.temperature = identifyFigure(value("idTemperature"));
        let last = 0;
        for (let row = 0; row < kIdentifyWindingRows; ++row) {
            if (value(`idVolts${row}`).trim() !== "" || value(`idOhms${row}`).trim() !== "")
                last = row + 1;
        }
        for (let row = 0; row < last; ++row) {
            const winding = { name: value(`idName${row}`).trim() || (row === 0 ? "P1" : `S${row}`) };
            if (value(`idVolts${row}`).trim() !== "")
                winding.openCircuitVolts = identifyFigure(value(`idVolts${row}`));
            if (value(`idOhms${row}`).trim() !== "")
                winding.resistance = identifyFigure(value(`idOhms${row}`));
            m.windings.push(winding);
        }
        const readings = [];
        for (let row = 0; row < kIdentifyNoLoadRows; ++row) {
            if (value(`idNoLoadVolts${row}`).trim() === "")
                continue;
            const reading = { volts: identifyFigure(value(`idNoLoadVolts${row}`)) };
            for (const [part, key] of [["Amps", "amps"], ["Watts", "watts"]]) {
                if (value(`idNoLoad${part}${row}`).trim() !== "")
                    reading[key] = identifyFigure(value(`idNoLoad${part}${row}`));
            }
            readings.push(reading);
        }
        if (readings.length)
            m.noLoad = readings;
        return JSON.stringify(m);
    }

    submit(event) {
        event.preventDefault();
        const action = event.submitter?.value;
        if (action === "identify") {
            const result = this.identify(this.measurements(), false, this.code);
            idElement("idResult").textContent = result.error ?? result.lines.join("\n");
            idElement("idOpen").disabled = result.error !== undefined;
            return;
        }
        if (action === "open") {
            const result = this.identify(this.measurements(), true, this.code);
            if (result.error !== undefined) {
                idElement("idResult").textContent = result.error;
                idElement("idOpen").disabled = true;
                return;
            }
            this.dialog.close();
            this.opened(result);
            return;
        }
        this.dialog.close();
    }
}
