// The program-wide cursor over the client areas of the program's windows.
#include <QMenuBar>
#include <QTest>

#include "BoxAnswerer.h"
#include "CursorTable.h"
#include "ErrorBoundary.h"
#include "MainWindowTest.h"

using orbidan::test::BoxAnswerer;
using orbidan::ui::CursorTable;

namespace {
// Recognizes the gun sight by its hot spot and size. The bitmap shape alone would accept any
// cursor made from a picture.
bool IsGunSight(const QCursor& cursor)
{
    return cursor.shape() == Qt::BitmapCursor && cursor.hotSpot() == QPoint(15, 14) &&
           cursor.pixmap().size() == QSize(32, 32);
}
}  // namespace

TEST_F(MainWindowTest, GunSightIsCursorOneAndSelectedAtCreation)
{
    // The fixture selects nothing itself here: index 1 is what creating the window leaves.
    EXPECT_EQ(CursorTable::Instance().Selected(), 1);
    EXPECT_TRUE(IsGunSight(form->Face->cursor()));
    EXPECT_TRUE(IsGunSight(form->Image[0]->cursor()));
    EXPECT_TRUE(IsGunSight(form->Label1->cursor()));
}

TEST_F(MainWindowTest, SelectionSwitchesTheClientAreaAtOnce)
{
    form->SelectCursor(0);
    // No events are processed between the selection and this check, so the change has to be made
    // inside SelectCursor.
    EXPECT_EQ(form->Face->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(form->Image[12]->cursor().shape(), Qt::ArrowCursor);
    form->SelectCursor(1);
    EXPECT_TRUE(IsGunSight(form->Face->cursor()));
}

TEST_F(MainWindowTest, MenuBarKeepsTheArrow) { EXPECT_EQ(form->MainMenu1->cursor().shape(), Qt::ArrowCursor); }

TEST_F(MainWindowTest, MessageBoxesShowTheSelectedCursor)
{
    BoxAnswerer answerer;
    // Returns once the answerer has dismissed the box, so the second box opens after the selection
    // has changed and the records keep that order.
    orbidan::ui::ShowErrorBox(QStringLiteral("gun sight"));
    form->SelectCursor(0);
    orbidan::ui::ShowErrorBox(QStringLiteral("arrow"));
    ASSERT_EQ(answerer.Boxes().size(), 2u);
    EXPECT_EQ(answerer.Boxes()[0].Cursor, Qt::BitmapCursor);
    EXPECT_EQ(answerer.Boxes()[1].Cursor, Qt::ArrowCursor);
}
