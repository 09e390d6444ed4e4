// The main window as its description builds it: frame, elements, stacking, menu.
#include <QImage>
#include <QMenu>
#include <QMenuBar>

#include "MainWindowTest.h"
#include "RaidTick.h"

using orbidan::ui::TForm1;

namespace {

// Image serves both as the index into the form's pictures and as the number in the object name.
// Geometry is relative to Face.
struct ExpectedPicture {
    int Image;
    QRect Geometry;
    bool Shown;
};

// The brick of wall cell (column, level): Image 10·level + column, 48 × 24 at 48·column, 128 + 24·level.
ExpectedPicture Brick(int column, int level)
{
    // Column 3 of level 2 is Image23 at (144, 176). Ten columns of 48 fill the width of 480, and
    // four levels of 24 reach from 128 down to 224, where Image40 begins.
    return {10 * level + column, QRect(48 * column, 128 + 24 * level, 48, 24), true};
}

// Image40 ends at 224 + 80 = 304, the bottom of the client area. Images 44 to 47 start hidden, and
// all four end at y 128, the top edge of the wall (90 + 38 and 80 + 48).
const ExpectedPicture OtherPictures[] = {
    {40, QRect(0, 224, 481, 80), true}, {41, QRect(16, 8, 80, 40), true},    {42, QRect(184, 8, 80, 40), true},
    {43, QRect(430, 0, 50, 50), true},  {44, QRect(48, 90, 48, 38), false},  {45, QRect(144, 90, 48, 38), false},
    {46, QRect(0, 80, 48, 48), false},  {47, QRect(192, 80, 48, 48), false},
};

void ExpectPicture(TForm1& form, const ExpectedPicture& expected)
{
    const QWidget* picture = form.Image.at(static_cast<std::size_t>(expected.Image));
    SCOPED_TRACE(picture->objectName().toStdString());
    EXPECT_EQ(picture->objectName(), QStringLiteral("Image%1").arg(expected.Image));
    EXPECT_EQ(picture->geometry(), expected.Geometry);
    // isVisible() is true only when the parents are shown as well, so this needs the window that
    // the fixture has already shown.
    EXPECT_EQ(picture->isVisible(), expected.Shown);
    // Geometry is measured from the parent, so the rectangle above means the right place only if
    // that parent is Face.
    EXPECT_EQ(picture->parentWidget(), form.Face);
}

}  // namespace

TEST_F(MainWindowTest, FrameIsFixedWithTheClientAreaUnderTheMenuBar)
{
    // The trailing spaces belong to the title and are compared too.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ORBIDAN v1.1    "));
    EXPECT_EQ(form->Face->size(), QSize(480, 304));
    EXPECT_EQ(form->Face->mapTo(form.get(), QPoint(0, 0)), QPoint(0, form->MainMenu1->height()));
    EXPECT_EQ(form->size(), QSize(480, 304 + form->MainMenu1->height()));
    // Equal least and greatest sizes are what makes the frame fixed.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->pos(), QPoint(200, 108));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form->Face->palette().color(QPalette::Window), QColor(0, 255, 255));
    // The palette's window colour is painted over the widget's area only when this flag is set.
    EXPECT_TRUE(form->Face->autoFillBackground());
}

TEST_F(MainWindowTest, ResizingKeepsTheClientArea)
{
    // With equal size limits Qt clamps the request, so the window keeps its old size.
    form->resize(800, 600);
    EXPECT_EQ(form->Face->size(), QSize(480, 304));
    EXPECT_EQ(form->size(), QSize(480, 304 + form->MainMenu1->height()));
}

TEST_F(MainWindowTest, EveryBrickFollowsTheBrickRule)
{
    for (int level = 0; level < 4; ++level) {
        for (int column = 0; column < 10; ++column) ExpectPicture(*form, Brick(column, level));
    }
    // Written out as plain numbers, these corners also catch a mistake in Brick's own formula,
    // which the loop above would share.
    EXPECT_EQ(form->Image[23]->geometry().topLeft(), QPoint(144, 176));
    EXPECT_EQ(form->Image[0]->geometry().topLeft(), QPoint(0, 128));
    EXPECT_EQ(form->Image[39]->geometry().topLeft(), QPoint(432, 200));
}

