// eidesign-window-bench: pictures and timings of the design window, on the
// window's own library (ui/), so that they show and time the very window a
// user gets; the product eidesign has none of these modes.
//
//   eidesign-window-bench [--lang zh|en] --screenshot FILE.png
//                         [--set NAME=TEXT | --calculate | --fix]...
//                         [--fix-list | --tooltip NAME | --identify M.json] [FILE.eid]
//                         renders the window offscreen (with the design file) after the
//                         edits, Calculates and Fixes, in the order given, and exits; with
//                         --fix-list, with the Fix button's list of remedies open; with
//                         --tooltip, with the tooltip of the control NAME shown under it;
//                         with --identify, the Identify dialog instead, holding the
//                         measurements of M.json and their identification
//   eidesign-window-bench --bench-calculate [RUNS]
//                         times Calculate with seven secondaries
//   eidesign-window-bench --first-paint LAUNCH
//                         prints the ms from start to first paint and exits; LAUNCH is
//                         the nanoseconds since the epoch taken just before the start,
//                         or 1 for the kernel's process start time

#include "bench/window_timing.h"
#include "fields/fields.h"
#include "files/file_io.h"
#include "studies/identify.h"
#include "ui/application_setup.h"
#include "ui/core_dimensions_dialog.h"
#include "ui/design_window.h"
#include "ui/document_window.h"
#include "ui/identify_dialog.h"
#include "ui/long_search.h"
#include "ui/window_language.h"

#include "text/utf8.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One step before a picture: a field edited as the user types it, Calculate or Fix.
struct Step {
    std::optional<eidesign::Field> field; ///< empty for Calculate and Fix
    std::string text;
    bool fix = false;
};

struct Options {
    QString screenshot;
    QString language;
    QString design;
    std::vector<Step> steps;
    bool fixList = false;
    bool coreDimensions = false; ///< the Core dimensions dialog open over the window
    QString tooltip;
    QString identify;
    int benchRuns = 0;
    QString firstPaint;
};

constexpr const char* kUsage = "usage: eidesign [--lang zh|en] "
                               "[--screenshot FILE.png [--set NAME=TEXT | --calculate | --fix]... "
                               "[--fix-list | --tooltip NAME | --identify M.json | "
                               "--core-dimensions]] "
                               "[--bench-calculate [RUNS]] [FILE.eid]\n"
                               "       eidesign --version | --help\n";

// In --screenshot mode nobody is there to answer a modal box: each one is closed
// as soon as it opens (so the core question goes unanswered, as on the command
// line without a terminal, and a stopped run's warning is dismissed), its text
// goes to stderr, and the program exits with status 2 once the picture is written.
class UnattendedBoxes final : public QObject {
public:
    UnattendedBoxes() {
        connect(&m_timer, &QTimer::timeout, this, &UnattendedBoxes::closeModalBox);
        m_timer.start(10);
    }

    bool anyClosed() const { return m_closed > 0; }

private:
    void closeModalBox() {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr)
            return;
        ++m_closed;
        const std::string text = eidesign::visibleControls(textOf(*box).toStdString());
        std::fprintf(stderr, "eidesign-window-bench: no one to answer in --screenshot mode: %s\n",
                     text.c_str());
        if (auto* dialog = qobject_cast<QDialog*>(box))
            dialog->reject();
        else
            box->close();
    }

    static QString textOf(QWidget& box) {
        if (auto* message = qobject_cast<QMessageBox*>(&box))
            return message->text();
        QStringList labels;
        for (const QLabel* label : box.findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                labels << label->text();
        }
        return labels.isEmpty() ? box.windowTitle() : labels.join(u' ');
    }

    QTimer m_timer;
    int m_closed = 0;
};

bool offscreenWanted(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--screenshot")
            return true;
    }
    return false;
}

