/*
 * Plays the game by weighted chance. On each call Play weighs the acts by the current mood and the
 * state of the windows, draws one and performs it on the windows or by running a timer's handler
 * directly, so the game advances by acts and not by the clock. The draws all come from random_, so
 * a seed replays a run, and one draw more or fewer changes what follows. Details of the act go
 * into detail_ for the failure message.
 */
#include "RandomPlayer.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ErrorBoundary.h"
#include "Program.h"
#include "WindowInput.h"
#include "WindowSystem.h"

namespace orbidan::soak {
namespace {

using test::CloseFromWindowSystem;
using ui::ProgramWindows;

constexpr int KeenStretch = 4000;      // acts in one keen mood: enough to win, in one or two
constexpr int IdleStretch = 800;       // acts in one idle mood: most of a wall taken
constexpr int KeenOutOfTen = 7;        // stretches played as a keen shot
constexpr int GameEndLimitMs = 10000;  // a close that ends nothing fails the run

// The weights are relative shares, not percents. In a keen stretch with both timers enabled, a
// mission active and no dialog open they add up to about 87.1, so the 40 of ShootRaider comes up
// about 46 times in 100.
struct ActRow {
    Act What;
    const char* Name;
    double Keen;  // weight while shooting keenly
    double Idle;  // weight while watching
};

// How often each act comes, when it can be done at all.
constexpr ActRow Acts[] = {
    {Act::Tick, "tick", 20, 50},
    {Act::BlastEnd, "blast end", 20, 12},
    {Act::ShootRaider, "shoot a raider", 40, 0},
    {Act::PressElement, "press an element", 4, 6},
    {Act::PressFace, "press the face", 3, 4},
    {Act::StartMission, "Začít misi", 0.002, 0.002},
    {Act::Pause, "Pauza", 0.1, 0.1},
    {Act::Help, "Help", 0.03, 0.03},
    {Act::DodgeNe, "dodging Ne", 2, 2},
    {Act::HelpKey, "key on help", 1, 1},
    {Act::CloseHelp, "close help", 1, 1},
    {Act::CloseEndDialog, "close an end dialog", 1, 1},
    {Act::CloseGame, "close the game", 0.002, 0.002},
};
// NameOf and Weight index the table by the value of Act, so the rows must stand in the
// enumeration's order; this checks only their number.
static_assert(std::size(Acts) == static_cast<std::size_t>(Act::Count));

// A player who has lost or won starts a new mission soon.
constexpr double StartAfterTheEnd = 3;

// PressSomewhere picks with Below(3), so that range must change together with this list.
const Qt::MouseButton Buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

// The dialog must have a button of this object name, as the result is dereferenced at once.
QPushButton& ButtonOf(QWidget& dialog, const char* name)
{
    return *dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

QWidget& KeyTarget(QWidget& dialog) { return dialog.focusWidget() != nullptr ? *dialog.focusWidget() : dialog; }

bool EndDialogOpen(const ProgramWindows& windows) { return windows.Form3.isVisible() || windows.Form4.isVisible(); }

}  // namespace

const char* NameOf(Act act) { return Acts[static_cast<std::size_t>(act)].Name; }

Act RandomPlayer::Play(ProgramWindows& windows)
{
    // The count starts at 0, so the first call already draws a mood. That call is an act too, and
    // 4000 more follow before the next draw, so a keen stretch has 4001 acts and an idle one 801.
    if (stretchLeft_-- <= 0) {
        keen_ = Below(10) < KeenOutOfTen;
        stretchLeft_ = keen_ ? KeenStretch : IdleStretch;
    }
    std::array<double, static_cast<std::size_t>(Act::Count)> weights{};
    for (const ActRow& row : Acts) {
        weights[static_cast<std::size_t>(row.What)] = Weight(row.What, windows);
    }
    // PressFace keeps a weight above 0 in either mood, so there is something to draw even with
    // both timers off and no dialog open.
    const auto act = static_cast<Act>(std::discrete_distribution<int>(weights.begin(), weights.end())(random_));
    // Cleared first because PressSomewhere appends, and a tick writes no detail of its own.
    detail_.clear();
    Do(act, windows);
    return act;
}

// An act that cannot be done now weighs 0 and is not drawn; DodgeNe and CloseEndDialog rely on
// this for an open dialog.
double RandomPlayer::Weight(Act act, const ProgramWindows& windows) const
{
    const ActRow& row = Acts[static_cast<std::size_t>(act)];
    const double usual = keen_ ? row.Keen : row.Idle;
    switch (act) {
        case Act::Tick: return windows.Form1.Timer1.Enabled() ? usual : 0;
        case Act::BlastEnd: return windows.Form1.Timer2.Enabled() ? usual : 0;
        case Act::StartMission: return windows.Form1.Mission().MissionActive == 1 ? usual : StartAfterTheEnd;
        case Act::DodgeNe:
        case Act::HelpKey:
        case Act::CloseHelp: return windows.Form2.isVisible() ? usual : 0;
        case Act::CloseEndDialog: return EndDialogOpen(windows) ? usual : 0;
        default: return usual;
    }
}

void RandomPlayer::Do(Act act, ProgramWindows& windows)
{
    ui::TForm1& form = windows.Form1;
    switch (act) {
        case Act::Tick: ui::RunHandler([&form] { form.Timer1Timer(); }); break;
        case Act::BlastEnd: ui::RunHandler([&form] { form.Timer2Timer(); }); break;
        case Act::ShootRaider: Shoot(windows); break;
        case Act::PressElement: PressSomeElement(windows); break;
        case Act::PressFace: PressSomewhere(windows, form.Face->rect()); break;
        case Act::StartMission: form.Novhra1->trigger(); break;
        case Act::Pause: form.Pause1->trigger(); break;
        case Act::Help: form.Help1->trigger(); break;
        case Act::DodgeNe: DodgeNe(windows); break;
        case Act::HelpKey: PressHelpKey(windows); break;
        case Act::CloseHelp: CloseHelp(windows); break;
        case Act::CloseEndDialog: CloseEndDialog(windows); break;
        case Act::CloseGame: CloseGame(windows); break;
        case Act::Count: break;
    }
}

// At a raider that shows, if one does; else at the place of either.
void RandomPlayer::Shoot(ProgramWindows& windows)
{
    const auto& images = windows.Form1.Image;
    const bool showsA = images[44]->isVisible();
    const bool showsB = images[45]->isVisible();
    // A raider shown alone is the target: only 45 visible gives 45. With both or neither shown, 44
    // + Below(2) takes either with equal chance.
    const int raider = showsA != showsB ? (showsA ? 44 : 45) : 44 + Below(2);
    detail_ = "Image" + std::to_string(raider) + " ";
    PressSomewhere(windows, windows.Form1.Image[static_cast<std::size_t>(raider)]->geometry());
}

void RandomPlayer::PressSomeElement(ProgramWindows& windows)
{
    ui::TForm1& form = windows.Form1;
    // 0 to 47 are images, the raiders' 44 and 45 among them, and 48 to 50 are labels: 49 gives
    // "Label2" and labels[1].
    const int element = Below(48 + 3);
    if (element < 48) {
        detail_ = "Image" + std::to_string(element) + " ";
        PressSomewhere(windows, form.Image[static_cast<std::size_t>(element)]->geometry());
        return;
    }
    const ui::LabelElement* labels[] = {form.Label1, form.Label2, form.Label3};
    detail_ = "Label" + std::to_string(element - 47) + " ";
    PressSomewhere(windows, labels[element - 48]->geometry());
}

void RandomPlayer::PressSomewhere(ProgramWindows& windows, const QRect& area)
{
    // The area must be at least one pixel wide and high, since Below(0) would have an empty range.
    // Left 10 and width 5 give x from 10 to 14.
    const QPoint point(area.left() + Below(area.width()), area.top() + Below(area.height()));
    const Qt::MouseButton button = Buttons[Below(3)];
    detail_ += "at " + std::to_string(point.x()) + "," + std::to_string(point.y()) + " button " +
               std::to_string(static_cast<int>(button));
    PressAtClient(windows.Form1, point, button);
}

void RandomPlayer::DodgeNe(ProgramWindows& windows)
{
    QWidget& help = windows.Form2;
    QPushButton& right = ButtonOf(help, "Button2");
    QPushButton& ne = right.isVisible() ? right : ButtonOf(help, "Button3");
    detail_ = ne.objectName().toStdString();
    // The pointer comes to the centre from height 120 in the button's column, not from wherever
    // the last act left it.
    QTest::mouseMove(help.windowHandle(), QPoint(ne.geometry().center().x(), 120));
    QTest::mouseMove(help.windowHandle(), ne.geometry().center());
}

void RandomPlayer::PressHelpKey(ProgramWindows& windows)
{
    const std::pair<Qt::Key, Qt::KeyboardModifier> keys[] = {
        {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_Tab, Qt::ShiftModifier}, {Qt::Key_Left, Qt::NoModifier},
        {Qt::Key_Right, Qt::NoModifier},  {Qt::Key_Up, Qt::NoModifier},     {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier},  {Qt::Key_Return, Qt::NoModifier},
    };
    const auto [key, modifier] = keys[Below(static_cast<int>(std::size(keys)))];
    QWidget& target = KeyTarget(windows.Form2);
    detail_ = "key " + std::to_string(key) + " on " + target.objectName().toStdString();
    QTest::keyClick(&target, key, modifier);
}

void RandomPlayer::CloseHelp(ProgramWindows& windows)
{
    if (Below(2) == 0) {
        detail_ = "Ano";
        QTest::mouseClick(&ButtonOf(windows.Form2, "Button1"), Qt::LeftButton);
    } else {
        detail_ = "window system";
        CloseFromWindowSystem(windows.Form2);
    }
}

void RandomPlayer::CloseEndDialog(ProgramWindows& windows)
{
    // Form3 if it alone is open, Form4 if it alone is; with both open an extra draw decides.
    QWidget& dialog = windows.Form3.isVisible() && (!windows.Form4.isVisible() || Below(2) == 0)
                          ? static_cast<QWidget&>(windows.Form3)
                          : static_cast<QWidget&>(windows.Form4);
    detail_ = dialog.objectName().toStdString() + " ";
    switch (Below(5)) {
        case 0:
            detail_ += "OK";
            QTest::mouseClick(&ButtonOf(dialog, "Button1"), Qt::LeftButton);
            break;
        case 1:
            detail_ += "window system";
            CloseFromWindowSystem(dialog);
            break;
        case 2:
            detail_ += "Return";
            QTest::keyClick(&KeyTarget(dialog), Qt::Key_Return);
            break;
        case 3:
            detail_ += "Space";
            QTest::keyClick(&KeyTarget(dialog), Qt::Key_Space);
            break;
        default:
            detail_ += "Escape";
            QTest::keyClick(&KeyTarget(dialog), Qt::Key_Escape);
            break;
    }
}

// The close runs inside the program's event loop, which the farewell ends.
void RandomPlayer::CloseGame(ProgramWindows& windows)
{
    ui::TForm1& form = windows.Form1;
    const bool byMenu = Below(2) == 0;
    detail_ = byMenu ? "Konec" : "window system";
    // Queued rather than called here, because QCoreApplication::exit() has no effect before exec()
    // runs: the close has to happen inside the loop.
    QTimer::singleShot(0, &form, [&form, byMenu] {
        if (byMenu) {
            form.Konec1->trigger();
        } else {
            CloseFromWindowSystem(form);
        }
    });
    // Ends a loop that the close did not end: exit(1) makes exitCode_ 1, where the soak test
    // expects 0. Being local, the timer is gone once this method returns and cannot cut a later
    // loop short.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    limit.start(GameEndLimitMs);
    exitCode_ = QApplication::exec();
}

}  // namespace orbidan::soak
