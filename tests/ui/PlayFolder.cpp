/*
 * Fills a temporary folder with sounds and makes it current, then returns to the earlier directory
 * before the folder is deleted.
 */
#include "PlayFolder.h"

#include "SoundFiles.h"

void PlayFolderTest::SetUp()
{
    ASSERT_TRUE(folder_.isValid());
    soundfiles::WriteGameSounds(folder_.path(), EffectLength, TrackLength);
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
}

void PlayFolderTest::TearDown() { QDir::setCurrent(previous_); }
