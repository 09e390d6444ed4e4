#pragma once

#include <QCoreApplication>
#include <memory>
#include <stdexcept>
#include <string>

#include "PlayersLanguage.h"

namespace orbidan::test {

// The game's texts in one language while the object lives: the translator the
// program chooses for a desktop that asks for that language alone, installed
// in the application. "cs" installs none: Czech is the original.
class SpokenLanguage {
public:
    explicit SpokenLanguage(const std::string& language)
        : translator_(ui::TranslatorFor({QString::fromStdString(language)}))
    {
        if (language != "cs" && !translator_) throw std::runtime_error("no translation into " + language);
        if (translator_) QCoreApplication::installTranslator(translator_.get());
    }
    ~SpokenLanguage()
    {
        if (translator_) QCoreApplication::removeTranslator(translator_.get());
    }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;

private:
    std::unique_ptr<QTranslator> translator_;
};

// The languages the game speaks, the original first.
inline const char* const GameLanguages[] = {"cs", "en", "de"};

}  // namespace orbidan::test
