"""The pages of the 55 calculations, keyed by help anchor. Each page has a summary, then
sections in a fixed order: the inputs, the options, the results, the details, notes, an example
and the related calculations. Texts are XHTML fragments."""
import html

PAGES = {}


def body(anchor, summary, name_of):
    p = PAGES.get(anchor)
    if p is None:
        return f"<p class=\"summary\">{html.escape(summary)}</p>\n"
    out = f"<p class=\"summary\">{p['about'].strip()}</p>\n"
    for key, heading in (("inputs", "Inputs"), ("options", "Options"), ("results", "Results")):
        rows = p.get(key)
        if rows:
            out += f"<h2>{heading}</h2>\n<dl>\n"
            for term, text in rows:
                out += f"<dt>{html.escape(term)}</dt><dd>{text.strip()}</dd>\n"
            out += "</dl>\n"
    for key, heading in (("details", "Details"), ("notes", "Notes"), ("example", "Example")):
        if p.get(key):
            text = p[key].strip()
            if not text.startswith("<"):
                text = f"<p>{text}</p>"
            if key == "example":
                text = f"<div class=\"example\">{text}</div>"
            out += f"<h2>{heading}</h2>\n{text}\n"
    if p.get("related"):
        links = ", ".join(f"<a href=\"{a}.html#{a}\">{html.escape(name_of(a))}</a>" for a in p["related"])
        out += f"<h2>See also</h2>\n<p>{links}.</p>\n"
    return out

# Texts shared by many pages.
RATE = "The yearly rate in percent, from 0.01 to 100."
COMPOUNDING = ("How often interest is added: annually, semiannually, quarterly, bimonthly, monthly, "
               "semimonthly, biweekly, weekly or daily (360 or 365 days a year).")
PAYMENTS = ("How often a payment falls: annually, semiannually, quarterly, bimonthly, monthly, "
            "semimonthly, biweekly, weekly or daily.")
TERM = ("The term, in years or in payments as the pop-up beside the caption says. A term in years "
        "goes up to 100; a term in periods up to 100 years of them (1,200 monthly payments, 2,600 "
        "weekly ones). Switching the pop-up converts the number already typed.")
AMOUNT_DETAILS = ("Years or periods (or dates, with Edit &gt; Show Dates) in the first column, one row "
                  "per payment period.")


def page(anchor, **sections):
    PAGES[anchor] = sections


# Rates.
page("caEffective",
     about="Converts a nominal annual rate into the effective annual rate and the effective rate of one "
           "compounding period. Use it to compare offers that quote the same nominal rate with different "
           "compounding.",
     inputs=[("Nominal annual rate", RATE),
             ("Interest is compounded", COMPOUNDING + " Continuously is offered too.")],
     results=[("Effective annual rate", "The rate that, added once a year, gives the same growth."),
              ("Effective periodic rate", "The nominal rate divided by the compounding periods per year. With "
               "continuous compounding there is no period, and the result shows \"?\".")],
     details="<p>One row per compounding frequency, from annually to continuously: the effective annual "
             "rate that the nominal rate gives at each frequency.</p>",
     example="<p>12 % compounded monthly: effective annual rate 12.6825 %, effective periodic rate 1 %. "
             "Compounded continuously, the effective annual rate is e<sup>0.12</sup> − 1.</p>",
     related=["caEquivalent", "caPeriodicToAnnual", "caFindRate"])

page("caEquivalent",
     about="Finds the rate at one compounding frequency that gives the same growth as a given rate at "
           "another frequency, for example the monthly rate equivalent to a rate compounded quarterly.",
     inputs=[("Given nominal annual rate", RATE),
             ("Compounding frequency for given rate", COMPOUNDING + " Continuously is offered too."),
             ("Compounding frequency for equivalent rate", COMPOUNDING)],
     results=[("Equivalent nominal annual rate", "The nominal annual rate at the second frequency."),
              ("Equivalent periodic rate", "That rate divided by its compounding periods per year.")],
     notes="With the same frequency on both sides the equivalent rate equals the given rate. This "
           "calculation has no details.",
     related=["caEffective", "caPeriodicToAnnual"])

page("caPeriodicToAnnual",
     about="Turns the rate of one period, such as a monthly rate of 1.5 %, into the nominal and the "
           "effective annual rate.",
     inputs=[("Effective periodic rate", "The rate of one compounding period, in percent, from 0.0001 to 100."),
             ("Interest is compounded", COMPOUNDING)],
     results=[("Nominal annual rate", "The periodic rate times the periods per year."),
              ("Effective annual rate", "The periodic rate compounded over a year. When the nominal rate "
               "reaches 5,000 % the result reads \"Too big!\".")],
     example="<p>10 % a month, compounded monthly: nominal annual rate 120 %.</p>",
     related=["caEffective", "caEquivalent"])

page("caInflation",
     about="Shows what a rate of return is worth after income tax and after inflation.",
     inputs=[("Effective annual rate", "The yearly return before tax, in percent."),
             ("Marginal tax rate", "The share of the return taken by tax, in percent, from 0 to 55."),
             ("Annual inflation rate", "The yearly rise in prices, in percent, from 0 to 100.")],
     results=[("Real annual after-tax rate of return", "The return after tax: the rate times one minus the "
               "tax rate."),
              ("Real annual rate of return after inflation", "The return before tax, corrected for inflation: "
               "(1 + rate) ÷ (1 + inflation) − 1."),
              ("Real annual rate of return after inflation and taxes", "The after-tax return corrected for "
               "inflation.")],
     notes="The three results show the same number of decimals. With a tax rate of 0 the first result "
           "equals the rate typed; with inflation of 0 the real rates equal the nominal ones.",
     related=["caEffective"])

page("caFindRate",
     about="Finds the interest rate that links the amounts of a savings plan or an investment: the rate at "
           "which a single amount grows to a future value, or at which a series of payments grows to a "
           "future value or repays a present value.",
     options=[("Payment type", "single: one present value grows to one future value. periodic: equal "
               "payments at the end of each period; a second pop-up then chooses whether the future value or "
               "the present value of the payments is given.")],
     inputs=[("Interest is compounded", COMPOUNDING),
             ("Periods are", "With a single payment: the period in which a term in periods is counted. With "
              "periodic payments the row reads \"Payments are made\" and gives the payment frequency."),
             ("Number of years or payments", TERM),
             ("Present value", "With a single payment: the amount at the start, at least 1."),
             ("Future value", "The amount reached at the end, at least 1."),
             ("Periodic payment", "With periodic payments: the amount of each payment.")],
     results=[("Nominal annual rate", "The rate found, at the compounding chosen."),
              ("Effective annual rate", "The same rate compounded over a year.")],
     notes="When no rate of 0 % or more fits (a future value below the sum of the payments, a present value "
           "above it, a future value below the present value), both results read \"?\". When the value equals "
           "the payments' sum exactly, the rate is 0. This calculation has no details.",
     example="<p>A single payment of 100 that grows to 200 in 10 years, compounded annually: 7.1773 %.</p>",
     related=["caEffective", "caSinglePmt", "caPeriodPmt"])

