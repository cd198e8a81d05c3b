/*
 * Narrows the age and term fields of the life calculations against each other and against M, the
 * last age of the life table. PropertiesAge picks the step for the current calculation, and the
 * step works on the window's fields directly. It first sets ranges from the fields' present values
 * and validity, then checks the affected fields. Three of the steps finish by tightening the typed
 * field's own range from a neighbour that passed its check.
 */
#include "mainwindow/fields/agelimits.h"

#include "lifetables/lifetable.h"
#include "mainwindow/behaviour/wmain.h"
#include "mainwindow/calculationids.h"

namespace fields {

namespace {

constexpr std::int32_t kAgeCount = 2;

void Set(OTEditNumberField& f, double lo, double hi) { f.Properties(true, true, lo, hi, kAgeCount); }

double M(const WMain& w) { return w.lifeTable.MaxAge(); }

// A reader that found nothing leaves a table without rows.
bool TableRead(const WMain& w) { return !w.lifeTable.age.empty(); }

}  // namespace

void PropertiesAge(WMain& w, std::int32_t k) {
  // Guards the steps below, which take M from the table without testing for rows.
  if (!TableRead(w)) return;
  using namespace Calc;
  switch (w.values->Calculation) {
    case Probability: PropertiesAge234(w, k); break;
    case PureEndowmentPremium:
    case PureEndowmentPayment:
    case WholeLifeAnnuityPremium:
    case WholeLifeAnnuityPayment: PropertiesAge23(w, k); break;
    case TemporaryLifeAnnuityPremium:
    case TemporaryLifeAnnuityPayment: PropertiesAge125(w, k); break;
    case NYearTermInsurance:
    case NYearTermEndowment: PropertiesAgeTerm23(w, k); break;
    default: break;
  }
}

void PropertiesAge234(WMain& w, std::int32_t k) {
  OTEditNumberField& a = w.FieldInput(2);
  OTEditNumberField& x = w.FieldInput(3);
  OTEditNumberField& y = w.FieldInput(4);
  const double m = M(w);
  switch (k) {
    case -1:
      // The ranges leave room for the strictly greater ages: with M = 120 they are 0 to 118, 1 to
      // 119 and 2 to 120.
      Set(a, 0, m - 2);
      Set(x, 1, m - 1);
      Set(y, 2, m);
      break;
    case 2:
      Set(x, a.IsValid ? a.Value + 1 : 1, y.IsValid ? y.Value - 1 : m - 1);
      // Without a valid x, y must still leave one age between: a = 40 puts y at 42 or more.
      Set(y, x.IsValid ? x.Value + 1 : a.IsValid ? a.Value + 2 : 2, m);
      x.IsValidCheck();
      y.IsValidCheck();
      break;
    case 3:
      if (x.IsValid) {
        Set(a, 0, x.Value - 1);
        Set(y, x.Value + 1, m);
      } else {
        Set(y, a.IsValid ? a.Value + 2 : 2, m);
        Set(a, 0, y.IsValid ? y.Value - 2 : m - 2);
      }
      a.IsValidCheck();
      y.IsValidCheck();
      break;
    case 4:
      Set(x, a.IsValid ? a.Value + 1 : 1, y.IsValid ? y.Value - 1 : m - 1);
      // The nearest valid neighbour sets the bound: x = 50 allows a up to 49, while y = 60 alone
      // allows 58.
      Set(a, 0, x.IsValid ? x.Value - 1 : y.IsValid ? y.Value - 2 : m - 2);
      a.IsValidCheck();
      x.IsValidCheck();
      break;
    default: break;
  }
}

void PropertiesAge23(WMain& w, std::int32_t k) {
  OTEditNumberField& a = w.FieldInput(2);
  OTEditNumberField& s = w.FieldInput(3);
  const double m = M(w);
  switch (k) {
    case -1:
      Set(a, 0, m);
      Set(s, 0, m);
      break;
    case 2:
      Set(s, a.IsValid ? a.Value : 0, m);
      s.IsValidCheck();
      // Only an s that passed the check bounds a; otherwise a keeps the limits it had.
      if (s.IsValid) Set(a, 0, s.Value);
      break;
    case 3:
      Set(a, 0, s.IsValid ? s.Value : m);
      a.IsValidCheck();
      if (a.IsValid) Set(s, a.Value, m);
      break;
    default: break;
  }
}

void PropertiesAge125(WMain& w, std::int32_t k) {
  OTEditNumberField& a = w.FieldInput(1);
  OTEditNumberField& s = w.FieldInput(2);
  OTEditNumberField& n = w.FieldInput(5);
  const double m = M(w);
  switch (k) {
    case -1:
      Set(a, 0, m);
      Set(s, 0, m);
      Set(n, 1, m);
      break;
    case 1:
      if (a.IsValid) {
        Set(s, a.Value, m);
        // The duration depends on the age at the first payment, so the current age stands in only
        // while s is not valid.
        if (!s.IsValid) Set(n, 1, m - a.Value + 1);
      } else {
        Set(s, 0, m);
      }
      s.IsValidCheck();
      n.IsValidCheck();
      if (s.IsValid) Set(a, 0, s.Value);
      break;
    case 2:
      if (s.IsValid) {
        Set(a, 0, s.Value);
        // Both end years count: with M = 120 and s = 65 the duration is at most 56.
        Set(n, 1, m - s.Value + 1);
      } else {
        Set(a, 0, m);
        Set(n, 1, a.IsValid ? m - a.Value + 1 : m);
      }
      a.IsValidCheck();
      n.IsValidCheck();
      if (a.IsValid) Set(s, a.Value, m);
      break;
    // A change of field 5 ends here, so the duration narrows neither age.
    default: break;
  }
}

void PropertiesAgeTerm23(WMain& w, std::int32_t k) {
  OTEditNumberField& a = w.FieldInput(2);
  OTEditNumberField& n = w.FieldInput(3);
  const double m = M(w);
  switch (k) {
    case -1:
      Set(a, 0, m);
      Set(n, 1, m);
      break;
    case 2:
      // Age plus term may reach M but not pass it: with M = 120, a = 40 allows a term up to 80,
      // and a term of 20 then allows a up to 100.
      Set(n, 1, a.IsValid ? m - a.Value : m);
      n.IsValidCheck();
      if (n.IsValid) Set(a, 0, m - n.Value);
      break;
    case 3:
      Set(a, 0, n.IsValid ? m - n.Value : m);
      a.IsValidCheck();
      if (a.IsValid) Set(n, 1, m - a.Value);
      break;
    default: break;
  }
}

}  // namespace fields
