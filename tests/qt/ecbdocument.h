#pragma once
// A daily reference-rate document as the bank publishes it, with two rates dated 9 May 2008:
// USD 1.5469 and JPY 160.86.
#include <QByteArray>

namespace testhttp {

inline const QByteArray kRatesDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
    "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
    "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
    "\t<gesmes:Sender>\n\t\t<gesmes:name>European Central Bank</gesmes:name>\n\t</gesmes:Sender>\n"
    "\t<Cube>\n\t\t<Cube time='2008-05-09'>\n"
    "\t\t\t<Cube currency='USD' rate='1.5469'/>\n"
    "\t\t\t<Cube currency='JPY' rate='160.86'/>\n"
    "\t\t</Cube>\n\t</Cube>\n</gesmes:Envelope>\n";

}  // namespace testhttp
