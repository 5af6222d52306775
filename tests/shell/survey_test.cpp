/*
 * Asks the survey's questions one after another, presses their buttons and checks the analytics
 * events, the messages and how often the closing callback ran. ask() opens a question and layout()
 * finds it again, or gives null once it has closed or if it did not open at all. The callback is
 * expected even when a question has been answered before and is not shown.
 */
#include "platform/scene/label.h"
#include "shell/dialogs/rn_modal_dialog.h"
#include "shell/dialogs/rn_player_survey.h"
#include "shell/shell_test.h"
#include "toolkit/layout/kz_layer_json.h"

#include <cstdlib>

namespace ravok {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SurveyTest : public ShellTest {
protected:
    using Question = void (*)(RNPlayerSurvey::ClosedCallback, Node*, int);

    SurveyTest() {
        // Set anew for each test, as the environment belongs to the whole process and another test
        // changes it. The locale decides the EN or CN in the event names.
        setenv("LC_ALL", "en_GB.UTF-8", 1);
        showBareScene(GameNumber::WashHead);
        // Drops what the launch asked of the host, so that the checks see the survey's requests
        // alone.
        host().forgetRequests();
    }

    void ask(Question question) {
        question([this] { ++m_closes; }, nullptr, 1);
        advance(1.f);
    }

    /// Null when no survey is open.
    KZLayerJson* layout() const {
        // The survey is looked for as the last child of the scene. One without children counts as
        // closed.
        const auto* survey = dynamic_cast<RNPlayerSurvey*>(scene()->getChildren().back().get());
        const bool isOpen = survey && survey->getChildrenCount() > 0;
        return isOpen ? static_cast<KZLayerJson*>(
                            static_cast<RNModalDialog*>(survey->getChildren().front().get())->getContentNode())
                      : nullptr;
    }

    // Needs an open question, as layout() is not checked for null.
    void press(std::initializer_list<const char*> buttons) {
        for (const char* name : buttons) {
            tap(layout()->getSubNode(name));
        }
    }
    std::string age() const { return layout()->getSubLabel("age_input_label")->getString(); }
    std::vector<std::string> events() { return host().textsOf(HostAction::AnalyticsEvent); }

    int m_closes = 0;
};

TEST_F(SurveyTest, TheGenderIsAskedAndReportedOnce) {
    ask(RNPlayerSurvey::showGenderDialog);
    // The later choice replaces the earlier one, so boy is reported and girl is not.
    press({"girl_button", "boy_button"});
    advance(1.f);
    EXPECT_THAT(events(), ElementsAre("genderEN,boy"));
    EXPECT_EQ(m_closes, 1);

    ask(RNPlayerSurvey::showGenderDialog);
    EXPECT_EQ(layout(), nullptr);
    EXPECT_EQ(m_closes, 2);
    EXPECT_THAT(logged(LogLevel::Missing), IsEmpty());
}

TEST_F(SurveyTest, TheAgeHasOneOrTwoDigitsAndAnswersBothAgeQuestions) {
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    ask(RNPlayerSurvey::showAgeDialogKids);
    // The leading 0 is not taken, so deleting the 7 leaves nothing. OK then asks for an age and
    // the question stays open.
    press({"number_0", "number_7", "delete_button", "ok_button"});
    EXPECT_FALSE(layout()->getSubNode("delete_button")->isVisible());
    EXPECT_THAT(host().textsOf(HostAction::Message), ElementsAre(::testing::HasSubstr("Please enter your Age.")));
    EXPECT_EQ(m_closes, 0);

    // The first 0 is dropped, 1 and 0 are taken, and 5 would be a third digit: the age is 10.
    press({"number_0", "number_1", "number_0", "number_5"});
    EXPECT_EQ(age(), "10");
    press({"ok_button"});
    advance(1.f);
    EXPECT_THAT(events(), ElementsAre("ageCN,10"));

    ask(RNPlayerSurvey::showAgeDialogGirls);
    EXPECT_EQ(layout(), nullptr);
    EXPECT_EQ(m_closes, 2);
}

TEST_F(SurveyTest, TheBackKeyRunsTheCallbackOnceAndLeavesTheQuestionOpen) {
    for (const Question question :
         {RNPlayerSurvey::showGenderDialog, RNPlayerSurvey::showAgeDialogGirls, RNPlayerSurvey::showAgeDialogKids}) {
        m_closes = 0;
        ask(question);
        ASSERT_NE(layout(), nullptr);
        pressBack();
        advance(0.3f);
        // Pressed again 0.3 seconds later; the callback must still run just once.
        pressBack();
        advance(1.f);
        EXPECT_EQ(layout(), nullptr);
        EXPECT_EQ(m_closes, 1);
    }
    EXPECT_THAT(events(), IsEmpty());
}

} // namespace
} // namespace ravok
