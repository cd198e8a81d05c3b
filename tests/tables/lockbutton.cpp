#include "lockbutton.h"

#include "controls/custom/cficonbutton.h"

namespace tablestest {

LockButton::LockButton() : button_(std::make_unique<CFIconButton>("ButtonLock")) {}
LockButton::~LockButton() = default;
std::int32_t LockButton::Icon() const { return button_->Icon(); }
std::string LockButton::HelpTag() const { return button_->HelpTag(); }

}  // namespace tablestest
