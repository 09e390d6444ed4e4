/*
 * Tests how a sound file's name is matched to a file in the current directory regardless of letter
 * case, and how its bytes are read. Each test makes files in a scratch directory and compares the
 * spelling FindSoundFile returns, or the bytes or SoundFileError that come from ReadSoundFile. To
 * see how often the folder is really listed, the program defines opendir and fdopendir itself:
 * both count in foldersListed and hand the call on to the system's function.
 */
#include "SoundFileLookup.h"

#include <dirent.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "ScratchDirectory.h"

// Folders listed by this program: the standard library opens each listing
// through one of these, as its release has it.
int foldersListed = 0;

// The program's own definition is found before the C library's, so library calls land here.
// RTLD_NEXT asks for the next definition in search order; calling fdopendir by name would call
// this function again. The address is looked up once and kept.
extern "C" DIR* fdopendir(int descriptor)
{
    using OpenDirectory = DIR* (*)(int);
    static const auto open = reinterpret_cast<OpenDirectory>(dlsym(RTLD_NEXT, "fdopendir"));
    ++foldersListed;
    return open(descriptor);
}

// Shares its counter with fdopendir. Other code in the program that opens a folder this way is
// counted too, so tests compare differences and not totals.
extern "C" DIR* opendir(const char* name)
{
    using OpenDirectory = DIR* (*)(const char*);
    static const auto open = reinterpret_cast<OpenDirectory>(dlsym(RTLD_NEXT, "opendir"));
    ++foldersListed;
    return open(name);
}

