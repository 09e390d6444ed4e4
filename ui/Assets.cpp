#include "Assets.h"

#include <QtGlobal>

// The resources live in a library of their own; naming their registration
// here keeps the linker from dropping them.
static void RegisterAssets() { Q_INIT_RESOURCE(assets); }

namespace orbidan::ui {

void UseAssets()
{
    static const bool registered = (RegisterAssets(), true);
    static_cast<void>(registered);
}

}  // namespace orbidan::ui
