// The currencies window's form, its owner's slot and its two layout steps.
#include <memory>
#include <utility>

#include "currencies/wcurrencies.h"
#include "texts/loadstrings.h"
#include "texts/locapp.h"
#include "texts/loccurrencies.h"
#include "texts/lochelp.h"
#include "texts/loclanguage.h"
#include "widgets/mwindowstuff.h"
#include "widgets/platformrequests.h"

namespace {

// The form is laid out at this size. Bounds in CreateForm are absolute numbers chosen for 640 by
// 400, so changing a constant here moves none of the buttons or labels.
constexpr int kWidth = 640;
constexpr int kHeight = 400;
// The information lines: small system font, dark grey, centred.
constexpr platform::Color kInfoGrey = 0x666666;
// The two links: bold, dark blue.
constexpr platform::Color kLinkBlue = 0x004080;

const platform::Font kSmallSystem{"SmallSystem", 0, false, false};
const platform::Font kButtonFont{"System", 13, false, false};

// The members of a control array, created in the given order of their indexes.
template <class T, size_t N>
std::array<T*, N> AddArray(platform::Window& window, const char* name, std::array<int, N> order) {
  // The order argument sets only the sequence of creation; each pointer is stored under its own
  // index. With {1, 0, 2, 3} member 1 is created first, yet position 0 still holds index 0. The
  // order must name each index from 0 to N-1 once: nothing checks the range, and an index left out
  // stays null.
  std::array<T*, N> members{};
  for (int i : order) members[static_cast<size_t>(i)] = &window.Add<T>(name, i);
  return members;
}

// The lists' column widths: the ISO code and symbol columns keep 65 and 60 pixels, the others
// share the rest in proportion.
constexpr const char* kListColumnWidths = "180*, 65, 60, 75*, 75*, 100*, 72";

}  // namespace

// C++ initialises members in the order the class declares them, not in the order of this list, so
// moving a line here does not change which control is created first.
WCurrencies::WCurrencies(MCurrencies::WorkingCurrencies& workingCopy)
    : Window("WCurrencies"),
      TabPanelCurrencies(Add<platform::TabPanel>("TabPanelCurrencies")),
      ButtonECB(Add<platform::PushButton>("ButtonECB")),
      ChasingArrowsECB(Add<platform::ProgressWheel>("ChasingArrowsECB")),
      GroupOnline(Add<platform::Label>("GroupOnline")),
      ButtonSave(AddArray<platform::PushButton, 4>(*this, "ButtonSave", {1, 0, 2, 3})),
      WebsiteOANDA(Add<platform::Label>("WebsiteOANDA")),
      WebsiteECB(Add<platform::Label>("WebsiteECB")),
      LabelOnline(AddArray<platform::Label, 4>(*this, "LabelOnline", {0, 1, 2, 3})),
      GroupManualUpdate(Add<platform::Label>("GroupManualUpdate")),
      ButtonCancel(AddArray<platform::PushButton, 4>(*this, "ButtonCancel", {1, 0, 2, 3})),
      ButtonFind(AddArray<platform::PushButton, 3>(*this, "ButtonFind", {2, 0, 1})),
      ListBoxEMU(Add<platform::ListBox>("ListBoxEMU")),
      ButtonDefault(AddArray<platform::PushButton, 3>(*this, "ButtonDefault", {2, 0, 1})),
      LabelEMU(Add<platform::Label>("LabelEMU")),
      LabelECB(Add<platform::Label>("LabelECB")),
      LabelOthers(Add<platform::Label>("LabelOthers")),
      ListBoxECB(Add<platform::ListBox>("ListBoxECB")),
      ListBoxOthers(Add<platform::ListBox>("ListBoxOthers")),
      OTButtonHelp(Add<OTButtonClass>("OTButtonHelp")),
      working(workingCopy) {
  // This comes last because CreateForm uses the control references and arrays bound above.
  CreateForm();
}

WCurrencies::~WCurrencies() = default;

