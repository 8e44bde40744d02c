#!/usr/bin/python3
"""The web page as a user drives it, in headless Chromium.

usage: page_test.py PAGE.html EIDESIGN-CLI [TEST...]

Every session is typed into the page's inputs and clicked through its buttons
and its core question, then every field is read back from the page and set
against `eidesign-cli --batch` on the same session, field for field: the page
runs the same core, compiled to WebAssembly, and must give the same texts to
the bit. Then a design file goes out through Save and back in through Open,
the language switch, and Enter in an input; texts the core refuses, results
that cannot be typed over, and what cannot be opened. A given core, Fix, its
remedies, those on other cores and the capacity are set against the command
line's --json, searched in the page's worker, and a Fix's search and one of
the other cores are cancelled. A secondary's DC
requirement goes in through its form and is set against --batch and the
command line's readable design. At 390 px the form is one column of labelled
rows with 44 px tap targets and 14 px text, then the verdict, Fix and the
remedies; at 1280 px it grows; at every width no figure is cut. The guide opens
from Guide, F1 and "?" in either language, and each judged box carries its
result's mark.
"""

import json
import pathlib
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

PAGE = None
CLI = None
# The measurements of the command line's identify case, which the page's boxes repeat.
IDENTIFY_FOUND = (pathlib.Path(__file__).resolve().parent.parent / "cli" / "cases" /
                  "identify_found.json")

SEVEN_SECONDARIES = {
    "cboU2": "9", "cboI2": "0.1", "cboU3": "12", "cboI3": "0.5", "cboU4": "5", "cboI4": "0.2",
    "cboU5": "6", "cboI5": "0.3", "cboU6": "7.5", "cboI6": "0.4", "cboU7": "8", "cboI11": "0.1",
    "cboU8": "10", "cboI12": "0.2",
}
# 12 W at 10 % fits both EI-48 x 30.5 and EI-57 x 19: the core question.
TWELVE_WATTS = {"cboU2": "12", "cboI2": "1", "cboE5": "10"}
# 120 W whose secondary slot is over its depth (K2 1.04): Fix has work to do.
OVER_FULL = {"cboU2": "24", "cboI2": "5", "cboE5": "10"}
# The same loads on a given EI-66 x 32, far past its permitted regulation.
ON_EI66 = {**OVER_FULL, "chkCore": "1", "TxtEI": "66", "txtH": "32"}
# Too hot on a given EI-66 x 32 whatever its turns and wires (56.6 K): only another core passes.
HOT_ON_EI66 = {"chkCore": "1", "TxtEI": "66", "txtH": "32", "cboU2": "12", "cboI2": "5",
               "cboE5": "30"}
HOT_ON_EI66_OPTIONS = ["--core", "66x32", "--secondary", "12:5", "--regulation", "30"]

# name, actions as in a --batch line, the answers to the core question.
SESSIONS = [
    ("start-up design", ["calculate"], []),
    ("24 V 5 A at 10 %", [{"set": {"cboU2": "24", "cboI2": "5", "cboE5": "10"}}, "calculate"], []),
    ("seven secondaries", [{"set": SEVEN_SECONDARIES}, "calculate"], []),
    ("a text that is not a number stops", [{"set": {"cboU3": "12V", "cboI3": "1"}}, "calculate"], []),
    ("a negative current stops", [{"set": {"cboI2": "-1"}}, "calculate"], []),
    # The window ends the application above 500 W; a page cannot, and says why it stopped.
    ("above 500 W stops", [{"set": {"cboU2": "24", "cboI2": "25"}}, "calculate"], []),
    ("the core question answered 48", [{"set": TWELVE_WATTS}, "calculate"], ["48"]),
    ("the core question answered 57", [{"set": TWELVE_WATTS}, "calculate"], ["57"]),
    ("the core question cancelled", [{"set": TWELVE_WATTS}, "calculate"], []),
    ("a second Calculate carries turns and wires over",
     [{"set": {"cboU2": "24", "cboI2": "5", "cboE5": "10"}}, "calculate",
      {"set": {"cboU2": "30", "cboU3": "12", "cboI3": "2"}}, "calculate"], []),
    ("Clear followed by Calculate",
     [{"set": {"cboU2": "24", "cboI2": "5"}}, "calculate", {"set": {"cboU2": "30"}}, "clear",
      "calculate"], []),
    ("a given core", [{"set": ON_EI66}, "calculate"], []),
    # No question on a given core, though the output power would ask it.
    ("a given core of 12 W asks nothing",
     [{"set": {**TWELVE_WATTS, "chkCore": "1", "TxtEI": "57", "txtH": "25"}}, "calculate"], []),
    ("a given core without a stack stops",
     [{"set": {**ON_EI66, "txtH": "0"}}, "calculate"], []),
    ("a given core and Clear keep the core",
     [{"set": ON_EI66}, "calculate", "clear", "calculate"], []),
    ("unticked, the core is chosen again",
     [{"set": ON_EI66}, "calculate", {"set": {"chkCore": "0"}}, "calculate"], []),
    ("Fix makes a design that does not fit pass", [{"set": OVER_FULL}, "calculate", "fix"], []),
    ("Fix on a given core", [{"set": ON_EI66}, "fix"], []),
    ("Fix asks the core question", [{"set": TWELVE_WATTS}, "fix"], ["57"]),
    # Fix made d1 and d2 the user's own; Undo puts back the memory in which the run wrote
    # them, so a Calculate on other loads carries them over again.
    ("Undo of a Fix puts back the memory before it",
     [{"set": OVER_FULL}, "calculate", "fix", "undo", {"set": {"cboI2": "4.5"}}, "calculate"], []),
    ("Redo makes the Fix again", [{"set": OVER_FULL}, "calculate", "fix", "undo", "redo"], []),
]


# The window's Tab order (form/form_layout.h) but Exit, which a page cannot do:
# every input and command, and no result.
TAB_ORDER = {
    "cboU1", "cboE5", "txtd00", "txtW1", "txtNpp", "txtd10", "cboU2", "cboI2", "txtNaa", "txtd20",
    "cboU3", "cboI3", "txtNbb", "txtd30", "cboU4", "cboI4", "txtNcc", "txtd40", "cboU5", "cboI5",
    "txtNdd", "txtd50", "cboU6", "cboI6", "txtNee", "txtd60", "cboU7", "cboI11", "txtNff", "txtd80",
    "cboU8", "cboI12", "txtNgg", "txtd90", "cmdcaculate", "cmdclear", "cmdPrint", "chkCore",
    "cmdFix", "cmdCapacity", "cmdDcS1", "cmdDcS2", "cmdDcS3", "cmdDcS4", "cmdDcS5", "cmdDcS6",
    "cmdDcS7",
}

# Records what the page leaves uncaught, and counts the downloads it starts.
WATCH = """
window.uncaught = [];
addEventListener("error", (event) => uncaught.push(String(event.message)));
addEventListener("unhandledrejection", (event) => uncaught.push(String(event.reason)));
window.downloads = 0;
const make = URL.createObjectURL;
URL.createObjectURL = (blob) => { downloads += 1; return make(blob); };
"""


def batch(sessions, language):
    """eidesign-cli --batch on the sessions: one result object per session."""
    lines = "".join(json.dumps({"actions": actions, "answers": answers}) + "\n"
                    for _, actions, answers in sessions)
    done = subprocess.run([CLI, "--batch", "--lang", language], input=lines, capture_output=True,
                          text=True, check=True)
    return [json.loads(line) for line in done.stdout.splitlines()]


def wait(driver, seconds, condition):
    """Waits for `condition(driver)`, looking often: most waits here are over at once."""
    return WebDriverWait(driver, seconds, poll_frequency=0.02).until(condition)


