/*
 * Writes the short game sounds into the test's directory before each test.
 */
#include "PlayFolderTest.h"

#include "GameSoundFiles.h"

void PlayFolderTest::SetUp() { orbidan::test::WriteGameSounds(directory_.Path(), EffectLength, TrackLength); }
