// The dialogs in each of the game's languages, Czech (the original), English
// and German: every text fits the element that shows it, at the element's
// fixed place and size, and the translated dialogs do show their language.
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "DialogTesting.h"
#include "SpokenLanguage.h"

namespace orbidan::ui {
namespace {

// A button's face around its text: the frame and a little air on each side.
constexpr int ButtonFrame = 3;

// Each Make call builds a new dialog, so a test can build one before and one after the language
// changes. The view and the state go by reference into the close steps and must outlive the
// dialog.
struct Dialog {
    const char* Name;
    std::function<std::unique_ptr<FixedDialog>(orbidan::GameView&, const orbidan::MissionState&)> Make;
};

const Dialog Dialogs[] = {
    {"Help", [](orbidan::GameView& view,
                const orbidan::MissionState& state) { return std::make_unique<TForm2>(HelpCloseSteps(view, state)); }},
    {"Failure", [](orbidan::GameView& view,
                   const orbidan::MissionState&) { return std::make_unique<TForm3>(EndCloseSteps(view)); }},
    {"Success", [](orbidan::GameView& view,
                   const orbidan::MissionState&) { return std::make_unique<TForm4>(EndCloseSteps(view)); }},
};

void PrintTo(const Dialog& dialog, std::ostream* out) { *out << dialog.Name; }

struct Texts {
    QString Title;
    std::map<QString, QString> Elements;  // by the element's name
    // Holds a box for each named child widget, pictures and lines too, while Elements has entries
    // just for push buttons and for labels without a picture.
    std::map<QString, QRect> Boxes;
};

// What a dialog shows: its title, each label's and button's text and box.
Texts TextsOf(const FixedDialog& dialog)
{
    Texts texts{dialog.windowTitle(), {}, {}};
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        // A label that carries a pixmap is a picture with no text of its own; listing it would
        // fail the check that no text is empty.
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->pixmap().isNull()) {
            texts.Elements[label->objectName()] = label->text();
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            texts.Elements[button->objectName()] = button->text();
        }
        texts.Boxes[widget->objectName()] = widget->geometry();
    }
    return texts;
}

class DialogInLanguage : public testing::TestWithParam<std::tuple<Dialog, const char*>> {
protected:
    const Dialog& Tested() const { return std::get<0>(GetParam()); }
    std::string Language() const { return std::get<1>(GetParam()); }

    std::unique_ptr<FixedDialog> Make()
    {
        auto dialog = Tested().Make(view, state);
        // A dialog that was never shown may not have its style and fonts applied yet, and the
        // width checks measure with those fonts.
        dialog->ensurePolished();
        return dialog;
    }

    test::RecordingView view;
    orbidan::MissionState state{};
};

TEST_P(DialogInLanguage, EveryTextFitsItsElementAtItsFixedPlace)
{
    // The original texts must be taken before spoken exists, since a dialog built after it takes
    // the tested language. The temporary dialog is gone after this line; Texts keeps copies.
    const Texts original = TextsOf(*Make());
    const test::SpokenLanguage spoken(Language());
    const std::unique_ptr<FixedDialog> dialog = Make();
    const Texts translated = TextsOf(*dialog);
    // Comparing whole maps also catches a widget that is missing or added.
    EXPECT_EQ(translated.Boxes, original.Boxes);
    EXPECT_EQ(dialog->size(), dialog->maximumSize());
    EXPECT_FALSE(translated.Title.trimmed().isEmpty());
    for (const auto& [name, text] : translated.Elements) {
        SCOPED_TRACE(name.toStdString() + ": \"" + text.toStdString() + "\"");
        const QWidget* element = dialog->findChild<QWidget*>(name);
        EXPECT_FALSE(text.trimmed().isEmpty());
        // Measured in the element's own font. A button 33 pixels wide leaves 33 - 2 * 3 = 27 for
        // its text.
        const int width = element->fontMetrics().horizontalAdvance(text);
        if (qobject_cast<const QPushButton*>(element)) {
            EXPECT_LE(width + 2 * ButtonFrame, element->width());
        } else {
            // Label5 of the failure dialog is 3499 wide from x 8, but in a client area 400 wide
            // its text has 392 pixels to fit in.
            const QRect shown = element->geometry() & dialog->rect();  // cut at the client area
            EXPECT_LE(width, shown.width());
            EXPECT_LE(element->fontMetrics().height(), shown.height());
        }
    }
}

TEST_P(DialogInLanguage, ShowsItsLanguage)
{
    const Texts original = TextsOf(*Make());
    const test::SpokenLanguage spoken(Language());
    const Texts translated = TextsOf(*Make());
    int changed = 0;
    for (const auto& [name, text] : translated.Elements) changed += text != original.Elements.at(name) ? 1 : 0;
    if (Language() == "cs") {
        EXPECT_EQ(translated.Title, original.Title);
        EXPECT_EQ(changed, 0);
    } else {
        // One changed text is enough, as a text such as OK may read the same in two languages.
        EXPECT_GT(changed, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogInLanguage,
                         testing::Combine(testing::ValuesIn(Dialogs), testing::ValuesIn(test::GameLanguages)),
                         [](const testing::TestParamInfo<std::tuple<Dialog, const char*>>& tested) {
                             // Gives names such as Help_cs; GoogleTest accepts letters, digits and
                             // underscores here and needs each name to be unique.
                             return std::string(std::get<0>(tested.param).Name) + "_" + std::get<1>(tested.param);
                         });

}  // namespace
}  // namespace orbidan::ui