def start_browser(language, downloads=None):
    options = Options()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--window-size=800,800", f"--lang={language}"):
        options.add_argument(argument)
    prefs = {"intl.accept_languages": language}
    if downloads:
        prefs.update({"download.default_directory": str(downloads),
                      "download.prompt_for_download": False})
    options.add_experimental_option("prefs", prefs)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class Page:
    """One page in the browser, driven through its controls."""

    def __init__(self, driver):
        self.driver = driver

    def load(self):
        self.driver.get(PAGE.as_uri())
        wait(self.driver, 10,
             lambda d: d.execute_script("return document.body.dataset.ready !== undefined"))
        self.check_started()

    def check_started(self):
        message = self.message()
        if message is not None:
            raise AssertionError(f"the page did not start: {message}")

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def type(self, name, text):
        box = self.element(name)
        box.clear()
        box.send_keys(text)

    def set_field(self, name, text):
        """Enters `text` as a user would: the tick box clicked to "1" or "0", a given
        core's size picked from its list, any other field typed."""
        if name == "chkCore":
            if self.element(name).is_selected() != (text == "1"):
                self.element(name).click()
        elif name == "TxtEI" and self.element("chkCore").is_selected():
            Select(self.element("TxtEISizes")).select_by_value(text)
        elif name.startswith("dcS"):
            # A DC requirement's field is its row form's to write (DcRequirements below).
            self.set_text(name, text)
        else:
            self.type(name, text)

    def set_text(self, name, text):
        """Puts `text` into the field as a paste would, lone surrogates and all."""
        self.driver.execute_script(
            "const box = document.getElementById(arguments[0]);"
            "box.value = JSON.parse(arguments[1]);"
            "box.dispatchEvent(new InputEvent('input', {bubbles: true}));",
            name, json.dumps(text))

    def fields_json(self):
        """Every field as JSON, which keeps a lone surrogate as its escape."""
        return self.driver.execute_script(
            "const texts = {};"
            "for (const box of document.querySelectorAll('#Form1 input')) texts[box.id] = box.value;"
            "return JSON.stringify(texts);")

    def calculations(self):
        return int(self.driver.execute_script("return document.body.dataset.calculations || 0"))

    def searches(self):
        """The long searches (Fix's remedies, the capacity) that have ended, found or cancelled."""
        return int(self.driver.execute_script("return document.body.dataset.searches || 0"))

    def search(self, press):
        """Starts a long search with `press` and waits for its end."""
        before = self.searches()
        press()
        wait(self.driver, 10, lambda _: self.searches() == before + 1)

    def searched(self):
        """Where the last search was made: "worker", or "here" when the core had to."""
        return self.driver.execute_script("return document.body.dataset.searched")

    def calculate(self, answers, press=None):
        before = self.calculations()
        (press or (lambda: self.element("cmdcaculate").click()))()
        if self.element("coreQuestion").get_attribute("open") is not None:
            self.element(f"core{answers.pop(0)}" if answers else "coreCancel").click()
        wait(self.driver, 5, lambda _: self.calculations() == before + 1)

    def run(self, actions, answers):
        answers = list(answers)
        for action in actions:
            if action == "calculate":
                self.calculate(answers)
            elif action == "fix":
                self.calculate(answers, press=lambda: self.element("cmdFix").click())
            elif action in ("undo", "redo"):
                self.calculate(answers, press=self.element(f"cmd{action.capitalize()}").click)
            elif action == "clear":
                self.element("cmdclear").click()
            else:
                for name, text in action["set"].items():
                    self.set_field(name, text)

    def fields(self):
        texts = self.driver.execute_script(
            "const texts = {};"
            "for (const box of document.querySelectorAll('#Form1 input:not(.rowlabel)'))"
            "  texts[box.id] = box.value;"
            "return texts;")
        # Records of the fields (--batch) leave the tick box out while it is not ticked,
        # and the DC requirements while they are empty.
        if texts.get("chkCore") == "0":
            del texts["chkCore"]
        return {name: text for name, text in texts.items()
                if text or not name.startswith("dcS")}

    def fill_dc(self, winding, kind, volts, amps, microfarads):
        """Opens the DC form of `winding` (S1 to S7) and fills it in."""
        self.element(f"cmdDc{winding}").click()
        self.element("dcCentreTap" if kind == "ct" else "dcBridge").click()
        for box, text in (("dcVolts", volts), ("dcAmps", amps), ("dcMicrofarads", microfarads)):
            self.type(box, text)

    def set_dc(self, winding, *requirement):
        """States a DC requirement through the row's form; OK calculates."""
        self.fill_dc(winding, *requirement)
        self.calculate([], press=lambda: self.element("dcOk").click())

    def panel(self):
        """The panel below the form: status, capacity factor, each remedy's changes, on the
        design's own core and on other cores, and whether it offers to search other cores."""
        return self.driver.execute_script(
            "const panel = document.getElementById('panel');"
            "const changes = (list) => [...document.querySelectorAll(`#${list} button`)].map("
            "  (button) => JSON.parse(button.dataset.changes));"
            "return panel.hidden ? null : {"
            "  status: document.getElementById('fixStatus').textContent,"
            "  factor: document.getElementById('capacityText').dataset.factor,"
            "  remedies: changes('remedies'),"
            "  otherCores: changes('otherCores'),"
            "  offersOtherCores: !document.getElementById('cmdOtherCores').hidden};")

    def changes(self):
        """Whether Undo and Redo can be pressed."""
        return [self.element("cmdUndo").is_enabled(), self.element("cmdRedo").is_enabled()]

    def message(self):
        """The text of the page's message line, or None while it is hidden."""
        if self.element("message").get_attribute("hidden") is not None:
            return None
        return self.element("messageText").text


BROWSER = {}


def setUpModule():
    # One browser for every test (its start is the slow part), downloading into a scratch folder.
    BROWSER["folder"] = tempfile.TemporaryDirectory()
    BROWSER["downloads"] = pathlib.Path(BROWSER["folder"].name)
    BROWSER["driver"] = start_browser("zh-CN", BROWSER["downloads"])
    BROWSER["driver"].execute_cdp_cmd("Network.enable", {})
    BROWSER["user_agent"] = BROWSER["driver"].execute_script("return navigator.userAgent")


def tearDownModule():
    BROWSER["driver"].quit()
    BROWSER["folder"].cleanup()


class PageTest(unittest.TestCase):
    """A test on the page in the shared browser."""

    @classmethod
    def setUpClass(cls):
        cls.driver = BROWSER["driver"]
        cls.downloads = BROWSER["downloads"]
        cls.user_agent = BROWSER["user_agent"]
        cls.page = Page(cls.driver)

    def prefer_languages(self, languages):
        """The browser's preferred languages (navigator.languages) from the next load on."""
        self.driver.execute_cdp_cmd("Network.setUserAgentOverride",
                                    {"userAgent": self.user_agent, "acceptLanguage": languages})

    def setUp(self):
        self.prefer_languages("zh-CN")


