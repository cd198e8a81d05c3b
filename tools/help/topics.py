"""The pages of the Help menu: anchor, page file, heading (the menu's caption), the page's body
as XHTML, and the sections inside the page that have anchors of their own (anchor, heading,
XHTML body). Bodies are well-formed XHTML fragments; links stay inside the book."""

START = """
<p>Corvex is a financial calculator with 55 calculations in one window. You choose a calculation,
type its inputs, and the results appear while you type.</p>
<h2>Choosing a calculation</h2>
<ul>
<li>The <b>Calculation</b> menu lists every calculation in ten groups: Assets, Bonds, Dates,
Interest, Life, Loans and Leases, Options, Payments, Rates and Miscellaneous.</li>
<li>The calculation button in the header of the window opens the same list as a pop-up menu;
the current calculation carries a check mark.</li>
<li>The left and right arrow buttons, and Previous Calculation and Next Calculation in the
Calculation menu, step through the calculations in the order of the menu.</li>
</ul>
<p>The Life group can be chosen only when the program finds its life tables.
See <a href="calculations.html#caToc">Calculations</a> for the full list.</p>
<h2>Typing the inputs</h2>
<p>Each calculation shows up to six number fields and up to two date fields, with their
captions on the left and their units (a percent sign, the currency, years or periods) on the right.
Option pop-up menus, where a calculation has them, choose what is computed or how: for example
whether payments are made at the beginning or at the end of each period.</p>
<ul>
<li>A number field takes only the keys that can belong to a number within its limits: digits,
the decimal separator and, where a value may be negative, a minus sign. A field whose value lies
outside its limits turns red, and the calculation waits until it is mended.</li>
<li>Tab and Shift-Tab move between the fields.</li>
<li>Dates are typed in the order of your system's date format; Edit &gt; Today puts today's date into
a date field.</li>
<li>The clear button beside the arrows, or Edit &gt; Reset Values, empties the inputs and the results
of the current calculation.</li>
</ul>
<h2>Reading the results</h2>
<p>As soon as every input that a calculation needs has a value, up to four result buttons show the
results. A click on a result button copies that one result to the clipboard, in the format chosen
in the <a href="preferences.html#prToc">Preferences</a>. Special texts such as "Too big!", "?" and
"∞" are explained in the <a href="faq.html#faqToc">Frequently Asked Questions</a>.</p>
<h2>The details</h2>
<p>Many calculations have a schedule: a loan's payments period by period, a depreciation year by
year, the dates of a series. Calculation &gt; Show Details, or the disclosure triangle below the
results, opens it beneath the results; the window grows to make room. Edit &gt; Show Dates
switches the first column between period numbers and dates, and Edit &gt; Start Date... sets the
date on which the schedule begins. Select rows and choose Edit &gt; Copy to copy them as
TAB-separated text.</p>
<h2>Saving and printing</h2>
<p>File &gt; Save Results... writes the inputs, the results and the schedule of the current calculation
to a text file; Save as Excel Document... and Save as Word Document... write the same to a
spreadsheet or a word-processor document. File &gt; Print Results... prints them.</p>
<h2>Help for each calculation</h2>
<p>The round button marked "?" at the right of the header opens the page of this book that
describes the current calculation.</p>
"""

COMBINING = """
<p>Corvex remembers every input by the quantity it stands for, not by the calculation in which
it was typed. A nominal annual rate typed in one calculation is the nominal annual rate of every
other calculation that asks for one; a loan amount typed in the Installment Loan reappears as the
loan amount of the other loans.</p>
<h2>Inputs that follow you</h2>
<ul>
<li>When you switch to another calculation, its fields are filled with the last values typed for
their quantities, and the results are computed at once when every input is there.</li>
<li>This happens only while "Copy values when switching between calculations" is on in the General
pane of the <a href="preferences.html#prToc">Preferences</a>. With the setting off, the fields of the
calculation you switch to start empty.</li>
<li>"Save values when quitting" keeps the inputs from one run of the program to the next.</li>
<li>A value keeps the number of decimals with which it was typed. The Precision pane decides
whether that precision is kept when you switch calculations.</li>
</ul>
<h2>Moving a result into another calculation</h2>
<p>A click on a result button copies the result to the clipboard. Click into the field of the
other calculation and choose Edit &gt; Paste. Choose the "&lt;result&gt;" format in the Copy pane
of the Preferences to copy the bare number, so that it pastes into a number field unchanged.</p>
<h2>An example</h2>
<ol>
<li>In <a href="caAmortization.html#caAmortization">Installment Loan</a>, type the rate, the term and
the loan amount: the payment appears.</li>
<li>Switch to <a href="caInterestOnlyLoan.html#caInterestOnlyLoan">Interest Only Loan</a>: the rate,
the term and the loan amount are already filled in, so the two loans can be compared at once.</li>
</ol>
"""

