#!/usr/bin/env python3
"""Writes the help book "Corvex Help" into resources/help/: one page per topic of the Help menu
(topics.py) and per calculation (calcpages.py), the contents page index.html, the shared style
sheet corvex.css, and anchors.txt, the index from anchor names to pages that the program reads.
Run by hand from the repository root after editing the page sources; the output is committed.

Every page is well-formed XHTML with no scripts and no outside resources, so that the tests can
parse it and the book works from any folder; pages link to each other by relative links only."""
import html
import os
import sys

sys.dont_write_bytecode = True  # the page sources are imported; keep the tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import calcpages  # noqa: E402
from topics import TOPICS  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "help")
STYLE_SHEET = "corvex.css"

# The calculations in the order of the Calculation menu's groups: anchor, name, and the one-line
# summary that the Calculations page lists beside the name.
CALCULATIONS = [
    ("Assets", [
        ("caCapCost", "Capitalized Cost", "The cost of an asset with its replacements and its maintenance for ever, in one sum."),
        ("caDepClassic", "Classic Depreciation", "A depreciation schedule by one of six classic methods, year by year."),
        ("caDepMACRS", "MACRS Depreciation", "Depreciation under the Modified Accelerated Cost Recovery System with its recovery periods and conventions."),
    ]),
    ("Bonds", [
        ("caBondBookValue", "Bond Book Value", "The book value of a bond bought at a premium or a discount, amortized to its redemption."),
        ("caBondDuration", "Bond Duration", "The duration and modified duration of a coupon bond."),
        ("caBondPrice", "Bond Price", "The price of a coupon bond for a required yield, with accrued interest."),
        ("caBondYield", "Bond Yield", "The current yield, average yield and yield to maturity of a coupon bond at its market quote."),
        ("caZeroBondPrice", "Zero-Coupon Bond Price", "The price of a bond that pays no coupons, for a required yield."),
        ("caZeroBondYield", "Zero-Coupon Bond Yield", "The yield of a bond that pays no coupons, bought at a given price."),
    ]),
    ("Dates", [
        ("caTimeDates", "Time between Dates", "The exact and the approximate number of days between two dates."),
        ("caTermDate", "Term Date", "The date that lies a number of days after or before a given date."),
        ("caDateSeries", "Date Series", "A series of dates at a fixed interval, adjusted for month ends and weekends if you wish."),
        ("caYearFraction", "Year Fraction", "The year fraction between two dates under every day-count convention."),
        ("caPeriodsDays", "Periods and Days", "Whole periods and remaining days between two dates."),
        ("caHolidays", "Bank Holidays", "The bank holidays of a country in a year."),
    ]),
    ("Interest", [
        ("caInterestDatesSimple", "Simple Interest between Dates", "Simple interest on an amount between two dates."),
        ("caInterestDatesActuarial", "Actuarial Interest between Dates", "Interest between two dates with compounding for whole periods and simple interest for the rest."),
        ("caInterestDatesCompound", "Compound Interest between Dates", "Compound interest on an amount between two dates."),
        ("caInterestFactors", "Compound Interest Factors", "The factors of single payments, uniform series and gradients."),
    ]),
    ("Life", [
        ("caLifeProbability", "Probability", "The probabilities of living and dying between two ages, from a life table."),
        ("caPureEndowment", "Pure Endowment Premium", "The single premium of an amount paid if the insured is alive at a future age."),
        ("caPureEndowmentPmt", "Pure Endowment Payment", "The amount a single premium buys as a pure endowment."),
        ("caWholeLifeAnnuity", "Whole Life Annuity Premium", "The premium of payments made for as long as the insured lives."),
        ("caWholeLifeAnnuityPmt", "Whole Life Annuity Payments", "The payments for life that a premium buys."),
        ("caTempLifeAnnuity", "Temporary Life Annuity Premium", "The premium of payments made for a term while the insured lives."),
        ("caTempLifeAnnuityPmt", "Temporary Life Annuity Payments", "The payments for a term of life that a premium buys."),
        ("caWholeLifeInsurance", "Whole Life Insurance", "The premium of an amount paid at death, whenever it occurs."),
        ("caTempLifeInsurance", "Temporary Life Insurance", "The premium of an amount paid at death within a term."),
        ("caTempEndowmentInsurance", "Temporary Endowment Insurance", "The premium of an amount paid at death within a term or at its end."),
    ]),
    ("Loans and Leases", [
        ("caAmortization", "Installment Loan", "The equal payment of a loan repaid in installments, with its totals and schedule."),
        ("caRuleOf78", "Rule of 78 Loan", "A loan whose interest is spread over the payments by the sum of their digits."),
        ("caBalloon", "Balloon Payment Loan", "A loan with a large final payment."),
        ("caInterestOnlyLoan", "Interest Only Loan", "A loan on which only the interest is paid until the principal falls due."),
        ("caFixedPrincipalLoan", "Fixed Principal Loan", "A loan repaid in equal parts of principal plus the interest due."),
        ("caSinkingFundLoan", "Sinking Fund Loan", "A loan repaid at its end from a fund built up by periodic deposits."),
        ("caPrepaidInterestLoan", "Prepaid Interest Loan", "A loan whose interest is paid in advance."),
        ("caExtraPrincipal", "Extra Principal Payments Loan", "An installment loan with extra payments of principal."),
        ("caCreditCard", "Credit Cards", "How long a credit card debt takes to repay, and what it costs."),
        ("caEquipmentLease", "Equipment Lease", "The payments of a lease with advance payments and a residual value."),
    ]),
    ("Options", [
        ("caBlackScholes", "Black-Scholes Option Pricing", "The prices of European call and put options by the Black-Scholes model."),
        ("caBSImpliedVolatility", "Black-Scholes Implied Volatility", "The volatility implied by an option's market price."),
    ]),
    ("Payments", [
        ("caSinglePmt", "Single Payment", "The present and future value of a single amount."),
        ("caPeriodPmt", "Periodic Payments", "The present and future value of a series of payments, equal or changing."),
    ]),
    ("Rates", [
        ("caEffective", "Effective Rates", "The effective annual and periodic rates of a nominal rate."),
        ("caEquivalent", "Equivalent Rates", "The rate at one compounding frequency that equals a rate at another."),
        ("caPeriodicToAnnual", "Periodic to Annual Rates", "The nominal and effective annual rates of a periodic rate."),
        ("caInflation", "Inflation and Taxes", "The real rate of return after inflation and taxes."),
        ("caFindRate", "Find Rate", "The rate that links a present value, a future value and payments."),
    ]),
    ("Miscellaneous", [
        ("caAnnuity", "Annuity", "The payment, future value or present value of an annuity."),
        ("caPerpetuity", "Perpetuity", "The present value of payments made for ever."),
        ("caSavings", "Savings Goal", "How many periods of deposits reach a savings goal."),
        ("caSinking", "Sinking Fund", "The deposits into a fund that repays an amount at a future date."),
        ("caInvestments", "Investments", "The growth of an investment with periodic additions."),
        ("caPeriodicWithdrawals", "Periodic Withdrawals", "How many withdrawals a balance lasts."),
        ("caFractionalWithdrawals", "Fractional Withdrawals", "A balance drawn down to zero in growing withdrawals over a term."),
    ]),
]