# Payments.
page("caSinglePmt",
     about="Moves one amount through time: what it is worth a number of periods earlier (present value) "
           "and later (future value). Simple interest, compound interest and continuous compounding are "
           "offered.",
     inputs=[("Nominal annual rate", RATE),
             ("Interest is compounded", COMPOUNDING + " Never gives simple interest; continuously is offered "
              "too."),
             ("Periods are", "The length of the periods in which the term is counted."),
             ("Number of years or periods", "The term, in years or in periods, as the pop-up beside the caption says."),
             ("Single payment", "The amount.")],
     results=[("Present value", "The amount discounted over the term."),
              ("Future value", "The amount grown over the term."),
              ("Total paid", "The amount itself."),
              ("Total interest", "The future value less the amount.")],
     details="<p>One row per year, or per period when the term is given in periods: the amount, the "
             "interest earned so far, the amount's value at the end of that span (future value) and the value "
             "today of the amount due then (present value).</p>",
     example="<p>1,000.00 at 10 % compounded annually for 5 years: present value 620.92, future value "
             "1,610.51, total interest 610.51. With compounding never (simple interest): 666.67 and 1,500.00; "
             "continuously: 606.53 and 1,648.72.</p>",
     related=["caPeriodPmt", "caInterestDatesCompound", "caFindRate"])

page("caPeriodPmt",
     about="Values a series of payments made at the end of each period: equal payments, or payments that "
           "grow or shrink every period by a fixed amount or a fixed percentage.",
     options=[("Periodic change", "The pop-up beside the last field: none (equal payments), percentage "
               "(each payment changes by that percentage of the one before, from −25 % to 25 %) or amount "
               "(each payment changes by that amount).")],
     inputs=[("Nominal annual rate", RATE),
             ("Interest is compounded", COMPOUNDING),
             ("Payments are made", PAYMENTS),
             ("Number of years or payments", TERM),
             ("First payment", "The amount of the first payment."),
             ("Periodic change", "The change from one payment to the next, when the pop-up asks for one.")],
     results=[("Present value", "What the series is worth at its start."),
              ("Future value", "What it is worth at its last payment."),
              ("Total paid", "The sum of all payments."),
              ("Total interest", "The future value less the total paid.")],
     details="<p>One row per year, or per payment when the term is given in payments: the payments of the "
             "span, the total paid so far, and what the payments so far are worth at the latest payment "
             "(future value) and at the start (present value). Edit &gt; Show Dates shows dates in the first "
             "column.</p>",
     notes="A percentage change may lie between −25 % and 25 % a period. When a negative amount change would make a payment fall below zero before the last one, Corvex "
           "says so, empties the change field and shows no results.",
     related=["caSinglePmt", "caAnnuity", "caInvestments"])

# Miscellaneous.
page("caAnnuity",
     about="Equal payments over a term, the first one at the start of the first period, at its end, or "
           "later. Give one of the payment, the future value or the present value, and the calculation finds "
           "the other two with the totals.",
     options=[("The amount given", "The pop-up of the fifth row: Periodic payment, Future value or Present "
               "value.")],
     inputs=[("Nominal annual rate", RATE),
             ("Interest is compounded", COMPOUNDING),
             ("Payments are made", PAYMENTS),
             ("Number of years or payments", TERM),
             ("Periodic payment, Future value or Present value", "The amount chosen in the pop-up."),
             ("Number of periods before first payment", "0 puts the first payment at the start of the first "
              "period (an annuity due), 1 at its end (an ordinary annuity), and each further period defers "
              "the series by one more period.")],
     results=[("Present value", "When the payment or the future value is given: the value of the payments "
               "at the start (in the second button when the future value is given)."),
              ("Future value", "The value at the last payment; it does not depend on when the first payment "
               "falls."),
              ("Periodic payment", "When the future or the present value is given: the payment found."),
              ("Total paid", "The payment times the number of payments."),
              ("Total interest", "The future value less the total paid.")],
     details="<p>One row per period, counted from the start: the payment made, the total paid, and the future "
             "and present values.</p>",
     example="<p>12 % compounded monthly, monthly payments for 1 year. A payment of 100.00 with the first "
             "payment at the end of the first period: present value 1,125.51, future value 1,268.25, total paid "
             "1,200.00, total interest 68.25. With the first payment at once (0 periods before it) the present "
             "value is 1,136.76.</p>",
     related=["caPeriodPmt", "caPerpetuity", "caSinking"])

page("caPerpetuity",
     about="The present value of payments that go on for ever: equal, or growing or shrinking every period by "
           "a fixed amount or a fixed percentage.",
     options=[("Periodic change", "none, percentage (from −25 % to 25 % a period) or amount.")],
     inputs=[("Nominal annual rate", RATE),
             ("Interest is compounded", COMPOUNDING),
             ("Payments are made", PAYMENTS),
             ("Number of periods before first payment", "1 puts the first payment at the end of the first "
              "period; each further period defers the series by one more."),
             ("First payment", "The amount of the first payment."),
             ("Periodic change", "The change from one payment to the next, when the pop-up asks for one.")],
     results=[("Present value", "The value today of all the payments. It reads \"∞\" when the payments grow "
               "by a percentage at least as fast as the periodic rate."),
              ("Total paid", "\"∞\", unless the payments shrink by a percentage: then the sum of all the "
               "payments.")],
     details="<p>One row per period before the first payment, then the first 50 payments, each with the "
             "payment, the total paid, and the future and present values. As the payments never end, a row of "
             "\"...\" follows, then a closing row with the values at infinity (\"∞\", or \"?\" where no "
             "value can be given).</p>",
     example="<p>5 % compounded annually, yearly payments of 100.00, the first at the end of the first year: "
             "present value 2,000.00. Growing by 10.00 a year: 6,000.00. Growing by 2 % a year: 3,400.00. "
             "Shrinking by 5 % a year: 950.00, total paid 2,000.00.</p>",
     related=["caAnnuity", "caCapCost"])

page("caSavings",
     about="How long it takes to reach a savings goal with regular deposits on top of what is already saved, "
           "and what is paid in and earned on the way.",
     inputs=[("Nominal annual rate", RATE),
             ("Interest is compounded", COMPOUNDING),
             ("Payments are made", "How often a deposit is made."),
             ("Current balance", "What is saved already; it may be 0 and cannot exceed the goal."),
             ("Periodic deposit", "The amount of each deposit. The first one is made at once, then one at the "
              "end of every period."),
             ("Savings goal", "The balance to reach; it cannot be below the current balance.")],
     results=[("Number of periods", "The periods of interest until the goal is reached. The last deposit is "
               "cut down so that the balance lands on the goal."),
              ("Effective periodic rate", "The rate earned in one deposit period."),
              ("Total paid", "All deposits, the first one included."),
              ("Total interest", "The interest earned.")],
     details="<p>One row per period: the deposit, the interest, the total and the balance. When the goal "
             "lies beyond the longest term, the list ends with a row of \"...\" and a closing row.</p>",
     notes="The search stops at 100 years of deposits (2,600 for weekly deposits). When the goal lies further "
           "away, the first result reads \"&gt; \" followed by that number and the totals read \"?\".",
     example="<p>12 % compounded monthly, monthly deposits of 100, nothing saved yet, a goal of 1,000: 9 "
             "periods, effective periodic rate 1 %, total paid 953.78, total interest 46.22.</p>",
     related=["caSinking", "caInvestments"])

