/*
 * Turns a caption's text id and number into display text by translating a pattern and then filling
 * in the padded number.
 */
#include "CaptionText.h"

#include <QCoreApplication>

namespace orbidan::ui {

namespace {

QString Translated(const char* text) { return QCoreApplication::translate("TForm1", text); }

// The width is a minimum: with least 3, 12 becomes 012 and 1234 stays whole.
QString Digits(std::int32_t number, int least) { return QStringLiteral("%1").arg(number, least, 10, QLatin1Char('0')); }

}  // namespace

QString CaptionText(const Caption& caption)
{
    switch (caption.Text) {
        case TextId::Score: return Translated(QT_TRANSLATE_NOOP("TForm1", "Skóre: %1")).arg(Digits(caption.Number, 3));
        case TextId::BricksLeft:
            return Translated(QT_TRANSLATE_NOOP("TForm1", "Cihly: %1")).arg(Digits(caption.Number, 2));
        case TextId::Banner: return Translated(QT_TRANSLATE_NOOP("TForm1", "DRU!"));
        case TextId::Pause: return Translated(QT_TRANSLATE_NOOP("TForm1", "Pauza"));
        case TextId::Resume: return Translated(QT_TRANSLATE_NOOP("TForm1", "Pokračovat"));
    }
    // Reached only by an id without a case above, which gives an empty string.
    return {};
}

}  // namespace orbidan::ui
