#pragma once

namespace orbidan::sound {

// What picks up again after the mixer was reopened on a new device. Called
// under the mixer lock.
void ResumeTracks();  // the track that was playing sounds again from where it stands

}  // namespace orbidan::sound
