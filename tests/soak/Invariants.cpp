/*
 * Compares the program's windows with its mission state and returns a sentence for each rule that
 * fails, so an empty list means that the checks held. One Findings object passes through the
 * checks of wall, labels, flags, phase and slots, and a failed rule does not stop those after it.
 * Nothing here changes the program. The caller passes afterTick as true only when a tick ran last,
 * because that is when the labels must match the numbers.
 */
#include "Invariants.h"

#include <QRegularExpression>
#include <algorithm>

#include "CursorTable.h"
#include "Program.h"

namespace orbidan::soak {
namespace {

using ui::PictureElement;
using ui::TForm1;

// Collects the rules that do not hold.
class Findings {
public:
    // A rule checked in a loop is added once for each failure, so two bad flags give the same
    // sentence twice.
    void Expect(bool holds, const std::string& rule)
    {
        if (!holds) {
            broken_.push_back(rule);
        }
    }

    // Moves the list out, so it is called once, after the last check.
    std::vector<std::string> Take() { return std::move(broken_); }

private:
    std::vector<std::string> broken_;
};

bool IsFlag(std::uint8_t value) { return value == 0 || value == 1; }

void CheckWall(const TForm1& form, const MissionState& state, Findings& findings)
{
    int taken = 0;
    for (int column = 0; column < WallColumns; ++column) {
        for (int level = 0; level < WallLevels; ++level) {
            const std::uint8_t cell = state.Wall[WallIndex(column, level)];
            // isVisible is also false while a parent is hidden, so standing bricks pass only while
            // Form1 itself is shown.
            const bool shown = form.Image[static_cast<std::size_t>(BrickImage(column, level))]->isVisible();
            taken += cell == 0 ? 1 : 0;
            findings.Expect(IsFlag(cell), "a wall cell holds 0 or 1");
            findings.Expect(shown == (cell == 1), "brick Image" + std::to_string(BrickImage(column, level)) +
                                                      " is shown exactly when its cell is 1");
        }
    }
    findings.Expect(state.LostBricks == taken, "LostBricks counts the taken cells");
}

void CheckLabels(const TForm1& form, const MissionState& state, bool afterTick, Findings& findings)
{
    // Three digits or more, since the score can reach 1000. The brick count has exactly two, as it
    // runs from 40 to 0.
    static const QRegularExpression scoreFormat(QStringLiteral("^Skóre: \\d{3,}$"));
    static const QRegularExpression bricksFormat(QStringLiteral("^Cihly: \\d{2}$"));
    findings.Expect(scoreFormat.match(form.Label1->text()).hasMatch(), "Label1 reads \"Skóre: %.3d\"");
    findings.Expect(bricksFormat.match(form.Label2->text()).hasMatch(), "Label2 reads \"Cihly: %.2d\"");
    // A hit raises the score without writing Label1, so after a first hit the label may still read
    // 000 until the next tick. Only the format can be checked between ticks.
    if (afterTick) {
        findings.Expect(form.Label1->text() == QString::asprintf("Skóre: %.3d", state.Score),
                        "after a tick Label1 shows the score");
        findings.Expect(form.Label2->text() == QString::asprintf("Cihly: %.2d", WallCells - state.LostBricks),
                        "after a tick Label2 shows the bricks left");
    }
}

void CheckFlags(const MissionState& state, Findings& findings)
{
    for (std::uint8_t flag :
         {state.HitA, state.HitB, state.FreeA, state.FreeB, state.Running, state.MissionActive, state.PlayerPaused}) {
        findings.Expect(IsFlag(flag), "every flag holds 0 or 1");
    }
    const std::uint8_t delays[] = {35, 30, 25, 20, 15};
    findings.Expect(std::ranges::find(delays, state.CaptureDelay) != std::end(delays),
                    "CaptureDelay is 35, 30, 25, 20 or 15");
    findings.Expect(state.Score >= 0, "Score is never negative");
}

// The phases of a mission: before the first, running, paused, help open, over.
void CheckPhase(const ui::ProgramWindows& windows, const MissionState& state, Findings& findings)
{
    const TForm1& form = windows.Form1;
    const bool tick = form.Timer1.Enabled();
    const bool paused = form.Pause1->text() == QStringLiteral("Pokračovat");
    // The rules here have the form "if P then Q", written as "not P or Q": this one asks nothing
    // while a mission is active.
    findings.Expect(state.MissionActive == 1 || (state.Running == 0 && !tick),
                    "without an active mission Running is 0 and Timer1 off");
    findings.Expect(!tick || state.Running == 1, "Timer1 runs only while Running is 1");
    // Help stops Timer1 but leaves Running at 1, so this state is allowed only while Form2 is
    // visible.
    findings.Expect(state.Running == 0 || tick || windows.Form2.isVisible(),
                    "a running mission ticks unless the help dialog holds it");
    findings.Expect(state.MissionActive == 0 || state.Running == 1 || paused,
                    "an active mission that does not run is paused");
    findings.Expect(paused == (state.PlayerPaused == 1),
                    "the caption reads \"Pokračovat\" exactly while PlayerPaused is 1");
    findings.Expect(form.Label3->isVisible() == paused,
                    "the pause banner shows exactly while the caption is \"Pokračovat\"");
    const auto* rightNe = windows.Form2.findChild<const QWidget*>(QStringLiteral("Button2"));
    const auto* leftNe = windows.Form2.findChild<const QWidget*>(QStringLiteral("Button3"));
    // isHidden tells whether the button itself was hidden, so the rule also works while the dialog
    // is closed; isVisible would then be false for both.
    findings.Expect(rightNe->isHidden() != leftNe->isHidden(), "exactly one \"Ne\" of the help dialog shows");
    const int cursor = ui::CursorTable::Instance().Selected();
    findings.Expect(cursor == 0 || cursor == 1, "the program-wide cursor is 0 or 1");
}

// Rare covers each mix of flags and pictures outside the three usual ones, such as a brick
// captured during a blast, which leaves Free and Hit both 1. It is not reported as broken; the
// slot's position is just not checked.
enum class SlotState { Waiting, Standing, Blasting, Rare };

// A view of one raider slot for a single check: the state bytes are copied, but the pictures are
// references and must outlive it. Free, Hit, Column and Level share a type, so swapping them in
// the initializer would still compile.
struct Slot {
    const char* Name;
    std::uint8_t Free, Hit, Column, Level;
    const PictureElement& Raider;
    const PictureElement& Blast;

