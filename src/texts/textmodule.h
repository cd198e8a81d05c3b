#pragma once
// A module of named texts: each text has a dotted name ("LocApp.Cancel"), the key of its
// wording in every language's resources, and an English default used where a language has no
// wording. The modules' functions look their text up anew at every call, so a text always
// follows the language current at that moment.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace texts {

struct NamedText {
  std::string_view name;
  std::string_view englishDefault;
};

class TextModule {
public:
  template <std::size_t N>
  constexpr TextModule(std::string_view name, const NamedText (&texts)[N]) : name_(name), texts_(texts) {}

  constexpr std::string_view Name() const { return name_; }
  constexpr std::span<const NamedText> Texts() const { return texts_; }

  // The row of a member ("Cancel" in "LocApp"), resolved while compiling: a member that the
  // module lacks fails the build instead of yielding a wrong text.
  consteval std::size_t Row(std::string_view member) const {
    for (std::size_t row = 0; row < texts_.size(); ++row) {
      const std::string_view name = texts_[row].name;
      if (name.size() == name_.size() + 1 + member.size() && name.starts_with(name_) && name[name_.size()] == '.' &&
          name.ends_with(member))
        return row;
    }
    throw "no such text in this module";
  }

  // The wording of the row's text in the language (the current one when empty), else its
  // English default.
  std::string Text(std::size_t row, std::string_view language) const;

private:
  std::string_view name_;
  std::span<const NamedText> texts_;
};

// The pattern with "%1" ... "%9" replaced by the values in their order, in one pass, so that a
// value holding "%2" stays as it is. A placeholder without a value stays.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace texts
