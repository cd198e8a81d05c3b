#pragma once
// Life tables for the main window's model tests: the index scanned from the bundle's life-table
// folder (the shipped one, or a test's own folder of small files whose source line is their own
// name, so the loaded table tells which one it was) and the country lists the country pop-up is
// filled from. The life calculations can only be chosen when tables exist; the country lists are put
// back at the end.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "lifetables/lifetablefolder.h"
#include "lifetables/lifetablereaders.h"
#include "lifetables/lifetablesdictionary.h"
#include "platform/fakes.h"
#include "texts/popuplists.h"

class LifeTableBundle {
public:
  // The bundle scans into the index given.
  explicit LifeTableBundle(OTLifeTablesDictionary& index)
      : index_(index),
        savedNames_(MGlobalsAndConstants::gPopupLifeTableCountryName),
        savedIDs_(MGlobalsAndConstants::gPopupLifeTableCountryID) {
    MGlobalsAndConstants::gPopupLifeTableCountryName = {"",     "Canada", "France", "Netherlands", "United States",
                                                        "Italy"};
    MGlobalsAndConstants::gPopupLifeTableCountryID = {"", "CA", "FR", "NL", "US", "IT"};
  }
  ~LifeTableBundle() {
    MGlobalsAndConstants::gPopupLifeTableCountryName = savedNames_;
    MGlobalsAndConstants::gPopupLifeTableCountryID = savedIDs_;
  }
  LifeTableBundle(const LifeTableBundle&) = delete;
  LifeTableBundle& operator=(const LifeTableBundle&) = delete;

  // A folder of the test's own files in place of the shipped tables.
  void UseOwnFolder(platform::FakeServices& fakes) { folder_ = std::make_unique<LifeTableFolder>(fakes); }
  void Write(std::initializer_list<std::string> names) const {
    for (const std::string& name : names) folder_->Write(name, name + "\nd\n\nh\n0\t100\t0\t1\n1\t50\t50\t1\n");
  }
  void Remove(const std::string& name) const { folder_->Remove(name); }
  // The index of the folder as it is now.
  void Scan() const { index_.Rebuild(); }

private:
  OTLifeTablesDictionary& index_;
  std::unique_ptr<LifeTableFolder> folder_;
  std::vector<std::string> savedNames_;
  std::vector<std::string> savedIDs_;
};
