#include "Assets.h"

#include <QtGlobal>

// Naming the resources' registration keeps the linker from dropping them from
// the library.
static void RegisterAssets() { Q_INIT_RESOURCE(assets); }

namespace orbidan::ui {

void UseAssets()
{
    static const bool registered = (RegisterAssets(), true);
    static_cast<void>(registered);
}

}  // namespace orbidan::ui