CurrenciesWindowSlot::CurrenciesWindowSlot(MCurrencies::CurrencyTable& live, std::function<void()> dateFormatStep,
                                           std::function<void()> writePreferences)
    : dateFormatStep_(std::move(dateFormatStep)), working_(live) {
  working_.writePreferences = std::move(writePreferences);
}

CurrenciesWindowSlot::~CurrenciesWindowSlot() = default;

// Returns the open window, or builds a new one when there is none. A leftover window that is no
// longer open is replaced, and the old object is destroyed only after the new one has been
// constructed.
WCurrencies& CurrenciesWindowSlot::Window() {
  if (window_ && window_->IsOpen()) return *window_;
  window_ = std::make_unique<WCurrencies>(working_);
  if (dateFormatStep_) window_->SetupSystemDateFormat = dateFormatStep_;
  // The callback captures this slot, so the slot must stay at its address for as long as the
  // window can close.
  window_->Closed = [this] {
    // Ownership is handed on instead of resetting window_ here: the running callback belongs to
    // the closing window, and destroying that window on the spot would destroy the callback while
    // it executes.
    if (window_) platform::ReleaseLater(std::move(window_));
  };
  window_->Show();
  return *window_;
}

// Unlike Window(), this only looks: it creates nothing and gives null when no window is open.
WCurrencies* CurrenciesWindowSlot::OpenWindow() const { return window_ && window_->IsOpen() ? window_.get() : nullptr; }

// Takes a zero-based pane number, usually the thousands of a FindCurrencyIndex code: 2005 / 1000
// gives 2, the list of the others, and 2005 % 1000 - 1 gives row 4. Any number other than 1 or 2
// yields the EMU list, including the 0 that results from a currency not found.
platform::ListBox& WCurrencies::List(int pane) {
  if (pane == 1) return ListBoxECB;
  if (pane == 2) return ListBoxOthers;
  return ListBoxEMU;
}

