#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <string_view>

#include "QtOwnOptions.h"

namespace orbidan::ui {

namespace {

// The project's one-line description, in the words the translations know.
constexpr const char* Summary = QT_TRANSLATE_NOOP("CommandLine", "shoot the raiders before they carry off your wall");
static_assert(std::string_view(Summary) == ORBIDAN_SUMMARY);

const QString HelpName = QStringLiteral("help");
const QString VersionName = QStringLiteral("version");
const QString ScaleName = QStringLiteral("scale");

// The command line's texts: read before the application object exists, so
// translated by the player's translator itself, not through the application.
class Texts {
public:
    explicit Texts(const QTranslator* translator) : translator_(translator) {}

    QString operator()(const char* source) const
    {
        const QString translated = translator_ ? translator_->translate("CommandLine", source) : QString();
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    }

private:
    const QTranslator* translator_;
};

void DescribeOptions(QCommandLineParser& parser, const Texts& text)
{
    // One dash or two alike, as Qt's own options are written: -scale 2, --scale=2.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        text(QT_TRANSLATE_NOOP("CommandLine", "ORBIDAN %1: %2.")).arg(QStringLiteral(ORBIDAN_VERSION), text(Summary)));
    parser.addOption(
        {{QStringLiteral("h"), HelpName}, text(QT_TRANSLATE_NOOP("CommandLine", "Prints these options and exits."))});
    parser.addOption(
        {{QStringLiteral("v"), VersionName}, text(QT_TRANSLATE_NOOP("CommandLine", "Prints the version and exits."))});
    parser.addOption({ScaleName,
                      text(QT_TRANSLATE_NOOP("CommandLine", "Draws the whole game N times larger, N from %1 to %2."))
                          .arg(MinScale)
                          .arg(MaxScale),
                      text(QT_TRANSLATE_NOOP("CommandLine", "N"))});
    AddQtOwnOptions(parser);
}

// The help text. Qt's usage line names the program from the application
// object, which does not exist yet, and its words are untranslated without
// it: the game writes that line, and the options' heading, itself.
QString Usage(const QCommandLineParser& parser, const QString& program, const Texts& text)
{
    QString help = parser.helpText();
    help.replace(0, help.indexOf(QLatin1Char('\n')),
                 text(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options]")).arg(program));
    return help.replace(QStringLiteral("\nOptions:\n"),
                        QLatin1Char('\n') + text(QT_TRANSLATE_NOOP("CommandLine", "Options:")) + QLatin1Char('\n'));
}

StartRequest EndWith(int exitCode, const QString& output, const QString& errors = {})
{
    StartRequest request;
    request.ExitCode = exitCode;
    request.Output = output;
    request.Errors = errors;
    return request;
}

StartRequest Refuse(const QCommandLineParser& parser, const QString& program, const QString& error, const Texts& text)
{
    return EndWith(BadCommandLine, {}, QStringLiteral("%1: %2\n").arg(program, error) + Usage(parser, program, text));
}

// Why the command line did not parse. Qt's own words, untranslated without
// the application object, stand for the one case the game does not name.
QString ParseError(const QCommandLineParser& parser, const Texts& text)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) return text(QT_TRANSLATE_NOOP("CommandLine", "Unknown option '%1'.")).arg(unknown.first());
    return parser.errorText();
}

// Both limits are allowed. Text that is no whole number, such as "2.5" or an empty value, and
// numbers too large for int give nullopt.
std::optional<int> ScaleOf(const QString& value)
{
    bool isNumber = false;
    const int scale = value.toInt(&isNumber);
    if (!isNumber || scale < MinScale || scale > MaxScale) return std::nullopt;
    return scale;
}

// What a command line that parsed asks for.
StartRequest Answer(const QCommandLineParser& parser, const QString& program, const Texts& text)
{
    const QStringList stray = parser.positionalArguments();
    if (!stray.isEmpty()) {
        return Refuse(parser, program,
                      text(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'.")).arg(stray.first()), text);
    }
    if (parser.isSet(HelpName)) return EndWith(0, Usage(parser, program, text));
    if (parser.isSet(VersionName))
        return EndWith(0, QStringLiteral("%1 %2\n").arg(program, QStringLiteral(ORBIDAN_VERSION)));

    StartRequest request;
    if (parser.isSet(ScaleName)) {
        const QString value = parser.value(ScaleName);
        const std::optional<int> scale = ScaleOf(value);
        if (!scale) {
            return Refuse(
                parser, program,
                text(QT_TRANSLATE_NOOP("CommandLine", "--scale takes a whole number from %1 to %2, not '%3'."))
                    .arg(MinScale)
                    .arg(MaxScale)
                    .arg(value),
                text);
        }
        request.Scale = *scale;
    }
    return request;
}

}  // namespace

StartRequest ReadCommandLine(const QStringList& arguments, const QTranslator* translator)
{
    const Texts text(translator);
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("orbidan"))).fileName();
    QCommandLineParser parser;
    DescribeOptions(parser, text);
    if (!parser.parse(arguments)) return Refuse(parser, program, ParseError(parser, text), text);
    return Answer(parser, program, text);
}

}  // namespace orbidan::ui
