#!/usr/bin/env bash
# Start-up of Corvex beside a reference Qt window built by this script: the wall time from process
# start until the main window is painted on the X server, the CPU time until then and the peak
# memory. The two programs take turns (Corvex, reference, Corvex, ...); each pair of runs gives a
# ratio, and the medians of those ratios are printed with the medians of the figures.
#
#   bash bench/startup.sh [pairs (11)]        after building the corvex target
#   taskset -c 6,7 bash bench/startup.sh      on cores of its own (the X server included)
#
# BUILD_DIR names another build folder (default: build/ beside bench/); TIMEOUT the seconds one
# run may take before it counts as failed (default 60).
#
# A start that is not a first start: HOME_SEED names a folder copied into the home of every run
# of Corvex (a home that bench_scheduletyping --save-home wrote, say); REFERENCE_SEED makes the
# reference Corvex itself, started from that folder, instead of the Qt window; STILL_MS (700)
# is how long the pixels must stay. A start with a long schedule left open paints the main
# window first and the schedule's rows follow after the designed 500 ms wait, so the time until
# the main window is painted is taken with STILL_MS=0 (the first drawn picture seen twice):
#
#   bench_scheduletyping --save-home=/tmp/open; bench_scheduletyping --save-home=/tmp/closed --closed
#   HOME_SEED=/tmp/open REFERENCE_SEED=/tmp/closed STILL_MS=0 bash bench/startup.sh
#
# The reference is a plain QMainWindow of the size of Corvex's main window (taken from Corvex's
# first run, menubar included) that shows what Corvex's first form shows, kind for kind: a menubar
# of six menus with Corvex's numbers of items (16, 14, 16, 3, 5 and 3; the third holds eleven
# submenus of 66 items in all), six line edits, sixteen labels (the calculation's name and its
# shadow, six captions, a prefix, a notation and six currency codes), six tool buttons (Corvex's
# five picture buttons and its header canvas), a separator line and two push buttons (the two
# results shown). Corvex also makes controls that its first form does not show (the option
# pop-ups, the details lists); the reference has none of those, so they count against Corvex.
# The reference opens as Corvex's window does: the keyboard focus in its first field, the window
# raised and activated. Without a window manager (there is none on this Xvfb) only a window that
# asks to be activated is, and its activation draws it a second time (the focused field's frame
# and text cursor, the active window's colours) once the X server is done with its first picture:
# a reference that did not ask would be measured at its first picture and Corvex at its second.
# PASSIVE_REFERENCE=1 runs the reference without the focus and activation, as a window manager
# that leaves a new window inactive would show it.
#
# How it measures: a small X client, compiled here, listens for windows being mapped on the root
# window of a private Xvfb, then forks and executes the program, so no window can be missed and
# nothing is polled. The clock starts just before the fork. Once the first top-level window of
# that process with the main window's title ("Corvex"; the reference's is "Reference Qt window")
# is mapped, its pixels are read every 2 ms; the clock stops at the first sight of the pixels
# that then stay unchanged for 700 ms (a text cursor's blink, under 65 pixels, is no change),
# once those show a drawn window (its top strip, the menubar, shows more than one colour and at
# most a tenth of the window is black, the colour of a window not yet drawn on Xvfb). One watcher
# and one rule stop both clocks. The CPU time (user + system, every thread) is read from /proc at
# that first sight; the map is timed too. 300 ms after the pixels are known to stay, the program
# is ended (SIGTERM, then SIGKILL) and its peak memory is the maximum resident set size of the
# whole run from wait4, the figure `/usr/bin/time -f %M` prints.
# Every run starts in a new empty HOME, XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME and
# XDG_RUNTIME_DIR, so no user data is touched and each run of Corvex is a first start. One
# unmeasured run of each warms the disk cache.
#
# Needs (Debian packages): xvfb, g++, pkg-config, qt6-base-dev, libx11-dev (which libgl-dev, a
# build dependency, pulls in); x11-utils only to print the window tree when a run fails.
set -euo pipefail

runs=${1:-11}
if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: bash bench/startup.sh [pairs]" >&2
  exit 2
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
program="$build/bin/corvex"
timeout_s=${TIMEOUT:-60}
if [[ ! -x $program ]]; then
  echo "no program at $program: build the corvex target first" >&2
  exit 1
