#pragma once
// Tells code that runs handlers whether an object survived them. A handler may destroy the very
// window or menu item whose event it answers; the caller keeps a Watch taken before the call
// and touches the object afterwards only when the watch has not expired.
#include <memory>

namespace platform {

class LifeToken {
public:
  LifeToken() = default;
  // A copy is a new object with a life of its own.
  LifeToken(const LifeToken&) : LifeToken() {}
  LifeToken& operator=(const LifeToken&) { return *this; }

  using Watch = std::weak_ptr<const void>;
  Watch Watched() const { return token_; }

private:
  std::shared_ptr<const char> token_ = std::make_shared<const char>(0);
};

}  // namespace platform
