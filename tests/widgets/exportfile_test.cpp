// Saving the export buffer: the dialog's request, the safe write, the alert that names a file
// that could not be saved, and the buffer emptied after every save.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/fakes.h"
#include "testpaths.h"
#include "texts/localizedstring.h"
#include "texts/translations.h"
#include "widgets/exportfile.h"
#include "widgets/exporttext.h"

namespace fs = std::filesystem;

namespace {
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in a folder.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct ExportFileTest : ::testing::Test {
  platform::FakeServices fakes;
  fs::path folder = fakes.folders.root / "exports";
  ExportText buffer;
  ExportFile::LastFolders lastFolders;
  void SetUp() override {
    fs::create_directories(folder);
    buffer.SetText("");
  }
  void TearDown() override {
    buffer.SetText("");
    texts::ClearTranslations();
    texts::SetCurrentLanguage("en");
  }
};
}  // namespace

TEST_F(ExportFileTest, EachKindHasItsOwnFilterNamedAfterItsFormat) {
  struct Case {
    int kind;
    std::string extension, filter, title;
  };
  const Case cases[] = {{0, ".txt", "Text", "Save Table"},
                        {1, ".xlsx", "Excel Workbook", "Save as Excel Document"},
                        {2, ".rtf", "Rich Text Format", "Save as Word Document"}};
  for (const Case& c : cases) {
    fakes.fileDialogs.answers = {folder / "mine"};
    fakes.fileDialogs.asked.clear();
    EXPECT_EQ(ExportFile::Extension(c.kind), c.extension);
    const auto chosen =
        ExportFile::AskFile(lastFolders, c.kind, "Corvex Results" + c.extension, "Save", "Save Table...");
    ASSERT_TRUE(chosen.has_value()) << c.kind;
    EXPECT_EQ(*chosen, folder / "mine");
    ASSERT_EQ(fakes.fileDialogs.asked.size(), 1u);
    const platform::SaveFileRequest& asked = fakes.fileDialogs.asked[0];
    EXPECT_EQ(asked.proposedName, "Corvex Results" + c.extension);
    EXPECT_EQ(asked.prompt, "Save");
    EXPECT_EQ(asked.title, c.title) << "a short title, not the prompt";
    EXPECT_EQ(asked.filterName, c.filter);
    EXPECT_EQ(asked.extensions, std::vector<std::string>{c.extension.substr(1)});
  }
  EXPECT_FALSE(ExportFile::AskFile(lastFolders, 0, "x", "", "").has_value()) << "no answer queued cancels";
  fakes.fileDialogs.asked.clear();
  EXPECT_EQ(ExportFile::Extension(3), "");
  EXPECT_FALSE(ExportFile::AskFile(lastFolders, 3, "x", "", "").has_value());
  EXPECT_TRUE(fakes.fileDialogs.asked.empty()) << "no dialog for an unknown kind";
}

// Each language of the bundle names the file types in its own words, and each name stays with its
// extension; no name holds a parenthesis, which file dialogs read as the start of the patterns.
TEST_F(ExportFileTest, EachLanguageNamesTheFileTypesInItsOwnWords) {
  struct Case {
    const char* language;
    const char* names[ExportFile::kKinds];
  };
  const Case cases[] = {
      {"en", {"Text", "Excel Workbook", "Rich Text Format"}},
      {"it", {"File di testo", "Cartella di lavoro di Excel", "Formato RTF"}},
      {"fr", {"Fichier texte", "Classeur Excel", "Format RTF"}},
      {"nl", {"Tekstbestand", "Excel-werkmap", "RTF-document"}},
      {"de", {"Textdatei", "Excel-Arbeitsmappe", "RTF-Dokument"}},
  };
  fakes.folders.resources = CORVEX_RESOURCES_DIR;
  const char* const extensions[ExportFile::kKinds] = {"txt", "xlsx", "rtf"};
  for (const Case& c : cases) {
    texts::SetTranslations(c.language, texts::ReadBundleTranslations(c.language));
    texts::SetCurrentLanguage(c.language);
    for (int kind = 0; kind < ExportFile::kKinds; ++kind) {
      fakes.fileDialogs.answers = {folder / "mine"};
      fakes.fileDialogs.asked.clear();
      ASSERT_TRUE(ExportFile::AskFile(lastFolders, kind, "Corvex", "", "Save Results...").has_value());
      const platform::SaveFileRequest& asked = fakes.fileDialogs.asked.at(0);
      EXPECT_EQ(asked.filterName, c.names[kind]) << c.language << " kind " << kind;
      EXPECT_EQ(asked.extensions, std::vector<std::string>{extensions[kind]}) << c.language << " kind " << kind;
      EXPECT_EQ(asked.filterName.find_first_of("()"), std::string::npos) << c.language << ": " << asked.filterName;
    }
  }
}

