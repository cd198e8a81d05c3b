#pragma once
// The rate notation beside the inputs and on the first two result buttons: a letter ("j" a
// nominal annual rate, "i" a periodic rate, "n" a number of periods) with a smaller subscript
// below it (the conversions per year). Each input row 0, 3, 4 and 5 has a pair of labels,
// Prefix(i) and Notation(i), shown or hidden together; result buttons 0 and 1 carry a prefix
// and a notation text of their own.
class WMain;

namespace notation {

// Chooses the marks of the current calculation and its options: which pairs show, the letters,
// the fixed subscripts, and whether the periods pop-ups may rewrite the subscripts afterwards
// (UpdateNotation). The subscripts that follow the periods pop-ups are written by UpdateNotation.
void ChangeNotation(WMain& w);

// The visibility routines, each setting the pairs of rows 0, 3, 4 and 5 in that order (prefix
// before notation), then emptying the marks of result buttons (prefix before notation).
// Row 0 shown or hidden, rows 3 to 5 hidden; hiding empties the marks of buttons 0 and 1.
void NotationShow(WMain& w, bool show);
// Row 0 alone; the marks of buttons 0 and 1 emptied.
void NotationShowFirst(WMain& w);
// The coupon bonds: rows 0 and 3 by the calculation and the yield-or-quote choice, 4 and 5
// hidden; the result buttons left alone.
void NotationShowCoupon(WMain& w);
// No pair; the marks of button 0 emptied, button 1 left alone.
void NotationShowThird(WMain& w);
// Row 4 alone; the marks of buttons 0 and 1 emptied.
void NotationShowFourth(WMain& w);
// Row 5 alone; the marks of buttons 0 and 1 emptied.
void NotationShowFifth(WMain& w);

}  // namespace notation
