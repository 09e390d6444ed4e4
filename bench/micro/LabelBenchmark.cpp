// A label update on the real main window, offscreen: the caption written by a
// tick and the repaint that follows. Every tick writes both labels; most of
// the time they already show that text.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <string>

#include "AudioDevice.h"
#include "MainWindow.h"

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
    const std::string caption = "Skóre: 000";
    for (auto _ : run) {
        window.form.SetLabelCaption(orbidan::Label::Label1, caption);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LabelUnchanged);

void BM_LabelNewScoreAndRepaint(benchmark::State& run)
{
    ShownWindow window;
    const std::string captions[] = {"Skóre: 001", "Skóre: 002"};
    int next = 0;
    for (auto _ : run) {
        window.form.SetLabelCaption(orbidan::Label::Label1, captions[next]);
        next = 1 - next;
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LabelNewScoreAndRepaint);

}  // namespace
