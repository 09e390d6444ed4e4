#include "Shots.h"

#include <cstdint>

#include "Slot.h"
#include "SoundFiles.h"

namespace orbidan {

namespace {

constexpr std::int32_t VictoryScore = 999;

void HitRaider(Slot slot, MissionState& s, GameView& view)
{
    view.PlayEffect(Bomb2Wav, false);
    view.HideImage(slot.RaiderImage);
    view.SetImageTop(slot.BlastImage, view.ImageTop(slot.RaiderImage) - BlastRise);
    view.SetImageLeft(slot.BlastImage, view.ImageLeft(slot.RaiderImage));
    view.ShowImage(slot.BlastImage);
    slot.Hit = 1;
    view.EnableTimer(Timer::Timer2);
    s.Score = static_cast<std::int32_t>(static_cast<std::uint32_t>(s.Score) + 1u);
}

void VictorySequence(MissionState& s, GameView& view)
{
    view.DisableTimer(Timer::Timer1);
    view.DisableTimer(Timer::Timer2);
    s.MissionActive = 0;
    s.Running = 0;
    view.PlayEffect(VictoryWav, true);
    view.SelectCursor(DefaultCursor);  // after the effect, where the loss sets it before
    view.SwitchMusic(LambadaMid);
    view.ShowDialog(Dialog::Form4);
}

void EndBlast(Slot slot, MissionState& s, GameView& view)
{
    if (slot.Hit != 1) return;
    slot.Hit = 0;
    view.HideImage(slot.BlastImage);
    if (s.Score >= VictoryScore) VictorySequence(s, view);
    slot.Free = 1;
    view.DisableTimer(Timer::Timer2);
}

}  // namespace

void Image44MouseDown(MissionState& s, GameView& view) { HitRaider(SlotA(s), s, view); }

void Image45MouseDown(MissionState& s, GameView& view) { HitRaider(SlotB(s), s, view); }

void FormMouseDown(GameView& view) { view.PlayEffect(Bomb2Wav, false); }

// Each blast that ends tests the score, so two blasts ending at 999 or more
// run the victory sequence twice: the effect twice, the track from its start.
void Timer2Timer(MissionState& s, GameView& view)
{
    EndBlast(SlotA(s), s, view);
    EndBlast(SlotB(s), s, view);
}

}  // namespace orbidan