fi

work=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
  if [[ -n ${watcher:-} ]]; then
    kill "$watcher" 2>/dev/null || true
    wait "$watcher" 2>/dev/null || true
  fi
  if [[ -n $wm ]]; then
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
  fi
  if [[ -n $xvfb ]]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

cat >"$work/reference.cpp" <<'EOF'
// reference WIDTH HEIGHT [passive]: a main window of that size showing the controls of Corvex's
// first form.
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <cstdlib>
#include <utility>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Reference Qt window");
  // Corvex's menus and their numbers of items; the third holds submenus besides.
  const std::pair<const char*, int> menus[] = {{"File", 16},    {"Edit", 14},  {"Calculation", 5},
                                               {"Currency", 3}, {"Window", 5}, {"Help", 3}};
  for (const auto& [title, items] : menus) {
    QMenu* menu = window.menuBar()->addMenu(title);
    for (int i = 1; i <= items; ++i) menu->addAction(QString("%1 item %2").arg(title).arg(i));
    if (QString(title) == "Calculation")
      for (int count : {4, 7, 6, 4, 13, 11, 2, 2, 6, 7, 4}) {
        QMenu* sub = menu->addMenu(QString("Group of %1").arg(count));
        for (int i = 1; i <= count; ++i) sub->addAction(QString("Calculation %1").arg(i));
      }
  }
  auto* form = new QWidget;
  auto* grid = new QGridLayout(form);
  grid->addWidget(new QLabel("Calculation"), 0, 0);
  grid->addWidget(new QLabel("Calculation"), 0, 0);
  for (int i = 0; i < 6; ++i) grid->addWidget(new QToolButton, 0, 1 + i);
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  grid->addWidget(line, 1, 0, 1, 7);
  QLineEdit* first = nullptr;
  for (int row = 0; row < 6; ++row) {
    grid->addWidget(new QLabel(QString("Input %1:").arg(row + 1)), 2 + row, 0);
    if (row == 0) {
      grid->addWidget(new QLabel("j"), 2, 1);
      grid->addWidget(new QLabel("x"), 2, 2);
    }
    auto* edit = new QLineEdit;
    if (row == 0) first = edit;
    grid->addWidget(edit, 2 + row, 3, 1, 3);
    grid->addWidget(new QLabel("EUR"), 2 + row, 6);
  }
  grid->addWidget(new QPushButton("Result 1"), 8, 0, 1, 7);
  grid->addWidget(new QPushButton("Result 2"), 9, 0, 1, 7);
  window.setCentralWidget(form);
  window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
  // As Corvex's window opens: the keyboard focus in the first field, the window raised and
  // activated, unless the third argument is "passive".
  const bool passive = argc > 3 && QString(argv[3]) == "passive";
  if (!passive) first->setFocus();
  window.show();
  if (!passive) {
    window.raise();
    window.activateWindow();
  }
  return application.exec();
}
EOF

cat >"$work/watch.cpp" <<'EOF'
// watch TITLE TIMEOUT_MS STILL_MS SETTLE_MS PROGRAM [ARGS...]
// Prints "wall_ms cpu_ms peak_kB mapped_ms width height" once PROGRAM's top-level window titled
// TITLE has been painted and its pixels have stopped changing for STILL_MS: wall_ms and cpu_ms
// are read at the first sight of the pixels that then stayed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A window can vanish between its map and the questions asked about it.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

long WindowPid(Display* display, Window window) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  long pid = -1;
  const Atom property = XInternAtom(display, "_NET_WM_PID", False);
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data && count == 1 && format == 32)
    pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
  if (data) XFree(data);
  return pid;
}

std::string WindowTitle(Display* display, Window window) {
  XTextProperty text{};
  std::string title;
  if (XGetWMName(display, window, &text) && text.value) {
    title.assign(reinterpret_cast<char*>(text.value), text.nitems);
    XFree(text.value);
  }
  return title;
}

// The window's pixels, or an empty vector when it is not viewable.
std::vector<std::uint32_t> Pixels(Display* display, Window window, int* width, int* height) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return {};
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return {};
  *width = image->width;
  *height = image->height;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image->width) * image->height);
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x)
      pixels[static_cast<std::size_t>(y) * image->width + x] = XGetPixel(image, x, y) & 0xFFFFFF;
  XDestroyImage(image);
  return pixels;
}

