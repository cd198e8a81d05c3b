#pragma once
// The currencies window: one tab panel with four panes (the currencies fixed to the euro, those
// updated online from the central bank's reference rates, those updated by hand, and a page of
// online resources). Every edit goes to the working copies of the currency table
// (workingcurrencies.h); Save makes them live. The window exists at most once: its owner keeps
// it in a CurrenciesWindowSlot.
//
// The lists show one currency per row. Column 0's cell tag holds the currency index, and every
// step that looks for a currency's row goes by that tag, never by the row's place, so that the
// rows can be sorted. The rate, date and "Show" cells keep their values as tags too.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "currencies/httpsocketecb.h"
#include "currencies/mcurrencies.h"
#include "currencies/workingcurrencies.h"
#include "platform/kinds.h"
#include "platform/window.h"
#include "widgets/otbuttonclass.h"

namespace MCurrencies {
// The question about unsaved changes, asked over the window: 1 Save Changes, 2 Review Changes,
// 3 Discard Changes, 0 for any other answer.
std::int32_t AskSaveCurrenciesChanges(platform::Window& window);
}  // namespace MCurrencies

class WCurrencies : public platform::Window {
public:
  // The window edits the working copy it is handed; its owner keeps both.
  explicit WCurrencies(MCurrencies::WorkingCurrencies& workingCopy);
  ~WCurrencies() override;

  // The lists by pane (0 EMU, 1 online, 2 manual).
  platform::ListBox& List(int pane);

  // Rendering of the lists.
  // The row code of a currency: list number (0 EMU, 1 online, 2 manual) x 1000 + its row from 1;
  // 0 when no row holds it. The list is chosen by the currency's kind.
  std::int32_t FindCurrencyIndex(std::int32_t index) const;
  // Renders the currency's row anew from the working copies (the EMU rows take their rate and
  // date from the live table) and sets the modified mark by the whole table.
  void UpdateCurrencyInList(std::int32_t index);
  // Shows the pane of the currency's list, selects only its row and scrolls it to the top. A
  // currency without a row shows the EMU pane with nothing selected.
  void ShowCurrencyInList(std::int32_t index);
  // Renders every rate, date and rounding cell and the online pane's line in the current
  // formats; touches no tag and not the modified mark.
  void ResetCurrencyDatesAndNumbers();
  // Rebuild the online list (15 to 184, kind "ECB") and the manual list (15 to 183 of no kind,
  // then 184 whatever its kind), each in index order.
  void UpdateECB();
  void UpdateOthers();

  // Layout steps of the open step.
  void SetOptimumSizes();
  void LanguageSpecific();
  // The texts and links of the online-resources pane.
  void SetupOnline();
  // Sets or clears the modified mark.
  void SetDirty(bool dirty);
  // Whether a working copy differs from the live table (any currency, or the download date).
  bool WorkingCopiesChanged() const;

  // The addresses of the two link labels.
  static std::string WebsiteECBAddress();
  static std::string WebsiteOANDAAddress();
  // The help page of a pane; empty outside 0 to 3.
  static std::string HelpAnchor(int pane);

  // The window's answer when the quit is refused because of it: a beep, and the window comes
  // to the front.
  void CancelQuit();
  // Makes the working copies live and writes the preferences, as Save Changes does, and clears
  // the modified mark; the window stays open.
  void SaveChanges();

  // The sheet attached now, or nullptr.
  platform::Window* Sheet() const { return sheet_.get(); }
  // A sheet that closes hands itself back; it is discarded once its own event has returned.
  void ReleaseSheet(platform::Window& sheet);

  // Re-reads the system's short-date format into gSystemFormat at each activation: the step
  // the owner handed over, else the format probed here.
  std::function<void()> SetupSystemDateFormat;
  // Run once the window's close has run: the owner discards the window (later, as the close is
  // still on the stack) and the next use builds a new one.
  std::function<void()> Closed;

  // The controls in the order in which the form creates them.
  platform::TabPanel& TabPanelCurrencies;
  platform::PushButton& ButtonECB;
  platform::ProgressWheel& ChasingArrowsECB;
  platform::Label& GroupOnline;
  std::array<platform::PushButton*, 4> ButtonSave;
  platform::Label& WebsiteOANDA;
  platform::Label& WebsiteECB;
  std::array<platform::Label*, 4> LabelOnline;
  platform::Label& GroupManualUpdate;
  std::array<platform::PushButton*, 4> ButtonCancel;
  std::array<platform::PushButton*, 3> ButtonFind;
  platform::ListBox& ListBoxEMU;
  std::array<platform::PushButton*, 3> ButtonDefault;
  platform::Label& LabelEMU;
  platform::Label& LabelECB;
  platform::Label& LabelOthers;
  platform::ListBox& ListBoxECB;
  platform::ListBox& ListBoxOthers;
  OTButtonClass& OTButtonHelp;
  ::HTTPSocketECB HTTPSocketECB;
  // Where the update button asks for the reference rates: the build's address (a test points it
  // at a local server).
  std::string RatesAddress = ::HTTPSocketECB::RatesAddress();

