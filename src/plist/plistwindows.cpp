// Colours and window frames in property lists.
#include <string>

#include "base/utf8.h"
#include "platform/window.h"
#include "plist/plistdict.h"

using plistkeys::Same;

namespace {

std::string ColorText(platform::Color color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (int shift : {16, 8, 0}) {
    const unsigned component = (color >> shift) & 0xFF;
    text += kDigits[component >> 4];
    text += kDigits[component & 0xF];
  }
  return text;
}

// The hexadecimal number at the start of a group of characters; 0 when it begins with none.
unsigned HexGroup(std::string_view group) {
  unsigned value = 0;
  for (char c : group) {
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      break;
    value = value * 16 + static_cast<unsigned>(d);
  }
  return value & 0xFF;
}

}  // namespace

void plistDict::SetColor(std::string_view key, platform::Color color) {
  if (CheckType(key, "string") == 0) return;
  Store(key, "string", ColorText(color));
}

platform::Color plistDict::GetColor(std::string_view key, platform::Color defaultColor) {
  if (!Exists(key)) SetColor(key, defaultColor);
  const std::string type = GetType(key);
  if (!Same(type, "string")) {
    SetError(true, "Type Mismatch: " + std::string(key) + " is a " + type);
    return 0x000000;
  }
  // Red is the first two characters, green the third and fourth, blue the last two: a short
  // text such as "FF" gives its one group to red and to blue.
  const std::string text = GetValue(key);
  const int length = platform::utf8::Length(text);
  const unsigned red = HexGroup(platform::utf8::Mid(text, 0, 2));
  const unsigned green = HexGroup(platform::utf8::Mid(text, 2, 2));
  const unsigned blue = HexGroup(platform::utf8::Mid(text, length > 2 ? length - 2 : 0, 2));
  return (red << 16) | (green << 8) | blue;
}

void plistDict::AppendColor(platform::Color color) { AppendElement("string", ColorText(color)); }

plistDict* plistDict::DictUnder(std::string_view key) {
  if (!Exists(key)) AddChild(key);
  const std::string type = GetType(key);
  if (!Same(type, "dict")) {
    SetError(true, "Type Mismatch: " + std::string(key) + " is a " + type);
    return nullptr;
  }
  return &child(key);
}

void plistDict::StoreWindow(const platform::Window& window) {
  SetString("windowName", window.Title());
  plistDict* frame = DictUnder("WindowPos");
  if (!frame) return;
  frame->SetInteger("left", window.Left());
  frame->SetInteger("top", window.Top());
  frame->SetInteger("width", window.Width());
  frame->SetInteger("height", window.Height());
}

void plistDict::SetWindow(std::string_view key, const platform::Window& window) {
  plistDict* entry = DictUnder(key);
  if (!entry) return;
  SetSearchFlag(key, false);
  entry->StoreWindow(window);
}

void plistDict::GetWindow(std::string_view key, platform::Window& window) {
  if (!Exists(key)) SetWindow(key, window);
  plistDict* entry = DictUnder(key);
  if (!entry) return;
  window.SetTitle(entry->GetString("windowName"));
  plistDict* frame = entry->DictUnder("WindowPos");
  if (!frame) return;
  window.SetBounds(frame->GetInteger("left"), window.Top(), window.Width(), window.Height());
  window.SetBounds(window.Left(), frame->GetInteger("top"), window.Width(), window.Height());
  window.SetBounds(window.Left(), window.Top(), frame->GetInteger("width"), window.Height());
  window.SetBounds(window.Left(), window.Top(), window.Width(), frame->GetInteger("height"));
}

void plistDict::AppendWindow(const platform::Window& window) {
  if (!CheckArray()) return;
  AppendDict();
  index(indexOf)->StoreWindow(window);
}
