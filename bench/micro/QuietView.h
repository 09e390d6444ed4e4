/*
 * Answers the GameView calls from memory: a position set for a picture is stored in one of two
 * small arrays and handed back when asked for, while every other call returns at once without
 * effect.
 */
#pragma once

#include "GameView.h"

namespace orbidan::bench {

// A window that shows nothing: it keeps only where the raider pictures stand,
// so that what is measured is the rules' own work.
class QuietView : public GameView {
public:
    void ShowImage(int) override {}
    void HideImage(int) override {}
    void SetImageLeft(int image, int left) override { Left(image) = left; }
    void SetImageTop(int image, int top) override { Top(image) = top; }
    int ImageLeft(int image) const override { return lefts_[Index(image)]; }
    int ImageTop(int image) const override { return tops_[Index(image)]; }
    void SetLabelCaption(Label, const Caption&) override {}
    void ShowLabel(Label) override {}
    void HideLabel(Label) override {}
    void SetPause1Caption(const Caption&) override {}
    void EnableTimer(Timer) override {}
    void DisableTimer(Timer) override {}
    void SelectCursor(int) override {}
    void ShowDialog(Dialog) override {}
    void PlayEffect(std::string_view, bool) override {}
    void StartMusic(std::string_view) override {}
    void SwitchMusic(std::string_view) override {}
    void LoopMusic() override {}

private:
    // Image44 to Image44 + 3 map to slots 0 to 3, so image must not exceed Image44 + 3. Lower
    // numbers all share slot 0 with Image44, so setting one of them overwrites its position.
    static int Index(int image) { return image >= Image44 ? image - Image44 : 0; }
    int& Left(int image) { return lefts_[Index(image)]; }
    int& Top(int image) { return tops_[Index(image)]; }

    // Zeroed, so a position read before it is set is 0.
    int lefts_[4] = {};
    int tops_[4] = {};
};

}  // namespace orbidan::bench