page("caSinking",
     about="The regular payment that builds up a given amount by the end of a term, for example to replace "
           "a machine or repay a debt in one sum.",
     inputs=[("Nominal annual rate", RATE),
             ("Interest is compounded", COMPOUNDING),
             ("Payments are made", PAYMENTS),
             ("Number of years or payments", TERM),
             ("Future value", "The amount to build up.")],
     results=[("Periodic payment", "The payment at the end of each period."),
              ("Present value", "What the payments are worth today."),
              ("Total paid", "The sum of the payments."),
              ("Total interest", "The future value less the total paid.")],
     details="<p>One row per year, or per payment when the term is given in payments: the deposits, their "
             "running total, the interest earned so far and the fund.</p>",
     example="<p>6 % compounded yearly, yearly payments over 10 years, a future value of 10,000: periodic "
             "payment 758.68, present value 5,583.95, total paid 7,586.80, total interest 2,413.20.</p>",
     related=["caSavings", "caSinkingFundLoan", "caAnnuity"])

page("caInvestments",
     about="The growth of regular investments, made at the start or at the end of each period, on top of an "
           "initial balance.",
     options=[("Periodic investment at", "start of period or end of period: when each investment is made.")],
     inputs=[("Nominal annual rate", RATE),
             ("Interest is compounded", COMPOUNDING),
             ("Investments are made", "How often an investment is made."),
             ("Number of years or payments", TERM),
             ("Periodic investment at", "The amount of each investment."),
             ("Initial investment balance", "What is invested at the start; it may be 0.")],
     results=[("Present value", "What the investments and the initial balance are worth today."),
              ("Future value", "Their value at the end of the term."),
              ("Total invested", "The initial balance and all investments."),
              ("Total interest", "The future value less the total invested.")],
     details="<p>One row per period: the investment, the total invested, the total interest and the future "
             "value.</p>",
     example="<p>6 % compounded monthly, 100 a month for 10 years, no initial balance: invested at the start of "
             "each period the future value is 16,469.87 and the present value 9,052.38; at the end of each "
             "period 16,387.93 and 9,007.35. Total invested 12,000.00.</p>",
     related=["caSavings", "caPeriodPmt"])

page("caPeriodicWithdrawals",
     about="How long a balance lasts when a withdrawal is taken at the end of every period, constant or "
           "changing by a percentage or an amount each period.",
     options=[("Periodic change", "none, percentage (from −25 % to 25 % a period) or amount.")],
     inputs=[("Nominal annual rate", RATE),
             ("Interest is compounded", COMPOUNDING),
             ("Withdrawals are made", "How often a withdrawal is taken."),
             ("Current balance", "The balance at the start."),
             ("Periodic withdrawal", "The first withdrawal."),
             ("Periodic change", "The change from one withdrawal to the next, when the pop-up asks for one.")],
     results=[("Number of withdrawals", "How many withdrawals the balance lasts; the last one is cut down to "
               "what is left."),
              ("Effective periodic rate", "The rate earned in one withdrawal period."),
              ("Total withdrawn", "The sum of the withdrawals."),
              ("Total interest", "The interest earned on the way.")],
     details="<p>One row per withdrawal: the withdrawal, the interest, the total and the balance. When the "
             "balance outlasts the longest term, the list ends with a row of \"...\" and a closing row "
             "with \"∞\" or \"?\".</p>",
     notes="The balance is followed for at most 100 years of withdrawals (1,200 monthly ones)." " When it still grows after that, "
           "the number of withdrawals and the totals read \"∞\". When it shrinks but is not used up, the first "
           "result reads \"&gt; \" with the number of periods followed and the totals read \"?\".",
     example="<p>8 % compounded monthly, a balance of 100,000 and monthly withdrawals of 1,000: 166 withdrawals, "
             "total withdrawn 165,341.29, total interest 65,341.29.</p>",
     related=["caFractionalWithdrawals", "caAnnuity"])

page("caFractionalWithdrawals",
     about="Draws a balance down to zero over a given number of withdrawals. Each withdrawal is the balance "
           "divided by the number of withdrawals still to come, so the withdrawals grow with the interest.",
     inputs=[("Nominal annual rate", RATE),
             ("Interest is compounded", COMPOUNDING),
             ("Withdrawals are made", "How often a withdrawal is taken."),
             ("Number of years or withdrawals", "The term, in years or in withdrawals, as the pop-up beside the caption says."),
             ("Current balance", "The balance at the start.")],
     results=[("Total withdrawn", "The sum of the withdrawals."),
              ("Total interest", "The total withdrawn less the balance.")],
     details="<p>One row per withdrawal: the withdrawal, the balance before it, the interest and the end "
             "balance.</p>",
     example="<p>12 % compounded monthly, a balance of 1,200 withdrawn monthly over 1 year: the withdrawals "
             "run from 100.00 to 111.57; total withdrawn 1,268.25, total interest 68.25.</p>",
     related=["caPeriodicWithdrawals"])

# Loans and Leases.
LOAN_INPUTS = [("Nominal annual rate", RATE),
               ("Interest is compounded", COMPOUNDING),
               ("Payments are made", PAYMENTS),
               ("Number of years or payments", TERM),
               ("Loan amount", "The amount borrowed.")]
LOAN_DETAILS = ("<p>A start row with the loan amount, then one row per payment with the payment, its interest "
                "part, its principal part and the balance left. With a term in years and more than one "
                "payment a year, a row gathers the payments of one year. Edit &gt; Show Dates shows the dates "
                "of the payments in the first column; Edit &gt; Start Date... sets the date of the loan.</p>")
LOANS = ["caAmortization", "caRuleOf78", "caBalloon", "caInterestOnlyLoan", "caFixedPrincipalLoan",
         "caSinkingFundLoan", "caPrepaidInterestLoan", "caExtraPrincipal", "caCreditCard", "caEquipmentLease"]


def others(anchor, group):
    return [a for a in group if a != anchor]


page("caAmortization",
     about="A loan repaid by equal payments that cover the interest due and part of the principal: a "
           "mortgage or a car loan. This is the calculation shown when Corvex starts for the first time.",
     inputs=LOAN_INPUTS,
     results=[("Periodic payment", "The equal payment."),
              ("Future value", "What the loan amount would grow to over the term at the loan's rate."),
              ("Total paid", "The payment times the number of payments."),
              ("Total interest", "The total paid less the loan amount.")],
     details=LOAN_DETAILS,
     example="<p>100,000 at 6 % compounded monthly, paid monthly, for 30 years (or 360 payments): periodic "
             "payment 599.55, future value 602,257.52, total paid 215,838.19, total interest 115,838.19. With "
             "interest compounded annually the payment is 589.37.</p>",
     related=others("caAmortization", LOANS))

page("caRuleOf78",
     about="An installment loan whose interest is spread over the payments by the rule of 78, as some "
           "consumer loans do: the payments and totals are those of the installment loan, but early payments "
           "carry more of the interest.",
     inputs=LOAN_INPUTS,
     results=[("Periodic payment", "The equal payment, as for an installment loan."),
              ("Future value", "What the loan amount would grow to over the term."),
              ("Total paid", "The payment times the number of payments."),
              ("Total interest", "The total paid less the loan amount.")],
     details=LOAN_DETAILS + "<p>Payment k of N carries (N − k + 1) ÷ (N (N + 1) ÷ 2) of the total "
             "interest; the rest of the payment repays principal.</p>",
     related=others("caRuleOf78", LOANS))

