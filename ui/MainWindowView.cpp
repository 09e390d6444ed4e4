// The rules' operations on the main window's real elements.
#include "MainWindow.h"

#include "CaptionText.h"
#include "CursorTable.h"
#include "Effects.h"
#include "Music.h"

namespace orbidan::ui {

// The cast turns a negative number into a huge index, -1 into the largest std::size_t, so at()
// meets it as a number past the table's end.
void TForm1::ShowImage(int image) { Image.at(static_cast<std::size_t>(image))->show(); }

void TForm1::HideImage(int image) { Image.at(static_cast<std::size_t>(image))->hide(); }

void TForm1::SetImageLeft(int image, int left)
{
    PictureElement* picture = Image.at(static_cast<std::size_t>(image));
    // move() sets both coordinates, so the current y is read back to change the left edge alone.
    picture->move(left, picture->y());
}

void TForm1::SetImageTop(int image, int top)
{
    PictureElement* picture = Image.at(static_cast<std::size_t>(image));
    picture->move(picture->x(), top);
}

int TForm1::ImageLeft(int image) const { return Image.at(static_cast<std::size_t>(image))->x(); }

int TForm1::ImageTop(int image) const { return Image.at(static_cast<std::size_t>(image))->y(); }

void TForm1::SetLabelCaption(Label label, const Caption& caption) { LabelOf(label)->SetCaption(CaptionText(caption)); }

void TForm1::ShowLabel(Label label) { LabelOf(label)->show(); }

void TForm1::HideLabel(Label label) { LabelOf(label)->hide(); }

void TForm1::SetPause1Caption(const Caption& caption) { Pause1->setText(CaptionText(caption)); }

void TForm1::EnableTimer(Timer timer) { TimerOf(timer).Enable(); }

void TForm1::DisableTimer(Timer timer) { TimerOf(timer).Disable(); }

void TForm1::SelectCursor(int cursor) { CursorTable::Instance().Select(cursor); }

void TForm1::ShowDialog(Dialog dialog)
{
    // The enumerator's value is the index, so this order has to match Dialog's: 0 runs the Form2
    // opener, 2 the Form4 one.
    const std::function<void()>* const openers[] = {&dialogs_.Form2, &dialogs_.Form3, &dialogs_.Form4};
    const auto& open = *openers[static_cast<int>(dialog)];
    // An opener is empty until SetDialogs() has given one, and calling an empty std::function
    // throws; a request that early shows nothing.
    if (open) open();
}

void TForm1::PlayEffect(std::string_view file, bool wait) { sound::PlayEffect(file, wait); }

void TForm1::StartMusic(std::string_view file) { sound::StartMusic(MediaPlayer1, file); }

void TForm1::SwitchMusic(std::string_view file) { sound::SwitchMusic(MediaPlayer1, file); }

void TForm1::LoopMusic() { sound::LoopMusic(MediaPlayer1); }

// Whatever is not Timer1 gets Timer2, so a third timer would need its own case here.
IntervalTimer& TForm1::TimerOf(Timer timer) { return timer == Timer::Timer1 ? Timer1 : Timer2; }

LabelElement* TForm1::LabelOf(Label label) const
{
    switch (label) {
        case Label::Label1: return Label1;
        case Label::Label2: return Label2;
        case Label::Label3: return Label3;
    }
    // Reached only by a value outside the three cases. The callers use the result at once, so a
    // new label needs its case above.
    return nullptr;
}

}  // namespace orbidan::ui
