#pragma once
// Events of the platform layer. A control or window raises an event synchronously inside the
// call that caused it, and the one handler its owner installed runs before the call returns,
// as the desktop framework the calculator was designed on does. Observers are a separate,
// many-listener channel through which the renderer learns that a property changed.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

template <class Signature>
class Event;

// One handler per event, set by the owner (the window that holds the control). Raising an
// event without a handler does nothing and yields a value-initialised result (false for the
// events that may swallow a key or refuse a close). A handler may install another handler for
// its own event while it runs: the running one lives on until it returns.
template <class R, class... Args>
class Event<R(Args...)> {
public:
  void Handle(std::function<R(Args...)> handler) {
    if (handler)
      handler_ = std::make_shared<const std::function<R(Args...)>>(std::move(handler));
    else
      handler_.reset();
  }
  bool IsHandled() const { return static_cast<bool>(handler_); }
  R operator()(Args... args) const {
    if (!handler_) {
      if constexpr (std::is_void_v<R>)
        return;
      else
        return R{};
    }
    const auto running = handler_;
    return (*running)(std::forward<Args>(args)...);
  }

private:
  std::shared_ptr<const std::function<R(Args...)>> handler_;
};

// Many listeners, each removable by the id it got. Used by renderers and by tests that watch.
// A listener removed while a notification runs (by itself or by an earlier listener) is not
// called again; one added while it runs is called from the next notification on.
template <class... Args>
class Observers {
public:
  int Add(std::function<void(Args...)> listener) {
    listeners_.push_back(std::make_shared<Entry>(Entry{++lastId_, std::move(listener), false}));
    return lastId_;
  }
  void Remove(int id) {
    std::erase_if(listeners_, [id](const auto& entry) {
      if (entry->id != id) return false;
      entry->removed = true;
      return true;
    });
  }
  void Notify(Args... args) const {
    const auto walk = listeners_;
    // The walk shares the entries, so a listener outlives its removal during its own call.
    for (const auto& entry : walk)
      if (!entry->removed) entry->listener(args...);
  }
  bool Empty() const { return listeners_.empty(); }

private:
  struct Entry {
    int id;
    std::function<void(Args...)> listener;
    bool removed;
  };
  std::vector<std::shared_ptr<Entry>> listeners_;
  int lastId_ = 0;
};

}  // namespace platform
