// eidesign: the design window.
//
//   eidesign --version | --help                 prints the version or the usage, no display needed
//   eidesign [--lang zh|en] [FILE.eid]          opens the window (with the design file),
//                                               in the given language or else the user's
//                                               (QLocale::system())
//   eidesign --screenshot FILE.png [--set NAME=TEXT | --calculate]... [FILE.eid]
//                                               renders it (with the design file) after the
//                                               edits and Calculates, in the order given,
//                                               and exits
//   eidesign --bench-calculate [RUNS]           times Calculate with seven secondaries
//   EIDESIGN_REPORT_FIRST_PAINT=1 eidesign      prints the ms from start to first paint, exits
//     (or =<ns since the epoch> taken just before the start, for sub-tick precision)

#include "fields/fields.h"
#include "ui/application_setup.h"
#include "ui/design_window.h"
#include "ui/document_window.h"
#include "ui/timing.h"
#include "ui/window_language.h"

#include "text/utf8.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QStringList>
#include <QTimer>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One step before a picture: a field edited as the user types it, or Calculate.
struct Step {
    std::optional<eidesign::Field> field; ///< empty for Calculate
    std::string text;
};

struct Options {
    QString screenshot;
    QString language;
    QString design;
    std::vector<Step> steps;
    int benchRuns = 0;
};

constexpr const char* kUsage = "usage: eidesign [--lang zh|en] "
                               "[--screenshot FILE.png [--set NAME=TEXT | --calculate]...] "
                               "[--bench-calculate [RUNS]] [FILE.eid]\n"
                               "       eidesign --version | --help\n";

// --version or --help among the arguments (not as the value of another option):
// answered before QApplication, which needs a display.
std::string_view informationWanted(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--screenshot" || arg == "--lang" || arg == "--set")
            ++i;
        else if (arg == "--version" || arg == "--help" || arg == "-h")
            return arg;
    }
    return {};
}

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
        std::fprintf(stderr, "eidesign: no one to answer in --screenshot mode: %s\n", text.c_str());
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
    if (!options.steps.empty() && options.screenshot.isEmpty())
        return std::nullopt;
    return options;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::string_view wanted = informationWanted(argc, argv); !wanted.empty()) {
        if (wanted == "--version")
            std::printf("eidesign %s\n", EIDESIGN_VERSION);
        else
            std::fputs(kUsage, stdout);
        return 0;
    }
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
        options->language.isEmpty()
            ? eidesign::ui::chooseWindowLanguage(QLocale::system().uiLanguages())
            : options->language);
    eidesign::ui::DocumentWindow window(translation.coreLanguage());
    eidesign::ui::DesignWindow& form = window.form();

    if (!options->screenshot.isEmpty()) {
        QString reason;
        if (!options->design.isEmpty() && !window.loadFile(options->design, &reason)) {
            std::fprintf(stderr, "eidesign: cannot open %s: %s\n",
                         options->design.toLocal8Bit().constData(), reason.toUtf8().constData());
            return 1;
        }
        const UnattendedBoxes unattended;
        window.show();
        for (const Step& step : options->steps) {
            if (step.field)
                form.editField(*step.field, step.text);
            else
                form.calculate();
        }
        QApplication::processEvents();
        if (!window.grab().save(options->screenshot, "PNG")) {
            std::fprintf(stderr, "eidesign: cannot write %s\n",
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

    const QByteArray reportFirstPaint = qgetenv("EIDESIGN_REPORT_FIRST_PAINT");
    if (!reportFirstPaint.isEmpty()) {
        QObject::connect(&form, &eidesign::ui::DesignWindow::firstPainted, &app, [&] {
            const auto ms = eidesign::ui::millisecondsSinceLaunch(std::string_view(
                reportFirstPaint.constData(), static_cast<std::size_t>(reportFirstPaint.size())));
            if (ms)
                std::printf("first paint: %.1f ms after start\n", *ms);
            else
                std::puts("first paint: start time unknown");
            std::fflush(stdout);
            QApplication::quit();
        });
    }
    window.show();
    if (!options->design.isEmpty())
        window.openFile(options->design);
    return QApplication::exec();
}
