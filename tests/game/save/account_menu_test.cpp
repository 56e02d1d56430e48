// The cloud backup and the account menu on the real settings screen: the record built from the
// preference store, the restore's merge, every status text in order, the busy flag, the dialogs,
// and the player's password kept out of the trace and the log. Against the embedded store, and
// end to end against a real zstreet-cloud on loopback.
#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <set>

#include "../flow/flow_fixture.h"
#include "apps/zstreet/Sim.h"
#include "cloud/support/ServerProcess.h"
#include "game/economy/Coins.h"
#include "game/heroes/CharacterManager.h"
#include "game/heroes/SelectACharacter.h"
#include "game/save/CloudSaveManager.h"
#include "game/save/SettingsMenu.h"
#include "platform/base/Files.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/RemoteBackend.h"
#include "platform/services/Services.h"
#include "platform/ui/TextInput.h"
#include "support/Scratch.h"

namespace game::test {
namespace {

// Drives the settings screen's account controls as a player would, by typing and clicking, and
// checks the status texts, the stored record and the preferences that result. A click passes from
// the menu through the services queue to a probing backend, and the answer comes back while the
// engine steps, so tests settle the queue before reading results. Status texts are collected from
// the engine's trace, not from the screen. The same fixture runs on an embedded store, under a
// recorded script and against a real server process; this one password serves them all, so it can
// be searched for in trace and logs.
constexpr const char* kPassword = "zombie-proof-9";

/// A backend that counts the calls made and can fail the next one of a kind.
class ProbeBackend : public zs::ServiceBackend {
  public:
    // Takes ownership of the wrapped backend; calls that are not made to fail go on to it
    // unchanged.
    explicit ProbeBackend(std::unique_ptr<zs::ServiceBackend> inner) : inner_(std::move(inner)) {}

    // Atomic because the calls are counted on the worker while the test reads the totals from its
    // own thread.
    std::atomic<int> signIns{0}, signUps{0}, deletions{0}, saves{0}, loads{0};
    /// Makes the next sign-in, sign-up, save or load fail with this error.
    std::optional<zs::ServiceError> failNext;

    zs::ServiceResult<> Open() override { return inner_->Open(); }
    zs::ServiceResult<zs::BackendSession> SignUp(const std::string& n, const std::string& p) override {
        // Counted before the failure check, so a request made to fail still counts as sent.
        ++signUps;
        if (auto e = Failure()) return zs::ServiceResult<zs::BackendSession>::Fail(*e);
        return inner_->SignUp(n, p);
    }
    zs::ServiceResult<zs::BackendSession> SignIn(const std::string& n, const std::string& p) override {
        ++signIns;
        if (auto e = Failure()) return zs::ServiceResult<zs::BackendSession>::Fail(*e);
        return inner_->SignIn(n, p);
    }
    zs::ServiceResult<> SignOut(const std::string& t) override { return inner_->SignOut(t); }
    // Leaves a waiting failure alone: it stays set until the next sign-in, sign-up, save or load
    // takes it.
    zs::ServiceResult<> DeleteAccount(const std::string& t) override {
        ++deletions;
        return inner_->DeleteAccount(t);
    }
    zs::ServiceResult<> Save(const std::string& t, const zs::CloudData& d) override {
        ++saves;
        if (auto e = Failure()) return zs::ServiceResult<>::Fail(*e);
        return inner_->Save(t, d);
    }
    zs::ServiceResult<zs::CloudItems> Load(const std::string& t, const std::set<std::string>& k) override {
        ++loads;
        if (auto e = Failure()) return zs::ServiceResult<zs::CloudItems>::Fail(*e);
        return inner_->Load(t, k);
    }
    std::string Describe() const override { return inner_->Describe(); }

