#pragma once
// One node of a property-list tree: a dictionary, whose entries are named by keys, or an array,
// whose entries are elements named by their position ("0", "1", ...). Every entry carries a type
// tag ("dict", "array", "string", "integer", "real", "boolean", "date", "data"); a value entry
// holds its value as text, a dict or array entry owns a child node. A tag met in a file that is
// none of these is kept as the type of a value entry and written back as a string.
//
// No operation throws or returns a status: errors go through SetError into the owning plist's
// error and errorMessage, which the caller reads after the operation it cares about. A getter
// with a default stores the default under a missing key, so reading a tree also completes it
// and the next save writes the defaults.
//
// Keys, child names and type tags compare without regard to ASCII letter case (keyfold.h).
// Entries keep the order in which they were first stored; storing again under a key leaves the
// entry in its place, and removing one closes the gap.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/color.h"
#include "base/localdatetime.h"
#include "plist/entryindex.h"
#include "plist/keyfold.h"

namespace platform {
class CheckBox;
class Label;
class ListBox;
class PopupMenu;
class RadioButton;
class TextField;
class Window;
}  // namespace platform

class plist;
class PlistLineReader;
class PlistLineWriter;

// Dates of "date" entries: calendar and clock fields in local time, written as
// year-MM-DDTHH:MM:SSZ without any time-zone conversion (the closing "Z" is ignored on reading).
using plistDate = platform::LocalDateTime;

class plistDict {
public:
  plistDict();
  ~plistDict();
  plistDict(const plistDict&) = delete;
  plistDict& operator=(const plistDict&) = delete;

  // The key under which the node stands in its parent: "root" for the root, the decimal index
  // for an element of an array.
  std::string name;
  // On an array node, the index given to the element last appended or read; -1 when none.
  std::int32_t indexOf = -1;
  bool isArray = false;
  plistDict* parent = nullptr;
  // The file object of the tree; none for a tree built in memory only (which reports nothing).
  plist* rootClass = nullptr;
  // The entry cursor: position in entry order and the flag set when it ran past the last entry.
  std::int32_t currentIndex = 0;
  bool eof = false;
  // The node's absolute path as last built by AbsolutePath.
  std::string path;

  // Reading the store's own layout line by line (plistreader.cpp), as the binary converter
  // reads the text the writer made. Replaces the node's entries by those read from the stream,
  // up to and including the node's closing line; with read false (or no stream) the node stays
  // empty. False when the node's text was incomplete; what was read is kept.
  bool Load(PlistLineReader* stream, const std::string& name, bool isArray, plistDict* parent, plist* rootClass,
            bool read);
  // Reading XML text whatever its layout (plistdocument.cpp): this node becomes the dictionary
  // whose opening tag ends at pos, named name and owned by rootClass, with the entries up to its
  // closing tag; pos is left after that tag. False when the text ends first or nests deeper than
  // kPlistMaxNesting; what was read is kept.
  bool ReadXml(std::string_view text, size_t& pos, const std::string& name, plist* rootClass);
  // Writing (plistwriter.cpp): the node's entries as lines, each led by level TABs.
  void Write(PlistLineWriter& stream, std::int32_t level) const;
  // The same lines with a search marker after every key line, each ended by LF, appended to the
  // clipboard's text: a debugging aid.
  void Dump(std::int32_t level) const;
  static std::string BracketsToCode(std::string_view text);
  static std::string CodeToBrackets(std::string_view text);
  // The text without its leading characters below code 32 (TAB, LF, CR ...); blanks stay.
  static std::string_view LStripNonPrintingChars(std::string_view text);

  // Entries and navigation.
  bool Exists(std::string_view key) const;
  std::int32_t count() const { return static_cast<std::int32_t>(entries_.size()); }
  // The child node standing under key; a missing key gets a new empty dict entry. A key that
  // holds a plain value sets the "Child exists: " error and gives a detached empty node, which
  // belongs to no entry and is never written.
  plistDict& child(std::string_view key);
  void AddChild(std::string_view key);
  // The child named by the decimal text of n; none when there is none (a value element too).
  plistDict* index(std::int32_t n);
  // Removes the element at position n of an array node; later elements move down by one.
  void Remove(std::int32_t n);
  // Removes the entry key with its subtree; a text that reads as a whole number is taken as a
  // position, as Remove(n).
  void Remove(std::string_view key);
  void MoveFirst();
  void MoveNext();
  void MoveLast();
  std::string CurrentKey();
  void SetError(bool flag, const std::string& message) const;