// Whether the pixels show a drawn window: its top strip (where the menubar is) shows more than
// one colour and at most a tenth of it is black, the colour of a window not yet drawn on Xvfb
// (text is black too, but covers far less).
bool Drawn(const std::vector<std::uint32_t>& pixels, int width, int height) {
  if (pixels.empty()) return false;
  const long black = std::count(pixels.begin(), pixels.end(), 0u);
  bool strip = false;
  const std::uint32_t first = pixels[static_cast<std::size_t>(std::min(10, height - 1)) * width];
  for (int i = 0; i < std::min(20, height) * width && !strip; ++i) strip = pixels[i] != first;
  return strip && black * 10 < static_cast<long>(pixels.size());
}

// Whether two pictures of the window differ by more than a text cursor's blink.
bool Changed(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  if (a.size() != b.size()) return true;
  long differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
  return differing > 64;
}

// The CPU time the process has used, all its threads (those already ended included), in
// milliseconds from the kernel's nanosecond count: the process's CPU clock.
double CpuMs(clockid_t clock) {
  timespec t{};
  if (clock_gettime(clock, &t) != 0) return -1;
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The CPU time of the process's first thread, the window's thread of a Qt program, in
// milliseconds: the first of /proc/PID/schedstat's figures, in nanoseconds.
double MainThreadCpuMs(pid_t pid) {
  double cpu = -1;
  if (FILE* stat = std::fopen(("/proc/" + std::to_string(pid) + "/schedstat").c_str(), "r")) {
    unsigned long long ns = 0;
    if (std::fscanf(stat, "%llu", &ns) == 1) cpu = ns / 1e6;
    std::fclose(stat);
  }
  return cpu;
}

// The window of process `pid` titled `title` among `window` and the windows inside it: the
// window itself on a bare X server, the client window inside the frame that a window manager
// maps.
Window FindClient(Display* display, Window window, long pid, const std::string& title, int depth = 0) {
  if (WindowPid(display, window) == pid && WindowTitle(display, window) == title) return window;
  if (depth >= 4) return 0;
  Window root_return, parent, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(display, window, &root_return, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && !found; ++i) found = FindClient(display, children[i], pid, title, depth + 1);
    if (children) XFree(children);
  }
  return found;
}

// The pixels of the bottom third of the window that differ from its most frequent colour there:
// the ink of the text and lines drawn in it (a details list full of rows, or an empty one).
long BottomInk(const std::vector<std::uint32_t>& pixels, int width, int height) {
  if (pixels.empty() || width <= 0 || height <= 0) return 0;
  const std::size_t from = static_cast<std::size_t>(height - height / 3) * width;
  std::vector<std::uint32_t> part(pixels.begin() + static_cast<long>(from), pixels.end());
  if (part.empty()) return 0;
  std::vector<std::uint32_t> sorted = part;
  std::sort(sorted.begin(), sorted.end());
  std::size_t best = 0;
  for (std::size_t i = 0; i < sorted.size();) {
    std::size_t j = i;
    while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
    best = std::max(best, j - i);
    i = j;
  }
  return static_cast<long>(part.size() - best);
}

