#!/usr/bin/env python3
"""Writes the help book "Corvex Help" into resources/help/: one HTML page per topic of the Help
menu and per calculation, the index page, and anchors.txt, the index from anchor names to pages
that the program reads. Run by hand from the repository root after editing the tables below;
the output is committed."""
import html
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "help")

# Help-menu topics: anchor, page, title, paragraph, and anchors of sections inside the page.
TOPICS = [
    ("stToc", "start.html", "Getting Started",
     "Choose a calculation from the Calculation menu, the pop-up button or the previous and next "
     "buttons, type the inputs into the fields and read the results at once in the result buttons. "
     "Where a calculation has a schedule, Show Details opens it beneath the results.", []),
    ("caToc", "calculations.html", "Calculations",
     "Corvex offers 55 calculations in ten groups: assets and depreciation, bonds, dates, interest, "
     "life contingencies, loans and leases, options, payments, rates and miscellaneous. Each has a "
     "page of its own, listed below.", []),
    ("exToc", "combining.html", "Combining Calculations",
     "The inputs are kept by quantity: an amount or a rate typed in one calculation reappears in "
     "another that asks for the same quantity, so that the result of one calculation can feed the next.", []),
    ("taToc", "tables.html", "Variable Interest Tables",
     "A variable interest table lists the periods of a loan or an investment with the rate that "
     "applies from each start date. Tables are created, edited, duplicated, renamed, locked and "
     "deleted from the File menu, and a calculation may use one instead of a fixed rate.", []),
    ("ltToc", "lifetables.html", "Life Tables",
     "The life tables shipped with Corvex give, by country, year and gender, the survivors and "
     "deaths at each age; the life calculations read their probabilities from the table chosen.",
     [("ltLifeTables", "The Life Tables Window",
       "The Life Tables window shows the chosen table with its columns, and copies, saves and prints it.")]),
    ("cuToc", "currencies.html", "Currencies",
     "Amounts can be entered and shown in any of 184 currencies; they convert through the euro at "
     "the rates of the currency table.",
     [("cuEMU", "Euro Currencies",
       "The currencies that the euro replaced keep their fixed conversion rates."),
      ("cuECB", "Online Updates",
       "The daily euro reference rates of the European Central Bank can be downloaded to update the table."),
      ("cuOther", "Manual Updates",
       "Rates of the other currencies are entered by hand as units per euro."),
      ("cuOnline", "Online Resources",
       "Web sites that publish exchange rates help to keep the manual rates current.")]),
    ("prToc", "preferences.html", "Preferences",
     "The preferences set the rounding and number of decimals, the copy format, the tables folder, "
     "the currency display and the update check, in four panes.", []),
    ("mnToc", "menus.html", "Menus",
     "The File, Edit, Calculation, Currency, Window and Help menus hold the commands of Corvex; "
     "keyboard shortcuts are shown beside the commands.", []),
    ("glToc", "glossary.html", "Glossary",
     "Terms used by the calculations: periods per year, compounding, day count conventions, "
     "nominal and effective rates, annuities due and ordinary annuities.", []),
    ("faqToc", "faq.html", "Frequently Asked Questions",
     "Answers to questions that users ask often: why a result shows as too big, how rounding works "
     "and how to move inputs from one calculation to another.", []),
]

