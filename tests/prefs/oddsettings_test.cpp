// The settings names when what they lead to is no regular file: a link to a folder of the
// user's, a named pipe, a link to a named pipe, a link to the zero device or a folder in place of the
// preferences, the values, the property list of release 3.2 and the preferences of an earlier
// release. The start never waits and holds no more than the files' limit, uses the defaults and
// tells the user what is there under the file's own name; nothing the name leads to is renamed,
// moved or written; the quit writes a new file where a link of the program's folder was set
// aside, and refuses to save over a name that is itself such a thing.
#include <gtest/gtest.h>

#include <functional>

#include "plist/safefile.h"
#include "prefs/cxdocvalues.h"
#include "prefs/savedfilealerts.h"
#include "prefstest.h"
#include "support/oddnames.h"
#include "testpaths.h"
#include "texts/localizedstring.h"

namespace {

namespace fs = std::filesystem;
using oddnames::Odd;
using prefstest::Env;

// Where each settings name lives, and whether the program writes it (its own folder) or only
// reads it (the configuration folder, files of earlier releases).
struct SettingsName {
  const char* what;
  std::function<fs::path(Env&)> name;
  bool written;
};

const SettingsName kSettingsNames[] = {
    {"the preferences", [](Env& env) { return env.PrefsFile(); }, true},
    {"the values", [](Env& env) { return env.ValuesFile(); }, true},
    {"the property list of release 3.2",
     [](Env& env) { return env.fakes.folders.Preferences() / MPreferences::kOlderPlistName; }, false},
    {"the preferences of an earlier release",
     [](Env& env) { return env.fakes.folders.Preferences() / MPreferences::kResourceforkPrefsName; }, false},
};

// The start's reading of the settings, and the quit's saves with what they answer: true when every
// save went through.
bool StartAndQuit(Env& env) {
  env.store.ReadPreferences();
  CXDocValues values(nullptr, env.prefs.documentDefaults);
  values.SavePlistToValues(env.currencies);
  const bool preferencesSaved = env.store.SavePreferences();
  if (!preferencesSaved) MSavedFileAlerts::ShowNotSaved(*env.store.file);
  const bool valuesSaved = values.SaveValuesToPlist();
  if (!valuesSaved) MSavedFileAlerts::ShowNotSaved(values.File());
  return preferencesSaved && valuesSaved;
}

TEST(OddSettings, ANameThatLeadsToNoRegularFileIsToldLeftAloneAndTheStartGoesOnWithTheDefaults) {
  const Odd kinds[] = {Odd::LinkToFolder, Odd::NamedPipe, Odd::LinkToNamedPipe, Odd::LinkToDevZero, Odd::Folder};
  for (const SettingsName& settings : kSettingsNames) {
    for (Odd odd : kinds) {
      SCOPED_TRACE(std::string(oddnames::Describe(odd)) + " as " + settings.what);
      Env env;
      const fs::path name = settings.name(env);
      const fs::path home = env.fakes.folders.root / "home";
      if (!oddnames::Make(odd, name, home)) continue;  // no device node may be made here
      const std::string homeBefore = oddnames::Picture(home);
      const std::string leadsTo = oddnames::IsLink(odd) ? fs::read_symlink(name).string() : "";
      oddnames::PipeWatchdog watchdog({plistfiles::LinkTarget(name)});
      const long memoryBefore = oddnames::PeakMemoryKb();

      const bool saved = StartAndQuit(env);

      EXPECT_EQ(watchdog.freed, 0) << "the start waited in the open of a pipe";
      EXPECT_LT(oddnames::PeakMemoryKb() - memoryBefore, 64 * 1024) << "kilobytes more at the peak";
      EXPECT_TRUE(env.prefs.saveValuesOnQuit) << "the defaults";
      EXPECT_EQ(oddnames::Picture(home), homeBefore) << "what the name leads to is untouched";

      const std::vector<platform::AlertRequest>& alerts = env.fakes.alerts.shown;
      ASSERT_FALSE(alerts.empty());
      const platform::AlertRequest& told = alerts[0];
      const std::string cause = oddnames::IsFolder(odd) ? "is a folder, not a file" : "is not a regular file";
      EXPECT_EQ(told.message.find("\"" + name.filename().string() + "\" in the folder \"" +
                                  name.parent_path().string() + "\" " + cause),
                0u)
          << told.message;

      const bool setAside = settings.written && oddnames::IsLink(odd);
      const fs::path aside = name.parent_path() / (name.filename().string() + ".unreadable");
      if (setAside) {
        EXPECT_EQ(fs::read_symlink(aside).string(), leadsTo) << "the link itself is kept aside";
        EXPECT_NE(told.explanation.find("kept unchanged as \"" + aside.filename().string() + "\""), std::string::npos)
            << told.explanation;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name))) << "the quit wrote a new file";
        EXPECT_TRUE(saved);
        EXPECT_EQ(alerts.size(), 1u);
      } else {
        EXPECT_FALSE(fs::exists(fs::symlink_status(aside)));
        if (oddnames::IsLink(odd)) {
          EXPECT_EQ(fs::read_symlink(name).string(), leadsTo);
        }
        EXPECT_NE(told.explanation.find("It stays as it is"), std::string::npos) << told.explanation;
      }
      if (settings.written && !oddnames::IsLink(odd)) {
        EXPECT_FALSE(saved) << "no save takes the place of what the user put there";
        ASSERT_EQ(alerts.size(), 2u);
        EXPECT_EQ(alerts[1].message.find("\"" + name.filename().string() + "\" could not be saved"), 0u)
            << alerts[1].message;
        EXPECT_NE(alerts[1].explanation.find(oddnames::IsFolder(odd)
                                                 ? "Reason: it is a folder, not a file."
                                                 : "Reason: it is not a regular file but a device, a named pipe or "
                                                   "a socket."),
                  std::string::npos)
            << alerts[1].explanation;
      }
      if (!settings.written) {
        EXPECT_TRUE(saved) << "the program's own files are written";
        EXPECT_EQ(alerts.size(), 1u);
      }
      EXPECT_EQ(fs::symlink_status(name).type(),
                setAside
                    ? fs::file_type::regular
                    : (oddnames::IsLink(odd) ? fs::file_type::symlink
                                             : (odd == Odd::Folder ? fs::file_type::directory : fs::file_type::fifo)));
    }
  }
}

