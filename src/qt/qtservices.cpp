#include "qt/qtservices.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRunnable>
#include <QScreen>
#include <QStandardPaths>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <set>
#include <vector>

#include "dates/datetexts.h"
#include "qt/alertlines.h"
#include "qt/edgeguard.h"
#include "qt/focusring.h"
#include "qt/keysback.h"
#include "qt/nativepath.h"
#include "qt/onscreen.h"
#include "qt/programicon.h"

namespace qtui {

int CodePointsBefore(const QString& text, int units) {
  units = std::clamp(units, 0, static_cast<int>(text.size()));
  int count = 0;
  for (int i = 0; i < units; ++i, ++count)
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
  return count;
}

int UnitsBefore(const QString& text, int codePoints) {
  int i = 0;
  for (int n = 0; n < codePoints && i < text.size(); ++n, ++i)
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
  return i;
}

namespace {
// The text's lines as a label `width` pixels wide lays them out in the font, each but a
// paragraph's last ended by a line separator.
QString WithLineEnds(const QString& text, const QFont& font, int width) {
  QString out;
  const QStringList paragraphs = text.split(QLatin1Char('\n'));
  for (qsizetype p = 0; p < paragraphs.size(); ++p) {
    if (p > 0) out += QLatin1Char('\n');
    QTextLayout layout(paragraphs[p], font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      if (line.lineNumber() > 0) out += QChar(QChar::LineSeparator);
      out += paragraphs[p].mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
  }
  return out;
}

// The label of the box that shows the text: QMessageBox names none of its labels.
QLabel* LabelShowing(const QMessageBox& box, const QString& text) {
  for (QLabel* label : box.findChildren<QLabel*>())
    if (label->text() == text && label->pixmap().isNull()) return label;
  return nullptr;
}

// QMessageBox makes an alert as wide as its message up to half the screen's width (at most 500
// pixels), where a longer message wraps, and narrower for a shorter message, whose explanation
// then wraps in that narrow box. Every alert here is as wide as that limit (wider only where its
// buttons need it): its texts stand in a column as wide as the limit leaves beside the margins,
// the icon and the spacing, and break their lines where alertlines.h says.
void SetTexts(QMessageBox& box, const QString& message, const QString& explanation) {
  box.setText(message);
  box.setInformativeText(explanation);
  QLabel* messageLabel = LabelShowing(box, message);
  // An empty explanation has no label (Qt deletes the one it had later).
  QLabel* explanationLabel = explanation.isEmpty() ? nullptr : LabelShowing(box, explanation);
  QLabel* column = explanationLabel != nullptr ? explanationLabel : messageLabel;
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  QRect cell;
  const int limit = std::min(box.screen()->availableGeometry().width() / 2, 500);
  if (column != nullptr && grid != nullptr) {
    // A box made over a window has no size of its own before it shows: its layout gets the
    // limit's width here.
    grid->activate();
    grid->setGeometry(QRect(0, 0, limit, std::max(grid->totalMinimumSize().height(), 1)));
    int row = 0, columnIndex = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(column), &row, &columnIndex, &rowSpan, &columnSpan);
    cell = grid->cellRect(row, columnIndex);
  }
  if (!cell.isValid() || messageLabel == nullptr) {
    box.setText(WithBreaksInLongRuns(message));
    box.setInformativeText(WithBreaksInLongRuns(explanation));
    return;
  }
  const int textWidth = limit - (grid->geometry().width() - cell.width());
  // A label lays out its lines at fractions of a pixel and rounds the widest up: a piece fits with
  // a pixel to spare.
  const auto fitsIn = [textWidth](const QLabel& label) {
    return [textWidth, metrics = QFontMetricsF(label.font())](QStringView piece) {
      return std::ceil(metrics.horizontalAdvance(piece.toString())) + 1 <= textWidth;
    };
  };
  if (explanationLabel != nullptr) {
    // Beside an explanation, QMessageBox lets the message be no narrower than its lines would be
    // on a line of 80 characters, which a long message (two files, say) makes wider than the
    // column: its lines are laid out here, in the column, and ended where they end.
    box.setText(
        WithLineEnds(WithBreaksInLongRuns(message, fitsIn(*messageLabel)), messageLabel->font(), textWidth - 1));
    box.setInformativeText(WithBreaksInLongRuns(explanation, fitsIn(*explanationLabel)));
    explanationLabel->setMinimumWidth(textWidth);
    return;
  }
  box.setText(WithBreaksInLongRuns(message, fitsIn(*messageLabel)));
  // A message alone holds the column open only while its lines fit in it: a longer one makes Qt
  // wrap it at the limit, which a width of its own would keep it from.
  const QStringList lines = messageLabel->text().split(QLatin1Char('\n'));
  if (std::all_of(lines.begin(), lines.end(), [&](const QString& line) { return fitsIn(*messageLabel)(line); }))
    messageLabel->setMinimumWidth(textWidth);
}
}  // namespace

int QtAlertPresenter::Show(const platform::AlertRequest& request) {
  SetProgramIcon();
  const KeysComeBack keys;
  QMessageBox box(keys.Window());
  switch (request.icon) {
    case platform::AlertRequest::Icon::Note: box.setIcon(QMessageBox::Information); break;
    case platform::AlertRequest::Icon::Caution: box.setIcon(QMessageBox::Warning); break;
    case platform::AlertRequest::Icon::Stop: box.setIcon(QMessageBox::Critical); break;
  }
  SetTexts(box, ToQLines(request.message), ToQLines(request.explanation));
  QPushButton* action = box.addButton(ToQ(request.actionCaption), QMessageBox::AcceptRole);
  QPushButton* cancel = nullptr;
  QPushButton* alternate = nullptr;
  if (!request.cancelCaption.empty()) cancel = box.addButton(ToQ(request.cancelCaption), QMessageBox::RejectRole);
  if (!request.alternateCaption.empty())
    alternate = box.addButton(ToQ(request.alternateCaption), QMessageBox::DestructiveRole);
  box.setDefaultButton(action);
  box.setEscapeButton(platform::EscapeAnswer(request) == 2 && cancel ? cancel : action);
  // The focused button, which Return and Space press, shows the ring of the program's windows:
  // Qt's own mark of it is faint, and looks like the default button's.
  for (QPushButton* button : {action, cancel, alternate})
    if (button) new FocusRing(button);
  // Once shown (and sized to its text), the alert is kept wholly on its screen.
  QTimer::singleShot(0, &box, [&box] { MoveOntoScreen(box); });
  shown_.push_back({&box, &request, {action, cancel, alternate}});
  struct Answered {
    std::vector<Shown>& shown;
    QWidget* box;
    ~Answered() {
      std::erase_if(shown, [this](const Shown& s) { return s.box == box; });
    }
  } answered{shown_, &box};
  box.exec();
  if (box.clickedButton() == alternate && alternate) return 3;
  if (box.clickedButton() == cancel && cancel) return 2;
  if (box.clickedButton() == action) return 1;
  return cancel ? 2 : 1;
}

namespace {
// A message box of Qt's own dialogs as an alert: its buttons by their roles, the one that
// declines (No, Cancel) as the Cancel button and the one it names for nobody at the screen. Qt's
// dialogs ask only whether to replace a file (the file dialog of a save or an export, the print
// dialog's output file); what else they show is told with a single button.
struct QtQuestion {
  platform::AlertRequest request;
  std::array<QAbstractButton*, 3> buttons{};
};

QtQuestion QuestionOf(QMessageBox& box) {
  QtQuestion q;
  q.request.message = FromQ(box.text());
  q.request.explanation = FromQ(box.informativeText());
  q.request.actionCaption.clear();
  std::array<std::string*, 3> captions{&q.request.actionCaption, &q.request.cancelCaption, &q.request.alternateCaption};
  for (QAbstractButton* button : box.buttons()) {
    const QMessageBox::ButtonRole role = box.buttonRole(button);
    const size_t k = role == QMessageBox::RejectRole || role == QMessageBox::NoRole ? 1
                     : role == QMessageBox::DestructiveRole                         ? 2
                                                                                    : 0;
    if (q.buttons[k]) continue;
    q.buttons[k] = button;
    *captions[k] = FromQ(button->text().remove('&'));
  }
  if (!q.buttons[0]) q.buttons[0] = q.buttons[1] ? q.buttons[1] : q.buttons[2];
  q.request.unattended = platform::AlertRequest::Button::Cancel;
  return q;
}
}  // namespace

bool QtAlertPresenter::AnswerFront(const std::function<int(const platform::AlertRequest&)>& answer) {
  QWidget* front = QApplication::activeModalWidget();
  if (front == nullptr) return false;
  const auto shown = std::find_if(shown_.begin(), shown_.end(), [front](const Shown& s) { return s.box == front; });
  QtQuestion own;
  const platform::AlertRequest* request = nullptr;
  std::array<QAbstractButton*, 3> buttons{};
  if (shown != shown_.end()) {
    request = shown->request;
    buttons = shown->buttons;
  } else if (auto* box = qobject_cast<QMessageBox*>(front); box && !box->buttons().isEmpty()) {
    own = QuestionOf(*box);
    request = &own.request;
    buttons = own.buttons;
  } else {
    return false;
  }
  const int chosen = answer(*request);
  QAbstractButton* button = chosen >= 1 && chosen <= 3 ? buttons[static_cast<size_t>(chosen - 1)] : nullptr;
  (button ? button : buttons[0])->click();
  return true;
}

std::string QtClipboard::Text() { return FromQ(QGuiApplication::clipboard()->text()); }
void QtClipboard::SetText(const std::string& text) { QGuiApplication::clipboard()->setText(ToQ(text)); }

namespace {
std::set<QtSound*>& LivingSounds() {
  static std::set<QtSound*> sounds;
  return sounds;
}
}  // namespace

QtSound::QtSound() { LivingSounds().insert(this); }

QtSound::~QtSound() {
  LivingSounds().erase(this);
  player_.reset();
}

// Sound objects must not outlive Qt Multimedia, whose state goes at the program's exit: a player
// still there when the application object goes is destroyed with it.
void QtSound::ReleasePlayers() {
  for (QtSound* sound : LivingSounds()) sound->player_.reset();
}

void QtSound::Beep() { QApplication::beep(); }

void QtSound::Play(const std::filesystem::path& file) {
  std::error_code ec;
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return;
  if (!tried_ && QCoreApplication::instance()) {
    tried_ = true;
    QString error;
    if (auto* plugin = PluginOf<SoundPlugin>("sound", &error)) {
      player_ = plugin->CreatePlayer();
      static const bool once = (qAddPostRoutine(&QtSound::ReleasePlayers), true);
      (void)once;
    } else {
      std::cerr << "Corvex: sounds play as a beep: " << FromQ(error) << std::endl;
    }
  }
  // Without the plugin the system beep stands in for the sound.
  if (player_)
    player_->Play(file);
  else
    QApplication::beep();
}

PluginHttp::~PluginHttp() = default;

platform::Http* PluginHttp::Client() {
  if (!tried_) {
    tried_ = true;
    QString error;
    if (auto* plugin = PluginOf<HttpPlugin>("http", &error))
      client_ = plugin->CreateHttp(platform::FetchAllowed);
    else
      std::cerr << "Corvex: the network cannot be reached: " << FromQ(error) << std::endl;
  }
  return client_.get();
}

int PluginHttp::Get(const std::string& url, const Options& options, Done done) {
  Options guarded = options;
  if (options.connected) guarded.connected = [connected = options.connected] { Guard("network answer", connected); };
  auto answer = [done = std::move(done)](const platform::HttpResponse& response) {
    Guard("network answer", [&] { done(response); });
  };
  if (platform::Http* client = Client()) return client->Get(url, guarded, std::move(answer));
  // Without the plugin the request fails as a connection that could not be made, later, on the
  // event loop, as every answer comes; the ids count down so as not to meet the client's.
  const int id = --lastRefusal_;
  refused_.insert(id, std::move(answer));
  QTimer::singleShot(0, &answers_, [this, id] {
    if (Done answer = refused_.take(id))
      answer(platform::HttpResponse{platform::HttpResponse::Error::Connection, 0, {}});
  });
  return id;
}

void PluginHttp::Abort(int id) {
  if (refused_.remove(id) == 0 && client_) client_->Abort(id);
}

bool QtUrlOpener::Open(const std::string& url) { return Open(url, nullptr); }

bool QtUrlOpener::Open(const std::string& url, std::function<void()> failedLater) {
  const QString program = QStandardPaths::findExecutable(launcher);
  if (program.isEmpty()) return QDesktopServices::openUrl(QUrl(ToQ(url)));
  // Without a parent: a launcher that waits for the browser must not be ended when the
  // program quits. Its messages still reach the terminal.
  auto* process = new QProcess;
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  auto reported = std::make_shared<bool>(false);
  auto fail = [reported, failedLater] {
    if (*reported) return;
    *reported = true;
    if (failedLater) Guard("the desktop launcher's answer", failedLater);
  };
  QObject::connect(process, &QProcess::errorOccurred, process, [process, fail](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart && error != QProcess::Crashed) return;
    fail();
    if (error == QProcess::FailedToStart) process->deleteLater();
  });
  QObject::connect(process, &QProcess::finished, process, [process, fail](int exitCode, QProcess::ExitStatus status) {
    if (status != QProcess::NormalExit || exitCode != 0) fail();
    process->deleteLater();
  });
  process->start(program, {ToQ(url)});
  return true;
}

