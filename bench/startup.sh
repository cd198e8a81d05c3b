#!/usr/bin/env bash
# Start-up of Corvex beside a bare Qt window built by this script: the wall time from process
# start until the main window is painted on the X server, and the peak memory, each the median of
# several runs, with Corvex's ratio to the bare window. The bare window is as large as Corvex's
# and shows what a form of its kind needs at least: a menubar of six menus and a form of twenty
# labelled line edits.
#
#   bash bench/startup.sh [runs (9)]        after building the corvex target
#
# BUILD_DIR names another build folder (default: build/ beside bench/); TIMEOUT the seconds one
# run may take before it counts as failed (default 60).
#
# How it measures: a small X client, compiled here, listens for windows being mapped on the root
# window of a private Xvfb, then forks and executes the program, so no window can be missed and
# nothing is polled. The clock starts just before the fork and stops at the map of the first
# top-level window of that process whose title is the main window's ("Corvex"; the bare program's
# window is titled "Bare Qt window") once it is painted: from its map on, the window's pixels are
# read every 2 ms until its top strip (the menubar) shows more than one colour and nearly all of
# it has been drawn (a window not yet drawn is black on Xvfb). Any other window shown first does
# not stop it. The map is timed too. Half a second later the program is ended (SIGTERM, then
# SIGKILL) and its peak memory is the maximum resident set size of the whole run from wait4, the
# figure `/usr/bin/time -f %M` prints. CPU time (user + system) until the paint is shown too.
# Every run starts in a new empty HOME, XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME and
# XDG_RUNTIME_DIR, so no user data is touched and each run of Corvex is a first start. The two
# programs take turns, after one unmeasured run of each to warm the disk cache.
#
# Needs (Debian packages): xvfb, g++, pkg-config, qt6-base-dev, libx11-dev (which libgl-dev, a
# build dependency, pulls in); x11-utils only to print the window tree when a run fails.
set -euo pipefail

runs=${1:-9}
if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: bash bench/startup.sh [runs]" >&2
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
cleanup() {
  if [[ -n ${watcher:-} ]]; then
    kill "$watcher" 2>/dev/null || true
    wait "$watcher" 2>/dev/null || true
  fi
  if [[ -n $xvfb ]]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

cat >"$work/bare.cpp" <<'EOF'
#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <cstdlib>
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Bare Qt window");
  for (const char* title : {"File", "Edit", "Calculation", "Options", "Window", "Help"})
    window.menuBar()->addMenu(title)->addAction("Item");
  auto* form = new QWidget;
  auto* layout = new QFormLayout(form);
  for (int i = 1; i <= 20; ++i) layout->addRow(QString("Input %1:").arg(i), new QLineEdit);
  window.setCentralWidget(form);
  window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
  window.show();
  return application.exec();
}
EOF

cat >"$work/watch.cpp" <<'EOF'
// watch TITLE TIMEOUT_MS SETTLE_MS PROGRAM [ARGS...]
// Prints "wall_ms cpu_ms peak_kB mapped_ms width height" once PROGRAM's top-level window titled
// TITLE is painted.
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
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

// Whether the window is drawn: its top strip (where the menubar is) shows more than one colour
// and at most a tenth of it is black, the colour of a window not yet drawn on Xvfb (text is
// black too, but covers far less).
bool Painted(Display* display, Window window, int* width, int* height) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
  *width = attributes.width;
  *height = attributes.height;
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return false;
  long black = 0;
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x)
      if ((XGetPixel(image, x, y) & 0xFFFFFF) == 0) ++black;
  bool strip = false;
  const unsigned long first = XGetPixel(image, 0, std::min(10, image->height - 1));
  for (int y = 0; y < std::min(20, image->height) && !strip; ++y)
    for (int x = 0; x < image->width && !strip; ++x) strip = XGetPixel(image, x, y) != first;
  const long all = static_cast<long>(image->width) * image->height;
  XDestroyImage(image);
  return strip && black * 10 < all;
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
  if (argc < 5) {
    std::fprintf(stderr, "usage: watch TITLE TIMEOUT_MS SETTLE_MS PROGRAM [ARGS...]\n");
    return 2;
  }
  const std::string title = argv[1];
  const double timeout = std::atof(argv[2]);
  const unsigned settle = static_cast<unsigned>(std::atoi(argv[3]));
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
    execv(argv[4], argv + 4);
    std::perror("watch: exec");
    _exit(127);
  }

  double shown = -1, mapped = -1;
  Window window = 0;
  int width = 0, height = 0;
  rusage usage{};
  while (shown < 0) {
    while (!window && XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify || event.xmap.event != root || event.xmap.override_redirect) continue;
      if (WindowPid(display, event.xmap.window) == child && WindowTitle(display, event.xmap.window) == title) {
        mapped = Now();
        window = event.xmap.window;
      }
    }
    if (window && Painted(display, window, &width, &height)) shown = Now();
    if (shown >= 0) break;
    if (wait4(child, nullptr, WNOHANG, &usage) == child) {
      std::fprintf(stderr, "watch: %s ended before its window \"%s\" was shown\n", argv[4], title.c_str());
      return 1;
    }
    if (Now() - start > timeout) {
      std::fprintf(stderr, "watch: no window \"%s\" of %s within %.0f ms\n", title.c_str(), argv[4], timeout);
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
  // The CPU time used so far: the process is still running, so it is read from /proc.
  double cpu = -1;
  if (FILE* stat = std::fopen(("/proc/" + std::to_string(child) + "/stat").c_str(), "r")) {
    char line[4096];
    if (std::fgets(line, sizeof line, stat))
      if (const char* end = std::strrchr(line, ')')) {
        unsigned long user = 0, system = 0;
        if (std::sscanf(end + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system) == 2)
          cpu = (user + system) * 1000.0 / sysconf(_SC_CLK_TCK);
      }
    std::fclose(stat);
  }
  usleep(settle * 1000);
  Stop(child, &usage);
  std::printf("%.0f %.0f %ld %.0f %d %d\n", shown - start, cpu, usage.ru_maxrss, mapped - start, width, height);
  return 0;
}
EOF