namespace orbidan::sound {
namespace {

class SoundFileLookupTest : public ::testing::Test {
protected:
    test::ScratchDirectory directory_;
};

TEST_F(SoundFileLookupTest, IgnoresLetterCase)
{
    // FindSoundFile answers with the spelling on disk and not the one asked for. Removing the file
    // after each pass leaves a single candidate for the next.
    for (const char* onDisk : {"symphony.mid", "SYMPHONY.MID", "Symphony.mid"}) {
        SCOPED_TRACE(onDisk);
        test::WriteFile(onDisk, {1, 2, 3});
        EXPECT_EQ(FindSoundFile("Symphony.mid"), onDisk);
        EXPECT_EQ(FindSoundFile("symphony.mid"), onDisk);
        EXPECT_EQ(ReadSoundFile("sYmPhOnY.MiD"), (test::Bytes{1, 2, 3}));
        std::filesystem::remove(onDisk);
    }
}

// The exact spelling, else the first spelling in byte order, whatever order
// the directory lists them in.
TEST_F(SoundFileLookupTest, TakesTheExactSpellingElseTheFirstInByteOrder)
{
    struct Case {
        const char* Name;
        std::vector<std::string> OnDisk;  // in the order they are made
        const char* Asked;
        std::string Found;
    };
    // Capitals come before small letters in byte order, so "BOMB.WAV" precedes "Bomb.wav", which
    // precedes "bomb.WAV". The last two cases make the same three files in opposite order and must
    // give the same answer.
    const Case cases[] = {
        {"exact, small letters", {"BOMB.WAV", "bomb.wav"}, "bomb.wav", "bomb.wav"},
        {"exact, capitals", {"BOMB.WAV", "bomb.wav"}, "BOMB.WAV", "BOMB.WAV"},
        {"none exact", {"Bomb.wav", "bomb.WAV", "BOMB.WAV"}, "bomb.wav", "BOMB.WAV"},
        {"none exact, made the other way round", {"BOMB.WAV", "bomb.WAV", "Bomb.wav"}, "bomb.wav", "BOMB.WAV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const std::string& name : c.OnDisk) test::WriteFile(name, {1});
        EXPECT_EQ(FindSoundFile(c.Asked), c.Found);
        for (const std::string& name : c.OnDisk) std::filesystem::remove(name);
    }
}

// A shot's sound in a large folder where it is named in capitals: the folder
// is listed to find it once, and again only once the folder has changed.
TEST_F(SoundFileLookupTest, ListsTheFolderAgainOnlyWhenItHasChanged)
{
    for (int i = 0; i < 2000; ++i) {
        test::WriteFile("other" + std::to_string(i), {});
    }
    test::WriteFile("BOMB2.WAV", {1});
    // Moves the folder's modification time a minute back, so that a later change, stamped with the
    // current time, is sure to differ from it. It has to run after the files are written, since
    // making a file renews that time.
    const auto settle = [] {
        std::filesystem::last_write_time(".", std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1));
    };
    settle();
    const int before = foldersListed;
    for (int shot = 0; shot < 10; ++shot) {
        EXPECT_EQ(FindSoundFile("bomb2.wav"), "BOMB2.WAV");
        EXPECT_FALSE(FindSoundFile("gas.wav"));
    }
    // Ten shots ask for two names, 20 looks in all, yet only two listings are allowed. The name
    // that isn't there must be remembered as well as the one that is.
    EXPECT_EQ(foldersListed - before, 2) << "one listing for each name, not one for each look";

    // Renaming changes the folder's time, so the remembered "BOMB2.WAV" must be dropped and the
    // new spelling found.
    std::filesystem::rename("BOMB2.WAV", "Bomb2.Wav");
    EXPECT_EQ(FindSoundFile("bomb2.wav"), "Bomb2.Wav");
    // The same for a remembered absence: gas.wav was missing ten times and must now be found.
    test::WriteFile("GAS.WAV", {1});
    EXPECT_EQ(FindSoundFile("gas.wav"), "GAS.WAV");
    settle();
    EXPECT_EQ(FindSoundFile("gas.wav"), "GAS.WAV");
    // settle has itself changed the folder's time, so the look just before may list once more.
    // Counting starts after it, and the next look must not list at all.
    const int settled = foldersListed;
    EXPECT_EQ(FindSoundFile("gas.wav"), "GAS.WAV");
    EXPECT_EQ(foldersListed, settled);
}

TEST_F(SoundFileLookupTest, LooksUpBareNamesOnly)
{
    std::filesystem::create_directory("sub");
    test::WriteFile("sub/t2.mid", {1});
    test::WriteFile("t2.mid", {1});
    // This file exists, as do those behind "sub/t2.mid" and "./t2.mid", so these names are refused
    // for their form and not because nothing is there.
    const std::string absolute = (directory_.Path() / "t2.mid").string();
    for (const std::string name : {"sub/t2.mid", "./t2.mid", absolute.c_str(), ".", "..", "", "sub/"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FindSoundFile(name));
        EXPECT_THROW(ReadSoundFile(name), SoundFileError);
    }
}

TEST_F(SoundFileLookupTest, SaysWhyAFileCannotBeRead)
{
    // The directory is matched without regard to case like a file, and only then turned down. The
    // error therefore names the directory and doesn't say that the file is missing.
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

TEST_F(SoundFileLookupTest, ReadsUpTo64MiBAndNotAByteMore)
{
    // 64 shifted left by 20 is 67,108,864 bytes. A file of exactly that size is read whole, and
    // one of 67,108,865 bytes is refused.
    constexpr std::uintmax_t Limit = std::uintmax_t{64} << 20;
    test::WriteFile("t2.mid", {});
    std::filesystem::resize_file("t2.mid", Limit);  // sparse: no disk space taken
    EXPECT_EQ(ReadSoundFile("t2.mid").size(), Limit);
    std::filesystem::resize_file("t2.mid", Limit + 1);
    try {
        ReadSoundFile("t2.mid");
        ADD_FAILURE() << "read a file over 64 MiB";
    } catch (const SoundFileError& error) {
        EXPECT_STREQ(error.what(), "too large (over 64 MiB)");
    }
}

}  // namespace
}  // namespace orbidan::sound