  private:
    // Set on the main thread before the call is made, read on the worker: the queue orders them.
    std::optional<zs::ServiceError> Failure() { return std::exchange(failNext, std::nullopt); }
    std::unique_ptr<zs::ServiceBackend> inner_;
};

class AccountMenu : public GameTest {
  protected:
    // Puts the probe around the given backend and brings the game up to an open, subscribed
    // settings screen. The services and the trace listener are in place before the game is built,
    // so the start already runs with both.
    void SetUpWith(std::unique_ptr<zs::ServiceBackend> inner) {
        auto probe = std::make_unique<ProbeBackend>(std::move(inner));
        // Borrowed before the move; the pointer stays valid because services_ owns the probe for
        // the rest of the test.
        probe_ = probe.get();
        services_ = std::make_unique<zs::Services>(std::move(probe), zs::ServiceQueue::Mode::Deterministic);
        eng().SetServices(services_.get());
        eng().trace().SetListener([this](const std::string& ev, const std::string& fields) {
            traced_ += ev + " " + fields + "\n";
            if (ev == "status")
                statuses_.push_back(zs::test::TraceFieldsJson(fields)["text"].get<std::string>());
        });
        BuildAndStart();
        eng().ui().Show("SettingsMenu", "VQG");
        eng().Step();  // the menu starts and subscribes
        menu_ = eng().FindObjectOfType<SettingsMenu>(true);
        ASSERT_NE(menu_, nullptr);
    }
    void SetUp() override { SetUpWith(std::make_unique<zs::EmbeddedBackend>(CloudDb())); }
    // The engine belongs to a base class and outlives services_, so its pointer is cleared before
    // the members are destroyed.
    ~AccountMenu() override { eng().SetServices(nullptr); }

    /// A new store for every game (a table's cases each start from nothing).
    static std::string CloudDb() {
        // Static, so the number keeps rising across tests and across repeated set-ups within one
        // test, and each call gets its own directory.
        static int n = 0;
        return (zs::test::ScratchDir("account-menu-" + std::to_string(++n)) / "cloud.db").string();
    }

    void Click(const std::string& control) {
        ASSERT_TRUE(eng().ui().Click(control)) << control << " is not clickable";
    }
    void Type(const std::string& field, const std::string& text) {
        ASSERT_TRUE(eng().ui().Type(field, text)) << field;
    }
    /// Runs until every call made so far has been answered.
    void Settle() {
        // The limit of 100 frames keeps an unanswered call from hanging the test; the checks after
        // it fail instead.
        for (int i = 0; i < 100 && services_->queue().pending() > 0; ++i) eng().Step();
        eng().Step();
    }
    // Fills in both fields, presses the button and waits for the answer. Both fields are typed
    // anew each time because the menu empties them after an operation.
    void Enter(const char* button, const std::string& name = "ann", const std::string& password = kPassword) {
        Type("EmailInput", name);
        Type("PasswordInput", password);
        Click(button);
        Settle();
    }
    // Confirms the dialog as well, since the backup button alone sends nothing.
    void ConfirmBackup() {
        Click("BackupButton");
        Click("DialogConfirmButton");
        Settle();
    }
    std::string Field(const char* name) { return eng().ui().FindTextInput(name)->text(); }
    // A control that cannot be found counts as inactive, so a false result does not prove that it
    // exists.
    bool Active(const char* name) { return Live(name) && Live(name)->activeInHierarchy(); }
    zs::Prefs& prefs() { return eng().prefs(); }
    // Reads the record through the services, past the menu, so it leaves no status text but does
    // raise the probe's load count. A failed load and a missing key both give an empty result. The
    // callback writes into the local r, so the queue must settle before the function returns.
    std::optional<std::string> StoredRecord() {
        std::optional<zs::ServiceResult<zs::CloudItems>> r;
        services_->cloud().Load({"gameData"}, [&](auto x) { r = std::move(x); });
        Settle();
        if (!r || !r->ok() || !r->value.count("gameData")) return std::nullopt;
        return r->value.at("gameData").GetAsString();
    }
    // Stores any text as the record, even a malformed one, which lets a test give the restore
    // something the menu would never write. Like the reader above, it must settle before its local
    // result goes out of scope.
    void StoreRecord(const std::string& json) {
        std::optional<zs::ServiceResult<>> r;
        services_->cloud().Save({{"gameData", json}}, [&](auto x) { r = std::move(x); });
        Settle();
        ASSERT_TRUE(r && r->ok());
    }

