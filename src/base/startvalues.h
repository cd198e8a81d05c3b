#pragma once
// The start-up values of the program's module-level values, so that tests can put them back.
//
// Every module that keeps values at namespace scope lists them once in a StartValues object
// defined beside them (after their definitions, so that their own initialisers have run). The
// object keeps a copy of each value as it stands when the program starts; ResetForTests() puts
// every listed value of every module linked into the program back to that copy, and an owning
// pointer back to empty. The test programs call it before every test, so no test sees what
// another left behind, whatever their order. A guard test fails when a library defines a
// module-level value that no StartValues lists.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace platform {

// Puts every listed module-level value back to its start-up value.
void ResetForTests();

class StartValues {
public:
  template <class... T>
  explicit StartValues(T&... values) {
    (Keep(values), ...);
    Register();
  }
  StartValues(const StartValues&) = delete;
  StartValues& operator=(const StartValues&) = delete;

  // Puts the values of this list back.
  void Reset() const;

private:
  template <class T>
  struct IsUniquePtr : std::false_type {};
  template <class T, class D>
  struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};

  template <class T>
  void Keep(T& value) {
    if constexpr (IsUniquePtr<T>::value) {
      resets_.push_back([&value] { value.reset(); });
    } else {
      resets_.push_back([&value, start = value] { value = start; });
    }
  }
  void Register() const;

  std::vector<std::function<void()>> resets_;
};

}  // namespace platform
