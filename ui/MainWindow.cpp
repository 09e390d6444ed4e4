/*
 * Assembles the main window from the layout tables and wires its elements to the game's handlers.
 * The constructor builds the frame first, because the face made there is the parent of the
 * pictures and labels, then the field and the menu, and only then opens the music and runs the
 * creation handler. Mouse presses and menu choices both reach their handlers through RunHandler.
 * The mission state supplies the first text of the pause item.
 */
#include "MainWindow.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>

#include "Assets.h"
#include "CaptionText.h"
#include "Commands.h"
#include "CursorTable.h"
#include "ErrorBoundary.h"
#include "FieldZoom.h"
#include "StartupLog.h"
#include "WholePixels.h"
#include "WindowPlacement.h"

namespace orbidan::ui {

namespace {

// The menu's event: the handler runs inside the error boundary.
void OnChoice(QAction* item, std::function<void()> handler)
{
    // The item is sender and context alike, so the connection ends with it.
    QObject::connect(item, &QAction::triggered, item, [handler = std::move(handler)] { RunHandler(handler); });
}

}  // namespace

TForm1::TForm1() : Timer1(Timer1Period, [this] { Timer1Timer(); }), Timer2(Timer2Period, [this] { Timer2Timer(); })
{
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer2.setObjectName(QStringLiteral("Timer2"));
    // Comes before BuildFrame, which already loads the window icon from these resources.
    UseAssets();
    BuildFrame();
    MarkStartup("frame");
    BuildField();
    MarkStartup("pictures and labels");
    BuildMenu();
    new WholePixels(*this);
    FixInPlace(*this, {WindowLeft, WindowTop});
    Zoom = new FieldZoom(*this, *Face);
    MarkStartup("menu bar");
    if (MediaPlayer1.AutoOpen) MediaPlayer1.Open();
    MarkStartup("main track opened");
    RunHandler([this] { FormCreate(); });
    MarkStartup("creation handler: gun sight, main track again");
}

void TForm1::BuildFrame()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("ORBIDAN v1.1    "));
    setWindowIcon(QIcon(QStringLiteral(":/windowicon.xpm")));
    // CustomizeWindowHint drops the default title bar buttons, so just the listed ones are asked
    // for, and maximize is not among them.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    Face = new WindowFace(ClientSize, Aqua, this);
    Face->setObjectName(QStringLiteral("Face"));
    Face->SetPressHandler(PressHandler(Press::FormMouseDown));
    setCentralWidget(Face);
    CursorTable::Instance().Follow(Face);
    // Holds the window at its layout's size hint, so the player cannot drag it larger or smaller.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Elements are made in the order in which they lie one over another.
void TForm1::BuildField()
{
    for (int image : PicturesUnderLabels) BuildPicture(image);
    Label1 = BuildLabel("Label1", Label1Spec);
    Label2 = BuildLabel("Label2", Label2Spec);
    Label3 = BuildLabel("Label3", Label3Spec);
    // Starts at 1 because Image0 was built in the first loop, beneath the labels.
    for (int image = 1; image < WallCells; ++image) BuildPicture(image);
}

// Takes place, picture, visibility and press from the table: Image44 goes to 48, 90, hidden, with
// Image44MouseDown as its press. The at() call throws for a number outside 0 to 47. A picture
// hidden here stays hidden when the window is shown.
void TForm1::BuildPicture(int image)
{
    const PictureSpec spec = PictureSpecOf(image);
    auto* picture =
        new PictureElement(QStringLiteral("Image%1").arg(image), QPixmap(QString::fromLatin1(spec.Picture)), Face);
    picture->move(spec.Left, spec.Top);
    picture->setVisible(spec.Shown);
    picture->SetPressHandler(PressHandler(spec.OnPress));
    Image.at(static_cast<std::size_t>(image)) = picture;
}

// A press on a label counts as a shot on the field that hits no raider.
LabelElement* TForm1::BuildLabel(const char* name, const LabelSpec& spec)
{
    auto* label = new LabelElement(QString::fromLatin1(name), spec.PixelHeight, QColor::fromRgb(spec.Colour), Face);
    label->move(spec.Left, spec.Top);
    label->SetCaption(CaptionText(spec.Text));
    label->setVisible(spec.Shown);
    label->SetPressHandler(PressHandler(Press::FormMouseDown));
    return label;
}

void TForm1::BuildMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Soubor1 = MainMenu1->addMenu(QCoreApplication::translate("TForm1", "Hra"));
    Soubor1->setObjectName(QStringLiteral("Soubor1"));
    Novhra1 = Soubor1->addAction(QCoreApplication::translate("TForm1", "Začít misi"));
    N1 = Soubor1->addSeparator();
    Konec1 = Soubor1->addAction(QCoreApplication::translate("TForm1", "Konec"));
    // An action placed directly on the menu bar, with no menu below it; its caption follows the
    // pause state.
    Pause1 = MainMenu1->addAction(CaptionText(Pause1Caption(state_.PlayerPaused)));
    Help1 = MainMenu1->addAction(QCoreApplication::translate("TForm1", "Help"));
    Novhra1->setObjectName(QStringLiteral("Novhra1"));
    N1->setObjectName(QStringLiteral("N1"));
    Konec1->setObjectName(QStringLiteral("Konec1"));
    Pause1->setObjectName(QStringLiteral("Pause1"));
    Help1->setObjectName(QStringLiteral("Help1"));
    OnChoice(Novhra1, [this] { Novhra1Click(); });
    OnChoice(Konec1, [this] { Konec1Click(); });
    OnChoice(Pause1, [this] { Pause1Click(); });
    OnChoice(Help1, [this] { Help1Click(); });
}

// The returned function captures this, so it must not be called after the window is gone.
// Press::Nothing, used by blasts 46 and 47, yields an empty function.
std::function<void()> TForm1::PressHandler(Press press)
{
    switch (press) {
        case Press::FormMouseDown: return [this] { RunHandler([this] { FormMouseDown(); }); };
        case Press::Image44MouseDown: return [this] { RunHandler([this] { Image44MouseDown(); }); };
        case Press::Image45MouseDown: return [this] { RunHandler([this] { Image45MouseDown(); }); };
        case Press::Nothing: break;
    }
    return {};
}

}  // namespace orbidan::ui
