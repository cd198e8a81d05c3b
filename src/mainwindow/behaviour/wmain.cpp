/*
 * Constructs the main window and connects its events to the methods that answer them. The
 * constructor attaches the handlers and lets the binder fill the step table before it opens the
 * hidden window, because opening raises events whose handlers may already need both. The handlers
 * attached here capture the window and only forward, so the behaviour lies in the methods they
 * name.
 */
#include "mainwindow/behaviour/wmain.h"

WMain::WMain(const Binder& bind, MainWindowApplication& application, MTables::RateTableFolder& tables,
             OTLifeTablesDictionary& lifeTables, Opening opening)
    : application_(application), tables_(tables), lifeTables_(lifeTables), opening_(opening) {
  // The life-table pop-ups get their index before OpenHidden, which runs their Open handlers.
  PopupLifeTableCountry.UseIndex(lifeTables_);
  PopupLifeTableYear.UseIndex(lifeTables_);
  AttachOpenHandlers();
  AttachHandlers();
  AttachCommandHandlers();
  AttachHelpTagHandlers();
  AttachPopupHandlers();
  // An empty binder is skipped, since calling an empty std::function throws.
  if (bind) bind(steps_);
  InstallRateTableUsers();
  // Attached before OpenHidden raises it; any later, Event_Open would miss the opening and cv and
  // values would stay null.
  Open.Handle([this] { Event_Open(); });
  OpenHidden();
}

// Runs while the members still exist, so the rate tables lose this user before its parts are
// destroyed.
WMain::~WMain() { RemoveRateTableUsers(); }

void WMain::AttachHandlers() {
  // One handler serves the whole field array and receives the field that raised the event.
  FieldInput.Handle(&platform::TextField::TextChange, [this](OTEditNumberField& f) { FieldInput_TextChange(f); });
  FieldInput.Handle(&platform::TextField::SelChange, [this](OTEditNumberField& f) { FieldInput_SelChange(f); });
  FieldInput.Handle(&platform::Control::GotFocus, [this](OTEditNumberField& f) { FieldInput_GotFocus(f); });
  FieldInput.Handle(&platform::Control::LostFocus, [this](OTEditNumberField& f) { FieldInput_LostFocus(f); });
  FieldDate.Handle(&platform::TextField::TextChange, [this](OTEditDateField& f) { FieldDate_TextChange(f); });
  FieldDate.Handle(&platform::Control::GotFocus, [this](OTEditDateField& f) { FieldDate_GotFocus(f); });
  FieldDate.Handle(&platform::Control::LostFocus, [this](OTEditDateField& f) { FieldDate_LostFocus(f); });
  TimerWaitForMoreInput.Action.Handle([this] { TimerWaitForMoreInput_Action(); });
  WaitDetailCalculate.Action.Handle([this] { WaitDetailCalculate_Action(); });
  TimerShowArrowDetails.Action.Handle([this] { TimerShowArrowDetails_Action(); });
  DetailField.Open.Handle([this] { DetailField_Open(); });
  DetailField.GotFocus.Handle([this] { DetailField_GotFocus(); });
  DetailField.LostFocus.Handle([this] { DetailField_LostFocus(); });
  DetailField.MouseEnter.Handle([this] { DetailField_MouseEnter(); });
  // The method's answer is returned to the event, as with the cell background, row drag and
  // CancelClose; the other mouse handlers return nothing.
  DetailField.MouseDown.Handle([this](int x, int y) { return DetailField_MouseDown(x, y); });
  DetailField.MouseUp.Handle([this](int x, int y) { DetailField_MouseUp(x, y); });
  DetailField.MouseMove.Handle([this](int x, int y) { DetailField_MouseMove(x, y); });
  DetailField.CellBackgroundPaint.Handle([this](platform::CellGraphics& g, int row, int column) {
    return DetailField_CellBackgroundPaint(g, row, column);
  });
  DetailField.DragRow.Handle([this](platform::DragItem& drag, int row) { return DetailField_DragRow(drag, row); });
  HeaderCanvas.Open.Handle([this] { HeaderCanvas_Open(); });
  HeaderCanvas.PaintEvent.Handle([this](CanvasDrawing::TextMeasure& measure) { HeaderCanvas_Paint(measure); });
  Activate.Handle([this] { Event_Activate(); });
  Deactivate.Handle([this] { Event_Deactivate(); });
  PrintoutEnded.Handle([this] { Event_PrintoutEnded(); });
  CancelClose.Handle([this](bool appQuitting) { return Event_CancelClose(appQuitting); });
  CloseEvent.Handle([this] { Event_Close(); });
  Resized.Handle([this] { Event_Resized(); });
  Resizing.Handle([this] { Event_Resizing(); });
  EnableMenuItems.Handle([this](platform::MenuBar& bar) { Event_EnableMenuItems(bar); });
}