TABLES = """
<p>A variable interest table holds a rate that changes over time: a list of periods, each with the
date on which it starts and the annual rate that applies from that date until the next period
starts. Compound Interest between Dates can use such a table instead of a single rate.</p>
<h2>The table editor</h2>
<p>File &gt; Variable Interest Tables... opens the editor. Its pop-up menu chooses the table to
edit; beneath it the list shows the table's periods with their start dates and rates.</p>
<ul>
<li>The four buttons beside the list add a period, edit the selected period, split it in two and
delete the selected periods. A period is entered in a dialog with its start date and its rate.</li>
<li>File &gt; New Table, Duplicate Table, Rename Table and Delete Table manage the tables. A table's
name is asked for in a dialog.</li>
<li>The lock button protects the current table against changes until it is unlocked.</li>
<li>Edit &gt; Select All and Edit &gt; Copy copy the selected periods as TAB-separated text.</li>
</ul>
<p>When no table exists, Corvex creates a default table for you.</p>
<h2>Using a table</h2>
<p>In <a href="caInterestDatesCompound.html#caInterestDatesCompound">Compound Interest between
Dates</a>, choose variable interest in the pop-up menu and pick the table. The amount then grows at
the rate of each period in turn, and the two dates must lie within the table's periods. The
details list one row per period touched.</p>
<h2>Where tables are stored</h2>
<p>The tables are files in the folder "Corvex Tables". The General pane of the
<a href="preferences.html#prToc">Preferences</a> chooses where that folder lies: in your
Documents folder (the default), in Corvex's folder of application data, or beside the program;
only places that can be written are offered.</p>
"""

LIFE = """
<p>The life calculations read their probabilities of living and dying from a life table: for each
age, how many of a starting group are still alive and how many die within the year. Corvex ships
life tables of the United States for the years 2000 to 2010, one for women and one for men in each
year, derived from data published by the National Center for Health Statistics (NCHS).</p>
<p>The <a href="calculations.html#caToc">Life</a> calculations choose their table with two pop-up
menus, the country and the year with the gender. When no life table can be read, the Life group of the
Calculation menu and File &gt; Life Tables are disabled, and the calculation button's list leaves
the group out.</p>
"""

LIFE_VIEWER = """
<p>File &gt; Life Tables opens a window that shows one life table. Its pop-up menus choose the
country and the year and gender; beneath them stand the table's source, its description and its
file name, then one row per age with seven columns:</p>
<dl>
<dt>Age</dt><dd>the age in whole years, from 0;</dd>
<dt>lx</dt><dd>the number of people alive at that age, out of the starting group;</dd>
<dt>dx</dt><dd>the number of them who die before their next birthday;</dd>
<dt>qx</dt><dd>the probability of dying before the next birthday, dx divided by lx;</dd>
<dt>Lx</dt><dd>the years lived by the group between this age and the next;</dd>
<dt>Tx</dt><dd>the years still to be lived by the group from this age on;</dd>
<dt>ex</dt><dd>the life expectancy at this age, Tx divided by lx.</dd>
</dl>
<p>The table cannot be changed. Select rows with the mouse or Edit &gt; Select All, then copy them
with Edit &gt; Copy or drag them into another program: they arrive as TAB-separated text. The
window's "?" button opens this page.</p>
"""

