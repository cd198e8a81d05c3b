#include "currencies/oteditsymbol.h"

#include "base/utf8.h"
#include "platform/services.h"

namespace {

// The code points of a UTF-8 text, each as its own text.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

constexpr int kLongestPaste = 3;

}  // namespace

OTEditSymbol::OTEditSymbol(std::string name, int index) : TextField(std::move(name), index) {}

void OTEditSymbol::EnableOwnMenuItems(platform::MenuBar& bar) {
  if (!ClipboardOK())
    if (auto* paste = bar.Find("EditPaste")) paste->SetEnabled(false);
}

void OTEditSymbol::SetupAdmitted() {
  admitted = CurrencySymbols() + Alpha() + DeleteKey() + EnterKey() + ReturnKey() + TabKey() + Arrows() +
             BackSpaceKey() + Period();
}

bool OTEditSymbol::TextOK(const std::string& text) const {
  const auto chars = Characters(text);
  if (chars.size() > kLongestPaste) return false;
  const auto allowed = Characters(admitted);
  for (const std::string& c : chars) {
    bool found = false;
    for (const std::string& a : allowed) found = found || a == c;
    if (!found) return false;
  }
  return true;
}

bool OTEditSymbol::ClipboardOK() const { return TextOK(platform::TheClipboard().Text()); }

bool OTEditSymbol::PasteAllowed(const std::string& text) const { return TextOK(text) && TextField::PasteAllowed(text); }
