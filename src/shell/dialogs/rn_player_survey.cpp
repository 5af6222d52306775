/*
 * Asks one survey question in a modal dialog and reports the answer. The entry points first look
 * up a stored flag and run the callback at once if the question has been answered; otherwise a
 * survey layer is built, added to the parent and shown. Its init loads the layout for the type,
 * wires the buttons and wraps the layout in the dialog. The buttons lead to report, which sends
 * the event, stores the flag and closes, and the start of that close runs the caller's callback.
 */
#include "shell/dialogs/rn_player_survey.h"

#include "platform/core/language.h"
#include "platform/files/key_value_store.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scene.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/rn_modal_dialog.h"
#include "toolkit/layout/kz_layer_json.h"
#include "toolkit/utils/kz_utils.h"

namespace ravok {
namespace {

// Lighter than the dialog's own default of 150.
constexpr std::uint8_t kMaskOpacity = 72;
constexpr float kAgeFontSize = 40.f;
constexpr std::size_t kMostAgeDigits = 2;

// Both age types share one key, so an answer to either settles the other too.
const char* answeredKeyOf(RNSurveyType type) {
    return type == RNSurveyType::Gender ? "playerSurveyGender" : "playerSurveyAge";
}

KZLayerJson* createLayout(RNSurveyType type) {
    switch (type) {
    case RNSurveyType::Gender:
        return createCentredLayout("survey/GenderSurvey.json");
    case RNSurveyType::AgeGirls:
        return createCentredLayout("survey/AgeSurveyGirls.json");
    case RNSurveyType::AgeKids:
        return createCentredLayout("survey/AgeSurveyKids.json");
    }
    // Reached by a number cast to the enum that matches none of its values; init then fails.
    return nullptr;
}

void onClick(KZLayerJson& layout, const std::string& name, std::function<void()> handler) {
    layout.setSubNodeOnClick(
        name, [handler = std::move(handler)](Node*, KZTouchEvent*) { handler(); }, ClickEffect::Default, 0, true);
}

} // namespace

void RNPlayerSurvey::showGenderDialog(ClosedCallback onClosed, Node* parent, int zOrder) {
    showUnlessAnswered(RNSurveyType::Gender, std::move(onClosed), parent, zOrder);
}

void RNPlayerSurvey::showAgeDialogGirls(ClosedCallback onClosed, Node* parent, int zOrder) {
    showUnlessAnswered(RNSurveyType::AgeGirls, std::move(onClosed), parent, zOrder);
}

void RNPlayerSurvey::showAgeDialogKids(ClosedCallback onClosed, Node* parent, int zOrder) {
    showUnlessAnswered(RNSurveyType::AgeKids, std::move(onClosed), parent, zOrder);
}

void RNPlayerSurvey::showUnlessAnswered(RNSurveyType type, ClosedCallback onClosed, Node* parent, int zOrder) {
    if (!KeyValueStore::instance().getBool(answeredKeyOf(type))) {
        showDialog(type, std::move(onClosed), parent, zOrder);
    } else if (onClosed) {
        // Runs before the entry point returns, with no dialog created. The test is needed because
        // calling an empty std::function throws.
        onClosed();
    }
}

void RNPlayerSurvey::showDialog(RNSurveyType type, ClosedCallback onClosed, Node* parent, int zOrder) {
    // Without a parent and without a running scene nothing is created, and the callback does not
    // run.
    parent = parent ? parent : Director::instance().getRunningScene();
    if (auto* survey = parent ? createWithInit<RNPlayerSurvey>(type, std::move(onClosed)) : nullptr) {
        parent->addChild(survey, zOrder);
        survey->show();
    }
}

bool RNPlayerSurvey::init(RNSurveyType type, ClosedCallback onClosed) {
    // Kept for report, which picks the stored key by it.
    m_type = type;
    KZLayerJson* layout = KZLayer::init() ? createLayout(type) : nullptr;
    if (!layout) {
        return false;
    }
    if (type == RNSurveyType::Gender) {
        initGender(*layout);
    } else if (!initAge(*layout)) {
        return false;
    }

    // The dialog removes itself after closing, which is why m_dialog is a weak pointer and is
    // tested before each later use.
    m_dialog = RNModalDialog::create(layout, true);
    m_dialog->setMaskOpacity(kMaskOpacity);
    // Wrapping an empty callback would give the dialog a callback that is not empty and throws
    // when it runs.
    if (onClosed) {
        m_dialog->setOnDialogClose([onClosed = std::move(onClosed)](RNModalDialog*) { onClosed(); });
    }
    addChild(m_dialog);
    return true;
}

void RNPlayerSurvey::show() {
    if (m_dialog) {
        m_dialog->show(RNModalDialogAnimationType::Zoom);
    }
}

void RNPlayerSurvey::closeMe() {
    if (m_dialog) {
        KZUtils::playEffect("close");
        m_dialog->close();
    }
}

void RNPlayerSurvey::initGender(KZLayerJson& layout) {
    // The names are crossed. The layout's pictures go by what is reported, not by the names.
    onClick(layout, "boy_button", [this] { report("gender", "girl"); });
    onClick(layout, "girl_button", [this] { report("gender", "boy"); });
}

bool RNPlayerSurvey::initAge(KZLayerJson& layout) {
    m_ageLabel = layout.getSubLabel("age_input_label");
    m_deleteButton = layout.getSubNode("delete_button");
    if (!m_ageLabel || !m_deleteButton) {
        return false;
    }
    m_ageLabel->setFontSize(kAgeFontSize);
    // Starts with no digits and therefore with the delete button hidden.
    showAge({});
    for (char digit = '0'; digit <= '9'; ++digit) {
        onClick(layout, std::string("number_") + digit, [this, digit] { typeDigit(digit); });
    }
    // Clears the whole entry, not just the last digit.
    onClick(layout, "delete_button", [this] { showAge({}); });
    onClick(layout, "ok_button", [this] { confirmAge(); });
    return true;
}

void RNPlayerSurvey::typeDigit(char digit) {
    const std::string& age = m_ageLabel->getString();
    // Keeps the age empty or between 1 and 99: a 0 is refused as the first digit, so 0, 1, 0, 5
    // gives 10, with the first 0 and the 5 dropped.
    if (age.size() < kMostAgeDigits && (digit != '0' || !age.empty())) {
        showAge(age + digit);
    }
}

void RNPlayerSurvey::showAge(const std::string& age) {
    m_ageLabel->setString(age);
    m_deleteButton->setVisible(!age.empty());
}

void RNPlayerSurvey::confirmAge() {
    if (m_ageLabel->getString().empty()) {
        // The dialog stays open, and nothing is reported or stored.
        KZUtils::showMessage("Please enter your Age.");
    } else {
        report("age", m_ageLabel->getString());
    }
}

void RNPlayerSurvey::report(const std::string& question, const std::string& answer) {
    const char* region = deviceLanguage() == Language::Chinese ? "CN" : "EN";
    // The event reads like "genderCN,girl" or "ageEN,12"; each language other than Chinese counts
    // as EN.
    KZUtils::callaction_void(HostAction::AnalyticsEvent, question + region + "," + answer);
    // Stored before closing, because the close runs the caller's callback, which then already
    // finds the question answered.
    KeyValueStore::instance().setBool(answeredKeyOf(m_type), true);
    KeyValueStore::instance().flush();
    closeMe();
}

} // namespace ravok
