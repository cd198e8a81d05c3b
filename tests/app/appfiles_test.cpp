// The data folders and the file-name converters.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/appfiles.h"
#include "formatting/textconverters.h"
#include "platform/fakes.h"

namespace {

namespace fs = std::filesystem;

// The settings go to the configuration folder; the maker's folder for the rate tables stays in
// the application-data folder.
TEST(AppFiles, FirstStartCreatesMakerAndDataFolder) {
  platform::FakeServices fakes;
  const fs::path appData = fakes.folders.ApplicationData();
  const fs::path config = fakes.folders.Preferences();
  fs::create_directories(appData);
  ASSERT_FALSE(fs::exists(config / "Orvantek"));
  EXPECT_EQ(App::DataFolder(), config / "Orvantek" / "Corvex");
  EXPECT_TRUE(fs::is_directory(config / "Orvantek" / "Corvex"));
  EXPECT_FALSE(fs::exists(App::DataFolder() / "CorvexPreferences.plist"));
  EXPECT_FALSE(fs::exists(appData / "Orvantek" / "Corvex"));
  EXPECT_EQ(App::OrvantekFolder(), appData / "Orvantek");
  EXPECT_TRUE(fs::is_directory(appData / "Orvantek"));
}

TEST(AppFiles, ExistingMakerFolderGetsDataFolderAndKeepsItsFiles) {
  platform::FakeServices fakes;
  const fs::path maker = fakes.folders.Preferences() / "Orvantek";
  fs::create_directories(maker);
  std::ofstream(maker / "other.txt") << "kept";
  EXPECT_EQ(App::DataFolder(), maker / "Corvex");
  EXPECT_TRUE(fs::is_directory(maker / "Corvex"));
  std::ifstream in(maker / "other.txt");
  std::string content;
  in >> content;
  EXPECT_EQ(content, "kept");
}

// A table name with accented letters, in either Unicode form, becomes a file name and comes back
// as the same bytes: the converters neither normalise nor re-encode.
TEST(AppFiles, TableNamesRoundTripThroughTheConverters) {
  App::SetupTextConverters();
  ASSERT_TRUE(MGlobalsAndConstants::gConvertFilenameToText && MGlobalsAndConstants::gConvertTextToFilename);
  const std::vector<std::string> names{"Zinssätze 2024",         "Taux d'intérêt", "Cafe\xCC\x81 (decomposed)",
                                       "Caf\xC3\xA9 (composed)", "plain",          ""};
  for (const std::string& name : names) {
    const std::string file = MGlobalsAndConstants::gConvertTextToFilename->Convert(name);
    EXPECT_EQ(file, name) << "typed name " << name;
    EXPECT_EQ(MGlobalsAndConstants::gConvertFilenameToText->Convert(file), name) << "file name " << file;
  }
}

TEST(AppFiles, AccentedTableFileNameIsFoundAgain) {
  platform::FakeServices fakes;
  App::SetupTextConverters();
  const fs::path folder = fakes.folders.Documents();
  fs::create_directories(folder);
  const std::string typed = "Prêts à taux variable";
  std::ofstream(folder / MGlobalsAndConstants::gConvertTextToFilename->Convert(typed)) << "x";
  std::vector<std::string> shown;
  for (const auto& entry : fs::directory_iterator(folder))
    shown.push_back(MGlobalsAndConstants::gConvertFilenameToText->Convert(entry.path().filename().string()));
  EXPECT_EQ(shown, std::vector<std::string>{typed});
}

}  // namespace