class SessionsAsTheCommandLine(PageTest):
    """Each session gives the page's fields exactly as --batch gives them."""

    def test_sessions(self):
        expected = batch(SESSIONS, "zh")
        for (name, actions, answers), want in zip(SESSIONS, expected):
            with self.subTest(name):
                self.page.load()
                self.page.run(actions, answers)
                got = self.page.fields()
                # The verdict box's line too, as --batch gives it.
                self.assertEqual(got, want["fields"])
                verdict = got["txtRO"]
                last = want["runs"][-1]
                if last["outcome"] == "completed":
                    self.assertNotEqual(verdict, "")
                    self.assertIsNone(self.page.message())
                else:
                    self.assertEqual(verdict, "")
                    # A stop says why in the page (an alert would have failed the driver);
                    # a cancelled question is the user's own choice, told nothing.
                    quiet = name == "the core question cancelled"
                    self.assertEqual(self.page.message(), None if quiet else last["reason"])
                # Values carried over from other inputs take the verdict box's place.
                self.assertEqual(verdict.startswith("沿用旧值"), bool(last["carriedOver"]))

    def test_stopped_run_greys_what_it_did_not_reach(self):
        self.page.load()
        self.page.run([{"set": {"cboU2": "abc"}}, "calculate"], [])
        self.assertIn("unreached", self.page.element("TextN2").get_attribute("class"))
        self.assertIn("上次计算未算到此项", self.page.element("TextN2").get_attribute("title"))

    def test_marks_follow_the_window(self):
        self.page.load()
        self.page.run([{"set": {"cboU2": "24", "cboI2": "5", "cboE5": "10"}}, "calculate"], [])
        # K2 1.04 does not fit: red, with the check in its tooltip; the primary turns
        # written back by the run are in italics.
        self.assertIn("check-fail", self.page.element("TextK2").get_attribute("class"))
        self.assertIn("1.04", self.page.element("TextK2").get_attribute("title"))
        self.assertIn("tone-fail", self.page.element("txtRO").get_attribute("class"))
        self.assertIn("carried", self.page.element("txtW1").get_attribute("class"))
        # An edit fades the results until the next Calculate, even once undone.
        self.page.type("cboU2", "25")
        self.page.type("cboU2", "24")
        self.assertIn("stale", self.page.element("TextN2").get_attribute("class"))
        self.assertNotIn("stale", self.page.element("cboU2").get_attribute("class"))

    def test_enter_in_an_input_calculates(self):
        self.page.load()
        self.page.type("cboU2", "24")
        self.page.type("cboI2", "5")
        self.page.calculate([], press=lambda: self.page.element("cboI2").send_keys(Keys.ENTER))
        want = batch([("", [{"set": {"cboU2": "24", "cboI2": "5"}}, "calculate"], [])], "zh")[0]
        self.assertEqual(self.page.fields()["TextN2"], want["fields"]["TextN2"])
        self.assertNotEqual(want["fields"]["TextN2"], "243")

    def sheet_text(self, click):
        """The text of the design sheet that `click` opens in a window of its own."""
        page_window = self.driver.current_window_handle
        click()
        wait(self.driver, 5, lambda d: len(d.window_handles) == 2)
        self.driver.switch_to.window(
            next(h for h in self.driver.window_handles if h != page_window))
        try:
            return self.driver.execute_script("return document.body.innerText")
        finally:
            self.driver.close()
            self.driver.switch_to.window(page_window)

    def test_print_opens_the_design_sheet(self):
        self.page.load()
        self.page.element("cmdPrint").click()
        self.assertEqual(self.page.message(), "还没有可打印的设计：请先计算。")
        self.page.run([{"set": {"cboU2": "24", "cboI2": "5", "cboE5": "10"}}, "calculate"], [])
        # The sheet of the page's design: EI-85.8 with 668 primary turns.
        text = self.sheet_text(lambda: self.page.element("cmdPrint").click())
        self.assertIn("85.8", text)
        self.assertIn("668", text)
        # After an edit, Print offers to calculate first, as the window does.
        self.page.type("cboU2", "30")
        self.page.element("cmdPrint").click()
        self.assertIsNotNone(self.page.element("stalePrint").get_attribute("open"))
        text = self.sheet_text(lambda: self.page.element("staleCalculate").click())
        self.assertIn("EI-96", text)
        self.assertNotIn("stale", self.page.element("TextN2").get_attribute("class"))

    def test_english_switch(self):
        self.page.load()
        self.assertEqual(self.page.element("cmdcaculate").text, "计算(C)")
        self.page.element("langEn").click()
        self.assertEqual(self.page.element("cmdcaculate").text, "Calculate")
        self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), "en")
        # A stop's reason follows the language, as --batch --lang en gives it.
        self.page.run([{"set": {"cboU2": "abc"}}, "calculate"], [])
        want = batch([("", [{"set": {"cboU2": "abc"}}, "calculate"], [])], "en")[0]
        self.assertEqual(self.page.message(), want["runs"][-1]["reason"])
        self.page.element("langZh").click()
        self.assertEqual(self.page.element("cmdcaculate").text, "计算(C)")

    def test_boxes_are_named_in_words(self):
        """A screen reader says what each box is, in the page's language, as the window does."""
        page = self.page
        page.load()
        # The fields; the winding grid's row labels (P1, S1, ...) read as their own text.
        inputs = self.driver.find_elements(By.CSS_SELECTOR, "#Form1 input[aria-label]")
        self.assertEqual(len(inputs), 54)
        for element in inputs:
            self.assertNotEqual(element.get_attribute("aria-label"), element.get_attribute("id"))
        want = {"zh": {"cboU1": "电源电压 (V)", "cboI3": "S2 电流 (A)", "chkCore": "铁心已知"},
                "en": {"cboU1": "Supply voltage (V)", "cboI3": "S2 current (A)",
                       "txtd10": "P1 wire diameter (mm) (0: chosen)", "chkCore": "Given core"}}
        for language, names in want.items():
            with self.subTest(language):
                page.element("langEn" if language == "en" else "langZh").click()
                for box, name in names.items():
                    self.assertEqual(page.element(box).accessible_name, name)


def cli_json(*options, language="zh"):
    """eidesign-cli --json with `options`: the design's JSON and what it said on stderr."""
    done = subprocess.run([CLI, "--json", "--lang", language, *options], capture_output=True,
                          text=True)
    return json.loads(done.stdout), done.stderr.strip()


class GivenCoreAndFix(PageTest):
    """The tick box of a given core, Fix with its remedies and Undo, and the capacity, set
    against the command line's --json and --fix on the same designs."""

    def test_tick_makes_size_and_stack_inputs(self):
        page = self.page
        page.load()
        size, stack = page.element("TxtEISizes"), page.element("txtH")
        self.assertFalse(size.is_displayed())
        page.set_field("chkCore", "1")
        self.assertTrue(size.is_displayed())
        self.assertFalse(page.element("TxtEI").is_displayed())
        page.set_field("txtH", "32")
        self.assertEqual(page.fields()["txtH"], "32")
        page.set_field("chkCore", "0")
        self.assertFalse(size.is_displayed())
        # A result again: it cannot be typed over.
        stack.send_keys("9")
        self.assertEqual(page.fields()["txtH"], "32")

    # name, the page's fields, the same design as the command line's options
    DESIGNS = [
        ("chosen core", OVER_FULL, ["--secondary", "24:5", "--regulation", "10"]),
        ("given core", ON_EI66, ["--secondary", "24:5", "--regulation", "10", "--core", "66x32"]),
        # The worker runs the design again from the texts its run started from: from those it
        # left, a DC-fed row would be sized anew from the turns and wires found, and its
        # voltage would land a little otherwise.
        ("DC-fed row", {"dcS1": "bridge:35V:4A:4700uF", "cboE5": "10"},
         ["--dc", "S1=bridge:35V:4A:4700uF", "--regulation", "10"]),
    ]

    def test_remedies_and_capacity_as_the_command_line(self):
        # Each from the typed design, as the command line's one run: Capacity calculates first,
        # and so does Fix.
        page = self.page
        for name, fields, options in self.DESIGNS:
            with self.subTest(name):
                want, _ = cli_json(*options)
                page.load()
                page.run([{"set": fields}], [])
                page.search(page.element("cmdCapacity").click)
                self.assertEqual(page.searched(), "worker")
                self.assertEqual(float(page.panel()["factor"]),
                                 want["values"]["capacity"]["asWound"]["factor"])
                page.load()
                page.run([{"set": fields}], [])
                page.search(page.element("cmdFix").click)
                self.assertEqual(page.searched(), "worker")
                self.assertEqual(page.panel()["remedies"],
                                 [remedy["changes"] for remedy in want["values"]["remedies"]])

    def test_fix_a_remedy_undo_and_redo(self):
        page = self.page
        page.load()
        page.run([{"set": OVER_FULL}, "calculate"], [])
        calculated = page.fields()
        self.assertEqual(page.changes(), [False, False])
        page.run(["fix"], [])
        fixed, status = page.fields(), page.panel()["status"]
        self.assertEqual(fixed["txtRO"], "通过全部检查")
        # The sentence is the command line's --fix, in either language.
        options = ["--secondary", "24:5", "--regulation", "10", "--fix"]
        _, said = cli_json(*options)
        self.assertEqual("eidesign-cli: " + status, said)
        page.element("langEn").click()
        _, said = cli_json(*options, language="en")
        self.assertEqual("eidesign-cli: " + page.panel()["status"], said)
        page.element("langZh").click()
        # A remedy of the list gives the design its changes give when typed in.
        remedies = page.panel()["remedies"]
        last = page.driver.find_elements(By.CSS_SELECTOR, "#remedies button")[-1]
        page.calculate([], press=last.click)
        want = batch([("", [{"set": OVER_FULL}, "calculate", {"set": remedies[-1]}, "calculate"],
                       [])], "zh")[0]
        self.assertEqual(page.fields(), want["fields"])
        self.assertEqual(page.changes(), [True, False])
        # Undo takes back the remedy, then the Fix, each with what it showed; Redo makes the
        # Fix again.
        page.run(["undo"], [])
        self.assertEqual([page.fields(), page.panel()["status"], page.changes()],
                         [fixed, status, [True, True]])
        page.run(["undo"], [])
        self.assertEqual([page.fields(), page.panel(), page.changes()],
                         [calculated, None, [False, True]])
        self.assertIn("check-fail", page.element("TextK2").get_attribute("class"))
        page.run(["redo"], [])
        self.assertEqual([page.fields(), page.panel()["status"], page.changes()],
                         [fixed, status, [True, True]])
        self.assertNotIn("check-fail", page.element("TextK2").get_attribute("class"))
        # An edit puts the panel away and forgets the changes: they were of the design before.
        page.type("cboU2", "25")
        self.assertIsNone(page.panel())
        self.assertEqual(page.changes(), [False, False])

    def test_undo_puts_back_what_the_run_wrote(self):
        # After Undo, W1, d1 and d2 are the run's again, not values Fix made the user's: a
        # Calculate on other loads keeps them and says so.
        page = self.page
        page.load()
        page.element("langEn").click()
        page.run([{"set": OVER_FULL}, "calculate", "fix", "undo", {"set": {"cboI2": "4.5"}},
                  "calculate"], [])
        self.assertEqual(page.fields()["txtRO"], "kept W1, d1, d2: Clear redoes")


