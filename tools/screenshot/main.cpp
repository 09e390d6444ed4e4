// Renders the main window in the middle of a mission to a PNG, offscreen, in
// the language the desktop's settings choose, as the game does (LANGUAGE=en).
// Usage: orbidan_screenshot SOUND_FOLDER OUTPUT.png [SCALE]
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "AudioDevice.h"
#include "MainWindow.h"
#include "PlayersLanguage.h"

namespace {

constexpr int TicksBeforeShot = 200;  // long enough for the raiders to carry off a few bricks

// A mission under way: bricks taken, both raiders standing, one of them just hit.
void PlayAWhile(orbidan::ui::TForm1& form)
{
    form.Novhra1Click();
    form.Timer1.Disable();
    for (int tick = 0; tick < TicksBeforeShot; ++tick) form.Timer1Timer();
    while (!form.Image[44]->isVisible() || !form.Image[45]->isVisible()) form.Timer1Timer();
    form.Image45MouseDown();
    form.Timer2.Disable();
    form.Timer1Timer();  // writes the new score
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: orbidan_screenshot SOUND_FOLDER OUTPUT.png [SCALE]\n";
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    orbidan::sound::PreferSilentOutput();
    if (argc > 3) setenv("QT_SCALE_FACTOR", argv[3], 1);
    QApplication app(argc, argv);
    const std::unique_ptr<QTranslator> translator = orbidan::ui::PlayersTranslator();
    if (translator) QApplication::installTranslator(translator.get());
    const QString output = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[2]));
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "no folder " << argv[1] << '\n';
        return 1;
    }
    orbidan::sound::AudioDevice audio;
    orbidan::ui::TForm1 form;
    form.show();
    PlayAWhile(form);
    if (!form.grab().save(output)) {
        std::cerr << "cannot write " << output.toStdString() << '\n';
        return 1;
    }
    return 0;
}
