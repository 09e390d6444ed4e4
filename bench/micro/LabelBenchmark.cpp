// A label update on the real main window, offscreen: the caption written by a
// tick and the repaint that follows. Every tick writes both labels; most of
// the time they already show that text.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <string>

#include "AudioDevice.h"
#include "MainWindow.h"
#include "RaidTick.h"

namespace {

// The main window as the program shows it, with its sound open.
struct ShownWindow {
    ShownWindow()
    {
        form.show();
        QApplication::processEvents();
    }

    orbidan::sound::AudioDevice audio;
    orbidan::ui::TForm1 form;
};

void BM_LabelUnchanged(benchmark::State& run)
{
    ShownWindow window;
    const orbidan::Caption caption = orbidan::ScoreCaption(0);
    for (auto _ : run) {
        window.form.SetLabelCaption(orbidan::Label::Label1, caption);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LabelUnchanged);

void BM_LabelNewScoreAndRepaint(benchmark::State& run)
{
    ShownWindow window;
    const orbidan::Caption captions[] = {orbidan::ScoreCaption(1), orbidan::ScoreCaption(2)};
    int next = 0;
    for (auto _ : run) {
        window.form.SetLabelCaption(orbidan::Label::Label1, captions[next]);
        next = 1 - next;
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LabelNewScoreAndRepaint);

}  // namespace