CURRENCIES = """
<p>Amounts in Corvex can be shown in a currency: choose it in the <b>Currency</b> menu. The symbol
or code of the chosen currency then follows every amount, in the fields and in the results, and
amounts are rounded to that currency's rounding. Changing the currency converts every amount that
Corvex remembers, in all calculations, at the exchange rates of the currency table, so that each
keeps its value. Every rate is the number of units
of the currency per euro, so conversions go through the euro.</p>
<p>Currency &gt; Edit Currencies... opens the Currencies window. Its four panes show the currencies
by the way their rate is kept up to date. Each of the three lists has the columns Currency, ISO
code, Symbol, Rate, Date, Rounding and Show; a double-click on a row opens a dialog in which the
currency's rate (units per euro), its symbol, its rounding (0 to 4 decimals) and whether it is
listed in the Currency menu can be changed. Find... looks a currency up in the lists, and Default... chooses the current currency.</p>
<p>Changes are made to a working copy: Save makes them take effect, Cancel drops them. Closing the
window with unsaved changes asks whether to save them, discard them or go back and review them.
The "?" button of the window opens the section of this page that belongs to the pane shown.</p>
"""

CURRENCY_SECTIONS = [
    ("cuEMU", """
<p>The currencies that the euro replaced. Their conversion rates to the euro were fixed for ever,
so their rates cannot be edited; their symbol, rounding and place in the Currency menu can.</p>
"""),
    ("cuECB", """
<p>The currencies whose euro reference rates the European Central Bank publishes every working
day. The Update button downloads the latest rates over a secure connection; while it runs it reads
Stop and ends the download when clicked. The line above the list gives the date of the rates last
downloaded, or "never". The new rates take effect when you press Save.</p>
"""),
    ("cuOther", """
<p>The currencies whose rates you keep up to date yourself: double-click a currency and type its
rate as units per euro. The Online resources pane names places that
publish such rates.</p>
"""),
    ("cuOnline", """
<p>Notes on keeping rates current: the European Central Bank's reference rates are fetched from
the Online updates pane, and the pane's links open web pages that publish daily exchange rates in
your browser, for the currencies of the Manual updates pane.</p>
"""),
]

PREFERENCES = """
<p>The Preferences window (Edit &gt; Preferences...) has four panes. Each pane has its own
buttons: Save keeps the changes of every pane, Cancel drops them, Revert returns the pane to the
values it had when the window opened, and Defaults sets the pane's defaults.</p>
<h2>General</h2>
<ul>
<li><b>Save values when quitting</b>: the inputs of the calculations are kept from one run to the
next (on by default).</li>
<li><b>Copy values when switching between calculations</b>: a value typed in one calculation fills
the field of the same quantity in the others (on by default); see
<a href="combining.html#exToc">Combining Calculations</a>.</li>
<li><b>Store Corvex Tables folder in</b>: where the <a href="tables.html#taToc">variable interest
tables</a> are kept: the Documents folder (the default), Corvex's application-data folder or the
folder that holds the program.</li>
</ul>
<h2>Copy</h2>
<p>How a result is laid out when a click on its button copies it to the clipboard: the result alone,
with its currency code, symbol or percent sign before or after it, and with or without the result's
label in front. The two samples show an amount and a rate in the chosen format.</p>
<h2>Rounding</h2>
<p>The number of decimals that percentages show, from none to nine, with a sample. The decimals of
amounts follow the rounding of the chosen currency, which is set in the
<a href="currencies.html#cuToc">Currencies</a> window.</p>
<h2>Precision</h2>
<ul>
<li><b>Minimum number of significant digits</b>: a small result is shown with at least this many
significant digits (1 to 5), so that rounding does not turn it into zero.</li>
<li><b>Greater precision for input overrides rounding for results</b>: when an input was typed with
more decimals than the rounding allows, the results show as many.</li>
<li><b>Keep precision from input when switching calculations</b> and <b>Keep precision from input
when converting currencies</b>: a value keeps the decimals it was typed with when it moves to
another calculation or into another currency.</li>
</ul>
<p>The try-out grid beneath shows how sample results come out for a sample rounding and a sample
input precision with the settings above.</p>
"""

