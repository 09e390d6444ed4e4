// The player's language: which translation the desktop's languages choose,
// the rules' captions and the command line in each language, and the main
// window's texts within their fixed places in Czech, English and German.
#include <QMenuBar>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "CaptionText.h"
#include "CommandLine.h"
#include "Commands.h"
#include "MainWindow.h"
#include "PlayFolderTest.h"
#include "PlayersLanguage.h"
#include "RaidTick.h"
#include "SpokenLanguage.h"

using orbidan::Caption;
using orbidan::TextId;
using orbidan::test::SpokenLanguage;
using orbidan::ui::TranslatorFor;

namespace {

// "cs" where the program installs no translator and speaks the original.
std::string LanguageOf(const std::unique_ptr<QTranslator>& translator)
{
    // language() reads the name stored in the loaded translation itself, so the tests see which
    // translation was loaded, not which one was asked for.
    return translator ? translator->language().toStdString() : "cs";
}

// Goes straight to TranslatorFor with invented desktop lists. Nothing is installed in the
// application, so the cases cannot affect each other.
TEST(TranslatorFor, TakesTheFirstDesktopLanguageTheGameSpeaks)
{
    // Desktop lists languages from most to least wanted. Chosen is what LanguageOf gives, so "cs"
    // stands for a null translator.
    struct Case {
        QStringList Desktop;
        std::string Chosen;
    };
    // The region does not matter, and it may follow a hyphen or an underscore. Czech has to end
    // the search although it yields no translator: if {"sk-SK", "cs-CZ", "en-US"} merely skipped
    // languages without a translation, it would reach English. French is skipped that way, so
    // {"fr-FR", "de-DE", "en-US"} gives German.
    const Case cases[] = {
        {{"en-US"}, "en"},
        {{"en-GB", "en"}, "en"},
        {{"de-DE"}, "de"},
        {{"de-AT", "de"}, "de"},
        {{"de_CH"}, "de"},
        {{"cs-CZ"}, "cs"},
        {{"cs", "en-US"}, "cs"},  // LANGUAGE=cs on an English desktop
        {{"C"}, "cs"},
        {{"POSIX"}, "cs"},
        {{}, "cs"},
        {{"fr-FR"}, "cs"},  // no translation: the original
        {{"fr-FR", "de-DE", "en-US"}, "de"},
        {{"sk-SK", "cs-CZ", "en-US"}, "cs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Desktop.join(QLatin1Char(':')).toStdString());
        EXPECT_EQ(LanguageOf(TranslatorFor(c.Desktop)), c.Chosen);
    }
}

// CTest runs this case once for each desktop setting, with the language the
// program must choose for it in ORBIDAN_EXPECTED_LANGUAGE (tests/ui/CMakeLists.txt).
TEST(PlayersLanguage, FollowsTheDesktopsSettings)
{
    const char* expected = std::getenv("ORBIDAN_EXPECTED_LANGUAGE");
    // Without the variable there is nothing to compare with, as the result depends on the desktop
    // of whoever starts the program by hand.
    if (expected == nullptr) GTEST_SKIP() << "run by CTest with a desktop's settings";
    EXPECT_EQ(LanguageOf(orbidan::ui::PlayersTranslator()), expected);
}

TEST(CaptionText, WritesTheRulesCaptionsInEachLanguage)
{
    // Shown is built while the table is filled, before any translator is installed, so a Caption
    // must not depend on the language. The words are chosen only when CaptionText runs.
    struct Case {
        const char* Language;
        Caption Shown;
        const char* Text;
    };
    // Numbers are padded with zeros to a least width and never cut: a score has three digits (7
    // gives 007, 1000 stays 1000), a brick count two (5 gives 05).
    const Case cases[] = {
        {"cs", orbidan::ScoreCaption(0), "Skóre: 000"},
        {"cs", orbidan::ScoreCaption(7), "Skóre: 007"},
        {"cs", orbidan::ScoreCaption(42), "Skóre: 042"},
        {"cs", orbidan::ScoreCaption(999), "Skóre: 999"},
        {"cs", orbidan::ScoreCaption(1000), "Skóre: 1000"},
        {"cs", orbidan::BricksCaption(40), "Cihly: 40"},
        {"cs", orbidan::BricksCaption(5), "Cihly: 05"},
        {"cs", orbidan::BricksCaption(0), "Cihly: 00"},
        {"cs", {TextId::Banner}, "DRU!"},
        {"cs", orbidan::Pause1Caption(0), "Pauza"},
        {"cs", orbidan::Pause1Caption(1), "Pokračovat"},
        {"en", orbidan::ScoreCaption(7), "Score: 007"},
        {"en", orbidan::BricksCaption(5), "Wall: 05"},
        {"en", orbidan::Pause1Caption(0), "Pause"},
        {"en", orbidan::Pause1Caption(1), "Resume"},
        {"de", orbidan::ScoreCaption(1000), "Score: 1000"},
        {"de", orbidan::BricksCaption(40), "Ziegel: 40"},
        {"de", orbidan::Pause1Caption(0), "Pause"},
        {"de", orbidan::Pause1Caption(1), "Weiter"},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so its translator is removed before the next language is
        // installed and a Czech row after another language would still find none.
        const SpokenLanguage spoken(c.Language);
        EXPECT_EQ(orbidan::ui::CaptionText(c.Shown), QString::fromUtf8(c.Text)) << c.Language;
    }
}

TEST(CommandLine, SpeaksGerman)
{
    // The translator is handed to ReadCommandLine and not installed in the application, so the
    // German texts below must come through that argument.
    const std::unique_ptr<QTranslator> german = TranslatorFor({"de-DE"});
    const orbidan::ui::StartRequest help = orbidan::ui::ReadCommandLine({"orbidan", "--help"}, german.get());
    EXPECT_TRUE(help.Output.startsWith(QStringLiteral("Aufruf: orbidan [Optionen]\n"))) << help.Output.toStdString();
    EXPECT_TRUE(help.Output.contains(QStringLiteral("\nOptionen:\n")));
    EXPECT_TRUE(help.Output.contains(QStringLiteral("Zeigt die Version an und beendet sich.")));
    EXPECT_TRUE(help.Output.contains(
        QStringLiteral("ORBIDAN " ORBIDAN_VERSION ": schieß die Angreifer ab, bevor sie deine Mauer davontragen.")));

    // 7 is outside the range 1 to 4. The message comes first and the usage text follows it in the
    // same Errors string.
    const orbidan::ui::StartRequest wrong = orbidan::ui::ReadCommandLine({"orbidan", "--scale", "7"}, german.get());
    EXPECT_EQ(wrong.ExitCode, orbidan::ui::BadCommandLine);
    EXPECT_TRUE(wrong.Errors.startsWith(
        QStringLiteral("orbidan: --scale verlangt eine ganze Zahl von 1 bis 4, nicht „7“.\nAufruf: orbidan")))
        << wrong.Errors.toStdString();
}

// The main window built in one language.
class MainWindowInLanguage : public PlayFolderTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        // The order matters: the folder with the sound files comes first, then the translator,
        // then the window, whose texts are looked up as it is built.
        PlayFolderTest::SetUp();
        spoken = std::make_unique<SpokenLanguage>(GetParam());
        form = std::make_unique<orbidan::ui::TForm1>();
        form->show();
        // A fatal failure here keeps the test body from running on a window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override
    {
        // Undoes SetUp backwards. The window goes before the translator, so it gets no language
        // change event while it is being taken down, and before the folder and audio it was built
        // on.
        form.reset();
        spoken.reset();
        PlayFolderTest::TearDown();
    }

    // Declared before form, so that even without TearDown the window would be destroyed first.
    std::unique_ptr<SpokenLanguage> spoken;
    std::unique_ptr<orbidan::ui::TForm1> form;
};

// Each label within its box of the field's description, whatever it says.
TEST_P(MainWindowInLanguage, LabelsStayWithinTheirPlaces)
{
    struct Shown {
        orbidan::Label Element;
        Caption Text;
    };
    // Label1 starts at (304, 8) and Label2 at y 32, so a height of 20 ends Label1 at y 28, clear
    // of the label below.
    const QSize label1(90, 20);
    const QSize label2(74, 20);
    const Shown cases[] = {
        {orbidan::Label::Label1, orbidan::ScoreCaption(0)},
        {orbidan::Label::Label1, orbidan::ScoreCaption(999)},
        {orbidan::Label::Label2, orbidan::BricksCaption(40)},
        {orbidan::Label::Label2, orbidan::BricksCaption(1)},
    };
    for (const Shown& shown : cases) {
        // A label takes its size from its caption, so the caption must be set before anything is
        // measured.
        form->SetLabelCaption(shown.Element, shown.Text);
        const orbidan::ui::LabelElement* label = shown.Element == orbidan::Label::Label1 ? form->Label1 : form->Label2;
        SCOPED_TRACE(label->text().toStdString());
        const QSize box = shown.Element == orbidan::Label::Label1 ? label1 : label2;
        EXPECT_LE(label->width(), box.width());
        EXPECT_LE(label->height(), box.height());
    }
    // The banner starts at x 104 and Image42 at x 184, which leaves a translation of the banner 80
    // pixels. Its geometry counts even while it is hidden.
    EXPECT_FALSE(form->Label3->geometry().intersects(form->Image[42]->geometry()));
}

// The menu bar keeps one row across the window, in both of its pause captions.
TEST_P(MainWindowInLanguage, MenuBarKeepsOneRow)
{
    for (std::uint8_t paused : {0, 1}) {
        form->SetPause1Caption(orbidan::Pause1Caption(paused));
        SCOPED_TRACE(form->Pause1->text().toStdString());
        // A menu bar too narrow for its items wraps them, so the last item would get a greater top
        // than the first.
        const QRect first = form->MainMenu1->actionGeometry(form->Soubor1->menuAction());
        const QRect last = form->MainMenu1->actionGeometry(form->Help1);
        EXPECT_EQ(last.top(), first.top());
        EXPECT_LE(last.right(), form->MainMenu1->width());
        EXPECT_EQ(form->size(), QSize(480, 304 + form->MainMenu1->height()));
        for (const QAction* item : form->MainMenu1->actions()) EXPECT_FALSE(item->text().isEmpty());
    }
    // Separators carry no text by nature; an entry that is not one must have kept its text through
    // translation.
    for (const QAction* item : form->Soubor1->actions()) {
        EXPECT_TRUE(item->isSeparator() || !item->text().isEmpty());
    }
}

// The language code becomes the end of each test's name, which works because the codes hold
// letters only.
INSTANTIATE_TEST_SUITE_P(Languages, MainWindowInLanguage, testing::ValuesIn(orbidan::test::GameLanguages),
                         [](const testing::TestParamInfo<const char*>& tested) { return std::string(tested.param); });

}  // namespace