echo "Compiling the bare Qt window and the window watcher..." >&2
# shellcheck disable=SC2046
timeout 600 g++ -O2 -fPIC -o "$work/bare" "$work/bare.cpp" $(pkg-config --cflags --libs Qt6Widgets)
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

# One run: writes "wall_ms cpu_ms peak_kB mapped_ms width height" to $work/run, or fails with the X window tree shown.
# The watcher runs in the background so that a signal reaches the trap at once.
watcher=""
run_once() {
  local title=$1
  shift
  local home
  home=$(mktemp -d "$work/home.XXXXXX")
  mkdir -m 700 "$home/data" "$home/config" "$home/cache" "$home/runtime"
  HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/runtime" timeout $((timeout_s + 30)) \
    "$work/watch" "$title" $((timeout_s * 1000)) 500 "$@" >"$work/run" 2>"$work/watch.log" &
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

echo "Warming up..." >&2
run_once Corvex "$program"
# The bare window takes the size of Corvex's main window, menubar included.
read -r _ _ _ _ width height <"$work/run"
run_once "Bare Qt window" "$work/bare" "$width" "$height"

printf '%-6s %-16s %12s %12s %12s %14s\n' run program "painted (ms)" "mapped (ms)" "CPU (ms)" "peak RSS (kB)"
for ((i = 1; i <= runs; i++)); do
  run_once Corvex "$program"
  read -r ms cpu kb mapped _ <"$work/run"
  echo "$ms $cpu $kb $mapped" >>"$work/corvex.runs"
  printf '%-6s %-16s %12s %12s %12s %14s\n' "$i" Corvex "$ms" "$mapped" "$cpu" "$kb"
  run_once "Bare Qt window" "$work/bare" "$width" "$height"
  read -r ms cpu kb mapped _ <"$work/run"
  echo "$ms $cpu $kb $mapped" >>"$work/bare.runs"
  printf '%-6s %-16s %12s %12s %12s %14s\n' "$i" "bare Qt window" "$ms" "$mapped" "$cpu" "$kb"
done

column_median() { cut -d' ' -f"$2" "$1" | median; }
c_ms=$(column_median "$work/corvex.runs" 1) c_cpu=$(column_median "$work/corvex.runs" 2) c_kb=$(column_median "$work/corvex.runs" 3)
b_ms=$(column_median "$work/bare.runs" 1) b_cpu=$(column_median "$work/bare.runs" 2) b_kb=$(column_median "$work/bare.runs" 3)
c_map=$(column_median "$work/corvex.runs" 4) b_map=$(column_median "$work/bare.runs" 4)
echo
echo "Median of $runs runs each, windows of ${width}x${height} (first start in an empty home; load average: $(cut -d' ' -f1-3 /proc/loadavg)):"
printf '%-23s %12s %12s %12s %14s\n' "" "painted (ms)" "mapped (ms)" "CPU (ms)" "peak RSS (kB)"
printf '%-23s %12s %12s %12s %14s\n' Corvex "$c_ms" "$c_map" "$c_cpu" "$c_kb"
printf '%-23s %12s %12s %12s %14s\n' "bare Qt window" "$b_ms" "$b_map" "$b_cpu" "$b_kb"
awk -v a="$c_ms" -v b="$b_ms" -v m="$c_map" -v n="$b_map" -v c="$c_cpu" -v d="$b_cpu" -v e="$c_kb" -v f="$b_kb" 'BEGIN {
  printf "%-23s %12.2f %12.2f %12.2f %14.2f\n", "Corvex / bare Qt window", a / (b > 0 ? b : 1), m / (n > 0 ? n : 1), c / (d > 0 ? d : 1), e / f }'
