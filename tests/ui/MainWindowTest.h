#pragma once

#include <memory>

#include "MainWindow.h"
#include "PlayFolderTest.h"

// A freshly built and shown main window in a play folder.
class MainWindowTest : public PlayFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    orbidan::ui::PictureElement& Picture(int image) { return *form->Image.at(static_cast<std::size_t>(image)); }

    std::unique_ptr<orbidan::ui::TForm1> form;
};
