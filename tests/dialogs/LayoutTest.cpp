// The dialogs as their layouts build them, in Czech, the original (no
// translator installed): frames, places, texts, fonts, colours and drawing.
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

#include "BevelLine.h"
#include "DialogTesting.h"

namespace orbidan::ui {
namespace {

// The kind decides which checks an element gets: labels and buttons are checked for text, font and
// colour, a picture or a bevel for its widget class and place.
enum class Kind { Picture, Label, Bevel, Button };

const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
// A default QColor is invalid, and the colour check is skipped for an element whose colour is not
// valid.
const QColor SystemColour;  // left to the colour scheme

struct Element {
    const char* Name;
    Kind Type;
    QRect Box;
    const char* Text = "";
    int PixelSize = 0;
    bool Bold = false;
    QColor Colour = SystemColour;
};

// One dialog's expected look, used as the parameter of the DialogLayout tests. Element names must
// match the widgets' object names, because Find looks them up that way.
struct Layout {
    const char* Name;
    std::function<std::unique_ptr<FixedDialog>(orbidan::GameView&, const orbidan::MissionState&)> Make;
    const char* Title;
    // Expected as the size and as both the minimum and the maximum, which is what keeps the user
    // from resizing the window.
    QSize Client;
    QPoint Place;
    std::vector<Element> Elements;  // in the order the class declares them
};

void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.Name; }

// Labels in the tables are bold and have an explicit colour, so unlike an element left at
// SystemColour their colour is checked.
Element Line(const char* name, QRect box, const char* text, int pixels, QColor colour = Black)
{
    return {name, Kind::Label, box, text, pixels, true, colour};
}

// The order is that of the widgets' creation, not of the screen: Button3 at x 128 stands left of
// Button1 at 168 and Button2 at 216. Texts are compared exactly, so leading spaces count.
const Layout Help{
    "Help",
    [](orbidan::GameView& view, const orbidan::MissionState& state) {
        return std::make_unique<TForm2>(HelpCloseSteps(view, state));
    },
    "HELP   -   Dravolin",
    {265, 161},
    {284, 157},
    {
        {"Image1", Kind::Picture, {8, 8, 100, 100}},
        Line("Label1", {128, 16, 131, 16}, " Kelvové ůtočí !!!", 13),
        Line("Label2", {128, 32, 109, 16}, " Koukej střílet !!!", 13),
        {"Bevel1", Kind::Bevel, {128, 56, 129, 1}},
        Line("Label3", {14, 136, 243, 20}, "Mrtvej Kelva , dobrej Kelva !!!", 16),
        Line("Label4", {134, 64, 114, 16}, "Už je ti to jasný?", 13),
        {"Button1", Kind::Button, {168, 88, 41, 25}, "Ano", 11, false},
        {"Button2", Kind::Button, {216, 88, 33, 25}, "Ne", 11, false},
        {"Button3", Kind::Button, {128, 88, 33, 25}, "Ne", 11, false},
        {"Bevel2", Kind::Bevel, {8, 128, 249, 1}},
    },
};

// Its place in the list, between Label5 and Label6, matters because DeclaresItsElementsInOrder
// compares the whole sequence.
const Element FailureOk{"Button1", Kind::Button, {160, 216, 75, 25}, "OK", 13, true, Black};

// Several boxes pass the client width of 400: Label2 ends at 8 + 400 = 408 and Label5 far beyond.
// The drawing test therefore compares the grabbed dialog just inside the client area.
const Layout Failure{
    "Failure",
    [](orbidan::GameView& view, const orbidan::MissionState&) { return std::make_unique<TForm3>(EndCloseSteps(view)); },
    "MISE NEÚSPĚŠNÁ    ",
    {400, 273},
    {224, 132},
    {
        Line("Label2", {8, 8, 400, 20}, "V této bitvě došlo k začátku konce.Kelvové,pod", 16),
        Line("Label1", {8, 32, 389, 20}, "vedenim Zerkone ukořistily všechny KALI-", 16),
        Line("Label3", {8, 56, 454, 20}, "RITOVE cihly,které potřebovali pro energii", 16),
        Line("Label4", {8, 80, 420, 20}, "pro své ničivé zbraně.Nejdřívé zotročily SELENI", 16),
        Line("Label5", {8, 104, 3499, 20}, "a postupně ostatní svobodné planety...       ", 16),
        FailureOk,
        Line("Label6", {8, 128, 400, 20}, "V celém vesmíru byl zaznamenán rapidní ná-", 16),
        Line("Label7", {8, 152, 400, 20}, "rust Zerkonovy moci a to byl ůplný konec", 16),
        Line("Label8", {8, 176, 300, 20}, "lidí z planety ZEMĚ(SELENI)...sorry", 16),
        Line("Label9", {24, 248, 340, 20}, "Je jen na tobě,abys to změnil VOJÁKU!!!", 16, Red),
    },
};

// Here the boxes stay inside the client area; the one reaching furthest right, Label9, ends at 7 +
// 351 = 358 of 361.
const Layout Success{
    "Success",
    [](orbidan::GameView& view, const orbidan::MissionState&) { return std::make_unique<TForm4>(EndCloseSteps(view)); },
    "MISE ÚSPĚŠNÁ!!!",
    {361, 203},
    {253, 156},
    {
        {"Button1", Kind::Button, {144, 152, 75, 25}, "OK", 13, true, Black},
        Line("Label1", {8, 8, 348, 16}, "Lidé ze Země zvítězili nad Vessikem Zerkonem!!!   ,", 13),
        Line("Label2", {7, 24, 349, 16}, "Všechna Zerkonova vojska byla zabita,Zerkon ", 13),
        Line("Label3", {7, 40, 307, 16}, "nesnesl prohru a vzdalse ,lidé z Seleni", 13),
        Line("Label4", {7, 56, 317, 16}, "ho vydali polomrtvého Lumerům.Takto jsi se", 13),
        Line("Label5", {7, 72, 333, 16}, "zbavil jednoho z Vessikích vládců.Země je zbave-", 13),
        Line("Label6", {7, 88, 350, 16}, "na Zerkonových ůtoků,doufejme na vždy.Ty jsi se", 13),
        Line("Label7", {7, 104, 326, 16}, "stal členem týmu RX-4 a jsi největší hrdina  ", 13),
        Line("Label8", {7, 120, 306, 16}, "této doby. Selenové se stali pátou rasou!!! ", 13),
        Line("Label9", {7, 184, 351, 16}, "Škoda jen, že realita je jiná - ale co není, může být!", 13),
    },
};

class DialogLayout : public testing::TestWithParam<Layout> {
protected:
    void SetUp() override
    {
        dialog = GetParam().Make(view, state);
        dialog->ensurePolished();
    }

