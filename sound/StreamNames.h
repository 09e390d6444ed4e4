#pragma once

namespace orbidan::sound {

// How the game's stream shows in the desktop's volume control: the application
// "ORBIDAN" with its icon, a stream named for what it plays, and the media role
// "game". Set before SDL's audio starts; what the player has set in the
// environment is kept.
void NameTheStream();

}  // namespace orbidan::sound