MENUS = """
<p>Shortcuts are given in brackets; Ctrl stands for the Control key.</p>
<h2>File</h2>
<ul>
<li>Variable Interest Tables... (Ctrl+T) opens the table editor; New Table (Ctrl+N), Duplicate
Table, Rename Table and Delete Table manage its tables (see
<a href="tables.html#taToc">Variable Interest Tables</a>).</li>
<li>Life Tables opens the <a href="lifetables.html#ltLifeTables">life-table viewer</a>.</li>
<li>Save Results... (Ctrl+S), Save as Excel Document... and Save as Word Document... save what the
front window shows; Page Setup... and Print Results... (Ctrl+P) print it.</li>
<li>Quit Corvex (Ctrl+Q) ends the program.</li>
</ul>
<h2>Edit</h2>
<ul>
<li>Undo (Ctrl+Z), Cut (Ctrl+X), Copy (Ctrl+C), Paste (Ctrl+V), Clear and Select All (Ctrl+A) act on
the field or list that has the focus; Copy in the details copies the selected rows.</li>
<li>Reset Values (Ctrl+K) empties the inputs and results of the current calculation.</li>
<li>Start Date... (Ctrl+Shift+D) sets the start date and the date adjustment of the details; Today
(Ctrl+-) puts today's date into a date field; Show Dates and Show Periods switch the first column
of the details.</li>
<li>Preferences... opens the <a href="preferences.html#prToc">Preferences</a>.</li>
</ul>
<h2>Calculation</h2>
<p>The ten groups of calculations, each a submenu; Show Details and Hide Details (Ctrl+D); Next
Calculation (Ctrl+&gt;) and Previous Calculation (Ctrl+&lt;); and Rounding, which chooses how the
interest-between-dates calculations round the amounts they compute: None, Nearest, Up or Down.</p>
<h2>Currency</h2>
<p>The currencies shown in the menu, the current one checked, then Edit Currencies...
(Ctrl+Alt+C), which opens the <a href="currencies.html#cuToc">Currencies</a> window.</p>
<h2>Window</h2>
<p>The open windows of Corvex; choose one to bring it to the front.</p>
<h2>Help</h2>
<p>The pages of this book; Email Support, which writes a message to the maker, and Orvantek Web
Site, which opens the maker's web site in your browser; About Corvex..., which shows the version,
and Check for Updates..., which asks the maker's update feed whether a newer version exists.</p>
"""

GLOSSARY = """
<dl>
<dt>Nominal annual rate</dt>
<dd>The yearly rate as it is quoted: the periodic rate times the number of compounding periods per
year.</dd>
<dt>Effective annual rate</dt>
<dd>The rate that, compounded once a year, gives the same growth as the nominal rate compounded
at its own frequency.</dd>
<dt>Periodic rate</dt>
<dd>The rate of one compounding or payment period.</dd>
<dt>Compounding periods per year</dt>
<dd>How often interest is added to the balance: yearly, half-yearly, quarterly, every two months,
monthly, twice a month, every two weeks, weekly, daily on a 360 or 365 day year, never (simple
interest), or continuously.</dd>
<dt>Payment periods per year</dt>
<dd>How often a payment, deposit or withdrawal is made; it may differ from the compounding.</dd>
<dt>Present value</dt>
<dd>What a future amount or a series of payments is worth today at a given rate.</dd>
<dt>Future value</dt>
<dd>What an amount or a series of payments grows to by the end of the term.</dd>
<dt>Annuity</dt>
<dd>A series of equal payments at equal intervals. In an ordinary annuity each payment falls at the
end of its period; in an annuity due, at the beginning.</dd>
<dt>Perpetuity</dt>
<dd>An annuity whose payments go on for ever.</dd>
<dt>Amortization</dt>
<dd>Repaying a loan by installments, each of which pays the interest due and part of the
principal.</dd>
<dt>Balloon payment</dt>
<dd>A final payment larger than the regular installments, which repays the rest of a loan.</dd>
<dt>Day-count convention</dt>
<dd>The rule that counts the days between two dates and the days of a year, for example actual
days over 365, or 30 days to each month over 360.</dd>
<dt>Business day</dt>
<dd>A weekday, Monday to Friday. The date adjustments move dates off weekends only; the bank
holidays are listed by the Bank Holidays calculation.</dd>
<dt>Yield to maturity</dt>
<dd>The rate at which the coupons and the redemption of a bond, discounted, equal its price.</dd>
<dt>Duration</dt>
<dd>The average time, weighted by present value, until a bond's payments are received; the modified
duration measures how its price changes with its yield.</dd>
<dt>Depreciation</dt>
<dd>The share of an asset's cost that is written off in each year of its life.</dd>
<dt>Life table</dt>
<dd>A table of how many people of a starting group are alive at each age; see
<a href="lifetables.html#ltToc">Life Tables</a>.</dd>
<dt>Volatility</dt>
<dd>The yearly standard deviation of the returns of an option's underlying asset.</dd>
</dl>
"""

