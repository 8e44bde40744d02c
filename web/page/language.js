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

// The page's own words, for what the window says otherwise or not at all: the
// tooltip of Fix (the window's speaks of its list's arrow) and Capacity, which
// the window keeps in its Fix list, the form of a secondary's DC requirement,
// the line of a long search (the window shows a running bar), and the heading
// of the remedies on other cores (the window lists them after the others).
// Chinese is the source, as in the window's translations.
const kPageWords = {
    en: {
        "应用能通过全部检查的最佳修正方案": "Apply the best remedy that passes every check",
        "容量": "Capacity",
        "这个铁心在各项检查下能带多大负载": "How much load this core carries within every check",
        "直流要求：这个次级接桥式或中心抽头整流和电容":
            "DC requirement: this secondary feeds a bridge or centre-tap rectifier and capacitor",
        "%1 的直流要求": "DC requirement of %1",
        "桥式整流": "Bridge rectifier",
        "全波中心抽头：%1 与 %2 两半相等，双线并绕":
            "Full-wave centre tap: %1 and %2, equal halves wound bifilar",
        "全波中心抽头：%1 之后没有次级": "Full-wave centre tap: there is no secondary after %1",
        "不提供半波整流：它的直流电流会磁化铁心。":
            "Half-wave is not offered: its DC current magnetises the core.",
        "直流电压": "DC voltage",
        "直流电流": "DC current",
        "电容": "Capacitance",
        "确定": "OK",
        "去掉": "Remove",
        "正在搜索…": "Searching…",
        "换用其他铁心": "On another core",
        "铁心尺寸号（EI，毫米）：": "Size number (EI, mm):",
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