  // Typed values (plistvalues.cpp).
  std::string GetType(std::string_view key) const;
  bool TypeOK(std::string_view key) const;
  // 2 when the node has no entry key, 1 when its tag is type, 0 (and the error set) otherwise.
  std::int32_t CheckType(std::string_view key, std::string_view type) const;
  static std::string MakeTwoDigits(std::int32_t n);
  void SetString(std::string_view key, std::string_view text);
  void SetInteger(std::string_view key, double x);
  void SetBoolean(std::string_view key, bool b);
  void SetDate(std::string_view key, const plistDate& date);
  void SetReal(std::string_view key, double x);
  void SetData(std::string_view key, std::string_view text);
  std::string GetValue(std::string_view key, std::string_view defaultValue = {});
  std::string GetString(std::string_view key, std::string_view defaultValue = {});
  std::string GetData(std::string_view key, std::string_view defaultValue = {});
  std::int32_t GetInteger(std::string_view key, std::int32_t defaultValue = 0);
  // A text that is no number, or one beyond the range of a double, reads as 0.
  double GetDouble(std::string_view key, double defaultValue = 0);
  double GetReal(std::string_view key, double defaultValue = 0);
  bool GetBoolean(std::string_view key, bool defaultValue = true);
  // With one argument the default is the current date and time.
  std::optional<plistDate> GetDate(std::string_view key);
  std::optional<plistDate> GetDate(std::string_view key, const plistDate& defaultValue);

  // Real numbers (plistreal.cpp): one text form whatever the system's number format.
  void SetDouble(std::string_view key, double x);
  static std::string PlistFormatDouble(double x, std::int32_t decimals);
  static std::string PlistFormatDecimals(std::int32_t n);
  static std::int32_t PlistPrecisionValue(double x);

  // Arrays (plistarrays.cpp).
  bool CheckArray() const;
  bool AddArray(std::string_view key);
  void AppendInteger(std::int32_t n);
  void AppendDouble(double x);
  void AppendString(std::string_view text);
  void AppendData(std::string_view text);
  void AppendBoolean(bool b);
  void AppendDate(const plistDate& date);
  void AppendDict();
  void AppendArray();

  // Control state (plistcontrols.cpp). A list box or pop-up menu is kept under its name, ".",
  // and its control-array index ("Sizes.2"), as a dictionary of the selected row's text
  // ("default") and all rows ("elements": strings, or arrays of cell strings for a list box of
  // two or more columns). A text or check control is kept under its name alone, so the members
  // of a control array share one entry. The restores add the stored rows after the control's
  // own; a missing entry is stored from the control first, so the control keeps its state.
  void SetListbox(const platform::ListBox& box);
  void GetListbox(platform::ListBox& box, bool select);
  void AppendListbox(const platform::ListBox& box);
  void SetPopup(const platform::PopupMenu& menu);
  void GetPopup(platform::PopupMenu& menu, bool select);
  void AppendPopup(const platform::PopupMenu& menu);
  // A range of strings as an array under key; the range is clamped to the list.
  void SetList(std::string_view key, const std::vector<std::string>& list, std::int32_t first, std::int32_t last);
  // The array under key as a new list: from position 0 with flag 0, otherwise behind one empty
  // string at position 0.
  void GetList(std::string_view key, std::vector<std::string>& list, std::int32_t flag);
  void AppendList(const std::vector<std::string>& list, std::int32_t first, std::int32_t last);
  void SetEditField(const platform::TextField& field);
  void GetEditField(platform::TextField& field);
  void SetTextField(const platform::TextField& field);
  void GetTextField(platform::TextField& field);
  void SetStaticText(const platform::Label& label);
  void GetStaticText(platform::Label& label);
  void SetCheckbox(const platform::CheckBox& box);
  void GetCheckbox(platform::CheckBox& box);
  void SetRadio(const platform::RadioButton& button);
  void GetRadio(platform::RadioButton& button);

  // Colours and windows (plistwindows.cpp). A colour is a string of six upper-case hexadecimal
  // digits, red, green, blue ("FF8000"); a window a dictionary of its title ("windowName") and
  // its frame ("WindowPos": "left", "top", "width", "height").
  void SetColor(std::string_view key, platform::Color color);
  platform::Color GetColor(std::string_view key, platform::Color defaultColor = 0x000000);
  void AppendColor(platform::Color color);
  void SetWindow(std::string_view key, const platform::Window& window);
  void GetWindow(std::string_view key, platform::Window& window);
  void AppendWindow(const platform::Window& window);

