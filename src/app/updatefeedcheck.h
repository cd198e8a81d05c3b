#pragma once
// MacPADVersionCheckSocket: the class keeps its name in the code.
// The update-feed check: fetches the maker's feed (an XML property list in the MacPAD format),
// reads the newest version and its download details by plain text search, compares that
// version with the running one and reports one result code through Finished:
//   0 no newer version, 1 an argument was empty, 2 the connection failed, 3 404 or no XML,
//   4 no usable productVersion, 5 a newer version was found.
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/services.h"

class MacPADVersionCheckSocket {
public:
  MacPADVersionCheckSocket() = default;
  ~MacPADVersionCheckSocket();
  MacPADVersionCheckSocket(const MacPADVersionCheckSocket&) = delete;
  MacPADVersionCheckSocket& operator=(const MacPADVersionCheckSocket&) = delete;

  // Starts a check. A check under way is abandoned: its answer, should one come, is ignored.
  void CheckVersion(const std::string& feedAddress, const std::string& runningVersion);
  // Ends a check under way without a result (the window closes).
  void Close();

  std::string ErrorMessage() const { return pErrorMessage; }
  // The error number of a check that ended with code 2 (platform::HttpErrorNumber), else 0.
  int SocketErrorNumber() const { return pSocketErrorNumber; }
  std::string ReleaseNotes() const { return pReleaseNotes; }
  std::string NewVersion() const { return pNewVersion; }
  std::string ProductPageURL() const { return pProductPageURL; }
  std::string DownloadSize() const { return pFileSize; }
  // The download address at the 0-based index, "" outside the list.
  std::string DownloadURL(int index) const;
  int DownloadURLCount() const { return static_cast<int>(pDownloadURLs.size()); }

  // Raised with the result code when a check ends.
  platform::Event<void(int)> Finished;

  // Reads an answer of the server (status and body), as the page-received event does.
  void PageReceived(int httpStatus, const std::string& body);
  // The connection failed with the error number; reported as result code 2.
  void SocketError(int errorNumber);

  // True when newVersion is newer than runningVersion (both lower-cased by the caller).
  static bool compareVersion(const std::string& newVersion, const std::string& runningVersion);
  static void splitVersion(const std::string& version, std::vector<std::string>& parts);
  // 3 for ".", 1 for a digit, 2 for anything else.
  static int getCharType(char c);
  static std::string translateEntities(std::string text);

  // The error numbers reported with code 2 for each way a request can fail.
  static int ErrorNumber(platform::HttpResponse::Error error);

  // The request's limits: a feed is a few kilobytes.
  static constexpr int kTimeoutMs = 30000;
  static constexpr size_t kMaxBytes = 256 * 1024;
  void SetLimits(int timeoutMs, size_t maxBytes) {
    timeoutMs_ = timeoutMs;
    maxBytes_ = maxBytes;
  }

private:
  void returnError(int code, const std::string& message);

  int request_ = 0;
  int timeoutMs_ = kTimeoutMs;
  size_t maxBytes_ = kMaxBytes;
  std::string pNewVersion;
  std::string pCurrentVersion;
  std::string pReleaseNotes;
  std::string pErrorMessage;
  int pSocketErrorNumber = 0;
  std::string pProductPageURL;
  std::vector<std::string> pDownloadURLs;
  std::string pFileSize;
};