  // The working copy of the currency table that the window and its sheets edit.
  MCurrencies::WorkingCurrencies& working;

  // A download of the reference rates runs.
  bool gConnecting = false;
  // A currency sheet is attached; the window then refuses to close and the quit is refused.
  bool sheetshown = false;
  // The currency the edit sheet works on: the row double-clicked, or the last currency the find
  // or default sheet chose.
  std::int32_t ActiveCurrency = 0;
  // The user chose to review unsaved changes: the window's next own close request (its close
  // box, Ctrl+W) is refused once, without a question; a quit asks again.
  bool reviewingchanges = false;
  // The decimal separator and the date format when the window last opened or lost the focus.
  std::string lastdecsep;
  std::string lastdateformat;

private:
  void CreateForm();
  void SetupList(platform::ListBox& list);
  void FillListEMU();
  void AddCurrencyRow(platform::ListBox& list, std::int32_t index);
  void List_DoubleClick(platform::ListBox& list);
  bool ListBoxEMU_CompareRows(int row1, int row2, int column, int& result);
  // A light-grey rule along the bottom of every cell; the list still draws its own background.
  static bool List_CellBackgroundPaint(platform::CellGraphics& g);
  void Event_Open();
  void Event_Activate();
  void Event_Deactivate();
  bool Event_CancelClose(bool appQuitting);
  void Event_Close();
  void ButtonSave_Action();
  void ButtonCancel_Action();
  void ButtonFind_Action();
  void ButtonDefault_Action();
  void OTButtonHelp_Action();
  void ButtonECB_Action();
  void ButtonECB_MouseEnter();
  void HTTPSocketECB_Connected();
  void HTTPSocketECB_Error(int code);
  void HTTPSocketECB_PageReceived(const std::string& content);
  // The download ended, one way or another: the update button and pane 2's Save and Cancel
  // are back, the wheel hidden.
  void DownloadStopped();
  void WireLink(platform::Label& link, std::string (*address)());
  std::string ECBLine(bool period) const;
  // A new sheet of the kind, built on the working copy or, for a sheet that edits nothing, on
  // the live table; it replaces the one shown last; nullptr while a sheet is attached.
  template <class T>
  T* NewSheet() {
    if (sheetshown) return nullptr;
    std::unique_ptr<T> sheet;
    if constexpr (std::is_constructible_v<T, MCurrencies::WorkingCurrencies&>)
      sheet = std::make_unique<T>(working);
    else
      sheet = std::make_unique<T>(working.live);
    T* made = sheet.get();
    sheet_ = std::move(sheet);
    return made;
  }

  std::unique_ptr<platform::Window> sheet_;
};

// The owner of the currencies window (the application): at most one window, built when it is
// asked for and discarded once its close has run.
class CurrenciesWindowSlot {
public:
  // dateFormatStep re-reads the system's short-date format at each activation of the window;
  // none probes the format there.
  // The working copy is taken from and saved into `live` (the application's table).
  // writePreferences is what the window's Save calls to keep the table.
  explicit CurrenciesWindowSlot(MCurrencies::CurrencyTable& live, std::function<void()> dateFormatStep = {},
                                std::function<void()> writePreferences = {});
  ~CurrenciesWindowSlot();
  CurrenciesWindowSlot(const CurrenciesWindowSlot&) = delete;
  CurrenciesWindowSlot& operator=(const CurrenciesWindowSlot&) = delete;

  // The open window when there is one, otherwise a new one, created, laid out and opened (the
  // controls' open steps fill the lists, then the window's open step runs) before this
  // returns. A new window takes the working copy as it stands (Working().Take() first).
  WCurrencies& Window();
  // The open window, or nullptr.
  WCurrencies* OpenWindow() const;
  // Destroys the window, open or not, without any of its events (tests).
  void Reset() { window_.reset(); }
  // The working copy of the window, open or not.
  MCurrencies::WorkingCurrencies& Working() { return working_; }

private:
  std::function<void()> dateFormatStep_;
  MCurrencies::WorkingCurrencies working_;
  std::unique_ptr<WCurrencies> window_;
};
