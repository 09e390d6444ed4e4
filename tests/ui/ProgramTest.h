#pragma once

#include <memory>

#include "MissionPlay.h"
#include "PlayFolderTest.h"
#include "Program.h"

// The program's four windows, built as the entry builds them, with the main
// window shown.
class ProgramTest : public PlayFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<orbidan::ui::ProgramWindows> windows;
    orbidan::ui::TForm1* form = nullptr;
};