    std::unique_ptr<zs::Services> services_;
    ProbeBackend* probe_ = nullptr;
    SettingsMenu* menu_ = nullptr;
    std::vector<std::string> statuses_;
    std::string traced_;
};

TEST(GameDataRecord, ReadsWhatItWritesAndRefusesWhatIsNotARecord) {
    EXPECT_EQ(GameDataToJson({350, {3, 12}}), R"({"coinCount":350,"unlockedHeroes":[3,12]})");
    EXPECT_EQ(GameDataToJson({}), R"({"coinCount":0,"unlockedHeroes":[]})");
    struct Case {
        const char* text;
        bool ok;
        GameData want;
    } cases[] = {
        {R"({"coinCount":80,"unlockedHeroes":[5]})", true, {80, {5}}},
        {R"({"unlockedHeroes":[30]})", true, {0, {30}}},
        {R"({"coinCount":-4,"later":{"x":1}})", true, {-4, {}}},
        {"{}", true, {}},
        {R"({"coinCount":"80"})", false, {}},
        {R"({"coinCount":2147483648})", false, {}},
        {R"({"coinCount":1.5})", false, {}},
        {R"({"unlockedHeroes":5})", false, {}},
        {R"({"unlockedHeroes":[-1]})", false, {}},
        {"[1,2]", false, {}},
        {"not json", false, {}},
    };
    for (const Case& c : cases) {
        // Filled with 7 and hero 7 beforehand, so both outcomes are visible: a refused text must
        // leave these values, and an accepted one must replace them all, so "{}" yields 0 coins
        // and no heroes. In the table, 2147483648 is refused because it is one more than a 32-bit
        // int can hold.
        GameData got{7, {7}};
        const std::string error = GameDataFromJson(c.text, got);
        EXPECT_EQ(error.empty(), c.ok) << c.text << ": " << error;
        const GameData want = c.ok ? c.want : GameData{7, {7}};  // a refused text changes nothing
        EXPECT_EQ(got, want) << c.text;
    }
}

TEST_F(AccountMenu, SignedOutEveryOperationAsksToSignInAndNoDialogOpens) {
    const std::pair<const char*, const char*> cases[] = {
        {"BackupButton", "Please sign in to back up your data."},
        {"RestoreButton", "Please sign in to restore your data."},
        {"DeleteAccountButton", "Please sign in to delete your account."},
        {"SignOutButton", "No user is signed in."},
    };
    for (auto& [button, status] : cases) {
        // Typed so that the empty field checked below shows that even a refused operation clears
        // the input.
        Type("EmailInput", "ann");
        Click(button);
        EXPECT_EQ(statuses_.back(), status) << button;
        EXPECT_FALSE(menu_->buttonPressed) << button;
        EXPECT_EQ(Field("EmailInput"), "") << button;
        EXPECT_FALSE(Active("DialogConfirmButton")) << button;
        EXPECT_FALSE(Shown("ZombieDeathDrive")) << button;
    }
    EXPECT_EQ(statuses_.size(), 4u);
    // The refusals are decided in the menu: no save, load or deletion reaches the backend.
    EXPECT_EQ(probe_->saves + probe_->loads + probe_->deletions, 0);
}

TEST_F(AccountMenu, BackupStoresTheBalanceAndHeroesOneTo28OnlyWhenTheSaveHasFinished) {
    Enter("RegisterButton");
    EXPECT_EQ(statuses_, std::vector<std::string>{"Registered successfully."});
    EXPECT_EQ(Field("EmailInput"), "");
    EXPECT_EQ(Field("PasswordInput"), "");
    // CCount absent; heroes 0 and 7 are free, 12 bought, 5 not a 1, 29 beyond the backed-up range.
    for (auto [key, v] : {std::pair{"Hero0", 1}, {"Hero7", 1}, {"Hero12", 1}, {"Hero5", 2}, {"Hero29", 1}})
        prefs().SetInt(key, v);

    Click("BackupButton");
    EXPECT_TRUE(Active("DialogConfirmButton"));
    EXPECT_EQ(Live("DialogMessage")->GetComponent<zs::Text>()->text, "Save to cloud?");
    Click("DialogConfirmButton");
    EXPECT_FALSE(Active("DialogConfirmButton"));
    EXPECT_FALSE(Active("DialogBackdrop"));
    EXPECT_FALSE(menu_->buttonPressed);  // free at once, before the save has finished
    // The save is still in the queue, so the last text is the one from the registration; the
    // success text may appear only after the queue has settled.
    EXPECT_EQ(statuses_.back(), "Registered successfully.");
    Settle();
    EXPECT_EQ(statuses_.back(), "Game Data Saved");
    // With no stored balance the record says 0 coins. Of the five heroes set, 0 and 29 lie outside
    // 1 to 28 and hero 5 holds a 2 instead of a 1, which leaves 7 and 12.
    EXPECT_EQ(StoredRecord(), R"({"coinCount":0,"unlockedHeroes":[7,12]})");
}

TEST_F(AccountMenu, CancellingTheDialogLeavesTheStatusAndEmptiesTheFields) {
    Enter("RegisterButton");
    Click("RestoreButton");
    // The menu is busy from the moment the dialog opens, not only once a request is sent.
    EXPECT_TRUE(menu_->buttonPressed);
    Click("SignOutButton");  // busy: ignored
    Type("EmailInput", "someone");
    Click("DialogCancelButton");
    EXPECT_FALSE(Active("DialogCancelButton"));
    EXPECT_FALSE(menu_->buttonPressed);
    EXPECT_EQ(Field("EmailInput"), "");
    Settle();
    EXPECT_EQ(statuses_, std::vector<std::string>{"Registered successfully."});
    EXPECT_EQ(probe_->loads, 0);
    // Still signed in, which shows that the sign-out pressed during the dialog was dropped and not
    // merely postponed.
    EXPECT_TRUE(services_->accounts().IsSignedIn());
}

TEST_F(AccountMenu, RestoreReplacesTheBalanceAndAddsTheRecordsHeroes) {
    struct Case {
        const char* record;  // null: nothing stored
        bool applied;
        int coins;
        std::vector<int> unlocked;
    } cases[] = {
        {R"({"coinCount":80,"unlockedHeroes":[5]})", true, 80, {5, 9}},
        {R"({"unlockedHeroes":[30]})", true, 0, {9, 30}},
        {R"({"coinCount":900})", true, 900, {9}},
        {nullptr, false, 500, {9}},
        {R"({"coinCount":"80","unlockedHeroes":[5]})", false, 500, {9}},
        {"{\"coinCount\":80,", false, 500, {9}},
    };
    for (const Case& c : cases) {
        // Each row gets a rebuilt game and a new store, so a record from an earlier row cannot be
        // what the restore finds.
        Fresh();
        SetUp();
        const std::string label = c.record ? c.record : "(no record)";
        Enter("RegisterButton");
        if (c.record) StoreRecord(c.record);
        // The device starts with 500 coins and hero 9. A record with 80 coins and hero 5 must give
        // 80, not 580, and heroes 5 and 9: the balance is replaced, the heroes are merged. A
        // record without a balance sets it to 0.
        prefs().SetInt("CCount", 500);
        prefs().SetInt("Hero9", 1);
        // The balance lives in the preferences and in this static, and a restore has to update
        // both, so both start from the same value.
        Coins::coinCount = 500;
        Click("RestoreButton");
        EXPECT_EQ(Live("DialogMessage")->GetComponent<zs::Text>()->text, "Load from cloud?");
        Click("DialogConfirmButton");
        Settle();
        // A restore that finds no usable record reports nothing, so the last text is still the one
        // from the registration.
        EXPECT_EQ(statuses_.back(), c.applied ? "Data Restored" : "Registered successfully.") << label;
        EXPECT_EQ(prefs().GetInt("CCount"), c.coins) << label;
        EXPECT_EQ(Coins::coinCount, c.coins) << label;
        EXPECT_EQ(Live("CoinsText")->GetComponent<zs::Text>()->text, std::to_string(c.coins)) << label;
        for (int h : {5, 9, 30}) {
            const bool want = std::find(c.unlocked.begin(), c.unlocked.end(), h) != c.unlocked.end();
            EXPECT_EQ(prefs().GetInt("Hero" + std::to_string(h)) == 1, want) << label << " hero " << h;
        }
        // A restored hero's slot stops showing its price; hero 9, unlocked on this device after its
        // slot started, keeps its label (hero 30 has no slot).
        for (int h : {5, 9}) {
            const SelectACharacter* slot = CharacterManager::Instance->GetCharacter(h);
            ASSERT_TRUE(slot && slot->buttonCostText) << h;
            // Only a hero that the restore itself unlocked loses its price label, which is why
            // hero 9 is left out although it is in the expected list.
            const bool restored = h != 9 && std::count(c.unlocked.begin(), c.unlocked.end(), h) > 0;
            EXPECT_EQ(slot->buttonCostText->gameObject().activeSelf(), !restored) << label << " hero " << h;
        }
        // An applied restore must have written the preferences out. The other rows are exempt,
        // since the values set by hand above need not have been flushed.
        EXPECT_TRUE(!c.applied || !prefs().dirty()) << label << ": not flushed";
    }
}

TEST_F(AccountMenu, SignInFailuresShowTheirKindAndTwoPressesSendOneRequest) {
    Enter("RegisterButton");
    Click("SignOutButton");
    Settle();
    EXPECT_EQ(statuses_.back(), "Signed out successfully.");
    EXPECT_FALSE(services_->accounts().IsSignedIn());

    Enter("SignInButton", "ann", "wrong-password");
    EXPECT_EQ(statuses_.back(), "Sign in failed: wrong user name or password");
    EXPECT_EQ(Field("EmailInput"), "");
    EXPECT_EQ(Field("PasswordInput"), "");

    // The kind of error picks the wording: a request error reads "Request failed" whichever button
    // was pressed, while a refusal names the operation, as the registration below shows.
    probe_->failNext = zs::ServiceError{zs::ServiceError::Kind::Request, "no connection could be made"};
    Enter("SignInButton");
    EXPECT_EQ(statuses_.back(), "Request failed: no connection could be made");
    probe_->failNext = zs::ServiceError{zs::ServiceError::Kind::Refused, "that user name is already taken"};
    Enter("RegisterButton");
    EXPECT_EQ(statuses_.back(), "Registration failed: that user name is already taken");

    // The two failed sign-ins above have been counted too, so the double press is measured as a
    // difference.
    const int before = probe_->signIns;
    Type("EmailInput", "ann");
    Type("PasswordInput", kPassword);
    Click("SignInButton");
    // The button can still be clicked while the first request is on its way; it is the busy menu
    // that ignores the press, so one request and one status text result.
    Click("SignInButton");
    Settle();
    EXPECT_EQ(probe_->signIns - before, 1);
    EXPECT_EQ(statuses_.back(), "Signed in successfully.");
    EXPECT_EQ(std::count(statuses_.begin(), statuses_.end(), "Signed in successfully."), 1);
    EXPECT_FALSE(menu_->buttonPressed);
}

TEST_F(AccountMenu, AFailureOfAnotherKindKeepsTheMenuBusyUntilItIsReset) {
    // Neither a request error nor a refusal, so the menu shows no text for it and does not lower
    // its busy flag.
    probe_->failNext = zs::ServiceError{zs::ServiceError::Kind::Other, "services shut down"};
    Enter("SignInButton");
    EXPECT_TRUE(statuses_.empty());
    EXPECT_TRUE(menu_->buttonPressed);
    // Signed out and idle, the menu would answer this press with a request to sign in; the missing
    // text shows that it was ignored.
    Click("BackupButton");
    EXPECT_TRUE(statuses_.empty());
    // Closing and opening the screen re-arms it.
    eng().ui().Hide("SettingsMenu", "VQG");
    eng().ui().Show("SettingsMenu", "VQG");
    EXPECT_FALSE(menu_->buttonPressed);
}

TEST_F(AccountMenu, CloudFailuresAreSilent) {
    Enter("RegisterButton");
    probe_->failNext = zs::ServiceError{zs::ServiceError::Kind::Request, "the store is gone"};
    ConfirmBackup();
    // The save has used up the first failure, so the load needs one of its own.
    probe_->failNext = zs::ServiceError{zs::ServiceError::Kind::Request, "the store is gone"};
    // A value of its own for the device, so that a restore applied in spite of the failure would
    // show.
    prefs().SetInt("CCount", 5);
    Click("RestoreButton");
    Click("DialogConfirmButton");
    Settle();
    EXPECT_EQ(statuses_, std::vector<std::string>{"Registered successfully."});
    EXPECT_EQ(prefs().GetInt("CCount"), 5);
    // Backup and restore release the menu when the dialog is confirmed, so a failed call cannot
    // leave it busy.
    EXPECT_FALSE(menu_->buttonPressed);
}

TEST_F(AccountMenu, DeletionAsksFirstSendsOneRequestAndSignsOut) {
    Enter("RegisterButton");
    Click("DeleteAccountButton");
    EXPECT_TRUE(Shown("ZombieDeathDrive"));
    Click("CancelDeleteButton");
    // Cancelling a deletion reports a status, unlike cancelling the backup or restore dialog.
    EXPECT_EQ(statuses_.back(), "Account deletion canceled.");
    EXPECT_FALSE(Shown("ZombieDeathDrive"));

    Click("DeleteAccountButton");
    Click("ConfirmDeleteButton");
    Click("ConfirmDeleteButton");  // on its way: nothing more is sent
    Click("CancelDeleteButton");   // too late to cancel
    Settle();
    // Neither extra press reached the backend. The full list of texts at the end shows as well
    // that the late cancel added no status.
    EXPECT_EQ(probe_->deletions, 1);
    EXPECT_EQ(statuses_.back(), "Account deleted successfully.");
    EXPECT_FALSE(Shown("ZombieDeathDrive"));
    EXPECT_FALSE(services_->accounts().IsSignedIn());
    Click("BackupButton");
    EXPECT_EQ(statuses_.back(), "Please sign in to back up your data.");
    // The name and password that registered are now refused, so the account is gone from the store
    // and not just signed out on the device.
    Enter("SignInButton");
    EXPECT_EQ(statuses_.back(), "Sign in failed: wrong user name or password");
    EXPECT_EQ(statuses_,
              (std::vector<std::string>{
                  "Registered successfully.", "Account deletion canceled.", "Account deleted successfully.",
                  "Please sign in to back up your data.", "Sign in failed: wrong user name or password"}));
}

TEST_F(AccountMenu, ThePasswordIsShownAsDotsAndNeverTracedOrLogged) {
    Type("PasswordInput", kPassword);
    zs::TextInput* field = eng().ui().FindTextInput("PasswordInput");
    std::string dots;
    // The password has 14 characters and each is drawn as one bullet, U+2022, which is three bytes
    // in UTF-8; the expected text is therefore 42 bytes long.
    for (int i = 0; i < 14; ++i) dots += "\xE2\x80\xA2";
    EXPECT_EQ(field->DisplayText(), dots);
    Click("RegisterButton");  // no user name: refused
    Settle();
    // Finding the prefix at position 0 means that the text starts with it; the reason that follows
    // is left open.
    EXPECT_EQ(statuses_.back().rfind("Registration failed: ", 0), 0u);
    Enter("RegisterButton");
    ConfirmBackup();
    Click("SignOutButton");
    Settle();
    Enter("SignInButton");
    EXPECT_EQ(statuses_.back(), "Signed in successfully.");
    // By now the password has passed through a refused and a successful registration, a backup and
    // a sign-in, and traced_ holds the fields of every event since the set-up.
    EXPECT_EQ(traced_.find(kPassword), std::string::npos);
    EXPECT_FALSE(eng().log().Contains(kPassword));
}

TEST_F(AccountMenu, ScreenControlsLeaveByTheBackButton) {
    // Opened on top of the settings screen, so that one press of the back button has to close
    // both.
    eng().ui().Show("ZombieDeathDrive", "VQG");
    Click("SettingsBackButton");
    EXPECT_FALSE(Shown("ZombieDeathDrive"));
    EXPECT_FALSE(Shown("SettingsMenu"));
    EXPECT_TRUE(Shown("MainMenu"));
}

// The account script of content/scripts/ from a first start: through the main menu to the settings
// screen, over story level 1 and back.
class AccountScript : public AccountMenu {
  protected:
    // Left empty because the script needs a first start and finds its own way to the settings
    // screen; the base set-up would already have opened it. The test creates the services itself.
    void SetUp() override {}
};

TEST_F(AccountScript, RegistersBacksUpEarnsRestoresAndDeletesInOrder) {
    std::string text;
    const std::string path = std::string(ZS_CONTENT_DIR) + "/scripts/account.txt";
    ASSERT_TRUE(zs::ReadRegularFile(path, zs::kMaxScriptBytes, text).ok());
    // The probe is not kept here, so probe_ and menu_ stay null in this test and must not be used.
    auto probe = std::make_unique<ProbeBackend>(std::make_unique<zs::EmbeddedBackend>(CloudDb()));
    services_ = std::make_unique<zs::Services>(std::move(probe), zs::ServiceQueue::Mode::Deterministic);
    eng().SetServices(services_.get());
    eng().trace().SetListener([this](const std::string& ev, const std::string& fields) {
        traced_ += ev + " " + fields + "\n";
        if (ev == "status") statuses_.push_back(zs::test::TraceFieldsJson(fields)["text"].get<std::string>());
    });
    // Set before the build, so that the game comes up in its menus, where the script begins.
    bootMenus = true;
    Build();
    std::vector<app::ScriptEvent> events;
    // The parser returns an error text, and an empty one means success. It is given the button
    // names of this engine's input to check the script against.
    ASSERT_EQ(app::ParseScript(text, path, app::ScriptButtonNames(eng().input()), events), "");
    app::ScriptPlayer player(std::move(events));
    player.Attach(eng());

    // The settings screen opens a second time at 31 s; the restore follows.
    while (eng().time().time() < 31.1) eng().Step();
    // The backup was made with no coins and level 1 earned some since, so the balance has to be
    // above 0 here and back at 0 two seconds later. Without the first check the final 0 would
    // prove nothing.
    const int coinsBeforeRestore = prefs().GetInt("CCount");
    Run(2);
    EXPECT_GT(coinsBeforeRestore, 0) << "the run did not earn coins";
    EXPECT_EQ(prefs().GetInt("CCount"), 0);
    EXPECT_EQ(statuses_, (std::vector<std::string>{"Registered successfully.", "Game Data Saved",
                                                   "Data Restored", "Account deleted successfully.",
                                                   "Please sign in to back up your data."}));
    EXPECT_EQ(traced_.find(kPassword), std::string::npos);
    // The player attached to the engine is a local variable, so the frame hook is emptied before
    // it goes out of scope.
    eng().SetFrameHook({});
}

// End to end: the same menu against a real zstreet-cloud on loopback.
class AccountMenuOnServer : public AccountMenu {
  protected:
    void SetUp() override {
        std::string error;
        const std::string dir = zs::test::MakeTempDir("menu-e2e");
        server_ =
            zs::test::ServerProcess::Start({"--database", "sqlite:" + dir + "/cloud.db", "--quiet"}, error);
        // A fatal assertion leaves the set-up at once, so the address below is never asked of a
        // server that did not start.
        ASSERT_TRUE(server_) << error;
        zs::RemoteConfig config;
        ASSERT_EQ(zs::ParseCloudUrl(server_->url(), false, config.url), "");
        // From here on the set-up is the shared one; only the wrapped backend differs, so the
        // helpers and status checks work unchanged over the network.
        SetUpWith(std::make_unique<zs::RemoteBackend>(config));
    }
    std::unique_ptr<zs::test::ServerProcess> server_;
};

TEST_F(AccountMenuOnServer, RegistersBacksUpRestoresAndDeletes) {
    Enter("RegisterButton");
    prefs().SetInt("CCount", 120);
    prefs().SetInt("Hero4", 1);
    ConfirmBackup();
    // Changed after the backup, so that the 120 found later can only have come back from the
    // server.
    prefs().SetInt("CCount", 3);
    Click("RestoreButton");
    Click("DialogConfirmButton");
    Settle();
    EXPECT_EQ(prefs().GetInt("CCount"), 120);
    Click("DeleteAccountButton");
    Click("ConfirmDeleteButton");
    Settle();
    // The refusal comes from the server's own store, which shows that the deletion took effect
    // there.
    Enter("SignInButton");
    EXPECT_EQ(statuses_, (std::vector<std::string>{"Registered successfully.", "Game Data Saved",
                                                   "Data Restored", "Account deleted successfully.",
                                                   "Sign in failed: wrong user name or password"}));
    // The password really crossed the connection in this test, so the server's output is searched
    // for it too.
    const std::string log = server_->Log();
    EXPECT_EQ(log.find(kPassword), std::string::npos);
}

}  // namespace
}  // namespace game::test