std::optional<Options> parse(const QStringList& arguments) {
    Options options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--screenshot") && i + 1 < arguments.size()) {
            options.screenshot = arguments[++i];
        } else if (arg == QLatin1String("--lang") && i + 1 < arguments.size()) {
            options.language = arguments[++i];
            if (!eidesign::ui::isWindowLanguage(options.language))
                return std::nullopt;
        } else if (arg == QLatin1String("--calculate")) {
            options.steps.push_back({});
        } else if (arg == QLatin1String("--fix")) {
            options.steps.push_back({std::nullopt, {}, true});
        } else if (arg == QLatin1String("--fix-list")) {
            options.fixList = true;
        } else if (arg == QLatin1String("--core-dimensions")) {
            options.coreDimensions = true;
        } else if (arg == QLatin1String("--identify") && i + 1 < arguments.size()) {
            options.identify = arguments[++i];
        } else if (arg == QLatin1String("--tooltip") && i + 1 < arguments.size()) {
            options.tooltip = arguments[++i];
        } else if (arg == QLatin1String("--set") && i + 1 < arguments.size()) {
            const std::string edit = arguments[++i].toStdString();
            const std::size_t equals = edit.find('=');
            const std::optional<eidesign::Field> field =
                equals == std::string::npos
                    ? std::nullopt
                    : eidesign::fieldByName(std::string_view(edit).substr(0, equals));
            if (!field)
                return std::nullopt;
            options.steps.push_back({field, edit.substr(equals + 1)});
        } else if (arg == QLatin1String("--first-paint") && i + 1 < arguments.size()) {
            options.firstPaint = arguments[++i];
        } else if (arg == QLatin1String("--bench-calculate")) {
            options.benchRuns = 1000;
            if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1Char('-'))) {
                const std::string runs = arguments[++i].toStdString();
                int value = 0;
                if (std::from_chars(runs.data(), runs.data() + runs.size(), value).ec !=
                        std::errc() ||
                    value <= 0)
                    return std::nullopt;
                options.benchRuns = value;
            }
        } else if (!arg.startsWith(QLatin1Char('-')) && options.design.isEmpty()) {
            // The file manager passes the design file to open (Exec=eidesign %f).
            options.design = arg;
        } else {
            return std::nullopt;
        }
    }
    // One mode at a time, and edits only for a picture.
    const int modes = (options.screenshot.isEmpty() ? 0 : 1) + (options.benchRuns > 0 ? 1 : 0) +
                      (options.firstPaint.isEmpty() ? 0 : 1);
    const int popups = (options.fixList ? 1 : 0) + (options.tooltip.isEmpty() ? 0 : 1) +
                       (options.identify.isEmpty() ? 0 : 1) + (options.coreDimensions ? 1 : 0);
    if (modes != 1 || ((!options.steps.empty() || popups > 0) && options.screenshot.isEmpty()) ||
        popups > 1)
        return std::nullopt;
    return options;
}

// The window with a popup open over it: the popup is a window of its own, drawn over the
// window's picture where it opened, on a canvas large enough for both.
QPixmap withPopup(eidesign::ui::DocumentWindow& window, QWidget& popup) {
    QApplication::processEvents();
    const QPixmap frame = window.grab();
    const QPixmap list = popup.grab();
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    const QRect windowPlace(origin, frame.size() / frame.devicePixelRatio());
    const QRect listPlace(popup.pos(), list.size() / list.devicePixelRatio());
    const QRect canvas = windowPlace.united(listPlace);
    QPixmap picture(canvas.size() * frame.devicePixelRatio());
    picture.setDevicePixelRatio(frame.devicePixelRatio());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(windowPlace.topLeft() - canvas.topLeft(), frame);
    painter.drawPixmap(listPlace.topLeft() - canvas.topLeft(), list);
    painter.end();
    return picture;
}

// The window with the Fix button's list open below the button.
QPixmap withFixList(eidesign::ui::DocumentWindow& window, eidesign::ui::DesignWindow& form) {
    auto* button = form.findChild<QToolButton*>(QStringLiteral("cmdFix"));
    QMenu& menu = form.fixMenu();
    menu.popup(button->mapToGlobal(QPoint(0, button->height())));
    // The list proves its remedies on a thread of their own: the picture is of the list.
    form.longSearch().finish();
    const QPixmap picture = withPopup(window, menu);
    menu.hide();
    return picture;
}

// The window with the tooltip of a control shown under it, as hovering shows it; nothing
// for a control the form does not have or one without a tooltip.
std::optional<QPixmap> withToolTip(eidesign::ui::DocumentWindow& window,
                                   eidesign::ui::DesignWindow& form, const QString& name) {
    auto* control = form.findChild<QWidget*>(name);
    if (control == nullptr)
        return std::nullopt;
    // A drop-down box shows the tooltip of its line edit.
    if (auto* box = qobject_cast<QComboBox*>(control))
        control = box->lineEdit();
    if (control->toolTip().isEmpty())
        return std::nullopt;
    QToolTip::showText(control->mapToGlobal(QPoint(0, control->height())), control->toolTip(),
                       control);
    QApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible()) {
            const QPixmap picture = withPopup(window, *top);
            QToolTip::hideText();
            return picture;
        }
    }
    return std::nullopt;
}