# Calculations in the order of their groups: anchor, title, paragraph.
CALCULATIONS = [
    ("Assets", [
        ("caCapCost", "Capitalized Cost", "The present value of an asset's first cost and of its replacements for ever."),
        ("caDepClassic", "Classic Depreciation", "Depreciation by straight line, declining balance, sum of digits, fixed percentage or sinking fund, year by year."),
        ("caDepMACRS", "MACRS Depreciation", "Depreciation under the Modified Accelerated Cost Recovery System with its recovery periods and conventions."),
    ]),
    ("Bonds", [
        ("caBondBookValue", "Bond Book Value", "The book value of a bond bought at a premium or a discount, amortized to its redemption."),
        ("caBondDuration", "Bond Duration", "The duration and modified duration of a coupon bond."),
        ("caBondPrice", "Bond Price", "The price of a coupon bond for a required yield, with accrued interest."),
        ("caBondYield", "Bond Yield", "The yield to maturity of a coupon bond bought at a given price."),
        ("caZeroBondPrice", "Zero-Coupon Bond Price", "The price of a bond that pays no coupons, for a required yield."),
        ("caZeroBondYield", "Zero-Coupon Bond Yield", "The yield of a bond that pays no coupons, bought at a given price."),
    ]),
    ("Dates", [
        ("caTimeDates", "Time between Dates", "The days, weeks, months and years between two dates."),
        ("caTermDate", "Term Date", "The date that lies a number of periods after a start date."),
        ("caDateSeries", "Date Series", "A series of dates at a fixed frequency, adjusted for month ends and bank holidays."),
        ("caYearFraction", "Year Fraction", "The fraction of a year between two dates under a day count convention."),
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
        ("caAmortization", "Installment Loan", "The payment, term, rate or amount of a loan repaid in equal installments, with its schedule."),
        ("caRuleOf78", "Rule of 78 Loan", "A loan whose interest is allocated by the sum of the months' digits."),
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
        ("caSinglePmt", "Single Payment", "The present or future value of a single amount."),
        ("caPeriodPmt", "Periodic Payments", "The present or future value of a series of equal payments."),
    ]),
    ("Rates", [
        ("caEffective", "Effective Rates", "The effective annual rate of a nominal rate and back."),
        ("caEquivalent", "Equivalent Rates", "The rate at one compounding frequency that equals a rate at another."),
        ("caPeriodicToAnnual", "Periodic to Annual Rates", "The annual rate of a periodic rate and back."),
        ("caInflation", "Inflation and Taxes", "The real rate of return after inflation and taxes."),
        ("caFindRate", "Find Rate", "The rate that makes payments grow to a future value or repay a present value."),
    ]),
    ("Miscellaneous", [
        ("caAnnuity", "Annuity", "The payment, future value or present value of an annuity."),
        ("caPerpetuity", "Perpetuity", "The present value of payments made for ever."),
        ("caSavings", "Savings Goal", "The deposits that reach a savings goal."),
        ("caSinking", "Sinking Fund", "The deposits into a fund that repays an amount at a future date."),
        ("caInvestments", "Investments", "The growth of an investment with periodic additions."),
        ("caPeriodicWithdrawals", "Periodic Withdrawals", "The withdrawals that a capital allows over a term."),
        ("caFractionalWithdrawals", "Fractional Withdrawals", "Withdrawals of a fraction of the capital in each period."),
    ]),
]

STYLE = "body{font-family:sans-serif;max-width:40em;margin:2em auto;line-height:1.4}"


def page(title, body):
    return ("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            f"<title>{html.escape(title)} - Corvex Help</title>\n<style>{STYLE}</style>\n</head>\n"
            f"<body>\n{body}<p><a href=\"index.html\">Corvex Help</a></p>\n</body>\n</html>\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    index = []
    for anchor, name, title, text, sections in TOPICS:
        body = f"<h1 id=\"{anchor}\">{html.escape(title)}</h1>\n<p>{html.escape(text)}</p>\n"
        if anchor == "caToc":
            for group, calcs in CALCULATIONS:
                body += f"<h2>{html.escape(group)}</h2>\n<ul>\n"
                for a, t, _ in calcs:
                    body += f"<li><a href=\"{a}.html#{a}\">{html.escape(t)}</a></li>\n"
                body += "</ul>\n"
        for sa, st, sp in sections:
            body += f"<h2 id=\"{sa}\">{html.escape(st)}</h2>\n<p>{html.escape(sp)}</p>\n"
            index.append((sa, name))
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(page(title, body))
        index.insert(len(index) - len(sections), (anchor, name))
    for _, calcs in CALCULATIONS:
        for a, t, text in calcs:
            with open(os.path.join(OUT, a + ".html"), "w", encoding="utf-8") as f:
                f.write(page(t, f"<h1 id=\"{a}\">{html.escape(t)}</h1>\n<p>{html.escape(text)}</p>\n"
                                "<p><a href=\"calculations.html#caToc\">Calculations</a></p>\n"))
            index.append((a, a + ".html"))
    body = "<h1>Corvex Help</h1>\n<ul>\n"
    for anchor, name, title, _, _ in TOPICS:
        body += f"<li><a href=\"{name}#{anchor}\">{html.escape(title)}</a></li>\n"
    body += "</ul>\n"
    with open(os.path.join(OUT, "index.html"), "w", encoding="utf-8") as f:
        f.write(page("Contents", body))
    with open(os.path.join(OUT, "anchors.txt"), "w", encoding="utf-8") as f:
        f.write("# Help anchors and the pages that carry them, written by tools/help/make_help.py.\n")
        for anchor, name in index:
            f.write(f"{anchor}\t{name}\n")


if __name__ == "__main__":
    main()