void Stop(pid_t child, rusage* usage) {
  kill(child, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (wait4(child, nullptr, WNOHANG, usage) == child) return;
    usleep(10000);
  }
  kill(child, SIGKILL);
  wait4(child, nullptr, 0, usage);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: watch TITLE TIMEOUT_MS STILL_MS SETTLE_MS PROGRAM [ARGS...]\n");
    return 2;
  }
  const std::string title = argv[1];
  const double timeout = std::atof(argv[2]);
  const double still = std::atof(argv[3]);
  const unsigned settle = static_cast<unsigned>(std::atoi(argv[4]));
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "watch: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const double start = Now();
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(ConnectionNumber(display));
    execv(argv[5], argv + 5);
    std::perror("watch: exec");
    _exit(127);
  }
  clockid_t cpuClock{};
  if (clock_getcpuclockid(child, &cpuClock) != 0) {
    std::fprintf(stderr, "watch: no CPU clock for process %d\n", static_cast<int>(child));
    return 1;
  }

  // `shown` and `cpu` belong to the first sight of the pixels `last`; the run ends once those
  // are drawn and stay for `still` ms.
  double shown = -1, cpu = -1, mainCpu = -1, mapped = -1;
  std::vector<std::uint32_t> last;
  Window window = 0;
  int width = 0, height = 0;
  rusage usage{};
  for (;;) {
    while (!window && XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify || event.xmap.event != root || event.xmap.override_redirect) continue;
      if (const Window client = FindClient(display, event.xmap.window, child, title)) {
        mapped = Now();
        window = client;
      }
    }
    if (window) {
      std::vector<std::uint32_t> pixels = Pixels(display, window, &width, &height);
      const double now = Now();
      if (Changed(pixels, last)) {
        shown = now;
        cpu = CpuMs(cpuClock);
        mainCpu = MainThreadCpuMs(child);
        last = std::move(pixels);
      } else if (Drawn(last, width, height) && now - shown >= still) {
        break;
      }
    }
    if (wait4(child, nullptr, WNOHANG, &usage) == child) {
      std::fprintf(stderr, "watch: %s ended before its window \"%s\" was shown\n", argv[5], title.c_str());
      return 1;
    }
    if (Now() - start > timeout) {
      std::fprintf(stderr, "watch: no window \"%s\" of %s painted within %.0f ms\n", title.c_str(), argv[5], timeout);
      Stop(child, &usage);
      return 1;
    }
    if (window) {
      usleep(2000);
    } else {
      pollfd connection{ConnectionNumber(display), POLLIN, 0};
      poll(&connection, 1, 5);
    }
  }
  usleep(settle * 1000);
  Stop(child, &usage);
  std::printf("%.0f %.1f %ld %.0f %d %d %.1f %ld\n", shown - start, cpu, usage.ru_maxrss, mapped - start, width, height,
              mainCpu, BottomInk(last, width, height));
  return 0;
}
EOF

echo "Compiling the reference Qt window and the window watcher..." >&2
# shellcheck disable=SC2046
timeout 600 g++ -O2 -fPIC -o "$work/reference" "$work/reference.cpp" $(pkg-config --cflags --libs Qt6Widgets)
timeout 600 g++ -O2 -o "$work/watch" "$work/watch.cpp" -lX11

# A private X server on a free display; -displayfd reports its number once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
if ! read -r -t 30 number <"$work/display"; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# The window manager, when WM names one: started once on the private display, in a home of its
# own (its default configuration), and waited for until it has taken the display (the root
# window names its check window).
wm_name="none (bare Xvfb)"
if [[ -n ${WM:-} ]]; then
  read -r -a wm_command <<<"$WM"
  if ! command -v "${wm_command[0]}" >/dev/null; then
    echo "no window manager ${wm_command[0]}: install it (apt-get install ${wm_command[0]})" >&2
    exit 1
  fi
  if ! command -v xprop >/dev/null; then
    echo "xprop is needed to see the window manager start: apt-get install x11-utils" >&2
    exit 1
  fi
  mkdir -p "$work/wm/config"
  HOME="$work/wm" XDG_CONFIG_HOME="$work/wm/config" "${wm_command[@]}" >"$work/wm.log" 2>&1 &
  wm=$!
  for ((i = 0; i < 100; i++)); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then break; fi
    if ! kill -0 "$wm" 2>/dev/null; then
      echo "the window manager $WM ended:" >&2
      cat "$work/wm.log" >&2
      exit 1
    fi
    sleep 0.1
  done
  if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "the window manager $WM did not take the display within 10 s" >&2
    exit 1
  fi
  wm_name="$WM ($(dpkg-query -W -f '${Version}' "${wm_command[0]}" 2>/dev/null || echo '?'))"
fi

