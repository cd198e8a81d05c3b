#pragma once
// Whether the keyboard focus is being handed on: a focused control hid or was disabled, and its
// window passes the focus to the next control as Tab would (Window::RecheckFocus). The focus
// handlers that run meanwhile can tell that no one chose the control that takes the focus. The
// windows run on the one UI thread, so one mark serves them all.
namespace platform {

bool HandingOnFocus();

}  // namespace platform