class OtherCores(PageTest):
    """On a given core Fix keeps the core; the remedies on other table cores come only when
    the panel's button asks for them, searched in the worker and set against the command
    line's --other-cores, and one applied is taken back by Undo."""

    def other_core_lines(self):
        return [button.text for button in
                self.driver.find_elements(By.CSS_SELECTOR, "#otherCores button")]

    def test_asked_for_listed_applied_and_undone(self):
        page = self.page
        page.load()
        page.run([{"set": HOT_ON_EI66}, "fix"], [])
        fixed = [page.fields(), page.panel(), page.changes()]
        self.assertEqual(fixed[1]["remedies"], [])
        self.assertTrue(fixed[1]["offersOtherCores"])
        button = page.element("cmdOtherCores")
        # The window's words for its Fix list's entry.
        self.assertEqual(button.text, "在其他铁心上找修正方案…(O)")
        page.element("langEn").click()
        self.assertEqual(button.text, "On another core…")
        page.element("langZh").click()

        page.search(button.click)
        self.assertEqual(page.searched(), "worker")
        want, _ = cli_json(*HOT_ON_EI66_OPTIONS, "--other-cores")
        others = [remedy for remedy in want["values"]["remedies"] if remedy.get("otherCore")]
        self.assertEqual(len(others), len(want["values"]["remedies"]))
        shown = page.panel()
        self.assertEqual([shown["remedies"], shown["otherCores"], shown["offersOtherCores"]],
                         [[], [remedy["changes"] for remedy in others], False])
        # Each line as the command line's readable design gives it, under the page's heading.
        readable = subprocess.run([CLI, "--lang", "zh", *HOT_ON_EI66_OPTIONS, "--other-cores"],
                                  capture_output=True, text=True, check=True).stdout
        self.assertEqual(self.other_core_lines(),
                         [line.strip() for line in readable.splitlines()
                          if line.startswith("  换用其他铁心：")])
        self.assertEqual(page.element("otherCoresHeading").text, "换用其他铁心")
        # Fix still keeps the core: it applies none of them.
        self.assertEqual(page.fields(), fixed[0])

        listed = page.panel()
        first = page.driver.find_elements(By.CSS_SELECTOR, "#otherCores button")[0]
        page.calculate([], press=first.click)
        typed = batch([("", [{"set": HOT_ON_EI66}, "calculate", {"set": others[0]["changes"]},
                             "calculate"], [])], "zh")[0]
        self.assertEqual(page.fields(), typed["fields"])
        self.assertEqual([page.fields()["TxtEI"], page.fields()["txtH"]], ["76.2", "33"])
        self.assertEqual(page.changes(), [True, False])
        # Undo puts back the design on its own core, with the other cores still listed.
        page.run(["undo"], [])
        self.assertEqual([page.fields(), page.panel(), page.changes()],
                         [fixed[0], listed, [False, True]])

    def test_a_cancelled_search_changes_nothing(self):
        page = self.page
        page.load()
        page.run([{"set": HOT_ON_EI66}, "fix"], [])
        before = [page.fields(), page.panel(), page.changes()]
        searches = page.searches()
        self.driver.execute_script("document.body.dataset.holdSearch = ''")
        page.element("cmdOtherCores").click()
        wait(self.driver, 10, lambda d: d.execute_script(
            "return document.body.dataset.searchHeld !== undefined"))
        wait(self.driver, 5, lambda _: page.element("searching").is_displayed())
        self.assertFalse(page.element("cmdOtherCores").is_enabled())
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        wait(self.driver, 5, lambda _: page.searches() == searches + 1)
        self.driver.execute_script("delete document.body.dataset.holdSearch")
        self.assertEqual([page.fields(), page.panel(), page.changes()], before)
        self.assertTrue(page.element("cmdOtherCores").is_enabled())
        # Asked again, in a fresh worker, they come.
        page.search(page.element("cmdOtherCores").click)
        self.assertEqual(page.searched(), "worker")
        self.assertTrue(page.panel()["otherCores"])


class LongSearches(PageTest):
    """Fix's search runs in a worker, off the page's thread: the page is marked busy and
    takes nothing meanwhile, and Cancel or Esc ends the search and changes nothing. The page
    holds the worker's answer back while its body has data-hold-search (a hook for tests
    only), so that the search lasts until it is cancelled."""

    BUSY = """
        const form = document.getElementById('Form1');
        return {
          busy: form.getAttribute('aria-busy'),
          inert: [form, document.getElementById('toolbar'), document.getElementById('panel')]
            .map((region) => region.inert),
          disabled: ['cmdFix', 'cmdCapacity', 'cmdcaculate', 'cmdclear', 'cmdOpen', 'langEn']
            .filter((id) => document.getElementById(id).disabled),
          cursor: getComputedStyle(document.body).cursor,
          searching: !document.getElementById('searching').hidden,
        };"""

    def state(self):
        page = self.page
        return [page.fields(), page.panel(), page.changes()]

    def test_a_cancelled_fix_changes_nothing(self):
        page = self.page
        for name, cancel in (("Cancel", lambda: page.element("searchCancel").click()),
                             ("Esc", lambda: self.driver.switch_to.active_element.send_keys(
                                 Keys.ESCAPE))):
            with self.subTest(name):
                page.load()
                # Undone, the Fix leaves Redo to make it again, which a Fix made since would
                # take away.
                page.run([{"set": OVER_FULL}, "calculate", "fix"], [])
                fixed = self.state()
                page.run(["undo"], [])
                before = self.state()
                self.assertEqual(before[2], [False, True])
                calculations, searches = page.calculations(), page.searches()

                self.driver.execute_script("document.body.dataset.holdSearch = ''")
                page.element("cmdFix").click()
                wait(self.driver, 10, lambda d: d.execute_script(
                    "return document.body.dataset.searchHeld !== undefined"))
                wait(self.driver, 5, lambda _: page.element("searching").is_displayed())
                self.assertEqual(self.driver.execute_script(self.BUSY), {
                    "busy": "true", "inert": [True, True, True],
                    "disabled": ["cmdFix", "cmdCapacity", "cmdcaculate", "cmdclear", "cmdOpen",
                                 "langEn"],
                    "cursor": "progress", "searching": True})
                self.assertEqual(page.element("searchingText").text, "正在搜索…")
                self.assertEqual(page.element("searchCancel").text, "取消")
                cancel()
                wait(self.driver, 5, lambda _: page.searches() == searches + 1)
                self.assertEqual(self.driver.execute_script(self.BUSY), {
                    "busy": None, "inert": [False, False, False], "disabled": [],
                    "cursor": "auto", "searching": False})
                # The core's sentence; the form, the panel, Undo and Redo as they were.
                self.assertEqual(page.message(), "修正已取消，未作任何改动。")
                self.assertEqual(self.state(), before)
                self.assertEqual(page.calculations(), calculations)
                # The answer held back is gone with its worker.
                self.driver.execute_script("delete document.body.dataset.holdSearch")
                self.assertEqual([page.calculations(), page.searches(), self.state()],
                                 [calculations, searches + 1, before])

                # The next Fix searches in a fresh worker, and makes the Fix made before.
                page.run(["fix"], [])
                self.assertEqual(page.searches(), searches + 2)
                self.assertIsNone(page.message())
                self.assertEqual(self.state(), fixed)


# S1 on a 35 V 3 A bridge with 4700 uF: its row shows the AC to wind for, 30.73 V 4.538 A.
DC_ON_S1 = {"dcS1": "bridge:35V:3A:4700uF"}