FAQ = """
<h2>Why does a result read "Too big!"?</h2>
<p>A number with sixteen or more digits before the decimal separator cannot be shown exactly. The
result button shows "Too big!" instead; check the inputs, usually a term or a rate that is much
larger than intended.</p>
<h2>Why does a result read "?"?</h2>
<p>No value exists for these inputs: for example no rate makes the payments reach the future value
in <a href="caFindRate.html#caFindRate">Find Rate</a>, or continuous compounding has no periodic rate
in <a href="caEffective.html#caEffective">Effective Rates</a>. The question mark
is followed by the unit the result would have had.</p>
<h2>What do "∞", "&gt;" and "&lt;" in a result mean?</h2>
<p>"∞" means the value has no end: the present value of a perpetuity whose payments grow as fast
as the interest, the total paid of payments that never end, or a balance that the withdrawals
never use up. "&gt; " or "&lt; " before a number means the value lies beyond
that bound, for example a term longer than the longest term a calculation accepts.</p>
<h2>Why do no results appear?</h2>
<p>A calculation computes only when every input it needs has a valid value. Fill the empty fields;
a field whose value lies outside its limits turns red and counts as missing.</p>
<h2>Where are my tables and inputs stored?</h2>
<p>The variable interest tables are files in the folder "Corvex Tables", which lies where the
General pane of the <a href="preferences.html#prToc">Preferences</a> says. The preferences and the
inputs of the calculations are kept in Corvex's own folder of application data.</p>
<h2>How do I update the exchange rates?</h2>
<p>Open Currency &gt; Edit Currencies..., choose the Online updates pane and press Update, then
Save. Rates of other currencies are typed by hand; see <a href="currencies.html#cuToc">Currencies</a>.</p>
<h2>How do I carry a result into another calculation?</h2>
<p>Inputs follow you from one calculation to another by quantity; a result is copied with a click
on its button and pasted into a field. See <a href="combining.html#exToc">Combining
Calculations</a>.</p>
<h2>Why does a small result show as zero?</h2>
<p>The rounding of the currency or of percentages may leave no digits for a very small value. Turn
on "Minimum number of significant digits" in the Precision pane of the
<a href="preferences.html#prToc">Preferences</a>.</p>
"""

CALCULATIONS_INTRO = """
<p>Corvex offers 55 calculations in ten groups, in the order of the Calculation menu. Each has a
page of its own, listed below. The Life group can be chosen only when the program finds its life
tables.</p>
<p>Common limits: a nominal annual rate lies between 0.01 % and 100 %; an amount between 0.01 (0
where a page says so) and 1,000,000,000,000, a single or periodic payment up to 100,000,000,000. A
term in years goes up to 100 years; a term in periods up to 100 years of them, and 2,600 for weekly
periods. A field whose value lies outside its limits turns red; its help tag, shown when the mouse
rests on it, gives the limits.</p>
"""

# anchor, page, heading (the Help menu's caption), body, sections (anchor, body; the section's
# heading is given by the page's sections table in make_help.py)
TOPICS = [
    ("stToc", "start.html", "Getting Started", START, []),
    ("caToc", "calculations.html", "Calculations", CALCULATIONS_INTRO, []),
    ("exToc", "combining.html", "Combining Calculations", COMBINING, []),
    ("taToc", "tables.html", "Variable Interest Tables", TABLES, []),
    ("ltToc", "lifetables.html", "Life Tables", LIFE, [("ltLifeTables", "The Life Tables Window", LIFE_VIEWER)]),
    ("cuToc", "currencies.html", "Currencies", CURRENCIES, [
        ("cuEMU", "EMU currencies", CURRENCY_SECTIONS[0][1]),
        ("cuECB", "Online updates", CURRENCY_SECTIONS[1][1]),
        ("cuOther", "Manual updates", CURRENCY_SECTIONS[2][1]),
        ("cuOnline", "Online resources", CURRENCY_SECTIONS[3][1]),
    ]),
    ("prToc", "preferences.html", "Preferences", PREFERENCES, []),
    ("mnToc", "menus.html", "Menus", MENUS, []),
    ("glToc", "glossary.html", "Glossary", GLOSSARY, []),
    ("faqToc", "faq.html", "Frequently Asked Questions", FAQ, []),
]
