// The country and the year and gender pop-ups of the life tables shown in QComboBoxes, joined as
// their windows join them: a user's choice reaches the model as one Change, and rebuilding the
// rows raises none.
#include <QComboBox>
#include <QtTest>

#include "lifetables/lifetablefolder.h"
#include "lifetables/lifetablesdictionary.h"
#include "lifetables/popupcountrychoices.h"
#include "lifetables/popuplifetablechoices.h"
#include "platform/fakes.h"
#include "platform/window.h"
#include "qt/qtservices.h"
#include "qt/windowhost.h"
#include "texts/localizedstring.h"
#include "texts/popuplists.h"

// Drives the two life-table pop-ups through their combo boxes and counts the Change events that
// the models raise. The fixture writes a few table files to a fake folder, indexes them and fills
// the global country lists, which both tests read through the pop-ups. The first test links the
// pop-ups, so that a new country refills the year list and selects its default table. The second
// leaves them unlinked and checks that refilling clears the combo's selection but not the choice
// stored in the model.
class LifeTablePopupsTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void cleanupTestCase();
  void userChoicesRaiseOneChangeEach();
  void rebuildsRaiseNothing();

private:
  qtui::QtServices services_;
  // Only the folders of these fakes go into service, through initTestCase; the other services stay
  // as they were.
  platform::FakeServices fakes_{platform::FakeServices::DoNotInstall};
  LifeTableFolder folder_{fakes_};
  platform::ServiceSet previous_;
  OTLifeTablesDictionary lifeTables_;
};

void LifeTablePopupsTest::initTestCase() {
  previous_ = platform::InstalledServices();
  platform::ServiceSet set = previous_;
  set.folders = &fakes_.folders;
  platform::InstallServices(set);
  texts::SetCurrentLanguage("en");
  // The rows checked below follow from the file names: NCHS US 2004 M becomes "2004 M" under US,
  // and HMD DEE 2005 F becomes "2005 East F" under DE.
  for (const char* name :
       {"HMD DEU 2005 F", "HMD DEU 2005 M", "HMD DEE 2005 F", "HMD DEE 2005 M", "NCHS US 2005 F", "NCHS US 2004 M"})
    folder_.Write(name, "x\n");
  // Comes after the folders are installed and the files written, since the index has to contain
  // these tables.
  lifeTables_.Rebuild();
  // Names and IDs are parallel lists, so Germany and DE share index 1. The empty entry at index 0
  // gives no row: three entries make two rows in the combo.
  MGlobalsAndConstants::gPopupLifeTableCountryName = {"", "Germany", "United States"};
  MGlobalsAndConstants::gPopupLifeTableCountryID = {"", "DE", "US"};
}

void LifeTablePopupsTest::cleanupTestCase() {
  MGlobalsAndConstants::gPopupLifeTableCountryName = {""};
  MGlobalsAndConstants::gPopupLifeTableCountryID = {""};
  platform::InstallServices(previous_);
}

