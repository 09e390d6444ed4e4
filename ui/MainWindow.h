#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "FieldLayout.h"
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

    void SetDialogs(DialogOpeners dialogs) { dialogs_ = std::move(dialogs); }
    const MissionState& Mission() const { return state_; }

    // Handlers.
    void FormCreate();
    void Novhra1Click();
    void Pause1Click();
    void Help1Click();
    void Konec1Click();
    void Timer1Timer();
    void Timer2Timer();
    void Image44MouseDown();
    void Image45MouseDown();
    void FormMouseDown();

    // The rules' view of the window.
    void ShowImage(int image) override;
    void HideImage(int image) override;
    void SetImageLeft(int image, int left) override;
    void SetImageTop(int image, int top) override;
    int ImageLeft(int image) const override;
    int ImageTop(int image) const override;
    void SetLabelCaption(Label label, const std::string& caption) override;
    void EnableTimer(Timer timer) override;
    void DisableTimer(Timer timer) override;
    void SelectCursor(int cursor) override;
    void ShowDialog(Dialog dialog) override;
    void PlayEffect(std::string_view file, bool wait) override;
    void SwitchMusic(std::string_view file) override;
    void LoopMusic() override;

    // The elements, by their names.
    WindowFace* Face = nullptr;  // the client area
    std::array<PictureElement*, 48> Image{};  // Image40..Image43 are scenery
    LabelElement* Label1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* Soubor1 = nullptr;
    QAction* Novhra1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Konec1 = nullptr;
    QAction* Help1 = nullptr;
    IntervalTimer Timer1;
    IntervalTimer Timer2;
    sound::MediaPlayer MediaPlayer1;
    LabelElement* Label2 = nullptr;
    QAction* Pause1 = nullptr;
    LabelElement* Label3 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;  // FormCloseQuery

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
    bool closing_ = false;  // the farewell box is up
    bool closed_ = false;   // the close has been granted
};

}  // namespace orbidan::ui
