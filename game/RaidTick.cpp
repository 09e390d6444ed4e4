#include "RaidTick.h"

#include "Slot.h"
#include "SoundFiles.h"

namespace orbidan {

namespace {

constexpr int LossThreshold = 39;

struct DelayStep {
    std::int32_t Score;
    std::uint8_t CaptureDelay;
};

// The delay changes only at a tick that finds the score at exactly one of these.
constexpr DelayStep CaptureDelayByScore[] = {{100, 30}, {300, 25}, {500, 20}, {800, 15}};

void PlaceRaider(Slot slot, MissionState& s, ColumnDraw& draw, GameView& view)
{
    if (slot.Free != 1) return;
    // The draw is kept even when it places nothing, so a waiting slot still
    // blocks the column it drew last: the game's own rule.
    slot.Column = static_cast<std::uint8_t>(draw.RandomBelow(WallColumns));
    if (slot.Column == slot.OtherColumn) return;
    int level = 0;
    while (level < WallLevels && s.Wall[WallIndex(slot.Column, level)] != 1) ++level;
    if (level == WallLevels) return;
    slot.Level = static_cast<std::uint8_t>(level);
    view.SetImageLeft(slot.RaiderImage, RaiderLeft(slot.Column));
    view.SetImageTop(slot.RaiderImage, RaiderTop(slot.Level));
    view.ShowImage(slot.RaiderImage);
    slot.Countdown = 0;
    slot.Free = 0;
}

void LossSequence(MissionState& s, GameView& view)
{
    view.DisableTimer(Timer::Timer1);
    view.DisableTimer(Timer::Timer2);
    s.Running = 0;
    s.MissionActive = 0;
    view.SelectCursor(DefaultCursor);  // the loss sets the arrow before its effect; the victory after
    view.PlayEffect(PoisonWav, true);
    view.SwitchMusic(MashMid);
    view.ShowDialog(Dialog::Form3);
}

void UpdateCaptureDelay(MissionState& s)
{
    for (const auto& step : CaptureDelayByScore) {
        if (s.Score == step.Score) {
            s.CaptureDelay = step.CaptureDelay;
            return;
        }
    }
}

void CountDown(Slot slot)
{
    if (slot.Hit == 0) ++slot.Countdown;
}

void Capture(Slot slot, MissionState& s, GameView& view)
{
    if (slot.Countdown != s.CaptureDelay) return;
    s.Wall[WallIndex(slot.Column, slot.Level)] = 0;
    view.HideImage(BrickImage(slot.Column, slot.Level));
    view.HideImage(slot.RaiderImage);
    view.HideImage(slot.BlastImage);
    slot.Free = 1;
}

std::uint8_t CountLostBricks(const MissionState& s)
{
    std::uint8_t lost = 0;
    for (auto cell : s.Wall) {
        if (cell == 0) ++lost;
    }
    return lost;
}

}  // namespace

Caption ScoreCaption(std::int32_t score) { return {TextId::Score, score}; }

Caption BricksCaption(int bricksLeft) { return {TextId::BricksLeft, bricksLeft}; }

void Timer1Timer(MissionState& s, ColumnDraw& draw, GameView& view)
{
    PlaceRaider(SlotA(s), s, draw, view);
    PlaceRaider(SlotB(s), s, draw, view);
    // A lost mission's tick runs to its end: the music loop, a last capture,
    // the recount and both captions still come after the loss sequence.
    if (s.LostBricks >= LossThreshold) LossSequence(s, view);
    view.LoopMusic();
    view.SetLabelCaption(Label::Label1, ScoreCaption(s.Score));
    UpdateCaptureDelay(s);
    CountDown(SlotA(s));
    CountDown(SlotB(s));
    Capture(SlotA(s), s, view);
    Capture(SlotB(s), s, view);
    s.LostBricks = CountLostBricks(s);
    view.SetLabelCaption(Label::Label2, BricksCaption(WallCells - s.LostBricks));
}

}  // namespace orbidan
