/*
 * Stands in for the game's window when the rules are tested without one. The rules call the
 * GameView operations; those that change something update plain public members, which a test reads
 * as the window's present state, or add a line to Log, and many do both. Take hands over the log
 * gathered so far, so that a test can compare the operations of one step at a time. FailMusic
 * makes the track changes fail on demand.
 */
#pragma once

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameView.h"

namespace orbidan::test {

// A caption of the rules in the original's Czech words, as the recording
// view writes it down: "Skóre: 007", "Cihly: 05", "Pauza".
inline std::string CzechWords(const orbidan::Caption& caption)
{
    // The longest result is the score: 8 bytes of "Skóre: " in UTF-8, at most 11 for a number and
    // the closing zero make 20, so 32 is enough.
    char text[32];
    switch (caption.Text) {
        // The precision sets a least number of digits and cuts nothing off: 7 becomes "007" and
        // 1234 stays "1234".
        case orbidan::TextId::Score: std::snprintf(text, sizeof text, "Skóre: %.3d", caption.Number); break;
        case orbidan::TextId::BricksLeft: std::snprintf(text, sizeof text, "Cihly: %.2d", caption.Number); break;
        case orbidan::TextId::Banner: return "DRU!";
        case orbidan::TextId::Pause: return "Pauza";
        case orbidan::TextId::Resume: return "Pokračovat";
    }
    return text;
}

// The rules' view of a window that keeps what the window would show, in
// Czech, and logs every operation; it stands in for the main window in the rules' and the
// dialogs' tests.
class RecordingView : public orbidan::GameView {
public:
    // What is kept of one picture; its index in Pictures is the image number the rules use.
    struct Picture {
        bool Shown = false;
        int Left = 0;
        int Top = 0;
    };

    // Valid image numbers are 0 to 47. The methods go through at(), so a number outside that
    // range, negative ones included, throws std::out_of_range before anything is logged.
    std::array<Picture, 48> Pictures{};
    std::string Label1 = "Skóre: 000";
    std::string Label2 = "Cihly: 40";
    bool Label3 = false;
    std::string Pause1 = "Pauza";
    bool Timer1 = false;
    bool Timer2 = false;
    int Cursor = orbidan::GunSightCursor;
    std::vector<std::string> Log;
    bool FailMusic = false;  // the track changes throw

    RecordingView()
    {
        // Pictures 0 to 39 start visible, in step with the 40 in Label2's first caption, and 40 to
        // 47 start hidden.
        for (int i = 0; i < 40; ++i) Pictures[i].Shown = true;
    }

    void ShowImage(int image) override
    {
        Pictures.at(image).Shown = true;
        Log.push_back("show " + std::to_string(image));
    }
    void HideImage(int image) override
    {
        Pictures.at(image).Shown = false;
        Log.push_back("hide " + std::to_string(image));
    }
    void SetImageLeft(int image, int left) override
    {
        Pictures.at(image).Left = left;
        Log.push_back("left " + std::to_string(image) + " " + std::to_string(left));
    }
    void SetImageTop(int image, int top) override
    {
        Pictures.at(image).Top = top;
        Log.push_back("top " + std::to_string(image) + " " + std::to_string(top));
    }
    // Reading a position leaves no trace in the log, so the rules may ask as often as they like
    // without changing what a test compares.
    int ImageLeft(int image) const override { return Pictures.at(image).Left; }
    int ImageTop(int image) const override { return Pictures.at(image).Top; }
    void SetLabelCaption(orbidan::Label label, const orbidan::Caption& caption) override
    {
        (label == orbidan::Label::Label1 ? Label1 : Label2) = CzechWords(caption);
        // The entry holds the words but not the label, so a test that cares which label changed
        // has to look at Label1 and Label2.
        Log.push_back("caption " + CzechWords(caption));
    }
    void ShowLabel(orbidan::Label) override
    {
        Label3 = true;
        Log.push_back("show Label3");
    }
    void HideLabel(orbidan::Label) override
    {
        Label3 = false;
        Log.push_back("hide Label3");
    }
    void SetPause1Caption(const orbidan::Caption& caption) override
    {
        Pause1 = CzechWords(caption);
        Log.push_back("pause caption " + CzechWords(caption));
    }
    void EnableTimer(orbidan::Timer timer) override
    {
        TimerFlag(timer) = true;
        Log.push_back("enable " + TimerName(timer));
    }
    void DisableTimer(orbidan::Timer timer) override
    {
        TimerFlag(timer) = false;
        Log.push_back("disable " + TimerName(timer));
    }
    void SelectCursor(int cursor) override
    {
        Cursor = cursor;
        Log.push_back("cursor " + std::to_string(cursor));
    }
    void ShowDialog(orbidan::Dialog dialog) override
    {
        // Indexed by the enum's value: 0 gives "show Form2" and 2 gives "show Form4". The names
        // must keep the order of the Dialog values, and a further dialog needs a name here.
        static const char* const Names[] = {"show Form2", "show Form3", "show Form4"};
        Log.push_back(Names[static_cast<int>(dialog)]);
    }
    void PlayEffect(std::string_view file, bool wait) override
    {
        // The waiting form is logged differently, so a test can tell "effect wait bomb.wav" from
        // "effect bomb.wav". The name is copied because a string_view doesn't own its text.
        Log.push_back(std::string(wait ? "effect wait " : "effect ") + std::string(file));
    }
    void StartMusic(std::string_view file) override
    {
        // Logged before the throw, so a failed start still shows up as an attempt.
        Log.push_back("start music " + std::string(file));
        if (FailMusic) throw std::runtime_error("No MCI device open");
    }
    void SwitchMusic(std::string_view file) override
    {
        Log.push_back("music " + std::string(file));
        if (FailMusic) throw std::runtime_error("No MCI device open");
    }
    // Doesn't look at FailMusic, so looping goes on quietly even while the track changes throw.
    void LoopMusic() override { Log.push_back("loop"); }

    // The operations logged since the last call.
    std::vector<std::string> Take()
    {
        // Swapping with an empty vector hands over the entries and clears the log in one step, so
        // a second call straight after returns nothing.
        std::vector<std::string> taken;
        taken.swap(Log);
        return taken;
    }

private:
    // Returns a reference, so that EnableTimer and DisableTimer can assign to the member itself.
    bool& TimerFlag(orbidan::Timer timer) { return timer == orbidan::Timer::Timer1 ? Timer1 : Timer2; }
    static std::string TimerName(orbidan::Timer timer) { return timer == orbidan::Timer::Timer1 ? "Timer1" : "Timer2"; }
};

}  // namespace orbidan::test
