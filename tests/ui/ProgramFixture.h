#pragma once

#include <memory>

#include "PlayFolder.h"
#include "Program.h"

// Drives the tick by hand, without shooting, until the raiders have won.
void LoseMission(orbidan::ui::TForm1& form);

// Drives the tick and the blast timer by hand and shoots every raider that
// stands, with real presses on its picture, until the mission is won.
void WinMission(orbidan::ui::TForm1& form);

// The program's four windows, built as the entry builds them, with the main
// window shown.
class ProgramTest : public PlayFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<orbidan::ui::ProgramWindows> windows;
    orbidan::ui::TForm1* form = nullptr;
};