# Every result box of the form, and whether its text shows whole (scrollWidth within
# clientWidth), the result's font size and the box's width.
CUT_FIGURES = """
return [...document.querySelectorAll('#Form1 input[type=text]')]
    .filter((box) => box.readOnly && box.value && box.offsetParent !== null)
    .map((box) => [box.id, box.value, box.scrollWidth <= box.clientWidth]);
"""


class ScreenWidths(PageTest):
    """Below 600 px the form is one column of labelled rows, tap targets of 44 px and text
    of 14 px, then the verdict, Fix and the remedies; above 1000 px it grows. At every
    width each result shows its whole figure."""

    def at_width(self, width, mobile):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": 844 if mobile else 900, "deviceScaleFactor": 1,
            "mobile": mobile})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})

    def test_phone_is_one_column_of_labelled_rows(self):
        self.at_width(390, True)
        page = self.page
        page.load()
        page.run([{"set": OVER_FULL}, "calculate", "fix"], [])
        rows = self.driver.execute_script("""
            const box = (element) => { const r = element.getBoundingClientRect();
                return {left: r.left, right: r.right, top: r.top, bottom: r.bottom,
                        height: r.height,
                        font: parseFloat(getComputedStyle(element).fontSize)}; };
            const order = (element) => Number(getComputedStyle(element).order);
            const shown = [...document.querySelectorAll('#Form1 > .phone-row')]
                .filter((element) => element.offsetParent !== null)
                .sort((a, b) => order(a) - order(b));
            const labels = Object.fromEntries([...document.querySelectorAll('#Form1 label.phone-label')]
                .map((label) => [label.htmlFor, {...box(label), text: label.textContent}]));
            return {page: document.documentElement.scrollWidth,
                    rows: shown.map((element) => ({id: element.id, ...box(element),
                        labelled: element.classList.contains('phone-labelled')})),
                    labels, panel: box(document.getElementById('panel')),
                    supply: [...document.querySelectorAll('#supply input')].map(box),
                    remedies: document.querySelectorAll('#remedies button').length};""")
        self.assertEqual(rows["page"], 390)
        # The mains before the form's rows, as tall and as large.
        for box in rows["supply"]:
            self.assertGreaterEqual(box["height"], 44)
            self.assertGreaterEqual(box["font"], 14)
            self.assertLess(box["bottom"], rows["rows"][0]["top"])
        by_id = {row["id"]: row for row in rows["rows"]}
        for row in rows["rows"]:
            with self.subTest(row["id"]):
                self.assertLessEqual(row["right"], 390)
                if not row["id"].startswith("Label"):
                    self.assertGreaterEqual(row["height"], 44)
                self.assertGreaterEqual(row["font"], 14)
                if row["labelled"] and row["id"] != "TxtEISizes":
                    # Its name in words beside it, on its row, in 14 px or more.
                    label = rows["labels"][row["id"]]
                    self.assertTrue(label["text"])
                    self.assertGreaterEqual(label["font"], 14)
                    if row["id"] == "txtRO":
                        # The verdict's words take the whole width, its label over them.
                        self.assertLessEqual(label["bottom"], row["top"])
                    else:
                        self.assertLessEqual(label["right"], row["left"])
                        self.assertLess(label["top"], row["bottom"])
                        self.assertGreater(label["bottom"], row["top"])
        # One column: each row below the one before it, as the order has them; the verdict,
        # Fix and the remedies last.
        tops = [row["top"] for row in rows["rows"]]
        self.assertEqual(tops, sorted(tops))
        self.assertEqual(rows["rows"][-3]["id"], "txtRO")
        self.assertGreater(by_id["txtRO"]["top"], max(by_id[name]["bottom"] for name in
                                                      ("cboU1", "cboI12", "txtd90", "txtU21")))
        self.assertGreater(by_id["cmdFix"]["top"], by_id["txtRO"]["bottom"])
        self.assertGreater(rows["remedies"], 0)
        self.assertGreater(rows["panel"]["top"], by_id["cmdCapacity"]["bottom"])

    def test_wide_screen_grows_the_form(self):
        self.at_width(1280, False)
        self.page.load()
        width = self.driver.execute_script(
            "return document.getElementById('Form1').getBoundingClientRect().width")
        self.assertGreater(width, 559 * 1.2)
        self.assertLessEqual(width, 1280)

    def test_no_figure_is_cut(self):
        for width, mobile in ((390, True), (768, False), (1280, False)):
            for name, design in (("a 35 V 3 A bridge on S1", DC_ON_S1),
                                 ("seven secondaries", SEVEN_SECONDARIES)):
                with self.subTest(f"{name} at {width} px"):
                    self.at_width(width, mobile)
                    self.page.load()
                    self.page.run([{"set": design}, "calculate"], [])
                    boxes = self.driver.execute_script(CUT_FIGURES)
                    self.assertGreater(len(boxes), 15)
                    self.assertEqual([box[:2] for box in boxes if not box[2]], [])
                    if design is DC_ON_S1:
                        shown = {box[0]: box[1] for box in boxes}
                        self.assertEqual((shown["cboU2"], shown["cboI2"]), ("30.73", "4.538"))


class GuideAndLegend(PageTest):
    """The guide (the window's, from the core) opens from Guide, F1 and "?", in the page's
    language; the legend under the form and each judged box's mark are the core's too."""

    def test_guide_opens_in_either_language(self):
        page = self.page
        page.load()
        words = {"zh": ["H50N", "500 W", "0.90", "0.85", "1.60 T", "铁心已知", "整流负载", "撤销"],
                 "en": ["H50N", "500 W", "0.90", "0.85", "1.60 T", "Given core", "Rectifier loads",
                        "Undo", "stale", "Carried-over"]}
        opens = [lambda: page.element("cmdGuide").click(),
                 lambda: page.element("cmdcaculate").send_keys(Keys.F1),
                 lambda: self.driver.find_element(By.TAG_NAME, "body").send_keys("?")]
        for language, wanted in words.items():
            page.element("langEn" if language == "en" else "langZh").click()
            for index, press in enumerate(opens):
                with self.subTest(f"{language}, way {index}"):
                    press()
                    self.assertIsNotNone(page.element("guideDialog").get_attribute("open"))
                    text = page.element("guideText").text
                    for word in wanted:
                        self.assertIn(word, text)
                    page.element("guideClose").click()
                    self.assertIsNone(page.element("guideDialog").get_attribute("open"))
        # "?" typed into an input is the input's.
        page.type("cboU2", "?")
        self.assertIsNone(page.element("guideDialog").get_attribute("open"))

    def test_marks_beside_the_colours_and_the_legend(self):
        page = self.page
        page.load()
        page.element("langEn").click()
        legend = page.element("legend").text
        for words in ("you type", "result", "passes", "tight", "fails", "not reached", "stale",
                      "carried over", "from a DC load"):
            self.assertIn(words, legend)
        page.run([{"set": DC_ON_S1}, "calculate"], [])
        mark = lambda name: page.element(name).get_attribute("data-mark")
        # Its slots are tight, its flux density passes; the verdict names a tight slot.
        self.assertEqual((mark("TextK1"), mark("TextK2"), mark("txtB"), mark("txtRO")),
                         ("!", "!", "\u2713", "!"))
        self.assertIn("mark-tight", page.element("TextK2").get_attribute("class"))
        # Every box's tooltip starts with what it is.
        self.assertTrue(page.element("TextK2").get_attribute("title").startswith(
            "Secondary slot fill K2\n"))


class BrowserLanguage(PageTest):
    """The page speaks the first of the browser's languages that it has."""

    def test_languages(self):
        for languages, caption in (("en-US,zh-CN", "Calculate"), ("fr-FR,en-GB", "Calculate"),
                                   ("fr-FR,de-DE", "计算(C)"), ("zh-TW,en-US", "计算(C)")):
            with self.subTest(languages):
                self.prefer_languages(languages)
                self.page.load()
                self.assertEqual(
                    self.driver.execute_script("return navigator.languages.join()"), languages)
                self.assertEqual(self.page.element("cmdcaculate").text, caption)