TEST_F(MainWindowTest, SceneryRaidersAndBlastsStartInPlace)
{
    for (const auto& expected : OtherPictures) ExpectPicture(*form, expected);
}

TEST_F(MainWindowTest, LabelsStartWithTheirCaptionsSizedToThem)
{
    struct ExpectedLabel {
        orbidan::ui::LabelElement* Label;
        QPoint Place;
        QString Caption;
        int PixelHeight;
        QColor Colour;
        bool Shown;
    };
    const ExpectedLabel labels[] = {
        {form->Label1, {304, 8}, QStringLiteral("Skóre: 000"), 16, Qt::black, true},
        {form->Label2, {304, 32}, QStringLiteral("Cihly: 40"), 16, Qt::black, true},
        {form->Label3, {104, 16}, QStringLiteral("DRU!"), 25, QColor(255, 0, 0), false},
    };
    for (const auto& expected : labels) {
        SCOPED_TRACE(expected.Caption.toStdString());
        EXPECT_EQ(expected.Label->pos(), expected.Place);
        EXPECT_EQ(expected.Label->text(), expected.Caption);
        // pixelSize() gives -1 for a font set in points, so this also proves that the height is
        // set in pixels and does not vary with the screen's resolution.
        EXPECT_EQ(expected.Label->font().pixelSize(), expected.PixelHeight);
        EXPECT_TRUE(expected.Label->font().bold());
        EXPECT_EQ(expected.Label->palette().color(QPalette::WindowText), expected.Colour);
        // Each label fills its own box with the same cyan as Face, so the box does not stand out
        // from the background.
        EXPECT_EQ(expected.Label->palette().color(QPalette::Window), QColor(0, 255, 255));
        EXPECT_TRUE(expected.Label->autoFillBackground());
        EXPECT_EQ(expected.Label->isVisible(), expected.Shown);
        // The box is exactly what the caption needs, neither a fixed width nor a stretched one.
        EXPECT_EQ(expected.Label->size(), expected.Label->sizeHint());
        EXPECT_GE(expected.Label->width(), expected.Label->fontMetrics().horizontalAdvance(expected.Caption));
    }
}

TEST_F(MainWindowTest, LabelFollowsItsCaptionFromAFixedLeftEdge)
{
    const int startWidth = form->Label1->width();
    // A fourth digit makes the caption wider than "Skóre: 000". As the left edge stays at 304, the
    // label can grow only to the right.
    form->SetLabelCaption(orbidan::Label::Label1, orbidan::ScoreCaption(1000));
    EXPECT_EQ(form->Label1->pos(), QPoint(304, 8));
    EXPECT_GT(form->Label1->width(), startWidth);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Skóre: 1000"));
}

TEST_F(MainWindowTest, PauseBannerStandsBetweenThePyramids)
{
    // The banner starts hidden. Image41 ends at x 96 and Image42 begins at x 184, so the banner,
    // starting at 104, must be no wider than 80.
    form->Label3->show();
    const QRect banner = form->Label3->geometry();
    EXPECT_FALSE(banner.intersects(form->Image[41]->geometry()));
    EXPECT_FALSE(banner.intersects(form->Image[42]->geometry()));
}

TEST_F(MainWindowTest, ElementsLieInTheOrderOfTheDescription)
{
    // Later children are painted over earlier ones, so Image0 lies at the bottom while bricks 1 to
    // 39 lie above the scenery, raiders, blasts and labels. Creating the elements in plain number
    // order would break this.
    QStringList expected{QStringLiteral("Image0")};
    for (int image = 40; image <= 47; ++image) expected << QStringLiteral("Image%1").arg(image);
    expected << QStringLiteral("Label1") << QStringLiteral("Label2") << QStringLiteral("Label3");
    for (int image = 1; image <= 39; ++image) expected << QStringLiteral("Image%1").arg(image);

    QStringList stacking;
    for (const QObject* child : form->Face->children()) {
        // children() may also hold objects that are not widgets, which have no place in the
        // stacking.
        if (child->isWidgetType()) stacking << child->objectName();
    }
    EXPECT_EQ(stacking, expected);
}

