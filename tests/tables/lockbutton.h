#pragma once
// The editor's lock button for tests that also use list boxes: the drawn controls and the list's
// kinds each define a platform::Canvas, so the button is made in a source file of its own.
#include <cstdint>
#include <memory>
#include <string>

class CFIconButton;

namespace tablestest {

class LockButton {
public:
  LockButton();
  ~LockButton();
  CFIconButton& button() { return *button_; }
  std::int32_t Icon() const;
  std::string HelpTag() const;

private:
  std::unique_ptr<CFIconButton> button_;
};

}  // namespace tablestest
