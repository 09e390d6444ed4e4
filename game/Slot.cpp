/*
 * Binds each raider's fields by reference, so a write through a Slot changes the caller's
 * MissionState.
 */
#include "Slot.h"

#include "GameView.h"

namespace orbidan {

Slot SlotA(MissionState& s)
{
    return {s.ColumnA, s.LevelA, s.HitA, s.FreeA, s.CountdownA, s.ColumnB, Image44, Image46};
}

Slot SlotB(MissionState& s)
{
    return {s.ColumnB, s.LevelB, s.HitB, s.FreeB, s.CountdownB, s.ColumnA, Image45, Image47};
}

}  // namespace orbidan