class SaveAndOpen(PageTest):
    """A design goes out through Save and comes back through Open, as the command line reads it."""

    def test_round_trip(self):
        driver, page, downloads = self.driver, self.page, self.downloads
        page.load()
        page.run([{"set": {"cboU2": "24", "cboI2": "5", "cboE5": "10"}}, "calculate"], [])
        saved_fields = page.fields()
        page.element("cmdSave").click()
        saved = downloads / "Form1.eid"
        deadline = time.monotonic() + 10
        while not saved.exists() and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertTrue(saved.exists(), "Save downloaded no Form1.eid")

        # The command line reads what the page wrote, field for field.
        design = json.loads(saved.read_text(encoding="utf-8"))
        line = json.dumps({"design": design, "actions": []}) + "\n"
        done = subprocess.run([CLI, "--batch"], input=line, capture_output=True, text=True,
                              check=True)
        self.assertEqual(json.loads(done.stdout)["fields"], saved_fields)

        page.load()
        driver.find_element(By.ID, "openFile").send_keys(str(saved))
        wait(driver, 5, lambda _: page.fields()["cboU2"] == "24")
        self.assertEqual(page.fields(), saved_fields)
        # An opened design calculates as the one that was saved.
        page.calculate([])
        typed = {k: v for k, v in saved_fields.items() if k != "txtRO"}
        want = batch([("", [{"set": typed}, "calculate"], [])], "zh")[0]
        self.assertEqual(page.fields(), want["fields"])

        # A file the reader refuses is said so in the page, and the form stays as it was.
        broken = downloads / "broken.eid"
        broken.write_text('{"format": "eidesign", "version": 99}', encoding="utf-8")
        driver.find_element(By.ID, "openFile").send_keys(str(broken))
        wait(driver, 5, lambda _: page.message() is not None)
        self.assertIn("broken.eid", page.message())
        self.assertEqual(page.fields()["cboU2"], "24")


class RefusedTexts(PageTest):
    """A text the core refuses changes nothing: the page says why, at the field, and keeps
    every field, through Calculate, Clear and Save."""

    CASES = [
        # name, field, text, what the message says (None: taken)
        ("2 million characters", "cboU1", "1" * 2_000_000, "电源电压超过 1000 个字符"),
        ("1001 characters", "cboU1", " " * 998 + "220", "电源电压超过 1000 个字符"),
        ("1000 characters", "cboU1", " " * 997 + "220", None),
        ("a lone high surrogate", "cboU3", "12\ud800", "S2 的电压含有不是文字的字符"),
        ("a lone low surrogate", "cboU3", "\udc0012", "S2 的电压含有不是文字的字符"),
    ]

    def test_refused_texts(self):
        page = self.page
        start = batch([("", [{"set": {"cboU2": "24", "cboI2": "5"}}, "calculate"], [])], "zh")[0]
        for name, field, text, message in self.CASES:
            with self.subTest(name):
                page.load()
                self.driver.execute_script(WATCH)
                page.run([{"set": {"cboU2": "24", "cboI2": "5"}}, "calculate"], [])
                page.set_text(field, text)
                kept = page.fields_json()
                calculations = page.calculations()
                if message is None:
                    page.calculate([])
                    self.assertIsNone(page.message())
                    self.assertEqual(page.fields()["TextN1"], start["fields"]["TextN1"])
                    continue
                for command in ("cmdcaculate", "cmdclear", "cmdSave"):
                    page.element(command).click()
                    self.assertIn(message, page.message() or "", command)
                    self.assertIn("各项都保持原样", page.message())
                    self.assertTrue(page.fields_json() == kept, f"{command} changed the fields")
                    self.assertEqual(page.element(field).get_attribute("aria-invalid"), "true")
                    self.assertEqual(
                        self.driver.execute_script("return document.activeElement.id"), field)
                self.assertEqual(page.calculations(), calculations)
                self.assertEqual(self.driver.execute_script("return [uncaught, downloads]"),
                                 [[], 0])
                # Nothing was saved: Open offers to save the changes first.
                page.element("cmdOpen").click()
                self.assertIsNotNone(page.element("unsavedQuestion").get_attribute("open"))
                page.element("unsavedCancel").click()
                # A text the core takes again clears the mark and the message.
                page.type(field, "12")
                self.assertIsNone(page.message())
                self.assertIsNone(page.element(field).get_attribute("aria-invalid"))
                page.calculate([])
                self.assertEqual(page.calculations(), calculations + 1)


class ResultsAsTheWindowShowsThem(PageTest):
    """Results are the run's to write, as in the window: not typed over, passed by Tab,
    and one too long even in the smallest font is clipped (a figure) or ends in an
    ellipsis (the verdict's words), with the whole text in its tooltip."""

    def test_results_cannot_be_typed_over(self):
        page = self.page
        page.load()
        page.calculate([])
        before = page.fields_json()
        # Results, the verdict and a row label: clicked, then typed into.
        for name in ("TextN1", "txtP2", "txtG11", "txtRO", "TextK1", "txtU21", "Text5"):
            page.element(name).click()
            page.element(name).send_keys("9")
        self.assertEqual(page.fields_json(), before)
        # Tab from the first input goes through every input and command, and no result; the
        # slack takes it past the controls outside the form (the toolbar, the supply) and
        # round to the form again.
        page.element("cboU1").click()
        reached = set()
        for _ in range(len(TAB_ORDER) + 22):
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
            reached.add(self.driver.execute_script(
                "return document.activeElement.closest('#Form1') && document.activeElement.id"))
        self.assertEqual(reached - {None}, TAB_ORDER)

    def test_long_results_show_whole_in_their_tooltip(self):
        page = self.page
        page.load()
        page.type("cboU1", "1e100")
        page.calculate([])
        want = batch([("", [{"set": {"cboU1": "1e100"}}, "calculate"], [])], "zh")[0]["fields"]
        # The texts themselves are whole, as --batch gives them: 102 digits of turns.
        self.assertEqual(page.fields(), want)
        self.assertEqual(len(want["TextN1"]), 102)
        for name, overflow in (("TextN1", "clip"), ("TextK1", "clip"), ("txtRO", "ellipsis")):
            with self.subTest(name):
                shown, width, placed, title = self.driver.execute_script(
                    "const box = document.getElementById(arguments[0]);"
                    "return [getComputedStyle(box).textOverflow, box.offsetWidth,"
                    "        parseFloat(box.style.width), box.title];", name)
                self.assertEqual(shown, overflow)
                self.assertEqual(width, placed)
                self.assertEqual(title.split("\n")[1], want[name])
        # A result that fits has only its name in its tooltip, not its text again.
        self.assertEqual(page.element("txtP2").get_dom_attribute("title"), "输出功率 (W)")


class OpenWhatIsNoFile(PageTest):
    """A folder picked to open is said so in the page; the form stays as it was."""

    def test_folder(self):
        page = self.page
        page.load()
        self.driver.execute_script(WATCH)
        page.type("cboU2", "24")
        with tempfile.TemporaryDirectory(suffix=".eid") as folder:
            self.driver.find_element(By.ID, "openFile").send_keys(folder)
            wait(self.driver, 5, lambda _: page.message() is not None)
            name = pathlib.Path(folder).name
        self.assertTrue(page.message().startswith(f"无法打开“{name}”："), page.message())
        self.assertEqual(self.driver.execute_script("return uncaught"), [])
        self.assertEqual(page.fields()["cboU2"], "24")