# One run: writes "wall_ms cpu_ms peak_kB mapped_ms width height main_cpu_ms bottom_ink" to
# $work/run, or fails with the X window tree shown.
# The watcher runs in the background so that a signal reaches the trap at once. The home starts
# as a copy of the folder $seed names, when it names one.
watcher=""
seed=""
run_once() {
  local title=$1
  shift
  local home
  home=$(mktemp -d "$work/home.XXXXXX")
  if [[ -n $seed ]]; then cp -R "$seed/." "$home/"; fi
  mkdir -p -m 700 "$home/data" "$home/config" "$home/cache" "$home/runtime"
  HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/runtime" timeout $((timeout_s + 30)) \
    "$work/watch" "$title" $((timeout_s * 1000)) "${STILL_MS:-700}" 300 "$@" >"$work/run" 2>"$work/watch.log" &
  watcher=$!
  local status=0
  wait "$watcher" || status=$?
  watcher=""
  if ((status != 0)); then
    echo "run of $1 failed:" >&2
    cat "$work/watch.log" >&2
    if command -v xwininfo >/dev/null; then timeout 10 xwininfo -root -tree >&2 || true; fi
    return 1
  fi
  rm -rf "$home"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The reference: the Qt window, or Corvex from the reference's home.
reference_name="reference Qt window"
if [[ -n ${REFERENCE_SEED:-} ]]; then
  reference_name="Corvex (reference home)"
fi
corvex_run() {
  seed=${HOME_SEED:-}
  run_once Corvex "$program"
}
reference_run() {
  if [[ -n ${REFERENCE_SEED:-} ]]; then
    seed=$REFERENCE_SEED
    run_once Corvex "$program"
  else
    seed=""
    run_once "Reference Qt window" "$work/reference" "$width" "$height" ${PASSIVE_REFERENCE:+passive}
  fi
}

echo "Warming up..." >&2
corvex_run
# The reference takes the size of Corvex's main window, menubar included.
read -r _ _ _ _ width height _ <"$work/run"
reference_run

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
row() { printf '%-6s %-24s %12s %12s %12s %14s %14s %12s\n' "$@"; }
row pair program "painted (ms)" "mapped (ms)" "CPU (ms)" "thread CPU (ms)" "peak RSS (kB)" "bottom ink"
for ((i = 1; i <= runs; i++)); do
  corvex_run
  read -r ms cpu kb mapped _ _ main ink <"$work/run"
  row "$i" Corvex "$ms" "$mapped" "$cpu" "$main" "$kb" "$ink"
  corvex="$ms $cpu $kb $mapped $main $ink"
  reference_run
  read -r ms cpu kb mapped _ _ main ink <"$work/run"
  row "$i" "$reference_name" "$ms" "$mapped" "$cpu" "$main" "$kb" "$ink"
  echo "$corvex $ms $cpu $kb $mapped $main $ink" >>"$work/pairs"
done

# Columns of $work/pairs: Corvex's painted, CPU, peak, mapped, window thread's CPU and bottom
# ink, then the reference's; PAIRS_OUT names a file that gets a copy.
if [[ -n ${PAIRS_OUT:-} ]]; then cp "$work/pairs" "$PAIRS_OUT"; fi
column_median() { cut -d' ' -f"$1" "$work/pairs" | median; }
ratio_median() { awk -v a="$1" -v b="$2" '{ print $a / ($b > 0 ? $b : 1) }' "$work/pairs" | median; }
echo
echo "Windows of ${width}x${height}, $runs pairs; Corvex's home: ${HOME_SEED:-empty (a first start)}; reference: $reference_name${REFERENCE_SEED:+ from $REFERENCE_SEED}; pixels still for ${STILL_MS:-700} ms; window manager: $wm_name."
echo "Load average $load_before before, $(cut -d' ' -f1-3 /proc/loadavg) after; CPUs $(taskset -pc $$ 2>/dev/null | sed 's/.*: //') of $(getconf _NPROCESSORS_CONF)."
summary() { printf '%-36s %12s %12s %12s %14s %14s %12s\n' "$@"; }
summary "" "painted (ms)" "mapped (ms)" "CPU (ms)" "thread CPU (ms)" "peak RSS (kB)" "bottom ink"
summary "Corvex, median" "$(column_median 1)" "$(column_median 4)" "$(column_median 2)" "$(column_median 5)" "$(column_median 3)" "$(column_median 6)"
summary "$reference_name, median" "$(column_median 7)" "$(column_median 10)" "$(column_median 8)" "$(column_median 11)" "$(column_median 9)" "$(column_median 12)"
printf '%-36s %12.2f %12.2f %12.2f %14.2f %14.2f %12.2f\n' "Corvex / reference, median of pairs" "$(ratio_median 1 7)" \
  "$(ratio_median 4 10)" "$(ratio_median 2 8)" "$(ratio_median 5 11)" "$(ratio_median 3 9)" "$(ratio_median 6 12)"