TEST_F(MainWindowTest, MenuBarHoldsHraPauzaAndHelp)
{
    const QList<QAction*> bar = form->MainMenu1->actions();
    // Fatal, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0], form->Soubor1->menuAction());
    EXPECT_EQ(bar[0]->text(), QStringLiteral("Hra"));
    EXPECT_EQ(bar[1], form->Pause1);
    EXPECT_EQ(form->Pause1->text(), QStringLiteral("Pauza"));
    // No menu hangs from this item, so a click on the bar triggers the action itself.
    EXPECT_EQ(form->Pause1->menu(), nullptr);
    EXPECT_EQ(bar[2], form->Help1);
    EXPECT_EQ(form->Help1->text(), QStringLiteral("Help"));
    EXPECT_EQ(form->Help1->menu(), nullptr);

    const QList<QAction*> entries = form->Soubor1->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0], form->Novhra1);
    EXPECT_EQ(form->Novhra1->text(), QStringLiteral("Začít misi"));
    EXPECT_EQ(entries[1], form->N1);
    EXPECT_TRUE(form->N1->isSeparator());
    EXPECT_EQ(entries[2], form->Konec1);
    EXPECT_EQ(form->Konec1->text(), QStringLiteral("Konec"));

    for (const QAction* item : {form->Novhra1, form->Konec1, form->Pause1, form->Help1, bar[0]}) {
        EXPECT_TRUE(item->shortcut().isEmpty());
        // An ampersand in the text would make Qt underline a letter and give the item an Alt key.
        EXPECT_FALSE(item->text().contains(QLatin1Char('&')));
    }
}

TEST_F(MainWindowTest, TimersStartDisabledWithTheirPeriods)
{
    EXPECT_FALSE(form->Timer1.Enabled());
    EXPECT_EQ(form->Timer1.Interval(), 55);
    EXPECT_FALSE(form->Timer2.Enabled());
    EXPECT_EQ(form->Timer2.Interval(), 300);
}

// On a screen of device-pixel ratio 2 every picture pixel becomes a sharp 2 × 2 block.
TEST_F(MainWindowTest, PicturesScaleNearestNeighbour)
{
    // Image46 starts hidden, hence the show() below.
    for (int image : {0, 41, 43, 46}) {
        QWidget& picture = Picture(image);
        picture.show();
        QImage plain(picture.size(), QImage::Format_RGB32);
        picture.render(&plain);
        QImage dense(picture.size() * 2, QImage::Format_RGB32);
        // Twice the pixels at ratio 2 keep the logical size, so both renderings cover the same
        // area of the picture.
        dense.setDevicePixelRatio(2);
        picture.render(&dense);
        for (int y = 0; y < dense.height(); ++y) {
            for (int x = 0; x < dense.width(); ++x) {
                // Pixels 6 and 7 of the dense image must both equal pixel 3 of the plain one;
                // smoothing would blend neighbours at the edges. The fatal form stops at the first
                // difference instead of reporting thousands.
                ASSERT_EQ(dense.pixel(x, y), plain.pixel(x / 2, y / 2)) << "Image" << image << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(MainWindowTest, RulesDriveTheRealElements)
{
    // The places below rest on a fixed sequence of random draws. A change to the number or order
    // of draws per tick moves the raiders and breaks this test.
    form->Novhra1Click();
    form->Timer1Timer();  // draws 0 and 0: both fall on the other slot's column
    EXPECT_FALSE(form->Image[44]->isVisible());
    form->Timer1Timer();  // draws 8 and 2
    EXPECT_TRUE(form->Image[44]->isVisible());
    // A raider's left edge is 48 times its drawn column: 8 gives 384, and 2 gives 96 for the
    // other.
    EXPECT_EQ(form->Image[44]->pos(), QPoint(384, 90));
    EXPECT_TRUE(form->Image[45]->isVisible());
    EXPECT_EQ(form->Image[45]->pos(), QPoint(96, 90));
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Skóre: 000"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("Cihly: 40"));
    EXPECT_TRUE(form->Timer1.Enabled());
}