std::filesystem::path QtFolders::ApplicationData() {
  return NativePath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}
// A desktop without a Documents folder gets one: the tables folder is made inside it.
std::filesystem::path QtFolders::Documents() {
  const std::filesystem::path documents =
      NativePath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  std::error_code error;
  if (!documents.empty()) std::filesystem::create_directories(documents, error);
  return documents;
}
namespace {
std::filesystem::path ResourcesIn(const std::filesystem::path& programFolder) {
  std::error_code error;
  if (std::filesystem::exists(programFolder / "resources", error)) return programFolder / "resources";
  return (programFolder / "../share/corvex/resources").lexically_normal();
}
}  // namespace

std::filesystem::path QtFolders::ApplicationFolder() { return ProgramFolder(); }
std::filesystem::path QtFolders::Resources() { return ResourcesIn(ProgramFolder()); }

std::filesystem::path ResourcesBeside(const std::filesystem::path& programFolder) { return ResourcesIn(programFolder); }
std::filesystem::path QtFolders::Preferences() {
  return NativePath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

platform::LocalDateTime QtClock::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

std::string QtNumberFormat::DecimalSeparator() { return FromQ(QLocale::system().decimalPoint()); }
std::string QtNumberFormat::ThousandsSeparator() { return FromQ(QLocale::system().groupSeparator()); }

QString ProbeableShortDateFormat(const QLocale& locale) {
  const QString format = locale.dateFormat(QLocale::ShortFormat);
  const MDates::DateProbe probe = MDates::ReadDateProbe(FromQ(locale.toString(QDate(1904, 1, 2), format)));
  return MDates::IsKnownDateOrder(probe.Pattern(), probe.separator) ? format : QString();
}

std::string QtDateFormat::ShortDate(int year, int month, int day) {
  const QLocale l = locale.value_or(QLocale::system());
  const QString format = ProbeableShortDateFormat(l);
  const QDate date(year, month, day);
  return FromQ(format.isEmpty() ? date.toString(Qt::ISODate) : l.toString(date, format));
}

std::string QtDateFormat::LongDate(int year, int month, int day) {
  return FromQ(locale.value_or(QLocale::system()).toString(QDate(year, month, day), QLocale::LongFormat));
}

// Qt's date formats are written in the letters the platform's patterns use.
std::string QtDateFormat::ShortDatePattern() {
  const QString format = ProbeableShortDateFormat(locale.value_or(QLocale::system()));
  return format.isEmpty() ? "yyyy-MM-dd" : FromQ(format);
}
std::string QtDateFormat::LongDatePattern() {
  return FromQ(locale.value_or(QLocale::system()).dateFormat(QLocale::LongFormat));
}

std::vector<std::string> QtLanguages::Preferred() {
  std::vector<std::string> out;
  for (const QString& l : QLocale::system().uiLanguages()) out.push_back(FromQ(l));
  return out;
}

QtScheduler::~QtScheduler() {
  for (QTimer* t : timers_) delete t;
}

int QtScheduler::Start(int periodMs, bool repeat, std::function<void()> fire) {
  const int id = ++lastId_;
  auto* timer = new QTimer;
  timer->setSingleShot(!repeat);
  // The periods are the calculator's own waits (the 500 ms before a schedule shows, and the
  // 500 ms after the last key); a coarse timer may fire up to 5 % of the period late.
  timer->setTimerType(Qt::PreciseTimer);
  timer->setInterval(periodMs);
  QObject::connect(timer, &QTimer::timeout, [this, id, repeat, fire = std::move(fire)] {
    if (!repeat) {
      // The single-shot entry is done before its call runs, which may start timers of its own.
      if (QTimer* t = timers_.take(id)) t->deleteLater();
    }
    Guard("timer", fire);
  });
  timers_.insert(id, timer);
  timer->start();
  return id;
}

void QtScheduler::Stop(int id) {
  if (QTimer* t = timers_.take(id)) {
    t->stop();
    t->deleteLater();
  }
}

QtWorker::QtWorker() {
  // A cancelled run may still be returning while the next one starts.
  pool_.setMaxThreadCount(2);
}

QtWorker::~QtWorker() {
  for (auto& [id, cancelled] : runs_) *cancelled = true;
  pool_.waitForDone();
}

int QtWorker::Run(Work work, std::function<void()> done) {
  const int id = ++lastId_;
  auto cancelled = std::make_shared<std::atomic<bool>>(false);
  runs_[id] = cancelled;
  dones_[id] = std::move(done);
  pool_.start(QRunnable::create([this, id, cancelled, work = std::move(work)] {
    try {
      work(*cancelled);
    } catch (const std::exception& e) {
      std::cerr << "Corvex: work stopped by an exception: " << e.what() << std::endl;
    } catch (...) {
      std::cerr << "Corvex: work stopped by an exception" << std::endl;
    }
    QMetaObject::invokeMethod(
        &receiver_, [this, id] { Finished(id); }, Qt::QueuedConnection);
  }));
  return id;
}

void QtWorker::Cancel(int id) {
  if (auto it = runs_.find(id); it != runs_.end()) {
    *it->second = true;
    runs_.erase(it);
    dones_.erase(id);
  }
}

void QtWorker::Finished(int id) {
  const auto it = dones_.find(id);
  if (it == dones_.end()) return;
  std::function<void()> done = std::move(it->second);
  dones_.erase(it);
  runs_.erase(id);
  if (done) Guard("worker", done);
}

std::optional<std::filesystem::path> QtFileDialogs::AskSaveFile(const platform::SaveFileRequest& request) {
  QStringList patterns;
  for (const std::string& extension : request.extensions) patterns << "*." + QString::fromStdString(extension);
  QString filter = QString::fromStdString(request.filterName);
  if (!patterns.isEmpty()) filter += " (" + patterns.join(' ') + ")";
  const KeysComeBack keys;
  QFileDialog dialog(keys.Window(), QString::fromStdString(request.title));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setWindowModality(Qt::WindowModal);
  dialog.setNameFilter(filter);
  // Exports start in the folder the caller names (the one last used for the kind of file), else
  // in the user's documents folder rather than wherever the program was started.
  std::error_code error;
  const std::filesystem::path folder = request.folder;
  const std::filesystem::path documents = platform::TheFolders().Documents();
  if (!folder.empty() && std::filesystem::is_directory(folder, error))
    dialog.setDirectory(QtPath(folder));
  else if (std::filesystem::is_directory(documents, error))
    dialog.setDirectory(QtPath(documents));
  // The name stays as the user typed it: the kind is in the proposed name, not in the filter.
  dialog.setDefaultSuffix(QString());
  dialog.selectFile(QString::fromStdString(request.proposedName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return NativePath(dialog.selectedFiles().first());
}

QtServices::QtServices() : previous_(platform::InstalledServices()) {
  platform::InstallServices(platform::ServiceSet{&alerts, &clipboard, &sound, &urls, &folders, &clock, &numberFormat,
                                                 &dateFormat, &languages, &scheduler, &http, &fileDialogs, &worker});
}

QtServices::~QtServices() { platform::InstallServices(previous_); }

}  // namespace qtui
