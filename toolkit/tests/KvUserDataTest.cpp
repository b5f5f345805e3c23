// The profile form: the name rules in their order, the gender marks, the submit button's state, the
// stored JSON object and its round trip, the guest profile, and the form closing itself once a profile
// is stored, also when the stored text cannot be read.
#include "toolkit/tests/ToolkitLevelObjects.h"

#include "toolkit/shared/tweens/KvDoScale.h"
#include "toolkit/shared/user_data/KvGenderSelection.h"
#include "toolkit/shared/user_data/KvGenderSelectionButton.h"
#include "toolkit/shared/user_data/KvUserData.h"
#include "toolkit/shared/user_data/KvUserDataEvent.h"
#include "toolkit/shared/user_data/KvUserDataSubmitButton.h"
#include "toolkit/shared/user_data/KvUsernameSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/util/ManualWallClock.h"

#include <optional>
#include <string>
#include <vector>

using Engine::GameObject;

namespace {

// The profile form is run from typed name to stored record: the name field and the gender buttons
// set shared static choices, the submit button follows them, and a press stores one JSON object in
// Prefs and closes the form. BuildForm wires the objects and then shows the form, which is when it
// looks for a stored profile. Anything that should already be stored must therefore be written
// before BuildForm. Tests that check the stored time hold the clock at this fixed tick count, so
// the whole text can be compared.
constexpr std::int64_t FixedTicks = 638'400'000'000'000'000;

class KvUserDataTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The choices are shared for the run; each test is a run of its own.
        KvUsernameSelection::SetUserName(std::nullopt);
        KvGenderSelection::SetSelectedGender(Gender::None);
    }

    // The form as a scene holds it: inactive until shown, with its name field, gender picker and submit
    // button inside, and a scale-out on its box when asked for.
    void BuildForm(bool withScale = false) {
        // Created inactive so that nothing inside reacts until the references below are set;
        // showing the form is the last step of the build.
        form = GameObject::Create("Profile", false)->AddComponent<KvUserData>();
        GameObject& root = form->GetGameObject();
        submit = KvTest::MakeButton<KvUserDataSubmitButton>("Submit", &root);
        form->submitButton = submit;
        if (withScale) {
            scale = GameObject::Create("Box", true, &root.GetTransform())->AddComponent<KvDoScale>();
            form->kvDoScale = scale;
        }
        name = GameObject::Create("Name", true, &root.GetTransform())->AddComponent<KvUsernameSelection>();
        // Starts hidden, because a visible label is what Message counts as a complaint.
        info = GameObject::Create("Info", false, &root.GetTransform())->AddComponent<Engine::Text>();
        name->infoText = info;
        gender = GameObject::Create("Gender", true, &root.GetTransform())->AddComponent<KvGenderSelection>();
        male = GameObject::Create("Male Mark", false, &gender->GetTransform());
        female = GameObject::Create("Female Mark", false, &gender->GetTransform());
        gender->maleSelection = male;
        gender->femaleSelection = female;
        maleButton = KvTest::MakeButton<KvGenderSelectionButton>("Male", &root);
        femaleButton = KvTest::MakeButton<KvGenderSelectionButton>("Female", &root);
        // Only the female button is told its gender; the male one relies on the default, which the
        // submit test confirms as Male.
        femaleButton->SelectGender = Gender::Female;
        // With a profile already stored the form starts to close here, so it may be inactive again
        // when BuildForm returns.
        root.SetActive(true);
    }

    [[nodiscard]] bool SubmitUsable() const { return submit->button->Interactable(); }
    // Gives an empty string when nothing is stored, which the refused submits rely on.
    [[nodiscard]] static std::string Stored() { return Engine::Prefs::GetString("KvUserData"); }
    // Goes by whether the label is shown and not by its text, so old text on a hidden label does
    // not count as a message.
    [[nodiscard]] std::optional<std::string> Message() const {
        return info->GetGameObject().ActiveSelf() ? std::optional<std::string>(info->GetText())
                                                  : std::nullopt;
    }

    // All of these are null until BuildForm runs, so SubmitUsable, Message and the presses need it
    // first.
    KvUserData* form = nullptr;
    KvUserDataSubmitButton* submit = nullptr;
    KvDoScale* scale = nullptr;
    KvUsernameSelection* name = nullptr;
    Engine::Text* info = nullptr;
    KvGenderSelection* gender = nullptr;
    GameObject* male = nullptr;
    GameObject* female = nullptr;
    KvGenderSelectionButton* maleButton = nullptr;
    KvGenderSelectionButton* femaleButton = nullptr;
};

