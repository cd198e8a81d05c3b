#pragma once
// A window its owner keeps and shows on demand: made on first use and anew after it was closed,
// so that every opening starts from the window's first state.
#include <memory>

namespace App {

template <class W>
class WindowSlot {
public:
  W& Window() {
    if (!window_ || window_->IsClosed()) window_ = std::make_unique<W>();
    return *window_;
  }

private:
  std::unique_ptr<W> window_;
};

}  // namespace App
