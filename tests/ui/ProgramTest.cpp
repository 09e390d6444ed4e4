/*
 * Builds and shows the program's windows in a fresh play folder. TearDown destroys them before the
 * folder's teardown and leaves form dangling.
 */
#include "ProgramTest.h"

#include <QTest>

void ProgramTest::SetUp()
{
    PlayFolderTest::SetUp();
    orbidan::ui::InitApplication();
    windows = std::make_unique<orbidan::ui::ProgramWindows>();
    form = &windows->Form1;
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
}

void ProgramTest::TearDown()
{
    windows.reset();
    PlayFolderTest::TearDown();
}
