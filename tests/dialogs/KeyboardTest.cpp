/*
 * Sends key presses to whichever widget has the focus and checks where the focus goes and which
 * keys close a dialog. The fixtures show and activate the dialog first, since without a focus
 * widget there is nothing to press on. In help the focus moves between Ano and the visible Ne,
 * while the end dialogs have a single stop. Closes are confirmed by the steps in the view's log,
 * and ignored keys by an empty one.
 */
#include <QApplication>
#include <QPushButton>
#include <memory>

#include "DialogTesting.h"

namespace orbidan::ui {
namespace {

struct Key {
    const char* Name;
    Qt::Key Code;
    // Defaults to none, so that most rows can name the key alone.
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

// ShiftTab is sent as Tab with the Shift modifier, the form in which the test presses it.
const Key FocusKeys[] = {
    {"Tab", Qt::Key_Tab},     {"ShiftTab", Qt::Key_Tab, Qt::ShiftModifier},
    {"Right", Qt::Key_Right}, {"Down", Qt::Key_Down},
    {"Left", Qt::Key_Left},   {"Up", Qt::Key_Up},
};

const Key PressKeys[] = {{"Enter", Qt::Key_Enter}, {"Return", Qt::Key_Return}, {"Space", Qt::Key_Space}};

// Needs a focus widget, so the dialog must be active before the call.
void Press(const Key& key) { QTest::keyClick(QApplication::focusWidget(), key.Code, key.Modifiers); }

// Gives an empty string when nothing has the focus, so that a comparison fails with a message
// instead of reading through a null pointer.
QString Focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

class HelpKeyboard : public DialogTest {
protected:
    void SetUp() override { ShowActive(help); }

    QPushButton* Button(const char* name) const { return help.findChild<QPushButton*>(name); }

    // Puts the dialog into its other state, with Button2 hidden and Button3 visible, for tests
    // that need the left Ne.
    void MoveNeLeft()
    {
        MovePointerOnto(help, Button("Button2"));
        ASSERT_TRUE(Button("Button3")->isVisible());
    }

    TForm2 help{HelpCloseSteps(view, state)};
};

TEST_F(HelpKeyboard, FocusStartsOnAno) { EXPECT_EQ(Focused(), "Button1"); }

TEST_F(HelpKeyboard, FocusKeysMoveBetweenAnoAndTheVisibleNe)
{
    // With two stops, forward and backward keys have the same effect: one press leads from Button1
    // to Button2 and a second leads back.
    for (const Key& key : FocusKeys) {
        SCOPED_TRACE(key.Name);
        Button("Button1")->setFocus();
        Press(key);
        EXPECT_EQ(Focused(), "Button2");
        Press(key);
        EXPECT_EQ(Focused(), "Button1");
    }
}

TEST_F(HelpKeyboard, FocusKeysSkipTheHiddenNe)
{
    MoveNeLeft();
    for (const Key& key : FocusKeys) {
        SCOPED_TRACE(key.Name);
        Button("Button1")->setFocus();
        Press(key);
        EXPECT_EQ(Focused(), "Button3");
        Press(key);
        EXPECT_EQ(Focused(), "Button1");
    }
}

// A Ne reached by keyboard neither closes the dialog nor evades, unlike one reached by the
// pointer, and it keeps the focus.
TEST_F(HelpKeyboard, PressingNeDoesNothing)
{
    for (const Key& key : PressKeys) {
        SCOPED_TRACE(key.Name);
        Button("Button2")->setFocus();
        Press(key);
        EXPECT_TRUE(help.isVisible());
        EXPECT_TRUE(Button("Button2")->isVisible());
        EXPECT_EQ(Focused(), "Button2");
    }
    EXPECT_TRUE(view.Log.empty());
}

TEST_F(HelpKeyboard, EscapeDoesNothing)
{
    for (const char* focus : {"Button1", "Button2"}) {
        SCOPED_TRACE(focus);
        Button(focus)->setFocus();
        Press({"Escape", Qt::Key_Escape});
        EXPECT_TRUE(help.isVisible());
    }
    EXPECT_TRUE(view.Log.empty());
}

TEST_F(HelpKeyboard, PressingAnoCloses)
{
    for (const Key& key : PressKeys) {
        SCOPED_TRACE(key.Name);
        // The previous key closed the dialog, so it is shown again for the next one.
        ShowActive(help);
        Button("Button1")->setFocus();
        Press(key);
        EXPECT_FALSE(help.isVisible());
        // Taking the log also empties it, so each key is measured against one close.
        EXPECT_EQ(view.Take(), (std::vector<std::string>{"effect wait bomb.wav", "cursor 1", "music symphony.mid"}));
    }
}

class EndKeyboard : public DialogTest, public testing::WithParamInterface<bool> {
protected:
    // The dialog is built here because its class depends on the test parameter: true for failure,
    // false for success.
    void SetUp() override
    {
        if (GetParam()) dialog = std::make_unique<TForm3>(EndCloseSteps(view));
        else dialog = std::make_unique<TForm4>(EndCloseSteps(view));
        ShowActive(*dialog);
    }

    std::unique_ptr<FixedDialog> dialog;
};

TEST_P(EndKeyboard, OkHasTheFocusWhateverKeyMovesIt)
{
    EXPECT_EQ(Focused(), "Button1");
    for (const Key& key : FocusKeys) {
        SCOPED_TRACE(key.Name);
        // The button is the sole focus stop, so going forward or backward ends on it again.
        Press(key);
        EXPECT_EQ(Focused(), "Button1");
    }
}

TEST_P(EndKeyboard, EscapeDoesNothing)
{
    Press({"Escape", Qt::Key_Escape});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(view.Log.empty());
}

TEST_P(EndKeyboard, EnterOrSpaceCloses)
{
    for (const Key& key : PressKeys) {
        SCOPED_TRACE(key.Name);
        ShowActive(*dialog);
        // Nothing sets the focus here; the button must have it again after each reopening.
        Press(key);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(view.Take(), (std::vector<std::string>{"cursor 1", "music symphony.mid"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EndKeyboard, testing::Bool(), [](const testing::TestParamInfo<bool>& tested) {
    return tested.param ? "Failure" : "Success";
});

}  // namespace
}  // namespace orbidan::ui