page("caBalloon",
     about="A loan with a large final payment, the balloon: the equal payments repay only the part of the "
           "loan above the balloon and the interest on the whole, and the balloon is paid at the end of the "
           "term.",
     inputs=LOAN_INPUTS + [("Balloon payment", "The amount left to pay at the end; it cannot exceed the loan "
                            "amount.")],
     results=[("Periodic payment", "The equal payment."),
              ("Paid off over time", "The loan amount less the balloon."),
              ("Total paid", "All payments, the balloon included."),
              ("Total interest", "The total paid less the loan amount.")],
     details=LOAN_DETAILS + "<p>A closing row, Balloon, shows the final payment.</p>",
     notes="A balloon of 0 gives the installment loan. A balloon equal to the loan gives an interest-only "
           "payment. A balloon larger than the loan gives no results.",
     example="<p>100,000 with a balloon of 50,000, 6 % compounded monthly, paid monthly, 5 years: periodic "
             "payment 1,216.64, paid off over time 50,000.00, total paid 122,998.40, total interest "
             "22,998.40.</p>",
     related=others("caBalloon", LOANS))

page("caInterestOnlyLoan",
     about="A loan on which only the interest is paid every period; the whole loan amount is repaid at the "
           "end of the term.",
     inputs=LOAN_INPUTS,
     results=[("Periodic payment", "The interest of one period."),
              ("Effective periodic rate", "The rate of one payment period."),
              ("Total paid", "All interest payments and the repayment of the loan."),
              ("Total interest", "The total paid less the loan amount.")],
     details=LOAN_DETAILS + "<p>The balance stays at the loan amount; a last row repays it.</p>",
     example="<p>100,000 at 6 % compounded monthly, paid monthly, 30 years: periodic payment 500.00, effective "
             "periodic rate 0.5 %, total paid 280,000.00, total interest 180,000.00.</p>",
     related=others("caInterestOnlyLoan", LOANS))

page("caFixedPrincipalLoan",
     about="A loan repaid in equal parts of principal, each with the interest due on the balance, so the "
           "payments fall from period to period.",
     inputs=LOAN_INPUTS,
     results=[("Fixed principal payment", "The part of the loan repaid every period."),
              ("Maximum payment", "The first and largest payment, principal and interest."),
              ("Total paid", "The sum of all payments."),
              ("Total interest", "The total paid less the loan amount.")],
     details=LOAN_DETAILS,
     example="<p>120,000 at 6 % compounded monthly, paid monthly, 10 years: fixed principal payment 1,000.00, "
             "maximum payment 1,600.00, total paid 156,300.00, total interest 36,300.00.</p>",
     related=others("caFixedPrincipalLoan", LOANS))

page("caSinkingFundLoan",
     about="A loan whose interest is paid every period while a level deposit builds up a fund, at its own "
           "rate, that repays the loan at the end of the term.",
     inputs=[("Nominal annual rate for loan", "The loan's yearly rate in percent."),
             ("Nominal annual rate for sinking fund", "The yearly rate that the fund earns."),
             ("Interest is compounded", COMPOUNDING),
             ("Payments are made", PAYMENTS),
             ("Number of years or payments", TERM),
             ("Loan amount", "The amount borrowed.")],
     results=[("Periodic payment", "The loan interest plus the deposit into the fund."),
              ("IO/SF fractions", "The two parts of the payment: the interest on the loan and the deposit "
               "into the sinking fund."),
              ("Total paid", "The sum of all payments."),
              ("Total interest", "The total paid less the loan amount.")],
     details="<p>One row per year, or per payment when the term is given in payments: the payments (interest "
             "and deposit), their running total, the sinking fund and the loan balance net of the fund.</p>",
     notes="The loan's interest for one period is the loan amount times the loan rate divided by the payments "
           "per year, whatever the compounding.",
     example="<p>100,000, loan rate 8 %, fund rate 4 %, interest compounded and paid annually, 10 years: "
             "periodic payment 16,329.09, IO/SF fractions 8,000.00/8,329.09, total paid 163,290.94, total "
             "interest 63,290.94.</p>",
     related=["caSinking"] + others("caSinkingFundLoan", LOANS))

page("caPrepaidInterestLoan",
     about="An installment loan whose interest is paid one period in advance: a first payment at the start, "
           "then the equal payments.",
     inputs=LOAN_INPUTS,
     results=[("First payment", "The interest paid in advance at the start."),
              ("Successive payments", "The equal payments that follow."),
              ("Total paid", "All payments, the first one included."),
              ("Total interest", "The total paid less the loan amount.")],
     details=LOAN_DETAILS,
     example="<p>100,000 at 6 % compounded monthly, paid monthly, 30 years: first payment 497.51, successive "
             "payments 596.57, total paid 215,261.88, total interest 115,261.88.</p>",
     related=others("caPrepaidInterestLoan", LOANS))

page("caExtraPrincipal",
     about="An installment loan on which an extra amount of principal is paid at a chosen frequency. It shows "
           "how many payments are then needed and what the loan costs.",
     options=[("Frequency of the extra payment", "The pop-up before the last caption: annual, semiannual, "
               "quarterly, bimonthly, monthly or semimonthly, offered only as far as the payment frequency "
               "allows. An annual extra payment with monthly payments follows payments 12, 24, 36 and so on.")],
     inputs=[("Nominal annual rate", RATE),
             ("Interest is compounded", COMPOUNDING),
             ("Payments are made", PAYMENTS),
             ("Original loan term in", "The term of the loan without extra payments, in years or payments."),
             ("Loan amount", "The amount borrowed."),
             ("extra principal payment", "The extra amount; 0 gives the plain installment loan.")],
     results=[("Periodic payment", "The equal payment of the loan."),
              ("Required number of payments", "The regular payments needed with the extra payments."),
              ("Total paid", "All payments, the extra ones included."),
              ("Total interest", "The interest paid.")],
     details="<p>One row per payment period: the whole payment, its interest part, its principal part "
             "(regular and extra together) and the balance. A payment that includes an extra payment is "
             "marked \"+ \".</p>",
     notes="An extra payment larger than the balance left pays only that balance and ends the loan.",
     related=others("caExtraPrincipal", LOANS))

page("caCreditCard",
     about="How long a credit card debt takes to clear with minimum payments, and what it costs.",
     options=[("Payments are a", "percentage of the debt: each payment is that share of the balance, but at "
               "least the absolute minimum payment. fixed amount: every payment is the same amount.")],
     inputs=[("Nominal annual rate", RATE),
             ("Interest is compounded", COMPOUNDING),
             ("Payments are made", PAYMENTS),
             ("Initial debt", "The balance owed, at least 1."),
             ("Payments are a", "The percentage of the debt (0.01 to 100) or the fixed amount, as the pop-up "
              "says."),
             ("Absolute minimum payment", "With a percentage: the smallest payment made while the debt "
              "lasts.")],
     results=[("Number of payments", "The payments until the debt is cleared."),
              ("Effective periodic rate", "The rate of one payment period."),
              ("Total paid", "The sum of the payments."),
              ("Total interest", "The interest paid.")],
     details="<p>One row per payment: the payment, its interest part, its principal part and the balance. "
             "When the debt is not cleared within the longest term, the list ends with a row of \"...\" and a "
             "closing row.</p>",
     notes="Payments are followed for at most 100 years (1,200 monthly payments). Payments that never clear "
           "the debt show \"&gt; \" with that number, and the totals show \"∞\" or \"?\". With a fixed amount "
           "the last payment is the full amount even when less is owed.",
     related=others("caCreditCard", LOANS))