  // Paths and whole entries (plistpaths.cpp).
  // ":root" and the names of the nodes below the root down to this one, each after a ":"; the
  // walk stops at the first ancestor named "root". Also kept in path.
  std::string AbsolutePath();
  void BuildPath(const plistDict* node, std::string& pathText) const;
  // Copies the entry key, with everything below it, into destination (appended there when it
  // is an array, else under newName, or key when newName is empty), then removes the source
  // when removeSource is set and the copy succeeded.
  void Move(std::string_view key, plistDict* destination, bool removeSource, std::string_view newName);
  void Move(std::string_view key, plistDict* destination);
  void Copy(std::string_view key, plistDict* destination);
  void Rename(std::string_view key, std::string_view newName);

  // Read access to the entries beyond the typed getters, for the search, the writers and tests.
  // The key at position i of entry order (the empty text beyond the last).
  std::string KeyAt(std::int32_t i) const;
  // Whether the entry holds a value text (a value entry whose multi-line value never closed in
  // the file read has a type but no text).
  bool HasValue(std::string_view key) const;
  // The value text as stored, with no default stored and no error set; empty when none.
  std::string RawValue(std::string_view key) const;
  // The search flag of an entry: none when the entry has none.
  std::optional<bool> SearchFlag(std::string_view key) const;
  void SetSearchFlag(std::string_view key, bool flag);
  // The first child named key, without creating one; none when there is none.
  const plistDict* ChildNamed(std::string_view key) const;
  std::int32_t ChildCount() const { return static_cast<std::int32_t>(children_.size()); }
  plistDict& ChildAt(std::int32_t i) const { return *children_[static_cast<size_t>(i)]; }
  const std::string& ChildNameAt(std::int32_t i) const { return childrenNames_[static_cast<size_t>(i)]; }

private:
  friend class plist;
  // Empties the node entirely: entries, children, place in a tree and cursor.
  void Reset();

  struct Entry {
    std::string key;
    std::string type;
    std::string value;
    bool hasValue = false;
    bool hasSearchFlag = false;
    bool searched = false;
  };

  // The position of the entry key in entry order; -1 when none.
  std::int32_t EntryPosition(std::string_view key) const;
  Entry* Find(std::string_view key);
  const Entry* Find(std::string_view key) const;
  // The entry key, added at the end of entry order when missing.
  Entry& Ensure(std::string_view key);
  // Stores a value entry: its text, its tag, and its search flag false.
  void Store(std::string_view key, std::string_view type, std::string text);
  plistDict& NewChild(std::string_view key, bool array);
  // Appends an element at the end of an array node; on a dictionary node sets the error.
  void AppendElement(std::string_view type, std::string text);
  void AppendContainer(bool array);
  // Index of the first child named key; -1 when none.
  std::int32_t ChildIndex(std::string_view key) const;
  // Indexes of every child named key, in child order.
  const std::vector<std::int32_t>* ChildIndexes(std::string_view key) const;
  void RemoveChildAt(std::int32_t i);
  // Removes the entry named key with its subtree, whatever the key reads as.
  void RemoveKeyed(std::string_view key);
  // The dictionary under key, added when missing; none, with a type mismatch reported, when
  // key holds anything else.
  plistDict* DictUnder(std::string_view key);
  // A list box's or pop-up menu's entry made afresh under key; its "elements" array, or none.
  plistDict* NewListEntry(const std::string& key, std::string_view selected);
  bool CopyValue(const std::string& key, const std::string& type, plistDict& destination, const std::string& target);
  bool MoveEntry(std::string_view key, plistDict& destination, bool removeSource, std::string_view newName);
  void StoreWindow(const platform::Window& window);
  void RebuildEntryIndex();
  void ClearEntries();
  bool LoadNode(PlistLineReader* stream, const std::string& name, bool isArray, plistDict* parent, plist* rootClass,
                bool read, int depth);
  void WriteLines(PlistLineWriter& out, std::int32_t level, bool dump) const;

  std::vector<Entry> entries_;
  plistkeys::EntryIndex entryIndex_;
  std::vector<std::unique_ptr<plistDict>> children_;
  std::vector<std::string> childrenNames_;
  // Child positions by name; rebuilt after a removal or a rename.
  mutable std::unordered_map<std::string, std::vector<std::int32_t>, plistkeys::FoldHash, plistkeys::FoldEqual>
      childIndex_;
  mutable bool childIndexStale_ = false;
  // What child() hands out for a key that holds a plain value.
  std::unique_ptr<plistDict> detached_;
};
