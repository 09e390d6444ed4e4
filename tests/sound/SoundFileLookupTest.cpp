#include "SoundFileLookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "ScratchDirectory.h"

namespace orbidan::sound {
namespace {

class SoundFileLookupTest : public ::testing::Test {
protected:
    test::ScratchDirectory directory_;
};

TEST_F(SoundFileLookupTest, IgnoresLetterCase)
{
    for (const char* onDisk : {"symphony.mid", "SYMPHONY.MID", "Symphony.mid"}) {
        SCOPED_TRACE(onDisk);
        test::WriteFile(onDisk, {1, 2, 3});
        EXPECT_EQ(FindSoundFile("Symphony.mid"), onDisk);
        EXPECT_EQ(FindSoundFile("symphony.mid"), onDisk);
        EXPECT_EQ(ReadSoundFile("sYmPhOnY.MiD"), (test::Bytes{1, 2, 3}));
        std::filesystem::remove(onDisk);
    }
}

TEST_F(SoundFileLookupTest, PrefersTheExactSpelling)
{
    test::WriteFile("BOMB.WAV", {1});
    test::WriteFile("bomb.wav", {2});
    EXPECT_EQ(FindSoundFile("bomb.wav"), "bomb.wav");
    EXPECT_EQ(FindSoundFile("BOMB.WAV"), "BOMB.WAV");
}

TEST_F(SoundFileLookupTest, LooksUpBareNamesOnly)
{
    std::filesystem::create_directory("sub");
    test::WriteFile("sub/t2.mid", {1});
    test::WriteFile("t2.mid", {1});
    const std::string absolute = (directory_.Path() / "t2.mid").string();
    for (const std::string name : {"sub/t2.mid", "./t2.mid", absolute.c_str(), ".", "..", "", "sub/"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FindSoundFile(name));
        EXPECT_THROW(ReadSoundFile(name), SoundFileError);
    }
}

TEST_F(SoundFileLookupTest, SaysWhyAFileCannotBeRead)
{
    std::filesystem::create_directory("T2.MID");
    try {
        ReadSoundFile("t2.mid");
        ADD_FAILURE() << "read a directory";
    } catch (const SoundFileError& error) {
        EXPECT_STREQ(error.what(), "it is a directory");
    }
    try {
        ReadSoundFile("mash.mid");
        ADD_FAILURE() << "read a missing file";
    } catch (const SoundFileError& error) {
        EXPECT_STREQ(error.what(), "file not found");
    }
}

}  // namespace
}  // namespace orbidan::sound
