#pragma once

#include <string_view>

#include "Caption.h"

namespace orbidan {

// Picture numbers of the main window that the rules touch: bricks 0..39 and these.
constexpr int Image44 = 44;  // raider of slot A
constexpr int Image45 = 45;  // raider of slot B
constexpr int Image46 = 46;  // blast of slot A
constexpr int Image47 = 47;  // blast of slot B

enum class Label { Label1, Label2, Label3 };  // score, bricks left, pause banner
enum class Timer { Timer1, Timer2 };          // tick (55 ms), end of blasts (300 ms)
enum class Dialog { Form2, Form3, Form4 };    // help, mission failed, mission successful

constexpr int DefaultCursor = 0;
constexpr int GunSightCursor = 1;

// Everything the rules and the commands need of the window, the sound and the dialogs.
// Any operation may throw (a failing track change does); the exception ends the
// rule's handler at that step and leaves it to the caller's error boundary.
class GameView {
public:
    virtual ~GameView() = default;

    // Pictures: bricks 0..39 and Image44..Image47.
    virtual void ShowImage(int image) = 0;  // showing a shown picture changes nothing
    virtual void HideImage(int image) = 0;
    virtual void SetImageLeft(int image, int left) = 0;
    virtual void SetImageTop(int image, int top) = 0;
    virtual int ImageLeft(int image) const = 0;
    virtual int ImageTop(int image) const = 0;

    virtual void SetLabelCaption(Label label, const Caption& caption) = 0;  // Label1, Label2
    virtual void ShowLabel(Label label) = 0;                                // Label3
    virtual void HideLabel(Label label) = 0;
    virtual void SetPause1Caption(const Caption& caption) = 0;  // the menu bar's pause command

    // Enabling an enabled timer keeps its running period; disabling stops it at once.
    virtual void EnableTimer(Timer timer) = 0;
    virtual void DisableTimer(Timer timer) = 0;

    virtual void SelectCursor(int cursor) = 0;   // program-wide
    virtual void ShowDialog(Dialog dialog) = 0;  // modeless; returns at once

    virtual void PlayEffect(std::string_view file, bool wait) = 0;  // never fails
    virtual void StartMusic(std::string_view file) = 0;             // close, open, play; may throw
    virtual void SwitchMusic(std::string_view file) = 0;            // stop first; may throw
    virtual void LoopMusic() = 0;
};

}  // namespace orbidan