# Where a group's list starts on the Calculations page.
def group_id(group):
    return "group-" + group.lower().replace(" ", "-")


def group_of(anchor):
    for group, calcs in CALCULATIONS:
        if any(a == anchor for a, _, _ in calcs):
            return group
    raise KeyError(anchor)


def name_of(anchor):
    for _, calcs in CALCULATIONS:
        for a, t, _ in calcs:
            if a == anchor:
                return t
    raise KeyError(anchor)


STYLE = """body { font-family: sans-serif; max-width: 44em; margin: 1.5em auto; padding: 0 1em; line-height: 1.45; }
h1 { font-size: 1.6em; margin-bottom: 0.3em; }
h2 { font-size: 1.2em; margin-top: 1.4em; }
p.nav { font-size: 0.9em; color: #555; }
p.summary { font-size: 1.05em; }
dt { font-weight: bold; margin-top: 0.5em; }
dd { margin-left: 1.5em; }
table { border-collapse: collapse; margin: 0.5em 0; }
th, td { border: 1px solid #bbb; padding: 0.2em 0.6em; text-align: left; vertical-align: top; }
th { background: #eee; }
.example { background: #f4f4f4; border-left: 3px solid #999; padding: 0.3em 0.8em; }
"""


def page(title, body, nav=""):
    links = "<a href=\"index.html\">Corvex Help</a>" + nav
    return ("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\" xml:lang=\"en\">\n"
            "<head>\n<meta charset=\"utf-8\"/>\n"
            f"<title>{html.escape(title)} - Corvex Help</title>\n"
            f"<link rel=\"stylesheet\" type=\"text/css\" href=\"{STYLE_SHEET}\"/>\n</head>\n"
            f"<body>\n<p class=\"nav\">{links}</p>\n{body.strip()}\n</body>\n</html>\n")


def write(name, text):
    with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def calculation_list():
    body = ""
    for group, calcs in CALCULATIONS:
        body += f"<h2 id=\"{group_id(group)}\">{html.escape(group)}</h2>\n<ul>\n"
        for a, t, summary in calcs:
            body += f"<li><a href=\"{a}.html#{a}\">{html.escape(t)}</a>: {html.escape(summary)}</li>\n"
        body += "</ul>\n"
    return body


def main():
    os.makedirs(OUT, exist_ok=True)
    write(STYLE_SHEET, STYLE)
    index = []
    for anchor, name, title, text, sections in TOPICS:
        body = f"<h1 id=\"{anchor}\">{html.escape(title)}</h1>\n{text.strip()}\n"
        index.append((anchor, name))
        if anchor == "caToc":
            body += calculation_list()
        for sa, st, sp in sections:
            body += f"<h2 id=\"{sa}\">{html.escape(st)}</h2>\n{sp.strip()}\n"
            index.append((sa, name))
        write(name, page(title, body))
    for group, calcs in CALCULATIONS:
        for a, t, summary in calcs:
            nav = (f" &gt; <a href=\"calculations.html#caToc\">Calculations</a>"
                   f" &gt; <a href=\"calculations.html#{group_id(group)}\">{html.escape(group)}</a>")
            body = f"<h1 id=\"{a}\">{html.escape(t)}</h1>\n" + calcpages.body(a, summary, name_of)
            write(a + ".html", page(t, body, nav))
            index.append((a, a + ".html"))
    body = "<h1>Corvex Help</h1>\n<ul>\n"
    for anchor, name, title, _, _ in TOPICS:
        body += f"<li><a href=\"{name}#{anchor}\">{html.escape(title)}</a></li>\n"
    body += "</ul>\n"
    write("index.html", page("Contents", body))
    lines = ["# Help anchors and the pages that carry them, written by tools/help/make_help.py.\n"]
    lines += [f"{anchor}\t{name}\n" for anchor, name in index]
    write("anchors.txt", "".join(lines))


if __name__ == "__main__":
    main()