TEST_F(KvUserDataTest, NameRulesApplyInOrderAndOnlyAnAcceptedNameReplacesTheLastOne) {
    struct Row {
        const char* label;
        std::string typed;
        std::optional<std::string_view> message;
        std::optional<std::string> accepted;
    };
    // The rows share one form and build on each other: "Alice" stays accepted through every
    // refused name until "Bob" replaces it. "1 al" breaks two rules and reports the blank, since
    // that rule comes first; "1alice" reports its start before its letters. The escaped bytes are
    // UTF-8 letters outside ASCII, which count as no letters at all: one in first place breaks the
    // start rule, a later one the letters rule.
    const std::vector<Row> rows = {
        {"valid", "Alice", std::nullopt, "Alice"},
        {"empty", "", KvUsernameSelection::EmptyMessage, "Alice"},
        {"blank inside", "Al ice", KvUsernameSelection::SpacesMessage, "Alice"},
        {"blank and digit first", "1 al", KvUsernameSelection::SpacesMessage, "Alice"},
        {"digit first", "1alice", KvUsernameSelection::StartMessage, "Alice"},
        {"letter then digit", "a1", KvUsernameSelection::LettersMessage, "Alice"},
        {"non-ASCII letter", "Zo\xC3\xAB", KvUsernameSelection::LettersMessage, "Alice"},
        {"non-ASCII first", "\xC3\x89mile", KvUsernameSelection::StartMessage, "Alice"},
        {"another valid", "Bob", std::nullopt, "Bob"},
    };
    BuildForm();
    for (const Row& row : rows) {
        name->SetUsername(row.typed);
        // The constant is a string view, so it is copied into a string to make both sides the same
        // optional type.
        EXPECT_EQ(Message(), row.message ? std::optional<std::string>(*row.message) : std::nullopt)
            << row.label;
        EXPECT_EQ(KvUsernameSelection::UserName(), row.accepted) << row.label;
    }
    // The rows compare with the constants themselves and would pass with any wording; this pins
    // the text the player sees.
    EXPECT_EQ(std::string(KvUsernameSelection::LettersMessage), "Username Must Only Contain Letters.");
}

TEST_F(KvUserDataTest, SubmitIsUsableWithANameAndAGenderAndSavesTheLastAcceptedName) {
    BuildForm();
    // The button is first judged when a choice changes, so it is still usable just after the
    // build.
    EXPECT_TRUE(SubmitUsable()) << "untouched until the form is asked";
    name->SetUsername("Alice");
    EXPECT_FALSE(SubmitUsable()) << "no gender yet";
    KvTest::Press(*femaleButton);
    EXPECT_TRUE(SubmitUsable());
    EXPECT_FALSE(male->ActiveSelf());
    EXPECT_TRUE(female->ActiveSelf());
    KvTest::Press(*maleButton);
    EXPECT_TRUE(male->ActiveSelf());
    EXPECT_FALSE(female->ActiveSelf());

    // A refused name leaves the accepted one in place, so the submit stays usable and saves
    // "Alice", not the text last typed.
    name->SetUsername("Al1ce");
    EXPECT_TRUE(SubmitUsable()) << "the earlier valid name still stands";
    KvTest::Press(*submit);
    ASSERT_TRUE(KvUserData::GetUserData());
    EXPECT_EQ(KvUserData::GetUserData()->Name, "Alice");
    EXPECT_EQ(KvUserData::GetUserData()->Gender, Gender::Male);
    EXPECT_FALSE(form->GetGameObject().ActiveSelf());
}

TEST_F(KvUserDataTest, TheProfileIsOneObjectWithItsMembersInOrderAndReadsBackExactlyAfterARestart) {
    // Held for the whole test, so that the time written at submit is the known number in the
    // expected text.
    Engine::ManualWallClock clock{Engine::DateTime{FixedTicks}};
    BuildForm();
    name->SetUsername("Alice");
    KvTest::Press(*femaleButton);
    KvTest::Press(*submit);
    // Compares the exact text, which fixes the member names, their order and the stored number for
    // Female, 2. Changing any of them would affect profiles already saved.
    EXPECT_EQ(Stored(), R"({"Name":"Alice","Gender":2,"TimeCreated":638400000000000000})");

    // A later run: a fresh runtime over the same store, and fresh shared choices.
    runtime.reset();
    // The store is taken out and installed again, so the saved text survives while the runtime is
    // replaced. The shared choices are cleared below, so the values read back can come only from
    // the store.
    std::unique_ptr<Engine::KeyValueStore> store = Engine::Prefs::Uninstall();
    Engine::Prefs::Install(std::move(store));
    Engine::Runtime::Options options;
    options.virtualClock = true;
    runtime = std::make_unique<Engine::Runtime>(options);
    KvUsernameSelection::SetUserName(std::nullopt);
    KvGenderSelection::SetSelectedGender(Gender::None);

    const std::optional<KvUserDataStr> back = KvUserData::GetUserData();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Name, "Alice");
    EXPECT_EQ(back->Gender, Gender::Female);
    EXPECT_EQ(back->TimeCreated, FixedTicks);
    // Also replaces the form pointers left over from the earlier runtime, which must not be used
    // before this.
    BuildForm();
    EXPECT_FALSE(form->GetGameObject().ActiveSelf()) << "the stored profile closes the form";
}

