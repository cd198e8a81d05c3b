/*
 * Runs one feed check at a time and ends it in a single place. CheckVersion drops any earlier
 * request, clears the last answer and starts an HTTP request; its callback hands the outcome to
 * SocketError or PageReceived. Those two, and the argument tests, finish through returnError,
 * which raises Finished last, so a handler can already read the results. PageReceived decides
 * between codes 0 and 5 with compareVersion, which works on the parts that splitVersion makes.
 */
#include "app/updatefeedcheck.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string s) {
  // The cast keeps bytes above 127 from reaching tolower as negative numbers, for which its
  // behaviour is undefined.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement is not itself replaced. The loop
  // would not end for an empty search text.
  for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
    s.replace(pos, from.size(), to);
}

// The value of a key: the first "<string>" at or after the key text, up to the first "<" after
// it. False when any of the three is missing.
bool KeyValue(const std::string& text, const std::string& key, std::string& value) {
  const size_t k = text.find(key);
  if (k == std::string::npos) return false;
  const size_t open = text.find("<string>", k);
  if (open == std::string::npos) return false;
  // 8 is the length of "<string>". An empty element succeeds with an empty value; on failure the
  // output argument stays as it was.
  const size_t start = open + 8;
  const size_t end = text.find('<', start);
  if (end == std::string::npos) return false;
  value = text.substr(start, end - start);
  return true;
}

// Compares two digit runs by value, whatever their length: -1, 0 or 1.
int CompareNumbers(const std::string& a, const std::string& b) {
  // Without leading zeros the longer run is the larger number: "010" becomes "10" and beats "9". A
  // run of zeros becomes empty, so "0" equals "00". Nothing is converted to an integer, so a long
  // run cannot overflow.
  auto strip = [](const std::string& s) {
    const size_t first = s.find_first_not_of('0');
    return first == std::string::npos ? std::string() : s.substr(first);
  };
  const std::string x = strip(a), y = strip(b);
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  return x < y ? -1 : (x > y ? 1 : 0);
}

// An empty part, which splitVersion yields for an empty version, counts as text; the test also
// keeps part[0] from being read there.
int KindOf(const std::string& part) { return part.empty() ? 2 : MacPADVersionCheckSocket::getCharType(part[0]); }

}  // namespace

// The request's callback holds this object's address, so the request must be aborted before the
// object goes.
MacPADVersionCheckSocket::~MacPADVersionCheckSocket() { Close(); }

void MacPADVersionCheckSocket::CheckVersion(const std::string& feedAddress, const std::string& runningVersion) {
  Close();
  pCurrentVersion = Lower(runningVersion);
  pNewVersion.clear();
  pReleaseNotes.clear();
  pErrorMessage.clear();
  pSocketErrorNumber = 0;
  // Missing arguments raise Finished before CheckVersion returns, not later as an answer does.
  if (feedAddress.empty()) return returnError(1, "URL was not given");
  if (runningVersion.empty()) return returnError(1, "Current version was not given");
  platform::Http::Options options;
  options.timeoutMs = timeoutMs_;
  options.maxBytes = maxBytes_;
  // An abandoned request is aborted, so only the current one can answer.
  request_ = platform::TheHttp().Get(feedAddress, options, [this](const platform::HttpResponse& r) {
    // Cleared before the outcome is handled: returnError calls Close, which would otherwise abort
    // a request that has already answered, and a Finished handler may start a new check whose
    // number must stay.
    request_ = 0;
    if (r.error != platform::HttpResponse::Error::None)
      SocketError(ErrorNumber(r.error));
    else
      PageReceived(r.status, r.body);
  });
}

void MacPADVersionCheckSocket::Close() {
  if (request_ != 0) platform::TheHttp().Abort(request_);
  request_ = 0;
}

// Ends every check, the successful ones included. Finished comes last because its handler may read
// the results or start another check.
void MacPADVersionCheckSocket::returnError(int code, const std::string& message) {
  pErrorMessage = message;
  Close();
  Finished(code);
}

int MacPADVersionCheckSocket::ErrorNumber(platform::HttpResponse::Error error) {
  return platform::HttpErrorNumber(error);
}

void MacPADVersionCheckSocket::SocketError(int errorNumber) {
  // A dropped connection counts as a failure here: a complete answer never arrives as an error.
  pSocketErrorNumber = errorNumber;
  returnError(2, "Socket error " + std::to_string(errorNumber));
}

