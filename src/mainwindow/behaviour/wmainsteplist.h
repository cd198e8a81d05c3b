// The main window's replaceable steps, one line each:
//   CORVEX_MAIN_WINDOW_STEP(folder, Result, Name, (parameters), (arguments)[, placeholder])
// `folder` is the folder of mainwindow/ whose binding function (Bind<Folder>Steps in
// <folder>/<folder>steps.cpp) puts the step's body into its slot; the body is a free function
// of that folder taking the window first. The placeholder is what the slot does until a body is
// bound, by default nothing, answering a value-initialised result (false, 0).
//
// This list makes both the slots of WMainSteps (wmainsteps.h) and the methods of WMain (wmain.h)
// that call them: `w.ChangeLabels()` runs the slot `ChangeLabels`. A function is a step only when
// a caller comes before its folder in the main window's order, or when a test replaces it or
// reads its calls from the log; then add it with one line here and bind it in its folder.
//
// No include guard: the file is read once by each of those two classes, with the macro defined
// for what it makes there.
// clang-format off

// Per-calculation input fields: which fields show, with their limits and tab order, and the
// limits that follow the field just edited (its index k).
CORVEX_MAIN_WINDOW_STEP(fields, void, ChangeFieldProperties, (), ())
CORVEX_MAIN_WINDOW_STEP(fields, void, DateProperties, (std::int32_t k), (k))
CORVEX_MAIN_WINDOW_STEP(fields, void, PropertiesAge, (std::int32_t k), (k))
CORVEX_MAIN_WINDOW_STEP(fields, void, PropertiesBalloonLoan, (std::int32_t k), (k))
CORVEX_MAIN_WINDOW_STEP(fields, void, PropertiesSavings, (std::int32_t k), (k))
CORVEX_MAIN_WINDOW_STEP(fields, void, PropertiesEquipmentLease, (std::int32_t k), (k))
CORVEX_MAIN_WINDOW_STEP(fields, void, PropertiesCapCost, (std::int32_t k), (k))
CORVEX_MAIN_WINDOW_STEP(fields, void, PropertiesDepreciationClassic, (std::int32_t k), (k))

// Input rules and calculation helpers.
CORVEX_MAIN_WINDOW_STEP(rules, bool, InputNumbersFilled, (), ())
CORVEX_MAIN_WINDOW_STEP(rules, void, YearsPeriodsChangeProperties, (), ())
CORVEX_MAIN_WINDOW_STEP(rules, void, YearsPeriodsChangeFromPaymentPeriods, (), ())
CORVEX_MAIN_WINDOW_STEP(rules, void, YearsPeriodsChangeFromYearsPeriodsInputLabel, (), ())
CORVEX_MAIN_WINDOW_STEP(rules, void, CurrencyConvert, (), ())
CORVEX_MAIN_WINDOW_STEP(rules, void, ShowPeriodsDates, (std::int32_t mode), (mode))
CORVEX_MAIN_WINDOW_STEP(rules, void, UpdatePeriodsDatesRow, (std::int32_t row, const std::string& date, const std::string& period), (row, date, period))
CORVEX_MAIN_WINDOW_STEP(rules, void, CheckTooBig, (), ())

// Calculation dispatcher.
CORVEX_MAIN_WINDOW_STEP(calculate, void, Calculate, (), ())

// Result and input captions.
CORVEX_MAIN_WINDOW_STEP(captions, void, ChangeLabels, (), ())

// Units, notation and result layout.
CORVEX_MAIN_WINDOW_STEP(notation, void, ChangeISOCodes, (), ())
CORVEX_MAIN_WINDOW_STEP(notation, void, ChangeNotation, (), ())
CORVEX_MAIN_WINDOW_STEP(notation, void, UpdateNotation, (), ())
CORVEX_MAIN_WINDOW_STEP(notation, void, ChangeLabelsFactors, (std::int32_t compoundingType, std::int32_t paymentType), (compoundingType, paymentType))
CORVEX_MAIN_WINDOW_STEP(notation, void, ChangeLabelsFactorValues, (std::int32_t compoundingType, std::int32_t paymentType), (compoundingType, paymentType))
CORVEX_MAIN_WINDOW_STEP(notation, void, ChangeLifeAnnuityResultLabel, (), ())
CORVEX_MAIN_WINDOW_STEP(notation, void, ResultsSetup, (std::int32_t layout), (layout))
CORVEX_MAIN_WINDOW_STEP(notation, void, ResultsResized, (), ())

// Option pop-ups and per-language layout.
CORVEX_MAIN_WINDOW_STEP(popups, void, ChangePopups, (), ())
CORVEX_MAIN_WINDOW_STEP(popups, void, LanguageSpecific, (), ())
CORVEX_MAIN_WINDOW_STEP(popups, void, CheckLoanExtraPmtsPopup, (), ())
CORVEX_MAIN_WINDOW_STEP(popups, void, PopupMACRSSetup, (), ())
CORVEX_MAIN_WINDOW_STEP(popups, void, PopupMainTableSetup, (), ())
CORVEX_MAIN_WINDOW_STEP(popups, void, ReadLifeTable, (), ())
CORVEX_MAIN_WINDOW_STEP(popups, void, SetYearFromCountry, (const std::string& lifeTableFile), (lifeTableFile))
CORVEX_MAIN_WINDOW_STEP(popups, void, SetCountryAndYearPopups, (const std::string& lifeTableFile), (lifeTableFile))