page("caEquipmentLease",
     about="The monthly payment of an equipment lease: the lessor finances the cost plus points, gets a "
           "residual value back at the end, and may collect some payments in advance at signing.",
     inputs=[("Nominal annual rate", RATE + " Interest is charged monthly."),
             ("Equipment cost", "The cost of the equipment."),
             ("Points", "A fee in percent of the cost, from 0 to 10, financed with it: 2 points on 10,000 finance "
              "10,200."),
             ("Residual value", "The value the lessor gets back at the end; it cannot exceed the cost plus "
              "points."),
             ("Number of monthly payments", "The term in months, from 1 to 120."),
             ("Number of advance payments", "The payments made at signing, from 0 to 24; they take the place of "
              "the last payments of the term.")],
     results=[("Periodic payment", "The monthly payment."),
              ("Paid off over time", "The cost plus points less the residual value."),
              ("Total paid", "The residual value and all payments, the advance ones included."),
              ("Total interest", "The total paid less the cost plus points.")],
     details="<p>Month by month: the advance payments at the start, then the months with a payment "
             "(payment, interest part, principal part, balance), then the months that the advance payments "
             "cover (the balance growing by its interest), and a last row, Residual, for the residual "
             "value.</p>",
     notes="The payment shown carries one unit of its last decimal more than the level payment found. A "
           "residual above the cost plus points gives no results.",
     related=others("caEquipmentLease", LOANS))

# Assets.
page("caCapCost",
     about="The capitalized cost of an asset: its cost, plus the fund that replaces it at the end of every "
           "useful life for ever, plus the capital whose interest pays its yearly maintenance. It compares "
           "assets with different lives and running costs.",
     inputs=[("Nominal annual rate", RATE),
             ("Asset cost", "The price of the asset, at least 1,000."),
             ("Useful life in years", "How long the asset lasts before it is replaced, up to 100 years."),
             ("Salvage value", "What the asset is worth at the end of its life."),
             ("Annual maintenance cost", "What it costs to run each year."),
             ("Units produced per year", "The asset's yearly output; 0 when it does not apply.")],
     results=[("Capitalized cost", "The cost, the replacement fund and the maintenance capital together."),
              ("Capitalized cost per unit", "The capitalized cost divided by the units produced per year; "
               "\"not applicable\" with 0 units.")],
     notes="This calculation has no details.",
     example="<p>Cost 10,000, salvage 0, maintenance 0, life 10 years, rate 10 %: capitalized cost "
             "10,000 + 10,000 ÷ (1.1<sup>10</sup> − 1), about 16,274.54.</p>",
     related=["caDepClassic", "caDepMACRS", "caPerpetuity"])

page("caDepClassic",
     about="A year-by-year depreciation schedule by one of six classic methods.",
     options=[("Depreciation method", "straight line; declining balance; declining / straight (declining "
               "balance, switching to straight line when that gives more); fixed percentage; sinking fund; sum "
               "of digits (of the years).")],
     inputs=[("Depreciation method", "The method, chosen in the pop-up."),
             ("Asset cost", "The price of the asset."),
             ("Useful life in years", "The years over which it is written off, from 1 to 100."),
             ("Salvage value", "What is left at the end of its life."),
             ("Declining balance factor", "For the two declining-balance methods: the rate as a multiple of "
              "the straight-line rate, in percent, for example 200 for double declining balance; from 100 to 200."),
             ("Fixed depreciation percentage", "For the fixed-percentage method: the share of the book value "
              "written off each year."),
             ("Nominal annual rate", "For the sinking-fund method: the rate at which the fund grows.")],
     results=[("Depreciation schedule", "\"see details\": the schedule is in the details."),
              ("Solved depreciation percentage", "For the fixed-percentage method: the percentage that brings "
               "the cost down to the salvage value over the useful life.")],
     details="<p>One row per year: the year, the percentage written off, the depreciation, the accumulated "
             "depreciation and the book value.</p>",
     related=["caDepMACRS", "caCapCost"])

page("caDepMACRS",
     about="A depreciation schedule under the Modified Accelerated Cost Recovery System of United States tax "
           "law: a method, a recovery period (property class), a convention and the month or quarter in which "
           "the asset is placed in use.",
     options=[("Depreciation method", "declining 200 %, declining 150 %, straight line (other) or straight "
               "line (real) property."),
              ("Property class", "The recovery period in years: 3, 5, 7 or 10 years for 200 % declining "
               "balance, a class life for 150 % declining balance and straight line (other), and 27.5, 31.5, "
               "39 or 40 years for real property."),
              ("Convention", "half-year or mid-quarter; real property always uses mid-month."),
              ("Placed in use in", "With the mid-quarter convention the quarter, for real property the month, "
               "in which the asset starts to be used.")],
     inputs=[("Depreciation method", "The method, chosen in the pop-up."),
             ("Asset cost", "The cost basis of the asset."),
             ("Property class", "The recovery period, chosen in the pop-up."),
             ("Convention", "Chosen in the pop-up.")],
     results=[("Depreciation schedule", "\"see details\": the schedule is in the details.")],
     details="<p>One row per year: the year, the percentage of the cost, the depreciation, the accumulated "
             "depreciation and the book value.</p>",
     related=["caDepClassic", "caCapCost"])

# Bonds.
BONDS = ["caBondBookValue", "caBondDuration", "caBondPrice", "caBondYield", "caZeroBondPrice", "caZeroBondYield"]
COUPON_INPUTS = [("Settlement date", "The day the bond is bought."),
                 ("Redemption date", "The day it is repaid; it must follow the settlement date."),
                 ("coupon rate", "The yearly coupon in percent of the face value. The pop-up before the "
                  "caption gives the coupon frequency: Annual, Semiannual or Quarterly."),
                 ("Face value", "The nominal amount of the bond, on which the coupons are paid."),
                 ("Redemption value", "The amount paid back on the redemption date.")]
QUOTE = ("A quote is a price in percent of the face value, written as a whole number and eighths: 98 3/4, "
         "101 1/8.")

page("caBondPrice",
     about="The price of a coupon bond bought between two coupon days, from the yield you require; or, from "
           "its market quote, the yield to maturity it offers.",
     options=[("Required yield or Market quote", "The pop-up of the first row chooses what you give.")],
     inputs=[("Required yield", "The yearly yield to maturity you require, in percent, from 0.01 to 100; or "
              "the Market quote in percent of the face value, from 25 to 300.")] + COUPON_INPUTS,
     results=[("Market price", "The clean price, without accrued interest."),
              ("Accrued interest", "The interest of the running coupon period, owed to the seller."),
              ("Market quote", "With the yield given: the price as a quote. " + QUOTE),
              ("Yield to maturity", "With the quote given: the yield found, in percent."),
              ("Purchase price", "The market price plus the accrued interest.")],
     notes="This calculation has no details. Entering the market price found from a required yield, in "
           "percent of the face value, as the market quote gives that yield back as the yield to maturity.",
     related=others("caBondPrice", BONDS))

page("caBondYield",
     about="The yields of a coupon bond bought at its market quote: the current yield, the average yield and "
           "the yield to maturity.",
     inputs=[("Market quote", "The price in percent of the face value, from 25 to 300.")] + COUPON_INPUTS,
     results=[("Market price", "The quote applied to the face value."),
              ("Current yield", "The yearly coupon divided by the market price."),
              ("Average yield", "The yearly income (the coupons plus the gain or loss at redemption, spread over "
               "the term) divided by the average of the price and the redemption value; \"&lt; 0\" or "
               "\"&gt; 100\" when it lies outside those bounds."),
              ("Yield to maturity", "The rate at which the discounted coupons and redemption value equal the "
               "price; \"?\" when no rate is found.")],
     notes="This calculation has no details.",
     related=others("caBondYield", BONDS))

