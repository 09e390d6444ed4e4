#pragma once

#include <QStringList>
#include <QTranslator>
#include <memory>

namespace orbidan::ui {

// The player's language, chosen as the desktop's programs choose theirs: the
// first of the desktop's languages that the game speaks. Czech is the
// original and needs no translator; so it is for a desktop that names no
// language (C, POSIX), or only languages the game has no translation for.
// The translations are built into the program.
std::unique_ptr<QTranslator> TranslatorFor(const QStringList& uiLanguages);

// From the desktop's languages, QLocale::system().uiLanguages(): LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG. It needs no application object, so that the
// command line speaks the player's language too.
std::unique_ptr<QTranslator> PlayersTranslator();

}  // namespace orbidan::ui