    // Gives null when no child has that name, so callers assert on the result before they use it.
    QWidget* Find(const Element& element) const { return dialog->findChild<QWidget*>(element.Name); }

    test::RecordingView view;
    orbidan::MissionState state{};
    // Declared last so that it is destroyed first: its close steps hold references to view and,
    // for the help dialog, state.
    std::unique_ptr<FixedDialog> dialog;
};

TEST_P(DialogLayout, HasAFixedDialogFrameWithTheCloseBoxOnly)
{
    const Layout& layout = GetParam();
    EXPECT_EQ(dialog->windowTitle(), QString(layout.Title));
    EXPECT_EQ(dialog->size(), layout.Client);
    EXPECT_EQ(dialog->minimumSize(), layout.Client);
    EXPECT_EQ(dialog->maximumSize(), layout.Client);
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_EQ(dialog->windowType(), Qt::Dialog);
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(dialog->parentWidget(), nullptr);
}

TEST_P(DialogLayout, StartsHiddenAtItsPlaceOnTheScreen)
{
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->pos(), GetParam().Place);
}

TEST_P(DialogLayout, DeclaresItsElementsInOrder)
{
    QStringList expected;
    for (const Element& element : GetParam().Elements) expected << element.Name;
    QStringList declared;
    // children() lists the children in the order they were added and can hold objects that are not
    // widgets, which have no row in the table.
    for (QObject* child : dialog->children())
        if (child->isWidgetType()) declared << child->objectName();
    EXPECT_EQ(declared, expected);
}

