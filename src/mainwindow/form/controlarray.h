#pragma once
// A control array of a window form: members addressed by the index the form gives them, with
// gaps where the form has no member (the main window's Prefix has members 0, 3, 4 and 5 only).
// The window owns the members; the array only finds them.
//
// array(i) is the member itself and throws std::out_of_range for an index without a member, as
// the framework raises an out-of-bounds error; Find(i) answers nullptr instead. Iterating walks
// the members in index order and skips the gaps.
#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/event.h"

template <class T, std::size_t N>
class ControlArray {
public:
  ControlArray() = default;
  explicit ControlArray(const std::array<T*, N>& members) : members_(members) {}

  T* Find(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return nullptr;
    return members_[static_cast<std::size_t>(index)];
  }
  T& operator()(int index) const {
    T* member = Find(index);
    if (!member) throw std::out_of_range("no member " + std::to_string(index) + " in this control array");
    return *member;
  }
  // One past the highest index the array may have.
  static constexpr std::size_t Bound() { return N; }

  // Attaches one handler to the same event of every member; the handler receives the member,
  // whose Index() tells it which one raised the event.
  template <class Base, class... Args>
  void Handle(platform::Event<void(Args...)> Base::*event,
              std::type_identity_t<std::function<void(T&, Args...)>> handler) const {
    for (T& member : *this) (member.*event).Handle([&member, handler](Args... args) { handler(member, args...); });
  }

  class iterator {
  public:
    iterator(const std::array<T*, N>* members, std::size_t at) : members_(members), at_(at) { Skip(); }
    T& operator*() const { return *(*members_)[at_]; }
    iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    bool operator==(const iterator& other) const { return at_ == other.at_; }

  private:
    void Skip() {
      while (at_ < N && (*members_)[at_] == nullptr) ++at_;
    }
    const std::array<T*, N>* members_;
    std::size_t at_;
  };
  iterator begin() const { return iterator(&members_, 0); }
  iterator end() const { return iterator(&members_, N); }

private:
  std::array<T*, N> members_{};
};