class DcRequirements(PageTest):
    """A secondary's DC requirement through its row's form: the core writes the field's
    text, the run finds the row's AC side as --batch does, and the row's tooltip gives
    the DC side as the command line's readable design does."""

    # name, the row, what is typed (kind, volts, amps, microfarads), the field's text,
    # the voltage and current fields it fills
    CASES = [
        ("a bridge on S1", "S1", ("bridge", "35", "3", "4700"), {"dcS1": "bridge:35V:3A:4700uF"},
         ["cboU2", "cboI2"]),
        ("a centre tap over S1 and S2", "S1", ("ct", "12", "1", "2200"),
         {"dcS1": "ct:12V:1A:2200uF"}, ["cboU2", "cboI2", "cboU3", "cboI3"]),
        # The core writes the figures as it reads them.
        ("figures as the core writes them", "S2", ("bridge", "15", "0.50", "1e3"),
         {"dcS2": "bridge:15V:0.5A:1000uF"}, ["cboU3", "cboI3"]),
    ]

    def dc_lines(self, winding):
        """The DC side in the row's button tooltip: every line after the requirement's."""
        return self.page.element(f"cmdDc{winding}").get_attribute("title").split("\n")[1:]

    def test_form_writes_the_requirement_as_the_command_line(self):
        page = self.page
        for name, winding, typed, field, filled in self.CASES:
            with self.subTest(name):
                page.load()
                page.set_dc(winding, *typed)
                want = batch([("", [{"set": field}, "calculate"], [])], "zh")[0]
                self.assertEqual(want["runs"][-1]["outcome"], "completed")
                self.assertEqual(page.fields(), want["fields"])
                # The AC side is the run's: framed, its tooltip the requirement, not typed over.
                for box in ("cboU2", "cboI2", "cboU3", "cboI3", "cboU4", "cboI4"):
                    element = page.element(box)
                    self.assertEqual(element.get_attribute("readonly") is not None, box in filled)
                    self.assertEqual("dc-fed" in element.get_attribute("class"), box in filled)
                element = page.element(filled[0])
                self.assertIn(winding, element.get_attribute("title"))
                element.send_keys("9")
                self.assertEqual(page.fields(), want["fields"])
                # A centre tap's second half is the first row's to edit.
                if len(filled) == 4:
                    self.assertFalse(page.element("cmdDcS2").is_enabled())
                    self.assertEqual(page.element("cmdDcS2").get_attribute("aria-pressed"), "true")

    def test_dc_lines_are_the_core_s(self):
        page = self.page
        page.load()
        page.set_dc("S1", "bridge", "35", "3", "4700")
        for language in ("zh", "en"):
            with self.subTest(language):
                page.element("langEn" if language == "en" else "langZh").click()
                design = subprocess.run(
                    [CLI, "--lang", language, "--dc", "S1=bridge:35V:3A:4700uF"],
                    capture_output=True, text=True, check=True).stdout
                lines = self.dc_lines("S1")
                # The DC side as the readable design gives it (the requirement, the model's
                # inputs, what it gives, its trough and line ends, the winding's and parts'
                # currents), then the row's check, which the design lists among the checks.
                self.assertEqual(len(lines), 6)
                self.assertIn("\n".join(lines[:-1]) + "\n", design)
                self.assertIn(lines[-1] + "\n", design)
                # The voltage box shows them too; the form shows them under its figures.
                self.assertTrue(page.element("cboU2").get_attribute("title").endswith(
                    "\n".join(lines)))
                page.element("cmdDcS1").click()
                self.assertEqual(page.element("dcLines").text, "\n".join(lines))
                page.element("dcCancel").click()
        page.element("cmdDcS1").click()
        self.assertEqual(page.element("dcTitle").text, "DC requirement of S1")
        self.assertIn("Half-wave is not offered", page.element("dcHalfWave").text)
        page.element("dcCancel").click()

    def test_remove_clears_it(self):
        page = self.page
        page.load()
        page.set_dc("S1", "bridge", "35", "3", "4700")
        # The form opens with the requirement the row has.
        page.element("cmdDcS1").click()
        self.assertEqual([page.element(box).get_attribute("value")
                          for box in ("dcVolts", "dcAmps", "dcMicrofarads")], ["35", "3", "4700"])
        self.assertTrue(page.element("dcBridge").is_selected())
        page.calculate([], press=lambda: page.element("dcRemove").click())
        want = batch([("", [{"set": {"dcS1": "bridge:35V:3A:4700uF"}}, "calculate",
                            {"set": {"dcS1": ""}}, "calculate"], [])], "zh")[0]
        self.assertEqual(page.fields(), want["fields"])
        self.assertNotIn("dcS1", page.fields())
        self.assertIsNone(page.element("cboU2").get_attribute("readonly"))
        self.assertNotIn("dc-fed", page.element("cboU2").get_attribute("class"))
        self.assertEqual(page.element("cmdDcS1").get_attribute("aria-pressed"), "false")

    # name, a requirement stated first (or None), the row, what is typed, the box the
    # core names (or None), what the form says
    REFUSED = [
        ("a voltage that is no number", None, "S1", ("bridge", "abc", "3", "4700"), "dcVolts",
         "直流电压必须是大于 0 的伏数。"),
        ("no current", None, "S1", ("bridge", "35", "0", "4700"), "dcAmps",
         "直流电流必须是大于 0 的安数。"),
        ("no capacitance", None, "S1", ("bridge", "35", "3", ""), "dcMicrofarads",
         "电容必须是大于 0 的微法数。"),
        ("a centre tap over a DC-fed row", ("S2", "bridge", "15", "1", "1000"), "S1",
         ("ct", "12", "1", "2200"), None, "S2 是上一行中心抽头的另一半，不能再有自己的直流要求。"),
    ]

    def test_refused_requirements_change_nothing(self):
        page = self.page
        for name, before, winding, typed, box, said in self.REFUSED:
            with self.subTest(name):
                page.load()
                if before:
                    page.set_dc(*before)
                kept = page.fields()
                calculations = page.calculations()
                page.fill_dc(winding, *typed)
                page.element("dcOk").click()
                self.assertIsNotNone(page.element("dcDialog").get_attribute("open"))
                self.assertEqual(page.element("dcError").text, said)
                if box:
                    self.assertEqual(page.element(box).get_attribute("aria-invalid"), "true")
                    self.assertEqual(
                        self.driver.execute_script("return document.activeElement.id"), box)
                page.element("dcCancel").click()
                self.assertEqual(page.calculations(), calculations)
                self.assertEqual(page.fields(), kept)

    # name, what S1's form is given (volts, amps, microfarads), S3's dc field, the text
    # S1's field takes or the box the core refuses
    TYPED = [
        ("figures", ("35", "3", "4700"), "", "bridge:35V:3A:4700uF"),
        ("figures with their units", ("35V", "3A", "4700uF"), "", "bridge:35V:3A:4700uF"),
        ("a space before the unit, the micro sign", ("35 V", "3 A", "4700 \u00b5F"), "",
         "bridge:35V:3A:4700uF"),
        ("the Greek mu", ("35", "3", "4700 \u03bcF"), "", "bridge:35V:3A:4700uF"),
        ("a decimal comma", ("35,5", "3", "4700"), "", "dcVolts"),
        # The row is judged on its own: another row's requirement is that row's run to stop.
        ("S3 holding junk", ("35", "3", "4700"), "junk", "bridge:35V:3A:4700uF"),
        ("a lone high surrogate", ("35", "3\ud800", "4700"), "", "dcAmps"),
        ("a lone low surrogate", ("35", "3", "\udc004700"), "", "dcMicrofarads"),
    ]

    def test_parts_as_typed(self):
        page = self.page
        for name, parts, s3, want in self.TYPED:
            with self.subTest(name):
                page.load()
                self.driver.execute_script(
                    "document.getElementById('dcS3').value = arguments[0];", s3)
                page.element("cmdDcS1").click()
                # As pasted, which can give a lone surrogate that no keyboard types.
                for box, text in zip(("dcVolts", "dcAmps", "dcMicrofarads"), parts):
                    self.driver.execute_script(
                        "document.getElementById(arguments[0]).value = JSON.parse(arguments[1]);",
                        box, json.dumps(text))
                if not want.startswith("dc"):
                    page.calculate([], press=page.element("dcOk").click)
                    self.assertEqual(page.element("dcS1").get_attribute("value"), want)
                    continue
                calculations = page.calculations()
                page.element("dcOk").click()
                self.assertIsNotNone(page.element("dcDialog").get_attribute("open"))
                self.assertEqual(page.element(want).get_attribute("aria-invalid"), "true")
                self.assertEqual(self.driver.execute_script("return document.activeElement.id"),
                                 want)
                page.element("dcCancel").click()
                self.assertEqual(page.calculations(), calculations)
                self.assertEqual(page.element("dcS1").get_attribute("value"), "")

    # name, the DC requirements of a design file, the tooltip of the row the core refuses
    OPENED = [
        ("a centre tap on S7", {"dcS7": "ct:12V:1A:2200uF"}, "cmdDcS7",
         "中心抽头需要相邻两个次级，S7 之后没有次级。"),
        ("no requirement", {"dcS2": "half:12V:1A:2200uF"}, "cmdDcS2",
         "S2 的直流要求 “half:12V:1A:2200uF” 看不懂"),
    ]

    def test_a_file_s_requirement_the_core_refuses(self):
        page = self.page
        for name, fields, button, said in self.OPENED:
            with self.subTest(name):
                page.load()
                design = self.downloads / "dc.eid"
                design.write_text(json.dumps({"format": "eidesign", "version": 2,
                                              "fields": fields}), encoding="utf-8")
                self.driver.find_element(By.ID, "openFile").send_keys(str(design))
                wait(self.driver, 5,
                     lambda _: page.element(button).get_attribute("aria-pressed") == "true")
                self.assertIn(said, page.element(button).get_attribute("title"))
                # Calculate stops as the command line does.
                page.calculate([])
                want = batch([("", [{"set": fields}, "calculate"], [])], "zh")[0]
                self.assertEqual(page.message(), want["runs"][-1]["reason"])
                self.assertEqual(page.fields(), want["fields"])

    def test_no_centre_tap_on_s7(self):
        page = self.page
        page.load()
        page.element("cmdDcS7").click()
        self.assertFalse(page.element("dcCentreTap").is_enabled())
        page.element("dcCancel").click()
        page.element("cmdDcS6").click()
        self.assertTrue(page.element("dcCentreTap").is_enabled())


