#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "FieldLayout.h"
#include "FieldZoom.h"
#include "GameView.h"
#include "IntervalTimer.h"
#include "LabelElement.h"
#include "MediaPlayer.h"
#include "MissionState.h"
#include "PictureElement.h"
#include "RandomBelow.h"
#include "WindowFace.h"

class QAction;
class QMenu;
class QMenuBar;

namespace orbidan::ui {

// How the main window shows the dialogs, which are built after it.
struct DialogOpeners {
    std::function<void()> Form2;  // help
    std::function<void()> Form3;  // mission failed
    std::function<void()> Form4;  // mission successful
};

// The main window: the playing field with its pictures, labels, menu, timers
// and music player. It owns the mission state and offers the rules its
// elements. The handlers throw on failure; the events that run them pass
// through the error boundary.
class TForm1 : public QMainWindow, public GameView {
public:
    // Builds every element, opens MediaPlayer1's track (an EMCIDeviceError
    // leaves the constructor) and then runs FormCreate.
    TForm1();

    static constexpr int Timer1Period = 55;   // ms between raid ticks
    static constexpr int Timer2Period = 300;  // ms a blast stands

    void SetDialogs(DialogOpeners dialogs) { dialogs_ = std::move(dialogs); }
    const MissionState& Mission() const { return state_; }

    // Handlers, named after their element and event.
    void FormCreate();        // the window is built: the gun sight registered, then the rules' creation
    void Novhra1Click();      // "Hra → Začít misi": a new mission
    void Pause1Click();       // "Pauza" / "Pokračovat": pause or resume the mission
    void Help1Click();        // "Help": the help dialog, the mission waits
    void Konec1Click();       // "Hra → Konec": close the window, with the farewell
    void Timer1Timer();       // the raid tick, every 55 ms
    void Timer2Timer();       // the end of the blasts, 300 ms after a hit
    void Image44MouseDown();  // a shot on raider A
    void Image45MouseDown();  // a shot on raider B
    void FormMouseDown();     // a shot that hits no raider

    // The rules' view of the window.
    void ShowImage(int image) override;
    void HideImage(int image) override;
    void SetImageLeft(int image, int left) override;
    void SetImageTop(int image, int top) override;
    int ImageLeft(int image) const override;
    int ImageTop(int image) const override;
    void SetLabelCaption(Label label, const Caption& caption) override;
    void ShowLabel(Label label) override;
    void HideLabel(Label label) override;
    void SetPause1Caption(const Caption& caption) override;
    void EnableTimer(Timer timer) override;
    void DisableTimer(Timer timer) override;
    void SelectCursor(int cursor) override;
    void ShowDialog(Dialog dialog) override;
    void PlayEffect(std::string_view file, bool wait) override;
    void StartMusic(std::string_view file) override;
    void SwitchMusic(std::string_view file) override;
    void LoopMusic() override;

    // The elements, by their names.
    WindowFace* Face = nullptr;               // the client area, the playing field
    std::array<PictureElement*, 48> Image{};  // bricks 0..39, ground 40, pyramids 41 and 42, craft 43,
                                              // raiders 44 (A) and 45 (B), blasts 46 (A) and 47 (B)
    LabelElement* Label1 = nullptr;           // "Skóre: 000", the score
    QMenuBar* MainMenu1 = nullptr;            // the menu bar
    QMenu* Soubor1 = nullptr;                 // the "Hra" menu
    QAction* Novhra1 = nullptr;               // "Začít misi" in "Hra"
    QAction* N1 = nullptr;                    // the separator line in "Hra"
    QAction* Konec1 = nullptr;                // "Konec" in "Hra"
    QAction* Help1 = nullptr;                 // "Help" on the menu bar
    IntervalTimer Timer1;                     // the raid tick, every 55 ms
    IntervalTimer Timer2;                     // the end of the blasts, 300 ms after a hit
    sound::MediaPlayer MediaPlayer1;          // the hidden player of the background track
    LabelElement* Label2 = nullptr;           // "Cihly: 40", the bricks left
    QAction* Pause1 = nullptr;                // "Pauza", "Pokračovat" while paused, on the menu bar
    LabelElement* Label3 = nullptr;           // "DRU!", the red pause banner
    FieldZoom* Zoom = nullptr;                // the field enlarged while the window is maximized or fullscreen

protected:
    void closeEvent(QCloseEvent* event) override;  // FormCloseQuery: the farewell box, then the end

private:
    void BuildFrame();
    void BuildField();
    void BuildPicture(int image);
    LabelElement* BuildLabel(const char* name, const LabelSpec& spec);
    void BuildMenu();
    std::function<void()> PressHandler(Press press);
    IntervalTimer& TimerOf(Timer timer);
    LabelElement* LabelOf(Label label) const;

    MissionState state_{};
    ColumnDraw draw_;
    DialogOpeners dialogs_;
    bool closed_ = false;  // the close has been granted
};

}  // namespace orbidan::ui