void MacPADVersionCheckSocket::PageReceived(int httpStatus, const std::string& body) {
  if (httpStatus == 404) return returnError(3, "404 error returned from server");
  // Anything before the XML declaration is dropped. Statuses other than 404 are not looked at;
  // their body has to pass the tests from here on.
  const size_t xml = body.find("<?xml");
  if (xml == std::string::npos) return returnError(3, "File was not valid XML");
  const std::string text = body.substr(xml);

  // The enclosing brackets make the whole element text match, so a longer key that merely contains
  // this name is passed over.
  const size_t key = text.find(">productVersion<");
  if (key == std::string::npos) return returnError(4, "productVersion tag was not found");
  const size_t open = text.find("<string>", key);
  if (open == std::string::npos) return returnError(4, "string key after productVersion tag was not found");
  const size_t close = text.find('<', open + 8);
  if (close == std::string::npos) return returnError(4, "The closing tag for the version string was not found");
  // Lower-cased like the running version, so that "B2" and "b2" compare as equal.
  pNewVersion = Lower(translateEntities(text.substr(open + 8, close - open - 8)));

  std::string value;
  // These three details are optional: a missing one becomes empty and the check goes on.
  pReleaseNotes = KeyValue(text, ">productReleaseNotes<", value) ? translateEntities(value) : "";
  pProductPageURL = KeyValue(text, ">productPageURL<", value) ? translateEntities(value) : "";
  pFileSize = KeyValue(text, ">productFileSize<", value) ? translateEntities(value) : "";

  pDownloadURLs.clear();
  const size_t dk = text.find(">productDownloadURL<");
  // A failed search hands npos on to the next step, so a missing key, array or end tag leaves the
  // list empty. 7 is the length of "<array>"; staying inside the array keeps the strings of later
  // keys out of the list.
  const size_t arr = dk == std::string::npos ? dk : text.find("<array>", dk);
  const size_t arrEnd = arr == std::string::npos ? arr : text.find("</array>", arr + 7);
  if (arrEnd != std::string::npos) {
    const std::string list = text.substr(arr + 7, arrEnd - arr - 7);
    size_t s = list.find("<string>");
    size_t e = s == std::string::npos ? s : list.find("</string>", s + 8);
    // A string without its end tag stops the loop; the addresses before it are kept.
    while (s != std::string::npos && e != std::string::npos) {
      pDownloadURLs.push_back(translateEntities(list.substr(s + 8, e - s - 8)));
      s = list.find("<string>", e);
      e = s == std::string::npos ? s : list.find("</string>", s + 8);
    }
  }

  if (compareVersion(pNewVersion, pCurrentVersion))
    returnError(5, "New version found");
  else
    returnError(0, "No new version");
}

std::string MacPADVersionCheckSocket::DownloadURL(int index) const {
  if (index < 0 || index >= DownloadURLCount()) return "";
  return pDownloadURLs[static_cast<size_t>(index)];
}

int MacPADVersionCheckSocket::getCharType(char c) {
  if (c == '.') return 3;
  if (c >= '0' && c <= '9') return 1;
  return 2;
}

// Splits into runs of digits and runs of other characters, with each period a part of its own:
// "3.3.5b12" gives 3 . 3 . 5 b 12. Testing the character before for a period keeps two adjacent
// periods apart. An empty version gives one empty part.
void MacPADVersionCheckSocket::splitVersion(const std::string& version, std::vector<std::string>& parts) {
  parts.clear();
  std::string current = version.empty() ? "" : version.substr(0, 1);
  for (size_t i = 1; i < version.size(); ++i) {
    const char before = version[i - 1];
    if (getCharType(version[i]) != getCharType(before) || before == '.') {
      parts.push_back(current);
      current.clear();
    }
    current += version[i];
  }
  parts.push_back(current);
}

// The first pair of parts that differs decides. "3.10" is newer than "3.9" because 10 and 9 are
// compared as numbers.
bool MacPADVersionCheckSocket::compareVersion(const std::string& newVersion, const std::string& runningVersion) {
  std::vector<std::string> nv, rv;
  splitVersion(newVersion, nv);
  splitVersion(runningVersion, rv);
  const size_t n = std::min(nv.size(), rv.size());
  for (size_t i = 0; i < n; ++i) {
    const std::string& np = nv[i];
    const std::string& rp = rv[i];
    const int nk = KindOf(np), rk = KindOf(rp);
    // Text ranks lowest: "3.3b1" against "3.3.1" meets "b" against a period and is not newer.
    if (nk != rk) {
      if (nk == 2) return false;  // the running part is a number or period, the new one text
      if (rk == 2) return true;
      return rk == 3;  // number against period: the period's side is the older
    }
    if (nk == 1) {
      const int c = CompareNumbers(np, rp);
      if (c != 0) return c > 0;
    } else if (nk == 2) {
      if (np != rp) return np > rp;
    }
  }
  // The shared parts are all equal here, so equal counts mean the same version; "3.05" and "3.5"
  // end here too.
  if (nv.size() == rv.size()) return false;
  const bool newIsLonger = nv.size() > rv.size();
  const std::string& extra = newIsLonger ? nv[n] : rv[n];
  // A further number or period makes the longer version newer (3.3.5.1 after 3.3.5); further
  // text makes it older (3.3.5b1 before 3.3.5).
  const bool longerIsNewer = KindOf(extra) != 2;
  // New "3.3.5b1" against running "3.3.5": the new one is longer but its extra part is text, so
  // true meets false and the answer is false. With the two swapped, both sides are false and the
  // answer is true.
  return newIsLonger == longerIsNewer;
}

std::string MacPADVersionCheckSocket::translateEntities(std::string text) {
  ReplaceAll(text, "&lt;", "<");
  ReplaceAll(text, "&gt;", ">");
  ReplaceAll(text, "&quot;", "\"");
  // The ampersand comes last, so that "&amp;lt;" ends as "&lt;" and is not decoded twice.
  ReplaceAll(text, "&amp;", "&");
  return text;
}
