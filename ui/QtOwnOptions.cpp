#include "QtOwnOptions.h"

#include <array>

namespace orbidan::ui {

namespace {

struct QtOption {
    const char* Name;
    bool TakesValue;
};

// The options that QGuiApplication, QApplication and the X11 platform plugin
// of Qt 6 take out of the command line, with one dash or two.
constexpr std::array<QtOption, 22> QtOptions{{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"geometry", true},
    {"icon", true},
    {"title", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"reverse", false},
    {"testability", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
}};

}  // namespace

void AddQtOwnOptions(QCommandLineParser& parser)
{
    for (const QtOption& qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.Name));
        if (qt.TakesValue) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

}  // namespace orbidan::ui