// The Identify dialog holding the measurements of a measurement file, identified; nothing,
// saying why, where the file does not read.
std::optional<QPixmap> withIdentifyDialog(eidesign::ui::DocumentWindow& window, const QString& path,
                                          eidesign::Language language) {
    const auto bytes = eidesign::readRegularFile(path.toStdString(), 64 * 1024);
    if (!bytes) {
        std::fprintf(stderr, "eidesign-window-bench: cannot read %s\n", path.toUtf8().constData());
        return std::nullopt;
    }
    const auto measurements = eidesign::readMeasurements(*bytes);
    if (!measurements) {
        std::fprintf(stderr, "eidesign-window-bench: %s: %s\n", path.toUtf8().constData(),
                     eidesign::describe(measurements.error(), language).c_str());
        return std::nullopt;
    }
    eidesign::ui::IdentifyDialog dialog(language, &window);
    dialog.setMeasurements(*measurements);
    dialog.identify();
    // Shown for its picture alone: a modal dialog would be one nobody is there to answer.
    dialog.setWindowModality(Qt::NonModal);
    dialog.show();
    QApplication::processEvents();
    const QPixmap picture = dialog.grab();
    dialog.hide();
    return picture;
}

} // namespace

int main(int argc, char** argv) {
    // A picture needs no display; a platform given by the user wins.
    if (offscreenWanted(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    const std::optional<Options> options = parse(QApplication::arguments());
    if (!options) {
        std::fputs(kUsage, stderr);
        return 64;
    }
    eidesign::ui::setUpApplication(app);
    const eidesign::ui::WindowTranslation translation(
        eidesign::ui::windowLanguageOr(options->language));
    eidesign::ui::DocumentWindow window(translation.coreLanguage());
    eidesign::ui::DesignWindow& form = window.form();

    if (!options->screenshot.isEmpty()) {
        QString reason;
        if (!options->design.isEmpty() && !window.loadFile(options->design, &reason)) {
            std::fprintf(stderr, "eidesign-window-bench: cannot open %s: %s\n",
                         options->design.toLocal8Bit().constData(), reason.toUtf8().constData());
            return 1;
        }
        const UnattendedBoxes unattended;
        window.show();
        for (const Step& step : options->steps) {
            if (step.field)
                form.editField(*step.field, step.text);
            else if (step.fix)
                form.fix();
            else
                form.calculate();
        }
        // A Fix searches on a thread of its own: the picture is of the design it leaves.
        form.longSearch().finish();
        QApplication::processEvents();
        std::optional<QPixmap> picture;
        if (options->fixList)
            picture = withFixList(window, form);
        else if (options->coreDimensions) {
            // Shown rather than run, so that the picture is taken while it is open.
            eidesign::ui::CoreDimensionsDialog dialog(form.fields(), translation.coreLanguage(),
                                                      &window);
            dialog.setModal(false);
            dialog.show();
            dialog.move(window.mapToGlobal(QPoint(70, 218)));
            picture = withPopup(window, dialog);
        } else if (!options->identify.isEmpty())
            picture = withIdentifyDialog(window, options->identify, translation.coreLanguage());
        else if (!options->tooltip.isEmpty())
            picture = withToolTip(window, form, options->tooltip);
        else
            picture = window.grab();
        if (!picture) {
            if (options->identify.isEmpty())
                std::fprintf(stderr, "eidesign-window-bench: no tooltip on %s\n",
                             options->tooltip.toUtf8().constData());
            return 1;
        }
        if (!picture->save(options->screenshot, "PNG")) {
            std::fprintf(stderr, "eidesign-window-bench: cannot write %s\n",
                         options->screenshot.toLocal8Bit().constData());
            return 1;
        }
        return unattended.anyClosed() ? 2 : 0;
    }
    if (options->benchRuns > 0) {
        window.show();
        QApplication::processEvents();
        return eidesign::ui::benchCalculate(form, options->benchRuns);
    }

    // The first paint after the process started: the rest of the window as a user starts it.
    const std::string launch = options->firstPaint.toStdString();
    QObject::connect(&form, &eidesign::ui::DesignWindow::firstPainted, &app, [&] {
        if (const auto ms = eidesign::ui::millisecondsSinceLaunch(launch))
            std::printf("first paint: %.1f ms after start\n", *ms);
        else
            std::puts("first paint: start time unknown");
        std::fflush(stdout);
        QApplication::quit();
    });
    window.show();
    return QApplication::exec();
}