void WCurrencies::CreateForm() {
  SetTitle(LocWindowCurrencies::Title());
  SetFrame(platform::WindowFrame::Document);
  SetLimits(630, 400, 900, 32000);
  MWindowStuff::CenterOnMainScreen(*this, kWidth, kHeight, 100, 100);

  // The panel is larger than the form on three sides: it starts at -5, ends at 645 across and at
  // 423 down, so those edges fall outside the 640 by 400 window.
  TabPanelCurrencies.SetBounds(-5, 18, 650, 405);
  TabPanelCurrencies.SetLocks(true, true, true, true);
  // The caption order fixes the pane numbers 0 to 3. List, FindCurrencyIndex and the onPane calls
  // below rely on them, so a reordering has to be made in all of them.
  TabPanelCurrencies.SetCaptions({LocWindowCurrencies::PaneEMU(), LocWindowCurrencies::PaneECB(),
                                  LocWindowCurrencies::PaneOther(), LocWindowCurrencies::PaneOnline()});
  auto onPane = [this](platform::Control& c, int pane) { c.SetPanel(&TabPanelCurrencies, pane); };

  // Panes 1 to 3: an information line, a list and a row of buttons.
  platform::Label* infos[3] = {&LabelEMU, &LabelECB, &LabelOthers};
  // Same order as the panes and as List(), since the index i also serves as the pane number.
  platform::ListBox* lists[3] = {&ListBoxEMU, &ListBoxECB, &ListBoxOthers};
  for (int i = 0; i < 3; ++i) {
    platform::Label& info = *infos[i];
    info.SetBounds(20, 56, i == 0 ? 604 : 600, 18);
    info.SetLocks(true, true, true, false);
    info.SetTextFont(kSmallSystem);
    info.SetTextColor(kInfoGrey);
    info.SetAlignment(platform::Align::Center);
    onPane(info, i);

    platform::ListBox& list = *lists[i];
    list.SetBounds(0, 80, kWidth, 270);
    list.SetLocks(true, true, true, true);
    list.SetTextFont(kSmallSystem);
    // Columns are numbered 0 to 6. The count must agree with the seven entries of
    // kListColumnWidths and the seven headings of SetupList.
    list.SetColumnCount(7);
    list.SetHasHeading(true);
    list.SetDefaultRowHeight(18);
    onPane(list, i);

    platform::PushButton& def = *ButtonDefault[i];
    // These button positions are provisional; SetOptimumSizes hides this button and moves Find
    // from 112 to its place at 20.
    def.SetBounds(20, 364, 80, 20);
    def.SetLocks(true, false, false, true);
    def.SetCaption(LocWindowCurrencies::ButtonDefault());
    def.SetTextFont(kButtonFont);
    onPane(def, i);

    platform::PushButton& find = *ButtonFind[i];
    find.SetBounds(112, 364, 80, 20);
    find.SetLocks(true, false, false, true);
    find.SetCaption(LocWindowCurrencies::ButtonFind());
    find.SetTextFont(kButtonFont);
    onPane(find, i);
  }
  for (int i = 0; i < 4; ++i) {
    platform::PushButton& cancel = *ButtonCancel[i];
    // Cancel ends at 528, 12 pixels before Save at 540, and Save ends 20 pixels from the right
    // edge. SetOptimumSizes keeps the same gaps with the final widths.
    cancel.SetBounds(448, 364, 80, 20);
    cancel.SetLocks(false, false, true, true);
    cancel.SetCaption(LocApp::Cancel());
    cancel.SetTextFont(kButtonFont);
    cancel.SetCancel(true);
    onPane(cancel, i);

    platform::PushButton& save = *ButtonSave[i];
    save.SetBounds(540, 364, 80, 20);
    save.SetLocks(false, false, true, true);
    save.SetCaption(LocApp::Save());
    save.SetTextFont(kButtonFont);
    save.SetDefault(true);
    onPane(save, i);
  }
  ButtonECB.SetBounds(222, 364, 100, 20);
  ButtonECB.SetLocks(true, false, false, true);
  ButtonECB.SetCaption(LocWindowCurrencies::ButtonUpdate());
  ButtonECB.SetTextFont(kButtonFont);
  onPane(ButtonECB, 1);
  ChasingArrowsECB.SetBounds(334, 368, 16, 16);
  ChasingArrowsECB.SetLocks(true, false, false, true);
  // Hidden until ButtonECB_Action starts a download.
  ChasingArrowsECB.SetVisible(false);
  onPane(ChasingArrowsECB, 1);

  // Pane 4: notes and links; SetupOnline writes their texts when the window opens. The links
  // reach to 20 pixels from the right edge, room for their https addresses.
  struct Place {
    platform::Label* label;
    int left, top, width, height;
    bool lockRight;
  };
  const Place places[] = {
      {&GroupOnline, 22, 68, 160, 18, false},        {LabelOnline[0], 22, 95, 598, 48, true},
      {&GroupManualUpdate, 22, 224, 300, 18, false}, {LabelOnline[1], 22, 253, 560, 18, false},
      {LabelOnline[2], 52, 278, 150, 18, false},     {&WebsiteECB, 220, 278, 400, 16, false},
      {LabelOnline[3], 52, 304, 150, 18, false},     {&WebsiteOANDA, 220, 305, 400, 16, false},
  };
  for (const Place& p : places) {
    p.label->SetBounds(p.left, p.top, p.width, p.height);
    p.label->SetLocks(true, true, p.lockRight, false);
    p.label->SetTextFont(kSmallSystem);
    onPane(*p.label, 3);
  }
  // The note on online updates runs over several lines.
  LabelOnline[0]->SetMultiline(true);
  // The bold fonts have to follow the loop above, which gives every label in the table the plain
  // one.
  for (platform::Label* heading : {&GroupOnline, &GroupManualUpdate})
    heading->SetTextFont({"SmallSystem", 0, true, false});
  for (platform::Label* link : {&WebsiteECB, &WebsiteOANDA}) {
    link->SetTextFont({"SmallSystem", 0, true, false});
    link->SetTextColor(kLinkBlue);
  }

  // The button is put on no pane, so it does not change with the tabs.
  OTButtonHelp.SetBounds(600, 7, 24, 23);
  // Tab reaches the round help button, as every button of this desktop's windows.
  OTButtonHelp.SetLocks(false, true, true, false);

  // Tab order, pane by pane.
  int tab = 0;
  // The numbers run on across the panes: the first takes 0 to 3, the second 4 to 8 because its
  // update button comes first, the third 9 to 12, and the last 13 and 14.
  for (int i = 0; i < 3; ++i) {
    if (i == 1) ButtonECB.SetTabIndex(tab++);
    ButtonSave[i]->SetTabIndex(tab++);
    ButtonCancel[i]->SetTabIndex(tab++);
    ButtonFind[i]->SetTabIndex(tab++);
    lists[i]->SetTabIndex(tab++);
  }
  ButtonSave[3]->SetTabIndex(tab++);
  ButtonCancel[3]->SetTabIndex(tab++);

  ListBoxEMU.Open.Handle([this] {
    SetupList(ListBoxEMU);
    // FillListEMU only appends, so the list is emptied here; UpdateECB and UpdateOthers empty
    // their own lists.
    ListBoxEMU.DeleteAllRows();
    ListBoxEMU.SetColumnSortDirection(6, -1);
    FillListEMU();
  });
  ListBoxECB.Open.Handle([this] {
    SetupList(ListBoxECB);
    ListBoxECB.SetColumnSortDirection(6, -1);
    UpdateECB();
  });
  ListBoxOthers.Open.Handle([this] {
    SetupList(ListBoxOthers);
    ListBoxOthers.SetColumnSortDirection(6, -1);
    UpdateOthers();
  });
  // Rate, date and show are compared by their numeric cell tags, since text would put 13.76 before
  // 6.55. For other columns the handler returns false and leaves the result untouched.
  ListBoxEMU.CompareRows.Handle(
      [this](int a, int b, int column, int& result) { return ListBoxEMU_CompareRows(a, b, column, result); });
  for (platform::ListBox* list : lists) {
    // The pointer is captured by value, because the local array and the loop variable are gone
    // when the event arrives.
    list->DoubleClick.Handle([this, list] { List_DoubleClick(*list); });
    list->CellBackgroundPaint.Handle([](platform::CellGraphics& g, int, int) { return List_CellBackgroundPaint(g); });
    list->MouseEnter.Handle([list] { list->SetHelpTag(LoadStrings::SetHelpTag(LocHelp::CurrenciesClickToEdit())); });
  }
  LabelEMU.Open.Handle([this] { LabelEMU.SetText(LocWindowCurrencies::InfoEMU()); });
  LabelECB.Open.Handle([this] { LabelECB.SetText(ECBLine(false)); });
  LabelOthers.Open.Handle([this] { LabelOthers.SetText(LocWindowCurrencies::InfoOther()); });
  OTButtonHelp.Open.Handle([this] {
    OTButtonHelp.ButtonStyle = 2;
    OTButtonHelp.SetCaption("?");
    OTButtonHelp.CaptionCentered = true;
    OTButtonHelp.CaptionBold = true;
    OTButtonHelp.CaptionTextSize = 14;
  });
  Open.Handle([this] { Event_Open(); });
  Activate.Handle([this] { Event_Activate(); });
  Deactivate.Handle([this] { Event_Deactivate(); });
  CancelClose.Handle([this](bool appQuitting) { return Event_CancelClose(appQuitting); });
  CloseEvent.Handle([this] { Event_Close(); });
  // The copies of a button share one method and pass no index, so the method is not told which
  // pane's button was pressed.
  for (platform::PushButton* b : ButtonSave) b->Action.Handle([this] { ButtonSave_Action(); });
  for (platform::PushButton* b : ButtonCancel) b->Action.Handle([this] { ButtonCancel_Action(); });
  for (platform::PushButton* b : ButtonFind) b->Action.Handle([this] { ButtonFind_Action(); });
  for (platform::PushButton* b : ButtonDefault) b->Action.Handle([this] { ButtonDefault_Action(); });
  OTButtonHelp.Action.Handle([this](std::int32_t) { OTButtonHelp_Action(); });
  ButtonECB.Action.Handle([this] { ButtonECB_Action(); });
  ButtonECB.MouseEnter.Handle([this] { ButtonECB_MouseEnter(); });
  HTTPSocketECB.Connected.Handle([this] { HTTPSocketECB_Connected(); });
  HTTPSocketECB.Error.Handle([this](int code) { HTTPSocketECB_Error(code); });
  // Only the content is passed on, so a page is accepted or refused by what the reader makes of
  // its text.
  HTTPSocketECB.PageReceived.Handle(
      [this](const std::string&, int, const std::string& content) { HTTPSocketECB_PageReceived(content); });
  // The link receives the function, not the label's text, and asks it for the address at each
  // click.
  WireLink(WebsiteECB, &WCurrencies::WebsiteECBAddress);
  WireLink(WebsiteOANDA, &WCurrencies::WebsiteOANDAAddress);
}

