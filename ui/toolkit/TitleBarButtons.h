#pragma once

namespace orbidan::ui {

// Qt's Adwaita decoration, which draws the title bars of a Wayland program on
// GNOME (Qt 6.8 and later), learns which buttons to draw from the desktop
// portal's settings (org.gnome.desktop.wm.preferences' button-layout) and
// draws none until it has heard them. Where no portal answers on the session
// bus, the program tells its own decorations GNOME's default layout, a close
// button, in the portal's SettingChanged signal addressed to itself alone,
// for each top-level window as it is first shown. Elsewhere it does nothing.
// Call it once the application object exists.
void StandInForPortalButtons();

}  // namespace orbidan::ui