TEST_F(KvUserDataTest, AGuestIsStoredOnlyWhenNoProfileIs) {
    {
        Engine::ManualWallClock clock{Engine::DateTime{FixedTicks}};
        KvUserData::AssignGuestUser();
        EXPECT_EQ(Stored(), R"({"Name":"Guest","Gender":1,"TimeCreated":638400000000000000})");
        // Removes the guest so that the next part starts with no profile; otherwise the check that
        // nothing was saved would find him.
        Engine::Prefs::DeleteKey("KvUserData");
    }
    // The event only asks for a save, and the form does the storing. Without a form the request
    // has no effect, and the same call after BuildForm succeeds.
    KvUserDataEvent::SaveData(KvUserDataStr{"Ann", Gender::Female, 5});
    EXPECT_FALSE(KvUserData::GetUserData()) << "no form listening, nothing saved";

    BuildForm();
    KvUserDataEvent::SaveData(KvUserDataStr{"Ann", Gender::Female, 5});
    // Must leave the stored profile alone, so the name read next is still "Ann" and not "Guest".
    KvUserData::AssignGuestUser();
    EXPECT_EQ(KvUserData::GetUserData()->Name, "Ann");
}

TEST_F(KvUserDataTest, NamesWithQuotesAndBackslashesRoundTripThroughTheSaveRequest) {
    BuildForm();
    // The request goes straight to the form, so the name rules of the input field do not apply and
    // blanks, quotes and backslashes get through. In the stored text each quote and each backslash
    // gains a backslash, while the slash stays as it is.
    KvUserDataEvent::SaveData(KvUserDataStr{"Say \"hi\" \\o/", Gender::Male, 1});
    EXPECT_EQ(Stored(), R"({"Name":"Say \"hi\" \\o/","Gender":1,"TimeCreated":1})");
    EXPECT_EQ(KvUserData::GetUserData()->Name, "Say \"hi\" \\o/");
}

TEST_F(KvUserDataTest, ASubmitWithoutANameOrAGenderSavesNothingAndStillCloses) {
    BuildForm();
    KvTest::Press(*submit);
    EXPECT_TRUE(Logged("Username Must Not Be Empty"));
    EXPECT_FALSE(form->GetGameObject().ActiveSelf());
    EXPECT_EQ(Stored(), "");

    // Nothing was stored, so the form stays open when shown again and can take another try.
    form->GetGameObject().SetActive(true);
    name->SetUsername("Alice");
    KvTest::Press(*submit);
    EXPECT_FALSE(Logged("No Gender Selected")) << "written inside the editor only";
    form->GetGameObject().SetActive(true);
    Engine::Log::SetInsideEditor(true);
    // The name is still "Alice" from the shared choice, so the missing gender is the one thing
    // left to report.
    KvTest::Press(*submit);
    Engine::Log::SetInsideEditor(false);
    EXPECT_TRUE(Logged("No Gender Selected"));
    EXPECT_EQ(Stored(), "");
}

TEST_F(KvUserDataTest, AFormShownAgainAfterAProfileIsStoredClosesThroughItsScaleOut) {
    // Stored before the form exists, so the form finds it as soon as BuildForm shows it.
    KvUserData::AssignGuestUser();
    BuildForm(true);
    EXPECT_TRUE(form->GetGameObject().ActiveSelf()) << "closing waits for the scale-out";
    // After 0.25 seconds the box has begun to shrink but the form is still open; 0.6 seconds in
    // total are enough for it to finish and close.
    Seconds(0.25);
    EXPECT_LT(scale->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(form->GetGameObject().ActiveSelf());
    Seconds(0.35);
    EXPECT_FALSE(form->GetGameObject().ActiveSelf());

    form->GetGameObject().SetActive(true);
    form->kvDoScale = nullptr;
    // The form looks for a profile when it is shown, and the showing above still had its
    // scale-out. It has to be hidden and shown once more to take the direct way.
    form->GetGameObject().SetActive(false);
    form->GetGameObject().SetActive(true);
    EXPECT_FALSE(form->GetGameObject().ActiveSelf()) << "without a scale-out it closes at once";
}

TEST_F(KvUserDataTest, AnUnreadableStoredProfileCountsAsNoneUntilASubmitReplacesIt) {
    // The text breaks off inside the name, so it cannot be parsed. It has to be logged and treated
    // as no profile, which keeps the form open for a new one.
    Engine::Prefs::SetString("KvUserData", "{\"Name\":\"Al");
    BuildForm();
    EXPECT_TRUE(Logged("the stored profile under \"KvUserData\" cannot be read"));
    EXPECT_TRUE(form->GetGameObject().ActiveSelf());
    EXPECT_FALSE(KvUserData::GetUserData());

    name->SetUsername("Alice");
    KvTest::Press(*maleButton);
    KvTest::Press(*submit);
    ASSERT_TRUE(KvUserData::GetUserData());
    EXPECT_EQ(KvUserData::GetUserData()->Name, "Alice");
}

TEST_F(KvUserDataTest, AFormWithoutItsSubmitButtonSaysSoWhenAsked) {
    BuildForm();
    // Taken away after the form is up, so the next accepted name makes the form look for a button
    // that is gone. It must log this instead of using the null reference.
    form->submitButton = nullptr;
    name->SetUsername("Alice");
    EXPECT_TRUE(Logged("has no submit button"));
}

} // namespace
