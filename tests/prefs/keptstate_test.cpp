// The preferences and document values files when they cannot be read or written: the user is
// told which file, in which folder, what became of it and what is used instead; the original
// bytes survive a load and a save; a failed save names the folder and the system's reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <random>

#include "currencies/mcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "plist/safefile.h"
#include "plist/savefailures.h"
#include "prefs/cxdocvalues.h"
#include "prefs/savedfilealerts.h"
#include "prefstest.h"
#include "testpaths.h"
#include "texts/localizedstring.h"
#include "texts/locsavedstate.h"

namespace {

namespace fs = std::filesystem;
using prefstest::Env;
using prefstest::ReadFile;
using prefstest::WriteFile;

const std::string kGood = prefstest::PlistText(
    "\t<key>General</key>\n\t<dict>\n\t\t<key>SaveValuesOnQuit</key>\n\t\t<false/>\n"
    "\t\t<key>Currency</key>\n\t\t<integer>2</integer>\n\t</dict>\n"
    "\t<key>Currencies</key>\n\t<array>\n\t\t<dict>\n\t\t\t<key>symbol</key>\n\t\t\t<string>QQ</string>\n"
    "\t\t\t<key>toEUR</key>\n\t\t\t<real>1.2345</real>\n\t\t</dict>\n\t</array>\n");

// A damaged file put in place of the file, and what the first save must leave of it. A folder
// or another thing that is no regular file is not set aside (oddsettings_test.cpp).
struct Damage {
  std::string what;
  std::function<void(const fs::path&)> make;
  std::function<void(const fs::path& aside)> check;
  // The reason the alert gives after "could not be read", when the bytes could not be read at all.
  std::string reason = {};
};

std::vector<Damage> Damages() {
  std::vector<Damage> cases;
  for (size_t at : {kGood.find("<dict>") + 7, kGood.find("QQ"), kGood.size() - 12, kGood.size() - 3}) {
    const std::string cut = kGood.substr(0, at);
    cases.push_back({"cut after " + std::to_string(at) + " bytes", [cut](const fs::path& f) { WriteFile(f, cut); },
                     [cut](const fs::path& aside) { EXPECT_EQ(ReadFile(aside), cut); }});
  }
  std::string noise(3000, '\0');
  std::mt19937 gen(11);
  for (char& c : noise) c = static_cast<char>(gen() & 0xff);
  cases.push_back({"random bytes", [noise](const fs::path& f) { WriteFile(f, noise); },
                   [noise](const fs::path& aside) { EXPECT_EQ(ReadFile(aside), noise); }});
  cases.push_back({"empty", [](const fs::path& f) { WriteFile(f, ""); },
                   [](const fs::path& aside) { EXPECT_EQ(fs::file_size(aside), 0u); }});
  cases.push_back({"too large",
                   [](const fs::path& f) { WriteFile(f, kGood + std::string(plist::kMaxFileBytes, '\n')); },
                   [](const fs::path& aside) { EXPECT_EQ(fs::file_size(aside), kGood.size() + plist::kMaxFileBytes); },
                   "it is larger than 16 MB, more than Corvex reads"});
  cases.push_back({"a symbolic link to a file cut short",
                   [](const fs::path& f) {
                     WriteFile(f.parent_path() / "dotfiles" / "kept.plist", kGood.substr(0, 90));
                     fs::create_symlink(fs::path("dotfiles") / "kept.plist", f);
                   },
                   [](const fs::path& aside) {
                     EXPECT_EQ(aside.filename(), "kept.plist.unreadable");
                     EXPECT_EQ(ReadFile(aside), kGood.substr(0, 90));
                   }});
  return cases;
}

// The one alert of the start: the file, its folder, the reason when there is one, and the name
// it was set aside under. False, the row failed, when there is not exactly one alert.
bool ExpectNotReadAlert(const platform::FakeAlertPresenter& alerts, const fs::path& file, const std::string& aside,
                        const std::string& reason) {
  EXPECT_EQ(alerts.shown.size(), 1u) << "told once";
  if (alerts.shown.size() != 1) return false;
  const platform::AlertRequest& alert = alerts.shown[0];
  EXPECT_EQ(alert.message, "\"" + file.filename().string() + "\" in the folder \"" + file.parent_path().string() +
                               "\" could not be read" + (reason.empty() ? "" : ": " + reason) + ".");
  EXPECT_NE(alert.explanation.find("\"" + aside + "\""), std::string::npos) << alert.explanation;
  return true;
}

TEST(KeptState, AnUnreadablePreferencesFileIsToldKeptAsideAndTheDefaultsUsed) {
  for (const Damage& d : Damages()) {
    SCOPED_TRACE(d.what);
    Env env;
    d.make(env.PrefsFile());
    env.store.ReadPreferences();
    const fs::path target = plistfiles::LinkTarget(env.PrefsFile());
    if (!ExpectNotReadAlert(env.fakes.alerts, target, target.filename().string() + ".unreadable", d.reason)) continue;
    EXPECT_NE(env.fakes.alerts.shown[0].explanation.find("default preferences"), std::string::npos);
    EXPECT_TRUE(env.prefs.saveValuesOnQuit) << "the default, nothing read in part";
    EXPECT_TRUE(fs::exists(fs::symlink_status(target.parent_path() / (target.filename().string() + ".unreadable"))))
        << "the file is set aside when the user is told so";
    env.store.WritePreferences();
    EXPECT_EQ(env.fakes.alerts.shown.size(), 1u) << "the save succeeds without a word";
    d.check(target.parent_path() / (target.filename().string() + ".unreadable"));
    EXPECT_EQ(fs::is_symlink(env.PrefsFile()), d.what.find("symbolic") != std::string::npos) << "a link stays";
    env.store.ReadPreferences();
    EXPECT_EQ(env.fakes.alerts.shown.size(), 1u) << "the saved file reads again";
  }
}

TEST(KeptState, AnUnreadableValuesFileIsToldKeptAsideAndTheDefaultsUsed) {
  for (const Damage& d : Damages()) {
    SCOPED_TRACE(d.what);
    Env env;
    d.make(env.ValuesFile());
    CXDocValues values(nullptr, env.prefs.documentDefaults);
    values.SavePlistToValues(env.currencies);
    const fs::path target = plistfiles::LinkTarget(env.ValuesFile());
    if (!ExpectNotReadAlert(env.fakes.alerts, target, target.filename().string() + ".unreadable", d.reason)) continue;
    EXPECT_NE(env.fakes.alerts.shown[0].explanation.find("no saved inputs"), std::string::npos);
    EXPECT_TRUE(fs::exists(fs::symlink_status(target.parent_path() / (target.filename().string() + ".unreadable"))))
        << "the file is set aside when the user is told so";
    EXPECT_TRUE(values.SaveValuesToPlist());
    d.check(target.parent_path() / (target.filename().string() + ".unreadable"));
  }
}

// Every item of the folder by name.
std::vector<std::string> FolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A folder whose items cannot be renamed (a read-only folder, made with a fault so that the test
// holds whatever user runs it): the damaged file cannot be set aside. The alert says it stays
// under its own name and why; no save writes over it while the rename fails, and the first save
// after the folder accepts the rename sets it aside before it writes.
TEST(KeptState, AnUnreadableFileThatCannotBeSetAsideIsToldLeftInPlaceAndNeverWrittenOver) {
  const std::string damaged = kGood.substr(0, kGood.find("QQ"));
  struct Case {
    const char* what;
    fs::path (Env::*file)() const;
    std::function<std::string(std::string_view)> explanation;
    // Reads the file as the program does at start, then saves it.
    std::function<bool(Env&)> readAndSave;
  };
  const Case cases[] = {
      {"preferences", &Env::PrefsFile,
       [](std::string_view reason) { return LocSavedState::PreferencesLeftInPlace(reason); },
       [](Env& env) {
         env.store.ReadPreferences();
         EXPECT_TRUE(env.prefs.saveValuesOnQuit) << "the default, nothing read in part";
         env.prefs.saveValuesOnQuit = false;
         return env.store.SavePreferences();
       }},
      {"values", &Env::ValuesFile, [](std::string_view reason) { return LocSavedState::ValuesLeftInPlace(reason); },
       [](Env& env) {
         CXDocValues values(nullptr, env.prefs.documentDefaults);
         values.SavePlistToValues(env.currencies);
         return values.SaveValuesToPlist();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Env env;
    const fs::path file = (env.*c.file)();
    WriteFile(file, damaged);
    {
      plistfiles::SaveFault fault(plistfiles::SaveFault::Step::SetAside, EACCES);
      EXPECT_FALSE(c.readAndSave(env)) << "the save does not write over the file";
      ASSERT_EQ(env.fakes.alerts.shown.size(), 1u);
      const platform::AlertRequest& alert = env.fakes.alerts.shown[0];
      EXPECT_EQ(alert.message, "\"" + file.filename().string() + "\" in the folder \"" + file.parent_path().string() +
                                   "\" could not be read.");
      EXPECT_EQ(alert.explanation, c.explanation("permission denied"));
      EXPECT_EQ(ReadFile(file), damaged);
      EXPECT_EQ(FolderNames(file.parent_path()), std::vector<std::string>{file.filename().string()})
          << "nothing set aside, no temporary file left";
    }
    env.fakes.alerts.shown.clear();
    EXPECT_TRUE(c.readAndSave(env)) << "the rename allowed again";
    EXPECT_EQ(ReadFile(file.parent_path() / (file.filename().string() + ".unreadable")), damaged);
    EXPECT_FALSE(plist(file).Unreadable());
  }
}

TEST(KeptState, GoodFilesAndFilesKeptAsLinksAreReadWithoutAWord) {
  Env env;
  WriteFile(MPreferences::DataFolder() / "dotfiles" / "prefs.plist", kGood);
  fs::create_symlink(MPreferences::DataFolder() / "dotfiles" / "prefs.plist", env.PrefsFile());
  WriteFile(env.ValuesFile(), kGood);
  env.store.ReadPreferences();
  CXDocValues values(nullptr, env.prefs.documentDefaults);
  EXPECT_TRUE(env.fakes.alerts.shown.empty());
  EXPECT_FALSE(env.prefs.saveValuesOnQuit);
  EXPECT_EQ(env.currencies.symbol[1], "QQ");
  env.store.WritePreferences();
  EXPECT_TRUE(fs::is_symlink(env.PrefsFile()));
  EXPECT_NE(ReadFile(MPreferences::DataFolder() / "dotfiles" / "prefs.plist").find("QQ"), std::string::npos);
}

// A folder that refuses writes and a full disk, for every save of the preferences file.
TEST(KeptState, AFailedSaveNamesTheFolderAndTheReason) {
  const std::pair<const char*, std::function<void(Env&)>> saves[] = {
      {"preferences", [](Env& env) { env.store.WritePreferences(); }},
      {"currencies",
       [](Env& env) {
         MCurrencies::WorkingCurrencies working{env.currencies};
         working.writePreferences = [&env] { env.store.WritePreferences(); };
         working.Take();
         working.Save();
       }},
  };
  for (const auto& [what, save] : saves) {
    for (const savefailures::SaveFailure& f : savefailures::kSaveFailures) {
      SCOPED_TRACE(std::string(what) + ", " + f.reason);
      Env env;
      WriteFile(env.PrefsFile(), kGood);
      env.store.ReadPreferences();
      {
        plistfiles::SaveFault fault(f.step, f.error);
        save(env);
      }
      ASSERT_EQ(env.fakes.alerts.shown.size(), 1u);
      const platform::AlertRequest& alert = env.fakes.alerts.shown[0];
      EXPECT_NE(alert.message.find("\"CorvexPreferences.plist\""), std::string::npos) << alert.message;
      EXPECT_NE(alert.message.find("\"" + MPreferences::DataFolder().string() + "\""), std::string::npos)
          << alert.message;
      EXPECT_NE(alert.explanation.find(std::string("Reason: ") + f.reason + "."), std::string::npos)
          << alert.explanation;
      EXPECT_EQ(ReadFile(env.PrefsFile()), kGood);
    }
  }
}

// A file with keys of other programs that the program reads whole but would write back larger
// than it reads ("&" is written "&amp;"): the save fails with the reason and the file stays.
TEST(KeptState, APreferencesFileIsNeverWrittenLargerThanItIsRead) {
  Env env;
  const std::string grown = prefstest::PlistText("\t<key>Other</key>\n\t<string>" +
                                                 std::string(plist::kMaxFileBytes / 5, '&') + "</string>\n");
  ASSERT_LT(grown.size(), plist::kMaxFileBytes);
  WriteFile(env.PrefsFile(), grown);
  env.store.ReadPreferences();
  ASSERT_TRUE(env.fakes.alerts.shown.empty()) << "read whole";
  env.store.WritePreferences();
  ASSERT_EQ(env.fakes.alerts.shown.size(), 1u);
  EXPECT_NE(
      env.fakes.alerts.shown[0].explanation.find("Reason: it would be larger than 16 MB, more than Corvex reads."),
      std::string::npos)
      << env.fakes.alerts.shown[0].explanation;
  EXPECT_EQ(ReadFile(env.PrefsFile()), grown);
}

// The question of a quit whose save failed tells the true reason and advises, in one line, what
// fits it: free space on a full disk, make a read-only disk writable, get permission where the
// folder refuses the user, move away what is under the name for a folder there, fix the folder for
// a reason that no line fits (a disk that reports an error), and no going back for a file that
// would be larger than Corvex reads, which going back cannot change. A settings folder not made yet
// that cannot be made is told for the reason it cannot be, not as missing. Two files that failed
// for different reasons get one line that names what to do about each.
TEST(KeptState, TheQuitAdvisesWhatFitsTheReasonInOneLine) {
  const std::string grown = prefstest::PlistText("\t<key>Other</key>\n\t<string>" +
                                                 std::string(plist::kMaxFileBytes / 5, '&') + "</string>\n");
  const auto fault = [](plistfiles::SaveFault::Step step, int error, std::string onlyFile = {}) {
    return std::make_shared<plistfiles::SaveFault>(step, error, std::move(onlyFile));
  };
  using Step = plistfiles::SaveFault::Step;
  struct Case {
    const char* what;
    // Puts the cause in place before the start; the fault, when the cause is one, lives as long as
    // the returned object.
    std::function<std::shared_ptr<void>(Env&)> cause;
    bool valuesFail;
    std::string reason;
    std::string advice;
  };
  const std::string goBack = "Go back to ";
  const std::string orQuit = ", then quit again; or quit anyway and lose these changes.";
  const Case cases[] = {
      {"a full disk", [&](Env&) { return fault(Step::Write, ENOSPC); }, true, "no space left on the disk",
       goBack + "free some space on the disk" + orQuit},
      {"a read-only disk", [&](Env&) { return fault(Step::Create, EROFS); }, true, "the disk is read-only",
       goBack + "make the disk writable" + orQuit},
      {"a folder that refuses the user", [&](Env&) { return fault(Step::Create, EACCES); }, true, "permission denied",
       goBack + "get permission to write in the folder" + orQuit},
      {"a disk that reports an error", [&](Env&) { return fault(Step::Write, EIO); }, true,
       "the disk reported a read or write error", goBack + "fix the folder" + orQuit},
      {"a settings folder not made yet, on a read-only disk",
       [&](Env&) {
         fs::remove_all(MPreferences::DataFolder());
         return fault(Step::MakeFolder, EROFS);
       },
       true, "the disk is read-only", goBack + "make the disk writable" + orQuit},
      {"a file where the settings folder should be",
       [&](Env&) {
         const fs::path folder = MPreferences::DataFolder();
         fs::remove_all(folder);
         WriteFile(folder, "a file");
         return nullptr;
       },
       true, "a part of the path is not a folder",
       goBack + "move away the file that has the name of one of its folders" + orQuit},
      {"a folder under the preferences' name",
       [](Env& env) {
         fs::create_directories(env.PrefsFile());
         return nullptr;
       },
       false, "it is a folder, not a file", goBack + "move away what is under the file's name" + orQuit},
      {"preferences that would pass 16 MB",
       [&grown](Env& env) {
         WriteFile(env.PrefsFile(), grown);
         return nullptr;
       },
       false, "it would be larger than 16 MB, more than Corvex reads", LocSavedState::NotSavedAtQuitTooLarge()},
      {"a folder under the preferences' name and a full disk for the values",
       [&](Env& env) {
         fs::create_directories(env.PrefsFile());
         return fault(Step::Write, ENOSPC, MPreferences::kValuesFileName);
       },
       true, "", goBack + "move away what is under the file's name and free some space on the disk" + orQuit},
      {"a folder under the preferences' name and a read-only disk for the values",
       [&](Env& env) {
         fs::create_directories(env.PrefsFile());
         return fault(Step::Create, EROFS, MPreferences::kValuesFileName);
       },
       true, "", goBack + "move away what is under the file's name and make the disk writable" + orQuit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Env env;
    const std::shared_ptr<void> cause = c.cause(env);
    env.store.ReadPreferences();
    CXDocValues values(nullptr, env.prefs.documentDefaults);
    values.SavePlistToValues(env.currencies);
    std::vector<const plist*> failed;
    if (!env.store.SavePreferences()) failed.push_back(env.store.file.get());
    if (!values.SaveValuesToPlist()) failed.push_back(&values.File());
    ASSERT_EQ(failed.size(), c.valuesFail ? 2u : 1u);
    env.fakes.alerts.shown.clear();
    env.fakes.alerts.answers = {3};
    EXPECT_TRUE(MSavedFileAlerts::AskQuitAnyway(failed));
    ASSERT_EQ(env.fakes.alerts.shown.size(), 1u);
    const std::string& explanation = env.fakes.alerts.shown[0].explanation;
    if (!c.reason.empty()) {
      EXPECT_TRUE(explanation.starts_with("Reason: " + c.reason + ".")) << explanation;
    }
    EXPECT_TRUE(explanation.ends_with("\n\n" + c.advice)) << explanation;
    EXPECT_EQ(std::count(explanation.begin(), explanation.end(), '\n'), 2) << "one line of advice: " << explanation;
  }
}

// The same question in German and in Dutch: the reason and its advice in the interface language.
TEST(KeptState, TheQuitTellsAReadOnlyDiskInTheInterfaceLanguage) {
  const struct {
    const char* language;
    std::string explanation;
  } cases[] = {
      {"de",
       "Grund: der Datenträger ist schreibgeschützt. Die Änderungen seit dem letzten Sichern bleiben nicht auf "
       "dem Datenträger erhalten.\n\nGehen Sie zurück, um den Datenträger beschreibbar zu machen, und beenden "
       "Sie dann erneut; oder beenden Sie trotzdem und verlieren diese Änderungen."},
      {"nl",
       "Reden: de schijf is alleen-lezen. Wat sinds het laatste bewaren is gewijzigd, staat niet op de schijf.\n\n"
       "Ga terug om de schijf beschrijfbaar te maken, en stop dan opnieuw; of stop toch en verlies deze "
       "wijzigingen."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    Env env;
    env.fakes.folders.resources = CORVEX_RESOURCES_DIR;
    fs::remove_all(MPreferences::DataFolder());
    const plistfiles::SaveFault readOnly(plistfiles::SaveFault::Step::MakeFolder, EROFS);
    env.store.ReadPreferences();
    ASSERT_FALSE(env.store.SavePreferences());
    texts::SetCurrentLanguage(c.language);
    env.fakes.alerts.answers = {3};
    MSavedFileAlerts::AskQuitAnyway({env.store.file.get()});
    texts::SetCurrentLanguage("en");
    texts::ClearTranslations();
    ASSERT_EQ(env.fakes.alerts.shown.size(), 1u);
    EXPECT_EQ(env.fakes.alerts.shown[0].explanation, c.explanation);
  }
}

// A quit that would write what the files hold already writes nothing, so that a full disk takes
// it: the question is not asked. A change since then is written, and asked about on a full disk.
TEST(KeptState, ASaveOfWhatTheFileHoldsAlreadyNeedsNoRoom) {
  Env env;
  env.store.ReadPreferences();
  CXDocValues values(nullptr, env.prefs.documentDefaults);
  values.SavePlistToValues(env.currencies);
  ASSERT_TRUE(env.store.SavePreferences());
  ASSERT_TRUE(values.SaveValuesToPlist());
  const std::string before = ReadFile(env.PrefsFile());
  {
    const plistfiles::SaveFault full(plistfiles::SaveFault::Step::Write, ENOSPC);
    EXPECT_TRUE(env.store.SavePreferences());
    EXPECT_TRUE(values.SaveValuesToPlist());
    env.prefs.copyFormat = env.prefs.copyFormat == 1 ? 2 : 1;
    EXPECT_FALSE(env.store.SavePreferences()) << "a change needs room";
    EXPECT_EQ(env.store.file->SystemError(), ENOSPC);
  }
  EXPECT_EQ(ReadFile(env.PrefsFile()), before);
  EXPECT_TRUE(env.store.SavePreferences());
  EXPECT_NE(ReadFile(env.PrefsFile()), before);
}

// The question names every file that failed: a reason they share once under them, and for files
// that failed for different reasons each file's own beside it, so that the user knows which file
// wants what, and then once what is lost.
TEST(KeptState, TheQuitTellsWhichFileFailedForWhichReason) {
  struct Case {
    const char* what;
    bool folderUnderThePreferences;
    std::string message;
    std::string explanationStart;
  };
  const Case cases[] = {
      {"a full disk for both", false,
       "\"CorvexPreferences.plist\" could not be saved in the folder \"@\".\n"
       "\"CorvexValues.plist\" could not be saved in the folder \"@\".",
       "Reason: no space left on the disk. The changes since the last save are not kept on the disk.\n\n"},
      {"a folder under the preferences' name and a full disk", true,
       "\"CorvexPreferences.plist\" could not be saved in the folder \"@\": it is a folder, not a file.\n"
       "\"CorvexValues.plist\" could not be saved in the folder \"@\": no space left on the disk.",
       "The changes since the last save are not kept on the disk.\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Env env;
    if (c.folderUnderThePreferences) fs::create_directories(env.PrefsFile());
    const plistfiles::SaveFault full(plistfiles::SaveFault::Step::Write, ENOSPC);
    env.store.ReadPreferences();
    CXDocValues values(nullptr, env.prefs.documentDefaults);
    values.SavePlistToValues(env.currencies);
    ASSERT_FALSE(env.store.SavePreferences());
    ASSERT_FALSE(values.SaveValuesToPlist());
    env.fakes.alerts.shown.clear();
    env.fakes.alerts.answers = {1};
    EXPECT_FALSE(MSavedFileAlerts::AskQuitAnyway({env.store.file.get(), &values.File()}));
    ASSERT_EQ(env.fakes.alerts.shown.size(), 1u);
    std::string message = c.message;
    for (auto at = message.find('@'); at != std::string::npos; at = message.find('@'))
      message.replace(at, 1, MPreferences::DataFolder().string());
    EXPECT_EQ(env.fakes.alerts.shown[0].message, message);
    EXPECT_TRUE(env.fakes.alerts.shown[0].explanation.starts_with(c.explanationStart))
        << env.fakes.alerts.shown[0].explanation;
  }
}

TEST(KeptState, AFailedValuesSaveTellsTheReasonToItsCaller) {
  Env env;
  CXDocValues values(nullptr, env.prefs.documentDefaults);
  plistfiles::SaveFault fault(plistfiles::SaveFault::Step::Write, ENOSPC);
  EXPECT_FALSE(values.SaveValuesToPlist());
  EXPECT_EQ(values.File().SystemError(), ENOSPC);
  EXPECT_TRUE(env.fakes.alerts.shown.empty()) << "the quit asks, not the save";
}

}  // namespace
