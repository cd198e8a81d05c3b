#pragma once
// The state of the modifier keys while a key event is handled, as the framework's Keyboard
// object reports it. The renderer sets it before it forwards a key.
namespace platform {

struct KeyboardState {
  bool command = false;  // Ctrl on Linux
  bool shift = false;
  bool option = false;  // Alt on Linux
  bool control = false;
};

KeyboardState& Keyboard();

}  // namespace platform