TEST_P(DialogLayout, PlacesEachElementWithItsTextFontAndColour)
{
    for (const Element& element : GetParam().Elements) {
        SCOPED_TRACE(element.Name);
        QWidget* widget = Find(element);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), element.Box);
        if (element.Type == Kind::Bevel) {
            EXPECT_NE(dynamic_cast<BevelLine*>(widget), nullptr);
        }
        if (element.Type == Kind::Picture) {
            EXPECT_NE(qobject_cast<QLabel*>(widget), nullptr);
        }
        if (element.Type != Kind::Label && element.Type != Kind::Button) continue;

        const auto* label = qobject_cast<QLabel*>(widget);
        const auto* button = qobject_cast<QPushButton*>(widget);
        // A widget of the wrong class stops the test here; otherwise the next line would call
        // text() on a null pointer.
        ASSERT_TRUE(element.Type == Kind::Label ? label != nullptr : button != nullptr);
        EXPECT_EQ(label ? label->text() : button->text(), QString(element.Text));
        // family() returns the family the font asks for, not the one the system resolved, so this
        // holds also where that font is not installed.
        EXPECT_EQ(widget->font().family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(widget->font().pixelSize(), element.PixelSize);
        EXPECT_EQ(widget->font().bold(), element.Bold);
        if (element.Colour.isValid()) {
            // The text colour sits in a different palette role for each class: WindowText for a
            // label, ButtonText for a button.
            EXPECT_EQ(widget->palette().color(label ? QPalette::WindowText : QPalette::ButtonText), element.Colour);
        }
    }
}