// Input memory.
CORVEX_MAIN_WINDOW_STEP(memory, bool, InputFilled, (), ())
CORVEX_MAIN_WINDOW_STEP(memory, bool, InputDatesFilled, (), ())
CORVEX_MAIN_WINDOW_STEP(memory, void, InputRestoreField, (std::int32_t index, std::int32_t slot), (index, slot))
CORVEX_MAIN_WINDOW_STEP(memory, void, InputSave, (), ())
CORVEX_MAIN_WINDOW_STEP(memory, void, InputClear, (), ())
CORVEX_MAIN_WINDOW_STEP(memory, void, InputClearAll, (), ())
CORVEX_MAIN_WINDOW_STEP(memory, void, InputRestoreSaved, (std::int32_t mode), (mode))
CORVEX_MAIN_WINDOW_STEP(memory, void, InputSaveDates, (bool empty), (empty))
CORVEX_MAIN_WINDOW_STEP(memory, void, InputRestoreDates, (), ())
CORVEX_MAIN_WINDOW_STEP(memory, void, DateConvert, (), ())
CORVEX_MAIN_WINDOW_STEP(memory, void, InputSaveFocusField, (), ())
CORVEX_MAIN_WINDOW_STEP(memory, void, InputSaveFocusDate, (std::int32_t k), (k))
CORVEX_MAIN_WINDOW_STEP(memory, void, InputRestoreFocusField, (), ())
CORVEX_MAIN_WINDOW_STEP(memory, void, ClearFocusData, (), ())
CORVEX_MAIN_WINDOW_STEP(memory, void, DisplayFocusData, (), ())
CORVEX_MAIN_WINDOW_STEP(memory, void, ResetValues, (), ())
CORVEX_MAIN_WINDOW_STEP(memory, void, ChangeLifeAnnuityAmount, (std::int32_t k), (k))

// Details schedule computation.
CORVEX_MAIN_WINDOW_STEP(details, void, CalculateDetails, (), ())
// A long schedule starts on the worker as its calculation ends (details::ComputeAhead).
CORVEX_MAIN_WINDOW_STEP(details, void, ComputeAhead, (), ())

// Details table display, with the handlers of the details list and its heading canvas; x and y
// are pixels from the list's top left corner.
CORVEX_MAIN_WINDOW_STEP(details, void, DetailShow, (bool show), (show))
CORVEX_MAIN_WINDOW_STEP(details, void, DetailChange, (), ())
CORVEX_MAIN_WINDOW_STEP(details, void, DetailSetup, (std::int32_t rows), (rows))
CORVEX_MAIN_WINDOW_STEP(details, void, DetailResized, (), ())
// The columns of the details list: count and minimum widths ("75, 80, 80, 80, 80"), headings
// joined by "@".
CORVEX_MAIN_WINDOW_STEP(details, void, DetailColumnsAndWidths, (std::int32_t count, const std::string& widths), (count, widths))
CORVEX_MAIN_WINDOW_STEP(details, void, DetailHeadersValue, (const std::string& headings), (headings))
CORVEX_MAIN_WINDOW_STEP(details, void, DetailField_Open, (), ())
CORVEX_MAIN_WINDOW_STEP(details, void, DetailField_GotFocus, (), ())
CORVEX_MAIN_WINDOW_STEP(details, void, DetailField_LostFocus, (), ())
// Nothing is bound: the placeholder is the whole step.
CORVEX_MAIN_WINDOW_STEP(details, void, DetailField_MouseEnter, (), ())
CORVEX_MAIN_WINDOW_STEP(details, bool, DetailField_MouseDown, (std::int32_t x, std::int32_t y), (x, y))
CORVEX_MAIN_WINDOW_STEP(details, void, DetailField_MouseUp, (std::int32_t x, std::int32_t y), (x, y))
CORVEX_MAIN_WINDOW_STEP(details, void, DetailField_MouseMove, (std::int32_t x, std::int32_t y), (x, y))
CORVEX_MAIN_WINDOW_STEP(details, bool, DetailField_CellBackgroundPaint, (platform::CellGraphics& g, std::int32_t row, std::int32_t column), (g, row, column))
// The drag text of the selected rows goes onto `drag`; true lets the drag start.
CORVEX_MAIN_WINDOW_STEP(details, bool, DetailField_DragRow, (platform::DragItem& drag, std::int32_t row), (drag, row))
// Nothing is bound: the placeholder is the whole step.
CORVEX_MAIN_WINDOW_STEP(details, void, HeaderCanvas_Open, (), ())
CORVEX_MAIN_WINDOW_STEP(details, void, HeaderCanvas_Paint, (CanvasDrawing::TextMeasure& measure), (measure))

// Details export.
CORVEX_MAIN_WINDOW_STEP(export, void, SaveDetailsSetup, (), ())
CORVEX_MAIN_WINDOW_STEP(export, void, SaveDetails, (std::int32_t kind), (kind))

// Results printing.
CORVEX_MAIN_WINDOW_STEP(printing, void, PrintResults, (), ())
// The page total of the coming printout, left in the print run's page.
CORVEX_MAIN_WINDOW_STEP(printing, void, PrintCountPages, (MPrinting::PrintPage& page), (page))

// clang-format on
