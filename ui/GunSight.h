#pragma once

#include <QCursor>
#include <optional>

namespace orbidan::ui {

// The gun-sight cursor "MUSKA" from the program's resources, hotspot 15, 14;
// nothing when the resource cannot be loaded.
std::optional<QCursor> LoadGunSight();

}  // namespace orbidan::ui