// Places the buttons from their final widths, so it must run after captions and fonts are set.
// Within each step sizing comes before placing, and a button is placed after the one it is
// measured from.
void WCurrencies::SetOptimumSizes() {
  MCarbonDeclares::CDSetControlOptimumSize(ButtonECB);
  for (int i = 0; i < 3; ++i) {
    MCarbonDeclares::CDSetControlOptimumSize(*ButtonFind[i]);
    MCarbonDeclares::CDSetControlOptimumSize(*ButtonDefault[i]);
    ButtonDefault[i]->SetVisible(false);
    ButtonFind[i]->SetLeft(20);
  }
  for (int i = 0; i < 4; ++i) {
    MCarbonDeclares::CDSetControlOptimumSize(*ButtonCancel[i]);
    MCarbonDeclares::CDSetControlOptimumSize(*ButtonSave[i]);
    // In a window 640 wide, a Save button of 90 goes to 640 - 90 - 20 = 530, and a Cancel button
    // of 100 then goes to 530 - 100 - 12 = 418.
    ButtonSave[i]->SetLeft(Width() - ButtonSave[i]->Width() - 20);
    ButtonCancel[i]->SetLeft(ButtonSave[i]->Left() - ButtonCancel[i]->Width() - 12);
  }
  // Needs the first loop to be finished, as it starts from the second pane's Find button: with a
  // width of 80 the update button lands at 20 + 80 + 12 = 112.
  ButtonECB.SetLeft(ButtonFind[1]->Left() + ButtonFind[1]->Width() + 12);
  ChasingArrowsECB.SetLeft(ButtonECB.Left() + ButtonECB.Width() + 20);
}

void WCurrencies::LanguageSpecific() {
  const std::string language = LocLanguage::Language();
  if (language == "Dutch" || language == "Italian" || language == "French") {
    // The current font is copied, changed in size and written back, which keeps its other
    // attributes.
    platform::Font tabs = TabPanelCurrencies.TextFont();
    tabs.size = 12;
    TabPanelCurrencies.SetTextFont(tabs);
  }
  // A separate test, not an alternative: Italian gets both the smaller tabs and the smaller
  // information line.
  if (language == "Italian") {
    platform::Font info = LabelEMU.TextFont();
    info.size = 10;
    LabelEMU.SetTextFont(info);
  }
  ListBoxEMU.SetColumnWidths(kListColumnWidths);
  // Reading the widths back from the first list keeps the columns of all three alike.
  ListBoxECB.SetColumnWidths(ListBoxEMU.ColumnWidths());
  ListBoxOthers.SetColumnWidths(ListBoxEMU.ColumnWidths());
}
