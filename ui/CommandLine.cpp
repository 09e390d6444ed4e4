/*
 * Turns the program's arguments into a StartRequest without printing or exiting itself.
 * ReadCommandLine declares the options and parses them, and Answer then decides what was asked
 * for. Help, version and refusals come back as an exit code with the text to print, and a normal
 * start carries the scale if one was given. It works on the argument list alone, so it can run
 * before the application object exists.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "QtOwnOptions.h"

namespace orbidan::ui {

namespace {

const QString HelpName = QStringLiteral("help");
const QString VersionName = QStringLiteral("version");
const QString ScaleName = QStringLiteral("scale");

void DescribeOptions(QCommandLineParser& parser)
{
    // One dash or two alike, as Qt's own options are written: -scale 2, --scale=2.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("ORBIDAN %1: %2.").arg(QStringLiteral(ORBIDAN_VERSION), QStringLiteral(ORBIDAN_SUMMARY)));
    parser.addOption({{QStringLiteral("h"), HelpName}, QStringLiteral("Prints these options and exits.")});
    parser.addOption({{QStringLiteral("v"), VersionName}, QStringLiteral("Prints the version and exits.")});
    parser.addOption(
        {ScaleName, QStringLiteral("Draws the whole game N times larger, N from %1 to %2.").arg(MinScale).arg(MaxScale),
         QStringLiteral("N")});
    // The parser treats undeclared options as errors, so those that Qt handles itself have to be
    // declared as well.
    AddQtOwnOptions(parser);
}

// The help text. Qt names the program in its usage line from the application
// object, which does not exist yet: the name is put in here.
QString Usage(const QCommandLineParser& parser, const QString& program)
{
    return parser.helpText().replace(QStringLiteral("<executable_name>"), program);
}

StartRequest EndWith(int exitCode, const QString& output, const QString& errors = {})
{
    StartRequest request;
    request.ExitCode = exitCode;
    request.Output = output;
    request.Errors = errors;
    return request;
}

StartRequest Refuse(const QCommandLineParser& parser, const QString& program, const QString& error)
{
    // Both texts go in with one arg() call, which does not search inserted text for markers, so an
    // argument such as "%2" is shown as typed.
    return EndWith(BadCommandLine, {}, QStringLiteral("%1: %2\n").arg(program, error) + Usage(parser, program));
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
StartRequest Answer(const QCommandLineParser& parser, const QString& program)
{
    // Stray arguments are looked at first, so they are refused even next to --help. Help in turn
    // wins over version, and either one over a bad scale, which is then not examined.
    const QStringList stray = parser.positionalArguments();
    if (!stray.isEmpty())
        return Refuse(parser, program, QStringLiteral("Unexpected argument '%1'.").arg(stray.first()));
    if (parser.isSet(HelpName)) return EndWith(0, Usage(parser, program));
    if (parser.isSet(VersionName))
        return EndWith(0, QStringLiteral("%1 %2\n").arg(program, QStringLiteral(ORBIDAN_VERSION)));

    StartRequest request;
    if (parser.isSet(ScaleName)) {
        const QString value = parser.value(ScaleName);
        const std::optional<int> scale = ScaleOf(value);
        // The typed value is the last one put into the message, so that a marker within it is not
        // filled by a later arg().
        if (!scale) {
            return Refuse(parser, program,
                          QStringLiteral("--scale takes a whole number from %1 to %2, not '%3'.")
                              .arg(MinScale)
                              .arg(MaxScale)
                              .arg(value));
        }
        request.Scale = *scale;
    }
    return request;
}

}  // namespace

StartRequest ReadCommandLine(const QStringList& arguments)
{
    // The default name serves when the list has no first element.
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("orbidan"))).fileName();
    QCommandLineParser parser;
    DescribeOptions(parser);
    // parse() only reports a failure, whereas process() would print the message and exit the
    // program by itself.
    if (!parser.parse(arguments)) return Refuse(parser, program, parser.errorText());
    return Answer(parser, program);
}

}  // namespace orbidan::ui