void LifeTablePopupsTest::userChoicesRaiseOneChangeEach() {
  platform::Window w("WLifeTable");
  auto& country = w.Add<OTPopupCountryChoices>("PopupLifeTableCountry");
  auto& year = w.Add<OTPopupLifeTableChoices>("PopupLifeTableYear");
  country.UseIndex(lifeTables_);
  year.UseIndex(lifeTables_);
  country.SetBounds(10, 10, 160, 22);
  year.SetBounds(180, 10, 160, 22);
  QStringList countries, tables;
  country.Open.Handle([&] { country.SetupCountries(); });
  // One country change runs the whole chain: refill the years, select the default, and through
  // that raise the year's own Change, which records the table.
  country.Change.Handle([&] {
    countries << QString::fromStdString(country.CountryIDSet);
    year.SetupCountry(country.CountryIDSet);
    year.SetDefault();
  });
  year.Change.Handle([&] { tables << QString::fromStdString(year.TableSet); });
  qtui::WindowHost host(w);
  w.Show();
  auto* countryCombo = qobject_cast<QComboBox*>(host.ViewOf(country)->Widget());
  auto* yearCombo = qobject_cast<QComboBox*>(host.ViewOf(year)->Widget());
  QVERIFY(countryCombo && yearCombo);
  QCOMPARE(countryCombo->count(), 2);
  QCOMPARE(countryCombo->itemText(1), QString("United States"));
  // Filling the rows on opening selects nothing, and so no Change has been raised yet.
  QCOMPARE(countryCombo->currentIndex(), -1);
  QVERIFY(countries.isEmpty());

  country.SetDefault();  // what a window does once it is built
  QCOMPARE(countries, QStringList{"US"});
  QCOMPARE(yearCombo->count(), 2);
  QCOMPARE(yearCombo->itemText(1), QString("2004 M"));
  QCOMPARE(tables, QStringList{"NCHS US 2005 F"});

  // Qt emits activated only for a user's choice, not when code sets the index, so emitting it
  // stands for the click.
  emit countryCombo->activated(0);  // the user picks Germany
  QCOMPARE(countries, (QStringList{"US", "DE"}));
  // Germany has four tables, DEU F, DEU M, DEE F and DEE M in that order, so row 2 is the east's
  // women and row 3 the east's men.
  QCOMPARE(yearCombo->count(), 4);
  QCOMPARE(yearCombo->itemText(2), QString("2005 East F"));
  QCOMPARE(yearCombo->currentIndex(), 0);
  QCOMPARE(tables, (QStringList{"NCHS US 2005 F", "HMD DEU 2005 F"}));

  emit yearCombo->activated(3);  // the user picks the east's men
  QCOMPARE(tables.size(), 3);
  QCOMPARE(tables.last(), QString("HMD DEE 2005 M"));
  // Emitting activated does not move the combo itself. Key_Up reaches row 2 only if the model's
  // choice has already set the widget to row 3.
  QTest::keyClick(yearCombo, Qt::Key_Up);  // the keyboard moves one row up
  QCOMPARE(tables.size(), 4);
  QCOMPARE(tables.last(), QString("HMD DEE 2005 F"));
  // Choosing the current row again is not a change, so the list stays at four entries.
  emit yearCombo->activated(2);  // the row already selected
  QCOMPARE(tables.size(), 4);
  QCOMPARE(countries.size(), 2);
}

void LifeTablePopupsTest::rebuildsRaiseNothing() {
  platform::Window w("WMain");
  auto& country = w.Add<OTPopupCountryChoices>("PopupLifeTableCountry");
  auto& year = w.Add<OTPopupLifeTableChoices>("PopupLifeTableYear");
  country.UseIndex(lifeTables_);
  year.UseIndex(lifeTables_);
  // One counter serves both pop-ups; with no link between them, each selection below adds exactly
  // one.
  int changes = 0;
  country.Change.Handle([&] { ++changes; });
  year.Change.Handle([&] { ++changes; });
  qtui::WindowHost host(w);
  w.Show();
  auto* countryCombo = qobject_cast<QComboBox*>(host.ViewOf(country)->Widget());
  auto* yearCombo = qobject_cast<QComboBox*>(host.ViewOf(year)->Widget());
  QVERIFY(countryCombo && yearCombo);
  country.SetupCountries();
  year.SetupCountry("DE");
  QCOMPARE(changes, 0);
  year.SetTable("HMD DEE 2005 F");
  country.SetValueCountries("DE");
  QCOMPARE(changes, 2);
  QCOMPARE(yearCombo->currentText(), QString("2005 East F"));

  // Refilling drops the combo's selection to -1 without a Change, while TableSet and CountryIDSet
  // keep the last choice, even though the US rows do not contain that German table.
  year.SetupCountry("US");
  country.SetupCountries();
  QCOMPARE(changes, 2);
  QCOMPARE(yearCombo->count(), 2);
  QCOMPARE(yearCombo->currentIndex(), -1);
  QCOMPARE(countryCombo->count(), 2);
  QCOMPARE(countryCombo->currentIndex(), -1);
  QCOMPARE(year.TableSet, std::string("HMD DEE 2005 F"));
  QCOMPARE(country.CountryIDSet, std::string("DE"));
}

QTEST_MAIN(LifeTablePopupsTest)
#include "tst_lifetablepopups.moc"
