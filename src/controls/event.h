#pragma once
// Events of the platform layer. A control or window raises an event synchronously inside the
// call that caused it, and the one handler its owner installed runs before the call returns,
// as the desktop framework the calculator was designed on does. Observers are a separate,
// many-listener channel through which the renderer learns that a property changed.
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class Signature>
class Event;

// One handler per event, set by the owner (the window that holds the control). Raising an
// event without a handler does nothing and yields a value-initialised result (false for the
// events that may swallow a key or refuse a close).
template <class R, class... Args>
class Event<R(Args...)> {
public:
  void Handle(std::function<R(Args...)> handler) { handler_ = std::move(handler); }
  bool IsHandled() const { return static_cast<bool>(handler_); }
  R operator()(Args... args) const {
    if (!handler_) {
      if constexpr (std::is_void_v<R>) return;
      else return R{};
    }
    return handler_(std::forward<Args>(args)...);
  }

private:
  std::function<R(Args...)> handler_;
};

// Many listeners, each removable by the id it got. Used by renderers and by tests that watch.
template <class... Args>
class Observers {
public:
  int Add(std::function<void(Args...)> listener) {
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
  }
  void Remove(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void Notify(Args... args) const {
    // A listener may remove itself while it runs: walk a copy.
    auto copy = listeners_;
    for (auto& entry : copy) entry.second(args...);
  }
  bool Empty() const { return listeners_.empty(); }

private:
  std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
  int lastId_ = 0;
};

}  // namespace platform