class MainsRow(PageTest):
    """The mains below the form: the form's caption names the frequency, and the design is
    judged at its corners as on the command line."""

    def test_fifty_sixty_is_named_and_judged_at_the_corners(self):
        page = self.page
        page.load()
        page.type("cboU2", "12")
        page.type("cboI2", "2")
        page.type("mainsHz", "50/60")
        self.assertEqual(page.element("Label3(2)").text, "工作频率：50/60Hz")
        page.calculate([])
        want, _ = cli_json("--secondary", "12:2", "--frequency", "50/60")
        self.assertEqual(page.element("txtRO").get_attribute("value"), want["fields"]["txtRO"])
        self.assertIn("+10 % 50 Hz", want["fields"]["txtRO"])


class ConstructionPanel(PageTest):
    """The Construction button's dialog: its texts go to the core with the design, a change
    is calculated at once, and the figures are the command line's with the same options."""

    def test_tape_on_every_layer_as_the_command_line(self):
        page = self.page
        page.load()
        for name, text in (("cboU1", "230"), ("cboU2", "18"), ("cboI2", "2"), ("cboU3", "18"),
                           ("cboI3", "2")):
            page.type(name, text)
        page.calculate(["57"])
        self.assertEqual(page.element("TextK1").get_attribute("value"), "0.96")
        page.element("cmdConstruction").click()
        Select(page.element("conTape")).select_by_value("every")
        page.type("conWrap", "2")
        self.page.calculate([], press=lambda: page.element("conOk").click())
        want, _ = cli_json("--primary", "230", "--secondary", "18:2", "--secondary", "18:2",
                           "--tape", "every", "--wrap", "2")
        self.assertEqual(page.element("TextK1").get_attribute("value"),
                         want["fields"]["TextK1"])
        self.assertEqual(page.element("TextK2").get_attribute("value"),
                         want["fields"]["TextK2"])
        self.assertEqual(want["fields"]["TextK1"], "1.07")
        # The dialog opens on the texts it set, in the window's words.
        page.element("cmdConstruction").click()
        self.assertEqual(page.element("conTape").get_attribute("value"), "every")
        self.assertEqual(page.element("conWrap").get_attribute("value"), "2")
        self.assertEqual(page.element("conTapeText").text, "层间胶带：")
        page.element("conCancel").click()


class CoreDimensionsPanel(PageTest):
    """The Core dimensions button's dialog: a size off the table sizes, or a full set of
    dimensions, ticks the given core and is calculated at once, with the command line's
    figures for the same --core."""

    def core_dialog(self, texts):
        page = self.page
        page.element("cmdCoreDimensions").click()
        for name, text in texts:
            page.type(name, text)
        page.calculate([], press=lambda: page.element("cdOk").click())

    def assert_as_the_command_line(self, core,
                                   names=("TxtEI", "txtG11", "TextN1", "txtd20", "TextK1")):
        want, _ = cli_json("--secondary", "12:2", "--core", core)
        for name in names:
            self.assertEqual(self.page.element(name).get_attribute("value"),
                             want["fields"][name], name)

    def test_any_size_and_a_full_set_as_the_command_line(self):
        page = self.page
        page.load()
        page.type("cboU2", "12")
        page.type("cboI2", "2")
        page.set_field("chkCore", "1")
        page.type("txtH", "30")
        self.core_dialog([("cdSize", "60")])
        self.assertTrue(page.element("chkCore").is_selected())
        self.assertEqual(page.element("TxtEISizes").get_attribute("value"), "60")
        self.assert_as_the_command_line("60x30")
        self.core_dialog([("cdTongue", "20"), ("cdWindowW", "12"), ("cdWindowH", "30")])
        # The turns and wires of the first run carry over: the core's own figures compare.
        self.assert_as_the_command_line("a=20,w=12,h=30,stack=30", ("TxtEI", "txtG11"))
        # The dialog opens on the texts it set, in the window's words; By size number
        # gives the core back to its size.
        page.element("cmdCoreDimensions").click()
        self.assertEqual(page.element("cdTongue").get_attribute("value"), "20")
        self.assertEqual(page.element("cdTongueText").text, "舌宽 a（mm）：")
        page.element("cdBySize").click()
        page.type("cdSize", "66")
        page.calculate([], press=lambda: page.element("cdOk").click())
        self.assert_as_the_command_line("66x30", ("TxtEI", "txtG11"))


class IdentifyPanel(PageTest):
    """The Identify button's dialog: the readings go to the core as the measurement file's
    JSON, and the design it opens is the one --identify gives on the command line."""

    def test_readings_open_the_design_the_command_line_gives(self):
        page = self.page
        page.load()
        page.element("cmdIdentify").click()
        for name, text in (("idSupply", "230"), ("idCore", "66x32"), ("idTestTurns", "20"),
                           ("idTestVolts", "4.63"), ("idName0", "mains"), ("idVolts0", "230"),
                           ("idOhms0", "40.2"), ("idName1", "16 V"), ("idVolts1", "16.9"),
                           ("idOhms1", "0.27"), ("idNoLoadVolts0", "230"),
                           ("idNoLoadAmps0", "0.142"), ("idNoLoadWatts0", "5.5"),
                           ("idTemperature", "22")):
            page.type(name, text)
        self.assertFalse(page.element("idOpen").is_enabled())
        page.element("idRun").click()
        self.assertIn("990", page.element("idResult").text)
        self.assertTrue(page.element("idOpen").is_enabled())
        page.element("idOpen").click()
        want, _ = cli_json("--identify", str(IDENTIFY_FOUND))
        wait(self.driver, 10, lambda _: page.fields().get("TextN1") == want["fields"]["TextN1"])
        fields = page.fields()
        for name in ("chkCore", "TxtEI", "txtH", "txtW1", "TextN1", "TextN2", "txtd10",
                     "txtd20", "cboU2", "cboI2", "TextK1", "TextK2"):
            self.assertEqual(fields[name], want["fields"][name], name)
        self.assertEqual(fields["TextN2"], "73")


class CalibrationPanel(PageTest):
    """Calibrate from a wound unit: the dialog's fit is the command line's on the same design
    and measurements; Use chooses the profile and calculates, and the sheet names it; No shop
    profile goes back to the model's own estimates."""

    def test_fit_as_the_command_line_then_used_and_dropped(self):
        page = self.page
        page.load()
        for name, text in (("cboU1", "230"), ("cboU2", "12"), ("cboI2", "3")):
            page.type(name, text)
        page.calculate([])
        page.element("cmdCalibrate").click()
        page.element("calFit").click()
        unit = pathlib.Path(__file__).resolve().parent.parent / "cli/cases/calibrate_unit.json"
        want = subprocess.run([CLI, "--lang", "zh", "--primary", "230", "--secondary", "12:3",
                               "--calibrate", str(unit)], capture_output=True, text=True)
        self.assertEqual(want.returncode, 0, want.stderr)
        self.assertEqual(page.element("calResult").text, want.stdout.rstrip("\n"))
        page.type("calName", "bench1")
        page.calculate([], press=lambda: page.element("calUse").click())
        self.assertIsNone(page.element("calibrationDialog").get_attribute("open"))
        sheet = lambda: self.page_sheet()
        self.assertIn("估算已按车间配置“bench1”校准。", sheet())
        page.calculate([], press=lambda: page.element("cmdNoProfile").click())
        self.assertNotIn("车间配置", sheet())

    def page_sheet(self):
        return SessionsAsTheCommandLine.sheet_text(self, lambda: self.page.element("cmdPrint").click())


def main():
    global PAGE, CLI
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    PAGE = pathlib.Path(sys.argv[1]).resolve()
    CLI = sys.argv[2]
    if not PAGE.is_file():
        sys.exit(f"page_test.py: {PAGE} is missing: build it with scripts/build-web.sh")
    # Any further arguments name the tests to run, as unittest takes them.
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[3:]])


if __name__ == "__main__":
    main()