page("caBondBookValue",
     about="The book value of a coupon bond at the coupon day on or before settlement, priced at the required "
           "yield, and how it is amortized to the redemption value.",
     inputs=[("Required yield", "The yearly yield in percent.")] + COUPON_INPUTS,
     results=[("Initial book value", "The value at the coupon day on or before settlement."),
              ("Premium/Discount", "The difference to the redemption value; the caption reads Premium when "
               "the book value is above it and Discount when it is below."),
              ("Initial market quote", "The book value as a quote. " + QUOTE),
              ("Number of coupon payments", "The coupons still to come, the one paid at redemption "
               "included.")],
     details="<p>One row per coupon date: the date, the coupon, the interest earned at the required yield, the "
             "adjustment of the premium or discount, and the book value.</p>",
     related=others("caBondBookValue", BONDS))

page("caBondDuration",
     about="The Macaulay duration of a coupon bond, the average time until its payments weighted by their "
           "present values, and the modified duration, which measures how its price moves with its yield.",
     inputs=[("Required yield", "The yearly yield in percent.")] + COUPON_INPUTS,
     results=[("Macaulay duration", "In years."),
              ("Modified duration", "The Macaulay duration divided by one plus the yield of a coupon "
               "period.")],
     details="<p>One row per remaining payment: its time in years, the payment, its present value, its weight "
             "and the time times the weight. A closing row, Totals, adds them up; its last column is the "
             "duration.</p>",
     notes="Time is counted in 30/360 year fractions from settlement.",
     related=others("caBondDuration", BONDS))

page("caZeroBondPrice",
     about="The price of a bond that pays no coupons, from the yield you require.",
     inputs=[("Required yield", "The yearly yield in percent."),
             ("Interest is compounded", COMPOUNDING),
             ("Settlement date", "The day the bond is bought."),
             ("Redemption date", "The day it is repaid."),
             ("Redemption value", "The amount paid back.")],
     results=[("Purchase price", "The redemption value discounted to settlement."),
              ("Market quote", "The price in percent of the redemption value. " + QUOTE)],
     notes="Time is counted on 30-day months of a 360-day year. This calculation has no details.",
     related=others("caZeroBondPrice", BONDS))

page("caZeroBondYield",
     about="The yield to maturity of a bond that pays no coupons, bought at its market quote.",
     inputs=[("Market quote", "The price in percent of the redemption value, from 10 to 100."),
             ("Interest is compounded", COMPOUNDING),
             ("Settlement date", "The day the bond is bought."),
             ("Redemption date", "The day it is repaid."),
             ("Redemption value", "The amount paid back.")],
     results=[("Purchase price", "The quote applied to the redemption value."),
              ("Yield to maturity", "The yearly yield; \"?\" when the two dates are less than a day apart on "
               "30-day months.")],
     notes="Time is counted on 30-day months of a 360-day year. A quote of 100 gives a yield of 0. This "
           "calculation has no details.",
     related=others("caZeroBondYield", BONDS))

# Dates.
DATES = ["caTimeDates", "caTermDate", "caDateSeries", "caYearFraction", "caPeriodsDays", "caHolidays"]
DATE_INPUT = "Typed in your system's date order; Edit &gt; Today puts today's date in."

page("caTimeDates",
     about="The number of days between two dates, counted exactly and on 30-day months.",
     inputs=[("Start date", DATE_INPUT), ("End date", "The second date; it may lie before the first.")],
     results=[("Exact time in days", "The calendar days between the dates."),
              ("Approximate time in days", "The days counted as if every month had 30 days and every year "
               "360.")],
     example="<p>From 31 January to 1 March of one year the approximate time is 30 days; the exact time is 29 "
             "or 30 days, depending on the leap year.</p>",
     notes="This calculation has no details.",
     related=others("caTimeDates", DATES))

page("caTermDate",
     about="The date that lies a number of days after or before a given date.",
     inputs=[("Given date", DATE_INPUT),
             ("Add or subtract days", "From −366 to 366; a negative number counts back.")],
     results=[("Term date [short]", "The date in the short form of your system."),
              ("Term date [long]", "The same date in the long form of your system.")],
     notes="This calculation has no details.",
     related=others("caTermDate", DATES))

page("caDateSeries",
     about="A series of dates at a fixed interval from a start date, with its end date, adjusted for month "
           "ends and business days if you wish.",
     options=[("Date adjustment", "none; end of month (a series that starts on the last day of a month "
               "stays on month ends); preceding weekday, preceding modified, following weekday or following "
               "modified (move a date that falls on a Saturday or Sunday to a weekday; bank holidays are not "
               "looked at). With half-monthly periods "
               "only none and end of month are offered; for biweekly, weekly and daily periods the pop-up is "
               "hidden.")],
     inputs=[("Periods are", "The interval: annual to daily."),
             ("Number of periods", "Up to 100 years of periods; a negative number runs the series backward."),
             ("Start date", DATE_INPUT),
             ("Date adjustment", "Chosen in the pop-up.")],
     results=[("End date", "The date of the last period, in long form."),
              ("Approximate time in days", "The days from the start to the end date on 30-day months."),
              ("Exact time in days", "The calendar days between them.")],
     details="<p>One row per date of the series, from the start date: the date or the period number, and "
             "the days from the start counted as actual days (act/act), by 30/360, by 30E/360 and by the "
             "actuarial count.</p>",
     related=others("caDateSeries", DATES))

page("caYearFraction",
     about="The fraction of a year between two dates under each day-count convention, with the leap days "
           "and leap years in between.",
     inputs=[("Start date", DATE_INPUT), ("End date", "The second date.")],
     results=[("Number of leap days", "The 29 Februaries between the dates."),
              ("Number of full leap years", "The leap years that lie whole between them.")],
     details="<p>The year fraction between the two dates, with nine decimals, under every day-count "
             "convention that Corvex knows (act/act, act/365, act/360, the 30/360 family and others), and by "
             "the actuarial count for every compounding frequency and the year lengths 365, 364 and 360, in "
             "groups with a caption each.</p>",
     related=others("caYearFraction", DATES) + ["caInterestDatesCompound"])

page("caPeriodsDays",
     about="The whole periods and the remaining stub days between two dates, as the actuarial method of "
           "interest counts them.",
     inputs=[("Start date", DATE_INPUT), ("End date", "The second date."),
             ("Periods are", "The period length: annual to daily.")],
     results=[("Number of full periods", "The whole periods between the dates."),
              ("Number of stub days", "The days left over.")],
     details="<p>One row per period length, from annual to daily: the full periods and the stub days between "
             "the two dates.</p>",
     related=others("caPeriodsDays", DATES) + ["caInterestDatesActuarial"])

page("caHolidays",
     about="The bank holidays of a country in a year.",
     inputs=[("Country", "One of the fourteen countries whose holidays Corvex knows."),
             ("Year", "From 2000 to 2050.")],
     results=[("Holiday list", "\"see details\": the holidays are listed in the details.")],
     details="<p>One row per holiday: its date and its name. Holidays that fall on a weekend are not "
             "listed.</p>",
     notes="Corvex knows the holidays it has a rule for; a few recent or one-off holidays are missing.",
     related=others("caHolidays", DATES))

# Interest.
INTEREST = ["caInterestDatesSimple", "caInterestDatesActuarial", "caInterestDatesCompound"]
ROUNDING = ("Calculation &gt; Rounding chooses how the end value is rounded to the currency's decimals: None, "
            "Nearest, Up or Down; the interest carries the same rounding.")
BETWEEN_DATES = [("Start date", DATE_INPUT), ("End date", "The day up to which interest runs."),
                 ("Start value", "The amount at the start date.")]