// The format matters because QImage compares formats as well as pixels; the grabbed images are
// converted to RGB32 before they are compared with one made here.
QImage Plain(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// What a label must look like: its text on one line from the top-left corner of
// its box, opaque on the face colour, cut at the right edge of the box and of
// the client area.
QImage ExpectedLabel(const QLabel& label, const QRect& visible, QColor face)
{
    // The image has the visible size while the text is laid out in the full label, so the image's
    // edge does the cutting. For Label2 of Failure that is an image 392 pixels wide for a box of
    // 400.
    QImage image = Plain(visible.size(), face);
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.setPen(label.palette().color(QPalette::WindowText));
    painter.drawText(QRect(QPoint(0, 0), label.size()), Qt::AlignLeft | Qt::AlignTop, label.text());
    return image;
}

TEST_P(DialogLayout, LabelsDrawOneOpaqueLineCutAtTheirBoxAndTheClientArea)
{
    const QImage shown = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor face = dialog->palette().color(QPalette::Window);
    for (const Element& element : GetParam().Elements) {
        if (element.Type != Kind::Label) continue;
        SCOPED_TRACE(element.Name);
        auto* label = qobject_cast<QLabel*>(Find(element));
        ASSERT_NE(label, nullptr);
        const QRect visible = element.Box & dialog->rect();
        EXPECT_TRUE(shown.copy(visible) == ExpectedLabel(*label, visible, face));

        QImage alone = Plain(label->size(), Qt::magenta);  // shows through a transparent label
        // Without DrawWindowBackground the label's background is not painted for it, so magenta
        // stays wherever the label does not fill its own box. This check also covers the part of a
        // label beyond the client area.
        label->render(&alone, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_TRUE(alone == ExpectedLabel(*label, label->rect(), face));
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogLayout, testing::Values(Help, Failure, Success),
                         [](const testing::TestParamInfo<Layout>& tested) { return tested.param.Name; });

// No story line reaches its edge in this font, so longer texts show the cut:
// at the label's own right edge, and at the client area's for a box that
// passes it.
TEST(OverLongText, IsCutAtTheRightEdgeOfTheBoxAndOfTheClientArea)
{
    test::RecordingView view;
    TForm3 failure(EndCloseSteps(view));
    const QString tooLong = QString("a postupně ostatní svobodné planety... ").repeated(3);
    // Label8 ends inside the client area, at 8 + 300 - 1 = 307, and Label5 runs past it, so the
    // two names cover both cuts.
    for (const char* name : {"Label8", "Label5"}) {
        failure.findChild<QLabel*>(name)->setText(tooLong);
    }
    const QImage shown = failure.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor face = failure.palette().color(QPalette::Window);

    const auto* boxed = failure.findChild<QLabel*>("Label8");
    EXPECT_TRUE(shown.copy(boxed->geometry()) == ExpectedLabel(*boxed, boxed->rect(), face));
    // right() is the last column inside the box, 307, so the strip starts at 308 and is 400 - 307
    // - 1 = 92 pixels wide. Anything but the face colour there is text that spilled out of the
    // box.
    const QRect rightOfBox(boxed->geometry().right() + 1, boxed->y(), failure.width() - boxed->geometry().right() - 1,
                           boxed->height());
    EXPECT_TRUE(shown.copy(rightOfBox) == Plain(rightOfBox.size(), face));

    const auto* passing = failure.findChild<QLabel*>("Label5");
    const QRect visible = passing->geometry() & failure.rect();
    EXPECT_EQ(visible.right(), 399);
    EXPECT_TRUE(shown.copy(visible) == ExpectedLabel(*passing, visible, face));
}

TEST(HelpPicture, ShowsAtItsOwnSizeInImage1)
{
    test::RecordingView view;
    const orbidan::MissionState state{};
    TForm2 help(HelpCloseSteps(view, state));
    const QPixmap picture(QStringLiteral(":/help.xpm"));
    // A resource that failed to load would give an empty pixmap, which this rules out before the
    // comparisons. The size is also that of Image1's box, so no scaling is involved.
    ASSERT_EQ(picture.size(), QSize(100, 100));
    const auto* image1 = help.findChild<QLabel*>("Image1");
    ASSERT_NE(image1, nullptr);
    EXPECT_EQ(image1->pixmap().toImage(), picture.toImage());
    const QImage shown = help.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(image1->geometry()), picture.toImage().convertToFormat(QImage::Format_RGB32));
}

TEST(HelpBevels, ShowAsOnePixelHighlightLines)
{
    test::RecordingView view;
    const orbidan::MissionState state{};
    TForm2 help(HelpCloseSteps(view, state));
    const QImage shown = help.grab().toImage();
    const QColor highlight = help.palette().color(QPalette::Light);
    const QColor face = help.palette().color(QPalette::Window);
    // Left and Right are both inclusive: a box at x 128 with width 129 ends at 128 + 129 - 1 =
    // 256.
    struct Bevel {
        int Left, Right, Y;
    };
    for (const Bevel bevel : {Bevel{128, 256, 56}, Bevel{8, 256, 128}}) {
        SCOPED_TRACE(bevel.Y);
        for (int x = bevel.Left; x <= bevel.Right; ++x) EXPECT_EQ(shown.pixelColor(x, bevel.Y), highlight) << x;
        // Face colour beside both ends and above the left end shows that the line does not reach
        // out of its box there.
        EXPECT_EQ(shown.pixelColor(bevel.Left - 1, bevel.Y), face);
        EXPECT_EQ(shown.pixelColor(bevel.Right + 1, bevel.Y), face);
        EXPECT_EQ(shown.pixelColor(bevel.Left, bevel.Y - 1), face);
    }
}

}  // namespace
}  // namespace orbidan::ui
