// The page's language and its texts. The texts are the window's own: looked
// up by the window's translation context and Chinese source text in the
// translations exported from ui/translations/ at build time, so that the page
// and the window say the same words. Chinese, the source language, needs no
// lookup; a text without a translation shows in Chinese, as in the window.

import { kTranslations } from "./translations.js";

/// The language codes the page can speak besides Chinese.
export const kPageTranslations = Object.keys(kTranslations);

/// The text `source` of `context` in the language `code`.
export function translate(code, context, source) {
    const texts = kTranslations[code]?.[context];
    const text = texts?.[source];
    return text === undefined || text === "" ? source : text;
}

// The page's own words, for the controls the window does not have: the given
// core's tick box, Fix, Undo and Capacity, with their tooltips. Chinese is the
// source, as in the window's translations.
const kPageWords = {
    en: {
        "铁心已知": "Given core",
        "不按输出功率选铁心：用这一行选定的尺寸和填入的叠厚（mm）":
            "Take the size chosen on this row and the stack typed (mm) instead of choosing the core by the output power",
        "修正": "Fix",
        "应用能通过全部检查的最佳修正方案": "Apply the best remedy that passes every check",
        "撤销修正": "Undo fix",
        "容量": "Capacity",
        "这个铁心在各项检查下能带多大负载": "How much load this core carries within every check",
    },
};

/// The page's own word `source` in the language `code`.
export function pageWord(code, source) {
    return kPageWords[code]?.[source] ?? source;
}

/// A menu text without its access key: "保存(&S)" -> "保存", "&Save" -> "Save",
/// and without the "…" that says a dialog follows.
export function withoutAccessKey(text) {
    return text
        .replace(/\(&.\)/g, "")
        .replace(/&(&?)/g, "$1")
        .replace(/…$/, "");
}

/// Fills %1, %2, ... as Qt's QString::arg does.
export function fillIn(text, ...values) {
    return text.replace(/%(\d)/g, (whole, digit) => {
        const value = values[Number(digit) - 1];
        return value === undefined ? whole : value;
    });
}

/// The language tag for the page's lang attribute.
export function htmlLanguage(code) {
    return code === "zh" ? "zh-CN" : code;
}