page("caInterestDatesSimple",
     about="Simple interest on an amount from one date to another: interest for the whole periods of the "
           "span and for its stub days, never added to the balance.",
     inputs=[("Nominal annual rate", RATE),
             ("Periods are", "The length of the interest periods.")] + BETWEEN_DATES +
            [("Year length", "365, 364 or 360 days: the year over which the stub days are counted.")],
     results=[("End value", "The start value plus the interest."),
              ("Total interest", "The interest earned."),
              ("Number of full periods", "The whole periods between the dates."),
              ("Number of stub days", "The days left over.")],
     details="<p>One row: the two dates, the full periods and stub days, the rate and the interest.</p>",
     notes=ROUNDING,
     example="<p>1,000 at 10 % with annual periods from 1 March 2007 to 1 March 2009: 2 periods, 0 stub days, "
             "end value 1,200.00.</p>",
     related=others("caInterestDatesSimple", INTEREST) + ["caPeriodsDays"])

page("caInterestDatesActuarial",
     about="Interest by the actuarial method: compound interest over the whole periods between two dates and "
           "simple interest over the stub days.",
     inputs=[("Nominal annual rate", RATE),
             ("Interest is compounded", COMPOUNDING + " Continuously compounds over the actual days.")] +
            BETWEEN_DATES +
            [("Year length", "365, 364 or 360 days: the year over which the stub days are counted.")],
     results=[("End value", "The start value plus the interest."),
              ("Total interest", "The interest earned."),
              ("Number of full periods", "The whole periods between the dates; \"-\" with continuous "
               "compounding."),
              ("Number of stub days", "The days left over; \"-\" with continuous compounding.")],
     details="<p>One row: the two dates, the full periods and stub days, the rate and the interest.</p>",
     notes=ROUNDING,
     example="<p>1,000 at 10 % with annual periods from 1 March 2007 to 1 March 2009: end value 1,210.00. "
             "Compounded continuously over one year of 365 days with a year length of 365: 1,105.17.</p>",
     related=others("caInterestDatesActuarial", INTEREST) + ["caPeriodsDays"])

page("caInterestDatesCompound",
     about="Compound interest on an amount from one date to another, over the year fraction of a day-count "
           "convention, at a fixed rate or at the rates of a variable interest table.",
     options=[("Fixed rate or Variable rate", "The pop-up of the first row. With a variable rate a second "
               "pop-up chooses the <a href=\"tables.html#taToc\">variable interest table</a>, and both dates "
               "must lie within its periods."),
              ("Day count", "One of sixteen conventions: act/act, act/act EUR, act/365 F, act/365 L, act/365 NL, "
               "act/360, 30/360, 30E/360, 30E+/360, 30/360 ISDA, 30/360 US Bond, 30E/360 ISDA, 30/360 US, 30/360 "
               "SIA, 30/360 BMA and 30/360 IT.")],
     inputs=[("Fixed rate", "The yearly rate in percent, from 0.01 to 100, when the pop-up says so. With "
              "Variable rate the field takes a rate that is added to each rate of the table, from 0 to 10 %."),
             ("Interest is compounded", COMPOUNDING + " Never gives simple interest.")] + BETWEEN_DATES +
            [("Day count", "The convention, chosen in the pop-up.")],
     results=[("End value", "The start value plus the interest."),
              ("Total interest", "The interest earned."),
              ("Total interest days", "The days on which interest runs under the convention: 360 times the "
               "year fraction for the 30/360 family."),
              ("Number of leap days", "The 29 Februaries between the dates.")],
     details="<p>One row per period of the table (one row with a fixed rate): from, to, the days, the rate and "
             "the interest.</p>",
     notes=ROUNDING,
     related=others("caInterestDatesCompound", INTEREST) + ["caYearFraction", "caSinglePmt"])

page("caInterestFactors",
     about="The factors of a compound interest table for a rate per period and a number of periods: single "
           "payments, uniform series or arithmetic gradients, with discrete or continuous compounding.",
     options=[("Compounding type", "discrete or continuous. With continuous compounding the rate is a "
               "nominal annual rate and the factors are written in square brackets."),
              ("Interest factors", "single payment: (P/F, i %, n) and (F/P, i %, n). uniform series: "
               "(A/P, i %, n), (P/A, i %, n), (A/F, i %, n) and (F/A, i %, n). arithmetic gradient: "
               "(A/G, i %, n) and (P/G, i %, n).")],
     inputs=[("Effective periodic rate", "The rate of one period, i, in percent, from 0.0001 to 25 (Nominal "
              "annual rate with continuous compounding)."),
             ("Compounding type", "Chosen in the pop-up."),
             ("Interest factors", "The family of factors, chosen in the pop-up."),
             ("Number of periods", "n, from 1 to 400.")],
     results=[("(P/F, i %, n)", "Single payment: the present value of 1 paid after n periods."),
              ("(F/P, i %, n)", "Single payment: what 1 grows to in n periods."),
              ("(A/P, i %, n)", "Uniform series: the payment that repays a present value of 1 in n periods."),
              ("(P/A, i %, n)", "Uniform series: the present value of n payments of 1."),
              ("(A/F, i %, n)", "Uniform series: the payment that builds up 1 in n periods."),
              ("(F/A, i %, n)", "Uniform series: what n payments of 1 grow to."),
              ("(A/G, i %, n)", "Arithmetic gradient: the uniform payment equal to payments that grow by 1 "
               "each period."),
              ("(P/G, i %, n)", "Arithmetic gradient: the present value of those growing payments.")],
     details="<p>One row per period from 1 to n with the factors of the family for that period.</p>",
     example="<p>i = 10 %, n = 10, discrete: P/F 0.385543, F/P 2.593742; A/P 0.162745, P/A 6.144567, A/F "
             "0.062745, F/A 15.937425; A/G 3.725461, P/G 22.891342.</p>",
     related=["caSinglePmt", "caPeriodPmt"])

# Options.
page("caBlackScholes",
     about="The prices of a European call and put option on a stock that pays a dividend yield, by the "
           "Black-Scholes model.",
     inputs=[("Risk free rate", "The yearly rate in percent, from 0 to 100."),
             ("Term in years", "The time to expiry, from 0.001 to 10 years."),
             ("Underlying stock price", "The price of the stock today."),
             ("Annual dividend yield", "In percent; 0 for a stock without dividends."),
             ("Option strike price", "The price at which the option may be exercised."),
             ("Volatility", "The yearly volatility of the stock's returns, in percent, from 0.01 to 100.")],
     results=[("Call option price", "The value of the right to buy at the strike price."),
              ("Put option price", "The value of the right to sell at the strike price.")],
     details="<p>The sensitivities of both options: delta, gamma, vega, theta and rho.</p>",
     example="<p>Rate 5 %, 1 year, stock and strike 100, no dividend, volatility 20 %: call 10.450576, put "
             "5.573518. With a dividend yield of 3 %: call 8.652526, put 6.730915.</p>",
     related=["caBSImpliedVolatility"])

page("caBSImpliedVolatility",
     about="The volatility at which the Black-Scholes model gives an option's market price.",
     options=[("Call option price or Put option price", "The pop-up of the last row says which option's price "
               "you give.")],
     inputs=[("Risk free rate", "The yearly rate in percent, from 0 to 100."),
             ("Term in years", "The time to expiry, from 0.001 to 10 years."),
             ("Underlying stock price", "The price of the stock today."),
             ("Annual dividend yield", "In percent."),
             ("Option strike price", "The price at which the option may be exercised."),
             ("Call option price", "The market price of the option.")],
     results=[("Implied volatility", "In percent; \"&gt; 500 %\" when no volatility up to 500 % reaches the "
               "price.")],
     example="<p>With the inputs of the Black-Scholes example and a call price of 10.450576: 20.0000 %.</p>",
     notes="This calculation has no details.",
     related=["caBlackScholes"])

