/*
 * Shows a fresh main window in the play folder, and destroys it before the folder's own teardown
 * runs.
 */
#include "MainWindowTest.h"

#include <QTest>

void MainWindowTest::SetUp()
{
    PlayFolderTest::SetUp();
    form = std::make_unique<orbidan::ui::TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void MainWindowTest::TearDown()
{
    form.reset();
    PlayFolderTest::TearDown();
}
