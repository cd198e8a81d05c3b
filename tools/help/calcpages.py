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
     inputs=[("Effective periodic rate", "The rate of one compounding period, in percent."),
             ("Interest is compounded", COMPOUNDING)],
     results=[("Nominal annual rate", "The periodic rate times the periods per year."),
              ("Effective annual rate", "The periodic rate compounded over a year. When the nominal rate "
               "reaches 5,000 % the result reads \"Too big!\".")],
     example="<p>10 % a month, compounded monthly: nominal annual rate 120 %.</p>",
     related=["caEffective", "caEquivalent"])

page("caInflation",
     about="Shows what a rate of return is worth after income tax and after inflation.",
     inputs=[("Effective annual rate", "The yearly return before tax, in percent."),
             ("Marginal tax rate", "The share of the return taken by tax, in percent."),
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
             ("Number of", TERM),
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
             ("Number of", "The term, in years or in periods, as the pop-up beside the caption says."),
             ("Single payment", "The amount.")],
     results=[("Present value", "The amount discounted over the term."),
              ("Future value", "The amount grown over the term."),
              ("Total paid", "The amount itself."),
              ("Total interest", "The future value less the amount.")],
     details="<p>One row per period: the amount, the interest of the period, and the future and present "
             "values reached so far. " + AMOUNT_DETAILS + "</p>",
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
             ("Number of", TERM),
             ("First payment", "The amount of the first payment."),
             ("Periodic change", "The change from one payment to the next, when the pop-up asks for one.")],
     results=[("Present value", "What the series is worth at its start."),
              ("Future value", "What it is worth at its last payment."),
              ("Total paid", "The sum of all payments."),
              ("Total interest", "The future value less the total paid.")],
     details="<p>One row per payment: the payment, the total paid so far, and the future and present values "
             "of the payments made so far. " + AMOUNT_DETAILS + "</p>",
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
             ("Number of", TERM),
             ("Periodic payment, Future value or Present value", "The amount chosen in the pop-up."),
             ("Number of periods before first payment", "0 puts the first payment at the start of the first "
              "period (an annuity due), 1 at its end (an ordinary annuity), and each further period defers "
              "the series by one more period.")],
     results=[("Present value", "When the payment is given: the value of the payments at the start. When "
               "the future value is given it stands in the second button."),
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
     details="<p>One row per period: the payment, the total paid, and the future and present values. As "
             "the payments never end, the list is cut short: a row of \"...\" follows the last period "
             "listed, then a closing row with the values at infinity (\"∞\", or \"?\" where no value can "
             "be given).</p>",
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
             ("Number of", TERM),
             ("Future value", "The amount to build up.")],
     results=[("Periodic payment", "The payment at the end of each period."),
              ("Present value", "What the payments are worth today."),
              ("Total paid", "The sum of the payments."),
              ("Total interest", "The future value less the total paid.")],
     details="<p>One row per payment: the payment, the total paid, the interest and the balance of the "
             "fund.</p>",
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
             ("Number of", TERM),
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
             ("Number of", "The term, in years or in withdrawals, as the pop-up beside the caption says."),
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
               ("Number of", TERM),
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
             ("Number of", TERM),
             ("Loan amount", "The amount borrowed.")],
     results=[("Periodic payment", "The loan interest plus the deposit into the fund."),
              ("IO/SF fractions", "The two parts of the payment: the interest on the loan and the deposit "
               "into the sinking fund."),
              ("Total paid", "The sum of all payments."),
              ("Total interest", "The total paid less the loan amount.")],
     details="<p>A start row, then one row per payment: the payment, the total paid, the sinking fund and the "
             "loan balance.</p>",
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
     details=LOAN_DETAILS,
     notes="An extra payment larger than the balance left pays only that balance and ends the loan.",
     related=others("caExtraPrincipal", LOANS))

page("caCreditCard",
     about="How long a credit card debt takes to clear with minimum payments, and what it costs.",
     options=[("Payments are a", "percentage of the debt: each payment is that share of the balance, but at "
               "least the absolute minimum payment. fixed amount: every payment is the same amount.")],
     inputs=[("Nominal annual rate", RATE),
             ("Interest is compounded", COMPOUNDING),
             ("Payments are made", PAYMENTS),
             ("Initial debt", "The balance owed."),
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
             ("Points", "A fee in percent of the cost, financed with it: 2 points on 10,000 finance 10,200."),
             ("Residual value", "The value the lessor gets back at the end; it cannot exceed the cost plus "
              "points."),
             ("Number of monthly payments", "The term in months."),
             ("Number of advance payments", "The payments made at signing, which take the place of the last "
              "payments of the term.")],
     results=[("Periodic payment", "The monthly payment."),
              ("Paid off over time", "The cost plus points less the residual value."),
              ("Total paid", "The residual value and all payments, the advance ones included."),
              ("Total interest", "The total paid less the cost plus points.")],
     details="<p>One row per month: the payment, its interest part, its principal part and the balance; a "
             "closing row, Residual, shows the residual value.</p>",
     notes="The payment is rounded up by one unit of its last decimal, so that the lessor is never short. A "
           "residual above the cost plus points gives no results.",
     related=others("caEquipmentLease", LOANS))
