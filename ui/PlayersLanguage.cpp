#include "PlayersLanguage.h"

#include <QLocale>

// The translations' resources live in a static library: registered by hand,
// outside any namespace.
static void UseTranslations() { Q_INIT_RESOURCE(translations); }

namespace orbidan::ui {

namespace {

const QString Original = QStringLiteral("cs");

// "de-AT" and "de_AT" are both German; "C" and "POSIX" name no language.
QString LanguageOf(const QString& uiLanguage)
{
    const QLocale locale(uiLanguage);
    if (locale.language() == QLocale::C) return Original;
    return QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
}

}  // namespace

std::unique_ptr<QTranslator> TranslatorFor(const QStringList& uiLanguages)
{
    UseTranslations();
    for (const QString& uiLanguage : uiLanguages) {
        const QString language = LanguageOf(uiLanguage);
        if (language == Original) return nullptr;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral(":/translations/orbidan_%1.qm").arg(language))) return translator;
    }
    return nullptr;
}

std::unique_ptr<QTranslator> PlayersTranslator() { return TranslatorFor(QLocale::system().uiLanguages()); }

}  // namespace orbidan::ui
