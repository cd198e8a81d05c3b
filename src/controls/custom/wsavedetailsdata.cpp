#include "controls/custom/wsavedetailsdata.h"

WSaveDetailsData::WSaveDetailsData()
    : platform::Window("WSaveDetailsData"),
      OutField(Add<StyledTextArea>("OutField")),
      EditFilename(Add<platform::TextField>("EditFilename")) {
  SetTitle("Corvex Data");
  SetBounds(Left(), Top(), 301, 398);
  SetLimits(64, 64, 32000, 32000);
  OutField.SetTextFont({"Geneva", 9, false, false});
  OutField.SetBounds(-1, 30, 303, 355);
  OutField.SetLocks(true, true, true, true);
  OutField.SetTabIndex(1);
  OutField.SetSelTextSize(9);
  EditFilename.SetTextFont({"System", 10, false, false});
  EditFilename.SetBounds(62, 5, 225, 18);
  EditFilename.SetTabIndex(0);
}

WSaveDetailsData& WSaveDetailsData::Instance() {
  // Never destroyed: producers may reach it until the very end of the program.
  static WSaveDetailsData* window = new WSaveDetailsData();
  return *window;
}
