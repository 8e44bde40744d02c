// eidesign: the design window.
//
//   eidesign --version | --help                 prints the version or the usage, no display needed
//   eidesign [--lang zh|en] [FILE.eid]          opens the window (with the design file),
//                                               in the given language or else the user's
//                                               (QLocale::system())
//
// Pictures and timings of the window are made by bench/'s eidesign-window-bench,
// which links the same window library.

#include "ui/application_setup.h"
#include "ui/document_window.h"
#include "ui/window_language.h"
#include "version.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <optional>
#include <string_view>

namespace {

constexpr const char* kUsage = "usage: eidesign [--lang zh|en] [FILE.eid]\n"
                               "       eidesign --version | --help\n";

struct Options {
    QString language;
    QString design;
};

// --version or --help among the arguments (not as the value of --lang):
// answered before QApplication, which needs a display.
std::string_view informationWanted(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--lang")
            ++i;
        else if (arg == "--version" || arg == "--help" || arg == "-h")
            return arg;
    }
    return {};
}

std::optional<Options> parse(const QStringList& arguments) {
    Options options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--lang") && i + 1 < arguments.size()) {
            options.language = arguments[++i];
            if (!eidesign::ui::isWindowLanguage(options.language))
                return std::nullopt;
        } else if (!arg.startsWith(QLatin1Char('-')) && options.design.isEmpty()) {
            // The file manager passes the design file to open (Exec=eidesign %f).
            options.design = arg;
        } else {
            return std::nullopt;
        }
    }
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
    window.show();
    if (!options->design.isEmpty())
        window.openFile(options->design);
    return QApplication::exec();
}
