// A given core by its size number or by its dimensions: any EI size from 18 to 180 in the
// scrapless proportions, or the tongue, the window and, optionally, the outline of a
// lamination that is not scrapless. The form offers the table sizes in its list; this
// dialog takes any other, in the words of the window's Core dimensions dialog. The
// dimensions have no box on the form: their texts go with the fields the page does not
// draw. The core judges them when the design is calculated, as any other field.

import { pageWord, translate } from "./language.js";

const kCdContext = "eidesign::ui::CoreDimensionsDialog";
const cdElement = (id) => document.getElementById(id);

/// The dimension fields, their controls; each "0" while the core is given by its size.
const kCdFields = [
    { field: "coreTongue", id: "cdTongue" },
    { field: "coreWindowW", id: "cdWindowW" },
    { field: "coreWindowH", id: "cdWindowH" },
    { field: "coreWidth", id: "cdWidth" },
    { field: "coreHeight", id: "cdHeight" },
];

const kCdLabels = [
    ["cdTongueText", "舌宽 a（mm）："],
    ["cdWindowWText", "窗口宽度（mm）："],
    ["cdWindowHText", "窗口高度（mm）："],
    ["cdWidthText", "总宽（mm，0 = 推算）："],
    ["cdHeightText", "总高（mm，0 = 推算）："],
    ["cdHeading", "非无废料比例的 EI 硅钢片按尺寸给出（毫米）；叠厚仍填在窗体上。总宽、总高为 0 时，旁柱和轭各取舌宽的一半。全部为 0 时按铁心尺寸号计算。"],
];

const cdNotGiven = (text) => text === "" || text === "0";

/// The Core dimensions button's dialog.
export class CoreDimensions {
    /// `fieldTexts()` gives every field of the design, `apply(texts)` takes the edited ones
    /// (chkCore ticked, TxtEI for a size number, the five dimensions).
    constructor({ fieldTexts, apply }) {
        this.fieldTexts = fieldTexts;
        this.apply = apply;
        this.code = "zh";
        this.dialog = cdElement("coreDimensionsDialog");
        cdElement("cmdCoreDimensions").addEventListener("click", () => this.open());
        cdElement("coreDimensionsForm").addEventListener("submit", (event) => this.submit(event));
        cdElement("cdBySize").addEventListener("click", () => {
            for (const { id } of kCdFields)
                cdElement(id).value = "0";
        });
    }

    /// The dialog's words and the button's caption in the language `code`.
    setLanguage(code) {
        this.code = code;
        const tr = (source) => translate(code, kCdContext, source);
        const caption = (text) => text.replace(/\(&.\)/g, "").replace(/&(&?)/g, "$1");
        cdElement("cmdCoreDimensions").textContent = caption(tr("铁心尺寸(&D)…"));
        cdElement("cdTitle").textContent = tr("铁心尺寸");
        for (const [id, source] of kCdLabels)
            cdElement(id).textContent = tr(source);
        cdElement("cdSizeText").textContent = pageWord(code, "铁心尺寸号（EI，毫米）：");
        cdElement("cdBySize").textContent = caption(tr("按尺寸号(&S)"));
        cdElement("cdOk").textContent = pageWord(code, "确定");
    }

    open() {
        const texts = this.fieldTexts();
        cdElement("cdSize").value = texts.TxtEI ?? "0";
        for (const { field, id } of kCdFields)
            cdElement(id).value = texts[field] ?? "0";
        this.dialog.showModal();
    }

    submit(event) {
        if (event.submitter?.value !== "ok") {
            this.dialog.close();
            return;
        }
        const texts = { chkCore: "1" };
        for (const { field, id } of kCdFields)
            texts[field] = cdElement(id).value.trim() || "0";
        // A size number counts only while no tongue is given: the run writes a full set's.
        if (cdNotGiven(texts.coreTongue)) {
            for (const { field } of kCdFields)
                texts[field] = "0";
            texts.TxtEI = cdElement("cdSize").value.trim();
        }
        this.dialog.close();
        this.apply(texts);
    }
}