# Life.
LIFE = ["caLifeProbability", "caPureEndowment", "caPureEndowmentPmt", "caWholeLifeAnnuity",
        "caWholeLifeAnnuityPmt", "caTempLifeAnnuity", "caTempLifeAnnuityPmt", "caWholeLifeInsurance",
        "caTempLifeInsurance", "caTempEndowmentInsurance"]
TABLE = [("Country", "The country of the life table."),
         ("Life table", "The year and the gender of the table; see <a href=\"lifetables.html#ltToc\">Life "
          "Tables</a>.")]
AGE = [("Current age", "The age of the person today, in whole years; the ages of a page lie between 0 and the "
                        "last age of the chosen table, and none comes before the current age.")]
LIFE_NOTE = "The results are net single premiums: no costs or profit are added. This calculation has no details."
FREQUENCY = ("payments", "The pop-up before the caption chooses how often the annuity pays: Annual, "
             "Semiannual, Quarterly or Monthly.")

page("caLifeProbability",
     about="The probabilities that a person of a given age lives to, or dies before, two later ages.",
     inputs=TABLE + AGE + [("Target age x", "The first age, above the current age."),
                           ("Target age y", "The second age, above x and at most the last age of the table.")],
     results=[("Survival to age x", "The probability of being alive at age x."),
              ("Survival to age y", "The probability of being alive at age y."),
              ("Death before age x", "The probability of dying before age x."),
              ("Death between x and y", "The probability of dying between the two ages.")],
     notes="This calculation has no details.",
     related=others("caLifeProbability", LIFE))

page("caPureEndowment",
     about="The single premium that pays an amount at a future age if the person is then alive.",
     inputs=TABLE + AGE + [("Payment at age", "The age at which the amount is paid."),
                           ("Future payment", "The amount paid."),
                           ("Nominal annual rate", RATE)],
     results=[("Net single premium", "The future payment times the factor."),
              ("Pure endowment factor", "The present value of 1 paid at that age to a survivor.")],
     notes=LIFE_NOTE,
     related=others("caPureEndowment", LIFE))

page("caPureEndowmentPmt",
     about="The amount paid at a future age, if the person is then alive, that a single premium buys.",
     inputs=TABLE + AGE + [("Payment at age", "The age at which the amount is paid."),
                           ("Net single premium", "The premium paid today."),
                           ("Nominal annual rate", RATE)],
     results=[("Future payment", "The premium divided by the factor."),
              ("Pure endowment factor", "The present value of 1 paid at that age to a survivor.")],
     notes=LIFE_NOTE,
     related=others("caPureEndowmentPmt", LIFE))

page("caWholeLifeAnnuity",
     about="The single premium of an annuity paid from a given age for as long as the person lives.",
     inputs=TABLE + AGE + [("Payments start at age", "The age of the first payment."), FREQUENCY,
                           ("Nominal annual rate", RATE)],
     results=[("Net single premium", "The yearly amount of the payments times the factor."),
              ("Life annuity factor", "The present value of payments of 1 a year for life.")],
     notes=LIFE_NOTE,
     related=others("caWholeLifeAnnuity", LIFE))

page("caWholeLifeAnnuityPmt",
     about="The payments for life, from a given age, that a single premium buys.",
     inputs=TABLE + AGE + [("payments start at age", "The age of the first payment; the pop-up before the "
                            "caption chooses how often the annuity pays: Annual, Semiannual, Quarterly or "
                            "Monthly."),
                           ("Net single premium", "The premium paid today."),
                           ("Nominal annual rate", RATE)],
     results=[("Annual payments", "The payment at the frequency chosen (the caption names it): the premium "
               "divided by the factor and by the payments per year."),
              ("Life annuity factor", "The present value of payments of 1 a year for life.")],
     notes=LIFE_NOTE,
     related=others("caWholeLifeAnnuityPmt", LIFE))

page("caTempLifeAnnuity",
     about="The single premium of an annuity paid from a given age for a number of years, while the person "
           "lives.",
     inputs=[("Country - life table", "The country, and beside it the year and gender, of the "
              "<a href=\"lifetables.html#ltToc\">life table</a>.")] + AGE +
            [("Payments start at age", "The age of the first payment."), FREQUENCY,
             ("Nominal annual rate", RATE),
             ("Duration in years", "How many years the annuity pays at most; the term cannot run past the "
              "last age of the table.")],
     results=[("Net single premium", "The yearly amount of the payments times the factor."),
              ("Temporary life annuity factor", "The present value of payments of 1 a year for the term, "
               "while alive.")],
     notes=LIFE_NOTE,
     related=others("caTempLifeAnnuity", LIFE))

page("caTempLifeAnnuityPmt",
     about="The payments for a number of years, while the person lives, that a single premium buys.",
     inputs=[("Country - life table", "The country, and beside it the year and gender, of the "
              "<a href=\"lifetables.html#ltToc\">life table</a>.")] + AGE +
            [("payments start at age", "The age of the first payment; the pop-up before the caption chooses "
              "how often the annuity pays: Annual, Semiannual, Quarterly or Monthly."),
             ("Net single premium", "The premium paid today."),
             ("Nominal annual rate", RATE),
             ("Duration in years", "How many years the annuity pays at most; the term cannot run past the "
              "last age of the table.")],
     results=[("Annual payments", "The payment at the frequency chosen (the caption names it)."),
              ("Temporary life annuity factor", "The present value of payments of 1 a year for the term, "
               "while alive.")],
     notes=LIFE_NOTE,
     related=others("caTempLifeAnnuityPmt", LIFE))

page("caWholeLifeInsurance",
     about="The single premium of an insurance that pays its face value at death, whenever it occurs.",
     inputs=TABLE + AGE + [("Policy face value", "The amount paid at death."), ("Nominal annual rate", RATE)],
     results=[("Net single premium", "The face value times the factor."),
              ("Whole life insurance factor", "The present value of 1 paid at death.")],
     notes=LIFE_NOTE,
     related=others("caWholeLifeInsurance", LIFE))

page("caTempLifeInsurance",
     about="The single premium of an insurance that pays its face value if death occurs within a term of "
           "years.",
     inputs=TABLE + AGE + [("Term in years", "The years the insurance covers."),
                           ("Policy face value", "The amount paid at death."), ("Nominal annual rate", RATE)],
     results=[("Net single premium", "The face value times the factor."),
              ("N-year term insurance factor", "The present value of 1 paid at death within the term.")],
     notes=LIFE_NOTE,
     related=others("caTempLifeInsurance", LIFE))

page("caTempEndowmentInsurance",
     about="The single premium of an insurance that pays its face value at death within a term of years, or "
           "at the end of the term to a survivor.",
     inputs=TABLE + AGE + [("Term in years", "The years the insurance runs."),
                           ("Policy face value", "The amount paid."), ("Nominal annual rate", RATE)],
     results=[("Net single premium", "The face value times the factor."),
              ("N-year term endowment factor", "The term insurance factor plus the pure endowment factor to "
               "the end of the term.")],
     notes=LIFE_NOTE,
     related=others("caTempEndowmentInsurance", LIFE))