// What stood under the name is moved away while the program runs, as the quit's question advises:
// the next save writes a new file under the name, for a folder and for a named pipe alike.
TEST(OddSettings, ANameFreedWhileTheProgramRunsTakesTheNextSave) {
  for (Odd odd : {Odd::Folder, Odd::NamedPipe}) {
    SCOPED_TRACE(oddnames::Describe(odd));
    Env env;
    ASSERT_TRUE(oddnames::Make(odd, env.PrefsFile(), env.fakes.folders.root / "home"));
    env.store.ReadPreferences();
    env.prefs.saveValuesOnQuit = false;
    EXPECT_FALSE(env.store.SavePreferences());
    fs::rename(env.PrefsFile(), env.fakes.folders.root / "moved away");
    EXPECT_TRUE(env.store.SavePreferences());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(env.PrefsFile())));
    EXPECT_EQ(fs::symlink_status(env.fakes.folders.root / "moved away").type(),
              odd == Odd::Folder ? fs::file_type::directory : fs::file_type::fifo);
    env.StartAgain();
    env.store.ReadPreferences();
    EXPECT_FALSE(env.prefs.saveValuesOnQuit) << "the file written is read at the next start";
  }
}

// The next start after a link was set aside reads the file the quit wrote, without a word.
TEST(OddSettings, TheFileWrittenInPlaceOfASetAsideLinkIsReadAtTheNextStart) {
  Env env;
  ASSERT_TRUE(oddnames::Make(Odd::LinkToFolder, env.PrefsFile(), env.fakes.folders.root / "home"));
  env.store.ReadPreferences();
  env.prefs.saveValuesOnQuit = false;
  ASSERT_TRUE(env.store.SavePreferences());
  env.StartAgain();
  env.fakes.alerts.shown.clear();
  env.store.ReadPreferences();
  EXPECT_TRUE(env.fakes.alerts.shown.empty());
  EXPECT_FALSE(env.prefs.saveValuesOnQuit);
}

// A preferences file kept as a link to a regular file (a set of dotfiles) is read through the
// link and written where it leads, as before.
TEST(OddSettings, ALinkToARegularFileIsStillReadAndWrittenThrough) {
  Env env;
  const fs::path dotfile = env.fakes.folders.root / "dotfiles" / "corvex.plist";
  prefstest::WriteFile(dotfile, prefstest::PlistText("\t<key>General</key>\n\t<dict>\n\t\t<key>SaveValuesOnQuit</key>\n"
                                                     "\t\t<false/>\n\t</dict>\n"));
  fs::create_directories(env.PrefsFile().parent_path());
  fs::create_symlink(dotfile, env.PrefsFile());
  env.store.ReadPreferences();
  EXPECT_TRUE(env.fakes.alerts.shown.empty());
  EXPECT_FALSE(env.prefs.saveValuesOnQuit);
  env.prefs.copyValuesOnSwitch = false;
  ASSERT_TRUE(env.store.SavePreferences());
  EXPECT_TRUE(fs::is_symlink(env.PrefsFile()));
  EXPECT_NE(prefstest::ReadFile(dotfile).find("CopyValuesOnSwitch"), std::string::npos);
}

// The alerts speak the interface language: the new texts are there in each translation.
TEST(OddSettings, TheAlertIsInTheInterfaceLanguage) {
  Env env;
  ASSERT_TRUE(oddnames::Make(Odd::Folder, env.ValuesFile(), env.fakes.folders.root / "home"));
  env.fakes.folders.resources = CORVEX_RESOURCES_DIR;
  texts::SetCurrentLanguage("de");
  env.store.ReadPreferences();
  CXDocValues values(nullptr, env.prefs.documentDefaults);
  texts::SetCurrentLanguage("en");
  texts::ClearTranslations();
  ASSERT_EQ(env.fakes.alerts.shown.size(), 1u);
  EXPECT_NE(env.fakes.alerts.shown[0].message.find("ist ein Ordner, keine Datei"), std::string::npos)
      << env.fakes.alerts.shown[0].message;
  EXPECT_NE(env.fakes.alerts.shown[0].explanation.find("Es bleibt, wie es ist."), std::string::npos)
      << env.fakes.alerts.shown[0].explanation;
}

}  // namespace
