// Text of any content pasted or typed into the number, date and file-name fields, under both
// sets of number separators: validation, the paste check and key filtering never crash.
#include <string>

#include "formatting/numberformatting.h"
#include "fuzzsupport.h"
#include "platform/window.h"
#include "widgets/oteditdatefield.h"
#include "widgets/oteditfilenamefield.h"
#include "widgets/oteditnumberfield.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& fakes = fuzzsupport::Services();
  const std::string text(fuzzsupport::AsText(data, size));
  const bool european = size > 0 && (data[0] & 1);
  fakes.numberFormat.decimal = european ? "," : ".";
  fakes.numberFormat.thousands = european ? "." : ",";
  MNumberFormatting::SetupNumberFormatting();

  platform::Window w("W");
  auto& number = w.Add<OTEditNumberField>("Number");
  number.Properties(true, false, -1e9, 1e12, 1);
  auto& date = w.Add<OTEditDateField>("Date");
  auto& name = w.Add<OTEditFilenameField>("Name");
  for (platform::TextField* f : {static_cast<platform::TextField*>(&number), static_cast<platform::TextField*>(&date),
                                 static_cast<platform::TextField*>(&name)}) {
    f->Paste(text);
    f->SetText(text);
    f->SetSelection(0, 1);
    for (size_t i = 0; i < text.size() && i < 64; ++i) f->TypeKey(std::string(1, text[i]));
  }
  number.IsValidCheck();
  (void)number.MinimumString();
  (void)number.MaximumString();
  return 0;
}
