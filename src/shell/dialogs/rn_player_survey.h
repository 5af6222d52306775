#pragma once

#include <functional>
#include <string>

#include "toolkit/layers/kz_layer.h"

namespace ravok {

class KZLayerJson;
class Label;
class RNModalDialog;

enum class RNSurveyType { Gender = 1, AgeGirls = 2, AgeKids = 3 };

/// Asks the player's gender or age, until it has been answered once, and reports the answer to the host as an
/// analytics event. No scene opens it at present.
class RNPlayerSurvey : public KZLayer {
public:
    /// Runs once, however the dialog is closed.
    using ClosedCallback = std::function<void()>;

    // A question that has been answered only runs the callback. A null parent is the running scene.
    static void showGenderDialog(ClosedCallback onClosed, Node* parent = nullptr, int zOrder = 0);
    static void showAgeDialogGirls(ClosedCallback onClosed, Node* parent = nullptr, int zOrder = 0);
    static void showAgeDialogKids(ClosedCallback onClosed, Node* parent = nullptr, int zOrder = 0);
    /// Asks in any case. Does nothing for an unknown type or an unreadable layout.
    static void showDialog(RNSurveyType type, ClosedCallback onClosed, Node* parent = nullptr, int zOrder = 0);

    bool init(RNSurveyType type, ClosedCallback onClosed);
    void show();
    void closeMe();

private:
    using KZLayer::init;

    static void showUnlessAnswered(RNSurveyType type, ClosedCallback onClosed, Node* parent, int zOrder);

    void initGender(KZLayerJson& layout);
    bool initAge(KZLayerJson& layout);
    void typeDigit(char digit);
    void showAge(const std::string& age);
    void confirmAge();
    void report(const std::string& question, const std::string& answer);

    RNSurveyType m_type = RNSurveyType::Gender;
    WeakPtr<RNModalDialog> m_dialog;
    // Only the layout's buttons lead to these two, so they are not used once it is gone.
    Label* m_ageLabel = nullptr;
    Node* m_deleteButton = nullptr;
};

} // namespace ravok