    SlotState State() const
    {
        const bool raider = Raider.isVisible();
        const bool blast = Blast.isVisible();
        if (Free == 1 && Hit == 0 && !raider && !blast) return SlotState::Waiting;
        if (Free == 0 && Hit == 0 && raider && !blast) return SlotState::Standing;
        if (Free == 0 && Hit == 1 && !raider && blast) return SlotState::Blasting;
        return SlotState::Rare;
    }
};

void CheckSlot(const Slot& slot, Findings& findings)
{
    const std::string name = slot.Name;
    if (slot.State() == SlotState::Standing) {
        findings.Expect(slot.Raider.pos() == QPoint(RaiderLeft(slot.Column), RaiderTop(slot.Level)),
                        "standing raider " + name + " is on the cell of its column and level");
    }
    if (slot.State() == SlotState::Blasting) {
        // The raider is hidden during its blast, but a hidden widget keeps its position and can
        // serve as the reference: a raider at top 138 needs its blast at 128.
        findings.Expect(slot.Blast.pos() == slot.Raider.pos() - QPoint(0, BlastRise),
                        "blast " + name + " stands 10 pixels above its raider's place");
    }
}

void CheckSlots(const TForm1& form, const MissionState& state, Findings& findings)
{
    const Slot a{"A", state.FreeA, state.HitA, state.ColumnA, state.LevelA, *form.Image[44], *form.Image[46]};
    const Slot b{"B", state.FreeB, state.HitB, state.ColumnB, state.LevelB, *form.Image[45], *form.Image[47]};
    CheckSlot(a, findings);
    CheckSlot(b, findings);
    // Column is also overwritten by draws that place nothing, so equal columns mean a clash only
    // when both raiders stand.
    if (a.State() == SlotState::Standing && b.State() == SlotState::Standing) {
        findings.Expect(a.Column != b.Column, "the two raiders never stand in one column");
    }
}

}  // namespace

std::vector<std::string> BrokenInvariants(const ui::ProgramWindows& windows, bool afterTick)
{
    const TForm1& form = windows.Form1;
    const MissionState& state = form.Mission();
    Findings findings;
    CheckWall(form, state, findings);
    CheckLabels(form, state, afterTick, findings);
    CheckFlags(state, findings);
    CheckPhase(windows, state, findings);
    CheckSlots(form, state, findings);
    return findings.Take();
}

}  // namespace orbidan::soak
