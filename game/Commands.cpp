/*
 * Carries out the menu commands and dialog closings on the shared MissionState and the GameView.
 * The pause command moves PlayerPaused, Running and Timer1 together, while help stops only the
 * timer, so closing help can decide from Running.
 */
#include "Commands.h"

#include "Mission.h"
#include "SoundFiles.h"

namespace orbidan {

namespace {

void Pause(MissionState& s, GameView& view)
{
    s.Running = 0;
    view.ShowLabel(Label::Label3);
    // Timer2 is left alone, so a blast already showing still ends during the pause and can even
    // win the mission.
    view.DisableTimer(Timer::Timer1);
}

void Resume(MissionState& s, GameView& view)
{
    s.Running = 1;
    view.HideLabel(Label::Label3);
    view.EnableTimer(Timer::Timer1);
}

}  // namespace

void FormCreate(MissionState& s, GameView& view)
{
    view.SelectCursor(GunSightCursor);
    InitMissionStateWall(s);
    view.StartMusic(SymphonyMid);
    InitMissionStateCounters(s);
}

void Novhra1Click(MissionState& s, GameView& view)
{
    view.PlayEffect(BombWav, true);
    StartMission(s, view);
}

void Pause1Click(MissionState& s, GameView& view)
{
    if (s.MissionActive != 1) return;
    view.PlayEffect(GasWav, true);
    // Turned over first because the caption and the branch below read the new value: 0 becomes 1,
    // the caption becomes Resume and Pause clears Running.
    s.PlayerPaused = s.PlayerPaused == 1 ? 0 : 1;
    view.SetPause1Caption(Pause1Caption(s.PlayerPaused));
    if (s.PlayerPaused == 1) Pause(s, view);
    else Resume(s, view);
}

void Help1Click(GameView& view)
{
    view.SelectCursor(DefaultCursor);
    view.DisableTimer(Timer::Timer1);
    view.PlayEffect(PoisonWav, true);
    view.SwitchMusic(T2Mid);
    view.ShowDialog(Dialog::Form2);
}

// The help command stopped the tick without touching Running, so Running
// alone says whether the mission was running and not paused.
void TForm2FormClose(const MissionState& s, GameView& view)
{
    view.PlayEffect(BombWav, true);
    view.SelectCursor(GunSightCursor);
    view.SwitchMusic(SymphonyMid);
    if (s.Running == 1) view.EnableTimer(Timer::Timer1);
}

// Touches no timer: both end sequences cleared Running, and StartMission turns Timer1 on itself.
void MissionEndDialogFormClose(GameView& view)
{
    view.SelectCursor(GunSightCursor);
    view.SwitchMusic(SymphonyMid);
}

Caption Pause1Caption(std::uint8_t playerPaused) { return {playerPaused == 1 ? TextId::Resume : TextId::Pause}; }

}  // namespace orbidan