// The dialog of each kind opens where a file of that kind was last chosen; a cancelled dialog
// forgets nothing.
TEST_F(ExportFileTest, EachKindOpensInTheFolderLastUsedForIt) {
  const fs::path sheets = folder / "sheets", texts = folder / "texts";
  auto ask = [&](int kind, const fs::path& answer) {
    fakes.fileDialogs.asked.clear();
    fakes.fileDialogs.answers.clear();
    if (!answer.empty()) fakes.fileDialogs.answers = {answer};
    ExportFile::AskFile(lastFolders, kind, "name", "", "");
    return fakes.fileDialogs.asked.at(0).folder;
  };
  EXPECT_EQ(ask(1, sheets / "a.xlsx"), "") << "none yet: the documents folder";
  EXPECT_EQ(ask(0, texts / "b.txt"), "");
  EXPECT_EQ(ask(1, {}), sheets.string());
  EXPECT_EQ(ask(0, {}), texts.string());
  EXPECT_EQ(ask(2, {}), "");
  EXPECT_EQ(lastFolders, (std::array<std::string, 3>{texts.string(), sheets.string(), ""}));
}

TEST_F(ExportFileTest, ASavedBufferIsWrittenAndEmptied) {
  buffer.SetSelText("Corvex\nA\tB\n");
  EXPECT_TRUE(ExportFile::SaveBuffer(buffer, folder / "r.txt", 0));
  EXPECT_EQ(ReadAll(folder / "r.txt"), "Corvex\nA\tB\n");
  EXPECT_EQ(buffer.Text(), "");
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

// A folder that is a regular file cannot hold a file for any user, root included.
TEST_F(ExportFileTest, AnUnwritablePathShowsTheAlertWithTheFileName) {
  std::ofstream(folder / "plain") << "x";
  for (int kind = 0; kind < 3; ++kind) {
    fakes.alerts.shown.clear();
    buffer.SetSelText("text\t1,000.00\n");
    const std::string name = "Corvex Results" + ExportFile::Extension(kind);
    const fs::path file = folder / "plain" / name;
    EXPECT_FALSE(ExportFile::SaveBuffer(buffer, file, kind)) << kind;
    ASSERT_EQ(fakes.alerts.shown.size(), 1u) << kind;
    const platform::AlertRequest& alert = fakes.alerts.shown[0];
    EXPECT_EQ(alert.icon, platform::AlertRequest::Icon::Stop);
    EXPECT_EQ(alert.message, "Error");
    EXPECT_EQ(alert.explanation, "The file \"" + name + "\" could not be saved in the folder \"" +
                                     (folder / "plain").string() + "\".\rReason: a part of the path is not a folder.");
    EXPECT_EQ(alert.actionCaption, "OK");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(buffer.Text(), "") << "the buffer is emptied after a failed save too";
  }
}

// A write that fails halfway, here at the size limit of a file, leaves the old file whole and no
// temporary file, and the alert names the file's folder and the true cause, for the workbook too,
// whose library writes its files itself.
TEST_F(ExportFileTest, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
  std::string schedule = "Period\tDate\tPayment\tBalance\n";
  for (int row = 1; row <= 2000; ++row) schedule += std::to_string(row) + "\t09/27/1906\t193.33\t9,856.67\n";
  std::signal(SIGXFSZ, SIG_IGN);
  for (int kind = 0; kind < ExportFile::kKinds; ++kind) {
    const std::string name = "old" + ExportFile::Extension(kind);
    const fs::path file = folder / name;
    std::ofstream(file, std::ios::binary) << "old content\n";
    fakes.alerts.shown.clear();
    buffer.SetSelText(schedule);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = ExportFile::SaveBuffer(buffer, file, kind);
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(written) << name;
    EXPECT_EQ(ReadAll(file), "old content\n") << name;
    ASSERT_EQ(fakes.alerts.shown.size(), 1u) << name;
    EXPECT_EQ(fakes.alerts.shown[0].explanation, "The file \"" + name + "\" could not be saved in the folder \"" +
                                                     folder.string() + "\".\rReason: the file is too large.");
    EXPECT_EQ(Names(folder), std::vector<std::string>{name}) << "no temporary file is left behind";
    fs::remove(file);
  }
}

namespace {
// The pipe end a writer stopped by the file size limit reports on.
int gStoppedWriter = -1;
// Tells the test that the writer reached the limit, in the middle of a write, and waits there for
// its kill.
void WaitForTheKill(int) {
  (void)!::write(gStoppedWriter, "w", 1);
  for (;;) ::pause();
}

}  // namespace

// A workbook save killed halfway (kill -9 here; a power cut alike) leaves its temporary file
// beside the file only, under the program's own pattern, and nothing in the temporary folder; the
// next save of the file removes it.
TEST_F(ExportFileTest, TheNextSaveOfAWorkbookWhoseSaveWasKilledHalfwayLeavesTheFileOnly) {
  const fs::path temporaries = fakes.folders.root / "tmp";
  fs::create_directories(temporaries);
  const fs::path file = folder / "schedule.xlsx";
  std::string schedule = "Period\tDate\tPayment\tBalance\n";
  for (int row = 1; row <= 3000; ++row) schedule += std::to_string(row) + "\t09/27/1906\t193.33\t9,856.67\n";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setenv("TMPDIR", temporaries.c_str(), 1);
    // A write that would take a file past 64 KiB stops the writer where it stands.
    gStoppedWriter = ready[1];
    std::signal(SIGXFSZ, WaitForTheKill);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
    buffer.SetSelText(schedule);
    const char sign = ExportFile::SaveBuffer(buffer, file, ExportFile::Spreadsheet) ? 's' : 'f';
    (void)!::write(ready[1], &sign, 1);
    ::_exit(0);
  }
  ::close(ready[1]);
  char sign = 0;
  ASSERT_EQ(::read(ready[0], &sign, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(sign, 'w') << "the save was stopped halfway";
  ASSERT_EQ(::kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(Names(temporaries), std::vector<std::string>{}) << "nothing in the temporary folder";
  const std::vector<std::string> left = Names(folder);
  ASSERT_EQ(left.size(), 1u) << "the killed save left its temporary file";
  EXPECT_TRUE(left[0].starts_with(".schedule.xlsx.corvexsave-")) << left[0];

  buffer.SetSelText("Year\tBalance\n1\t900.00\n");
  EXPECT_TRUE(ExportFile::SaveBuffer(buffer, file, ExportFile::Spreadsheet));
  EXPECT_EQ(Names(folder), std::vector<std::string>{"schedule.xlsx"});
  EXPECT_EQ(Names(temporaries), std::vector<std::string>{});
  EXPECT_TRUE(fakes.alerts.shown.empty());
}

// The workbook is put together beside its file: a temporary folder that cannot hold a file does
// not stop the save, and the library's passing files, which lose their names as soon as they are
// made, are made in the target's folder: the folder's watch sees them come.
TEST_F(ExportFileTest, AWorkbookSaveNeedsNothingOfTheTemporaryFolder) {
  const fs::path notAFolder = fakes.folders.root / "tmp";
  std::ofstream(notAFolder) << "x";
  const char* before = std::getenv("TMPDIR");
  const std::string saved = before ? before : "";
  ::setenv("TMPDIR", notAFolder.c_str(), 1);
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, folder.c_str(), IN_CREATE), 0);
  buffer.SetSelText("Year\tBalance\n1\t900.00\n");
  const bool written = ExportFile::SaveBuffer(buffer, folder / "r.xlsx", ExportFile::Spreadsheet);
  if (before)
    ::setenv("TMPDIR", saved.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  std::vector<std::string> passing;
  std::string made;
  alignas(inotify_event) char events[4096];
  for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;) {
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      const std::string name = event->len > 0 ? event->name : "";
      made += name + " ";
      if (!name.starts_with(".r.xlsx.corvexsave-")) passing.push_back(name);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  ::close(watch);
  EXPECT_TRUE(written);
  EXPECT_TRUE(fakes.alerts.shown.empty()) << fakes.alerts.shown.at(0).explanation;
  EXPECT_EQ(Names(folder), std::vector<std::string>{"r.xlsx"});
  EXPECT_FALSE(passing.empty()) << "no passing file of the library made in the target's folder; made there: " << made;
}

TEST_F(ExportFileTest, TheAlertIsInTheInterfaceLanguage) {
  texts::SetCurrentLanguage("de");
  ExportFile::ShowNotSaved("/data/Zins.doc", std::make_error_code(std::errc::no_space_on_device));
  ASSERT_EQ(fakes.alerts.shown.size(), 1u);
  EXPECT_EQ(fakes.alerts.shown[0].explanation,
            "Die Datei „Zins.doc“ konnte nicht im Ordner „/data“ gespeichert werden.\r"
            "Grund: kein freier Platz mehr auf dem Datenträger.");
}

// Each way a write can fail is named to the user in words, with the file and its folder.
TEST_F(ExportFileTest, EachFailureNamesItsCause) {
  const struct {
    std::errc error;
    const char* words;
  } exportFailureCases[] = {
      {std::errc::permission_denied, "permission denied"},
      {std::errc::no_space_on_device, "no space left on the disk"},
      {std::errc::read_only_file_system, "the disk is read-only"},
      {std::errc::no_such_file_or_directory, "the file or folder does not exist"},
  };
  for (const auto& c : exportFailureCases) {
    const std::string text = ExportFile::NotSavedText("/home/ann/Exports/Loan.txt", std::make_error_code(c.error));
    EXPECT_EQ(text,
              std::string("The file \"Loan.txt\" could not be saved in the folder \"/home/ann/Exports\".\rReason: ") +
                  c.words + ".");
  }
}
