// Calibrate from a wound unit, as the window's dialog: the measurements of a
// unit wound to the design shown, as the JSON the command line's --calibrate
// reads, typed or opened from a file; Fit shows the core's fit, its table and
// the re-issue; the fitted profile is saved as a download or used for the
// page's estimates at once. A saved profile is chosen from a file, or none.
// The page fits nothing of its own: every text shown is the core's.

import { downloadText, fileBytes } from "./files.js";
import { translate, withoutAccessKey } from "./language.js";

const kCalibrationContext = "eidesign::ui::CalibrationDialog";
const kProfileContext = "eidesign::ui::DesignWindow";
const calElement = (id) => document.getElementById(id);

// The measurements box starts with every key the core reads, with figures to type over: the
// window's own example.
const kTemplate = [
    '{"supply": 230,',
    ' "noLoad": {"volts": 230, "amps": 0.092, "watts": 2.6},',
    ' "secondaries": [{"name": "S1", "openCircuitVolts": 13.6,',
    '                  "loadAmps": 3, "loadedVolts": 11.45}],',
    ' "resistances": [{"name": "P1", "ohms": 78.5, "celsius": 22},',
    '                 {"name": "S1", "ohms": 0.262, "celsius": 22}],',
    ' "slotBuilds": {"primary": 6.9, "secondary": 7.1},',
    ' "rise": 41}',
    "",
].join("\n");

/// The Calibrate button's dialog and the profile buttons.
export class Calibration {
    /// `core` the core's commands, `fieldTexts()` every field of the design, `code()` the
    /// page's language, `chosen(result)` what a choice of profile gave (the page then
    /// calculates), `fileName(name)` the download's name.
    constructor({ core, fieldTexts, code, chosen }) {
        this.core = core;
        this.fieldTexts = fieldTexts;
        this.code = code;
        this.chosen = chosen;
        this.profile = "";
        this.dialog = calElement("calibrationDialog");
        calElement("calMeasurements").value = kTemplate;
        calElement("cmdCalibrate").addEventListener("click", () => this.dialog.showModal());
        calElement("calFit").addEventListener("click", () => this.fit());
        // Save and Use fit again, so that the profile carries the name as the box has it now.
        calElement("calSave").addEventListener("click", () => {
            this.fit();
            if (this.profile)
                downloadText(this.profile, `${this.name() || "profile"}.json`);
        });
        calElement("calUse").addEventListener("click", () => {
            this.fit();
            this.dialog.close();
            if (this.profile)
                this.choose(this.profile);
        });
        calElement("calClose").addEventListener("click", () => this.dialog.close());
        calElement("calOpen").addEventListener("click", () => calElement("calOpenFile").click());
        calElement("calOpenFile").addEventListener("change", async (event) => {
            const file = event.target.files[0];
            event.target.value = "";
            if (file)
                calElement("calMeasurements").value = new TextDecoder().decode(await fileBytes(file));
        });
        calElement("cmdProfile").addEventListener("click", () => calElement("profileFile").click());
        calElement("profileFile").addEventListener("change", async (event) => {
            const file = event.target.files[0];
            event.target.value = "";
            if (file)
                this.choose(new TextDecoder().decode(await fileBytes(file)));
        });
        calElement("cmdNoProfile").addEventListener("click", () => this.choose(""));
    }

    name() {
        return calElement("calName").value.trim();
    }

    /// The dialog's words and the buttons' captions in the language `code`.
    setLanguage(code) {
        const tr = (source) => translate(code, kCalibrationContext, source);
        const trWindow = (source) => translate(code, kProfileContext, source);
        calElement("cmdCalibrate").textContent = withoutAccessKey(tr("由样机校准(&B)…"));
        calElement("cmdProfile").textContent = withoutAccessKey(trWindow("选择车间配置(&P)…"));
        calElement("cmdNoProfile").textContent = withoutAccessKey(trWindow("不用车间配置(&N)"));
        calElement("calTitle").textContent = tr("由样机校准");
        calElement("calAbout").textContent = tr(
            "在下框中填写按此设计绕制的样机的实测值（JSON，键名同命令行 --calibrate）：空载电流与功率、次级开路与负载电压、绕组电阻、各槽绕组厚度及可选的一小时温升。");
        calElement("calOpen").textContent = withoutAccessKey(tr("打开(&O)…"));
        calElement("calFit").textContent = withoutAccessKey(tr("拟合(&F)"));
        calElement("calNameText").textContent = tr("配置名称");
        calElement("calSave").textContent = withoutAccessKey(tr("保存配置(&S)…"));
        calElement("calUse").textContent = withoutAccessKey(tr("用于本设计(&U)"));
        if (!calElement("calName").value)
            calElement("calName").value = tr("我的车间");
    }

    fit() {
        const result = this.core.calibrate({
            fields: this.fieldTexts(),
            measurements: calElement("calMeasurements").value,
            name: this.name(),
        }, this.code());
        this.profile = result.profile ?? "";
        calElement("calResult").textContent =
            result.text ?? result.error ?? result.refused?.reason ?? "";
        calElement("calSave").disabled = !this.profile;
        calElement("calUse").disabled = !this.profile;
    }

    choose(profileText) {
        this.chosen(this.core.chooseProfile({ profile: profileText }, this.code()));
    }
}
