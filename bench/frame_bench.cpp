// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the real program's windows reaching the screen, seen from outside on
// the X server, against the bare reference window:
//
//   - exec to the first painted frame of the menu (bremora) or of the window
//     (reference);
//   - a click on "document 2" / "document 1" to the first painted frame of the
//     document window, at the first opening and at a reopening;
//   - peak resident memory (VmHWM) of each process;
//   - with --cadence, the moment each bar of a document 2 run reaches the
//     screen, against the ideal 250 ms schedule that starts at the click on
//     "Commencer".
//
// How a frame is seen: a DAMAGE object on the root window reports every drawing
// that any client does, with its rectangle; MapNotify on the root tells when a
// top-level window appears and where. The first drawing inside a newly mapped
// window is its first painted frame. Clicks are real pointer events (XTEST).
// The measured programs are not changed in any way and do not know they are
// watched; both are measured by the same code, alternating, in the same run.

#include "Form2.h"
#include "Form3.h"
#include "Layout.h"
#include "Pixels.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The program being measured, so that a failure does not leave it running.
pid_t runningChild = -1;

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "frame_bench: %s\n", message.c_str());
    if (runningChild > 0) {
        kill(runningChild, SIGKILL);
        waitpid(runningChild, nullptr, 0);
    }
    std::exit(1);
}

int px(double twips) {
    return bremora::pixelsFromTwips(twips);
}

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool touches(const XRectangle& r) const {
        return r.x < x + w && r.x + r.width > x && r.y < y + h && r.y + r.height > y;
    }
};

struct Frame {
    Window window = 0;
    Box box;
    double mappedAt = 0;
    double paintedAt = 0;
};

// One child process: the program under measurement.
class Program {
  public:
    explicit Program(const std::string& path) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
        startedAt_ = nowMs();
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ) != 0)
            fail("cannot start " + path);
        posix_spawn_file_actions_destroy(&actions);
        runningChild = pid_;
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { stop(); }

    double startedAt() const { return startedAt_; }
    pid_t pid() const { return pid_; }

    bool running() {
        if (pid_ <= 0)
            return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = runningChild = -1;
            return false;
        }
        return true;
    }

    // The process's peak resident set so far, in KiB.
    long peakKiB() const { return statusField("VmHWM:"); }

    void stop() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = runningChild = -1;
    }

  private:
    long statusField(const char* field) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind(field, 0) == 0)
                return std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
        return -1;
    }

    pid_t pid_ = -1;
    double startedAt_ = 0;
};

class Watch {
  public:
    Watch() {
        display_ = XOpenDisplay(nullptr);
        if (!display_)
            fail("no X display (set DISPLAY to an Xvfb screen)");
        root_ = DefaultRootWindow(display_);
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error))
            fail("the X server has no DAMAGE extension");
        int major = 0, minor = 0;
        XDamageQueryVersion(display_, &major, &minor);
        int event = 0;
        if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
            fail("the X server has no XTEST extension");
        XSelectInput(display_, root_, SubstructureNotifyMask);
        damage_ = XDamageCreate(display_, root_, XDamageReportRawRectangles);
        protocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
        deleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
        XSync(display_, False);
    }
    ~Watch() {
        XDamageDestroy(display_, damage_);
        XCloseDisplay(display_);
    }

    // The first drawing inside the next top-level window that is mapped.
    std::optional<Frame> firstFrame(Program& program, double timeoutMs = 20000) {
        const double deadline = nowMs() + timeoutMs;
        std::optional<Frame> frame;
        XEvent event;
        double at = 0;
        while (next(event, deadline, at)) {
            if (event.type == MapNotify && event.xmap.event == root_ && !event.xmap.override_redirect) {
                XWindowAttributes attributes;
                if (!XGetWindowAttributes(display_, event.xmap.window, &attributes))
                    continue;
                frame = Frame{event.xmap.window,
                              {attributes.x, attributes.y, attributes.width, attributes.height},
                              at,
                              0};
            } else if (frame && isDamage(event) && frame->box.touches(damageArea(event))) {
                frame->paintedAt = at;
                if (verbose_) {
                    const XRectangle area = damageArea(event);
                    std::printf("    window %dx%d+%d+%d mapped, first drawing %.2f ms later: %dx%d+%d+%d\n",
                                frame->box.w, frame->box.h, frame->box.x, frame->box.y, at - frame->mappedAt,
                                area.width, area.height, area.x, area.y);
                }
                return frame;
            }
            if (!program.running())
                return std::nullopt;
        }
        return std::nullopt;
    }

    // Reads events until nothing has been drawn for quietMs (at most capMs).
    void settle(double quietMs = 200, double capMs = 3000) {
        const double cap = nowMs() + capMs;
        double quietUntil = nowMs() + quietMs;
        XEvent event;
        double at = 0;
        while (nowMs() < cap) {
            if (!next(event, std::min(quietUntil, cap), at)) {
                if (nowMs() >= quietUntil)
                    return;
                continue;
            }
            if (isDamage(event))
                quietUntil = at + quietMs;
        }
    }

    // Presses and releases the left button at a screen point; returns the
    // moment of the release, which is when a button acts.
    double click(int x, int y) {
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XSync(display_, False);
        settle(60, 500);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XSync(display_, False);
        settle(30, 500);
        const double at = nowMs();
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
        return at;
    }

    // The window's close box, as a window manager would press it.
    bool close(Window window, double timeoutMs = 5000) {
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = window;
        message.xclient.message_type = protocols_;
        message.xclient.format = 32;
        message.xclient.data.l[0] = static_cast<long>(deleteWindow_);
        message.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window, False, NoEventMask, &message);
        XFlush(display_);
        const double deadline = nowMs() + timeoutMs;
        XEvent event;
        double at = 0;
        while (next(event, deadline, at))
            if ((event.type == UnmapNotify && event.xunmap.window == window) ||
                (event.type == DestroyNotify && event.xdestroywindow.window == window))
                return true;
        return false;
    }

    // Each bar of a document 2 run as it reaches the screen: the moment of the
    // first drawing at the place of bar 0, then bar 1 and so on up to 38.
    // firstDrawing is the first drawing of all in the window, which is the
    // repaint that follows the click on "Commencer".
    std::vector<double> bars(const Box& window, double timeoutMs, double& firstDrawing) {
        std::vector<int> lefts;
        for (int day = 0; day <= 38; ++day)
            lefts.push_back(window.x + px(std::floor(day * 465.0 / 2) + 300 + 60));
        const int gridBottom = window.y + px(45 + 5010);
        std::vector<double> seen;
        const double deadline = nowMs() + timeoutMs;
        XEvent event;
        double at = 0;
        while (seen.size() < lefts.size() && next(event, deadline, at)) {
            if (!isDamage(event))
                continue;
            const XRectangle area = damageArea(event);
            if (!window.touches(area))
                continue;
            if (firstDrawing == 0)
                firstDrawing = at;
            const int expected = lefts[seen.size()];
            if (area.y + area.height <= gridBottom + 1 && std::abs(area.x - expected) <= 1 &&
                area.width <= 18)
                seen.push_back(at);
        }
        return seen;
    }

    void setVerbose(bool verbose) { verbose_ = verbose; }

  private:
    bool next(XEvent& event, double deadline, double& at) {
        while (!XPending(display_)) {
            const double left = deadline - nowMs();
            if (left <= 0)
                return false;
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(std::ceil(std::min(left, 50.0))));
        }
        XNextEvent(display_, &event);
        at = nowMs();
        return true;
    }

    bool isDamage(const XEvent& event) const { return event.type == damageEvent_ + XDamageNotify; }
    static XRectangle damageArea(const XEvent& event) {
        return reinterpret_cast<const XDamageNotifyEvent&>(event).area;
    }

    Display* display_ = nullptr;
    Window root_ = 0;
    int damageEvent_ = 0;
    Damage damage_ = 0;
    Atom protocols_ = 0;
    Atom deleteWindow_ = 0;
    bool verbose_ = false;
};

// Figures of one kind, over the runs.
class Series {
  public:
    void add(const std::string& name, double value) {
        if (!values_.count(name))
            order_.push_back(name);
        values_[name].push_back(value);
    }
    double median(const std::string& name) const {
        auto v = values_.at(name);
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    bool has(const std::string& name) const { return values_.count(name) != 0; }
    void print() const {
        std::printf("\n%-34s %5s %10s %10s %10s\n", "figure", "runs", "median", "min", "max");
        for (const auto& name : order_) {
            const auto& v = values_.at(name);
            std::printf("%-34s %5zu %10.2f %10.2f %10.2f\n", name.c_str(), v.size(), median(name),
                        *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
        }
    }

  private:
    std::vector<std::string> order_;
    std::map<std::string, std::vector<double>> values_;
};

struct Options {
    std::string bremora;
    std::string reference;
    int runs = 15;
    int warmups = 1;
    int cadenceRuns = 0;
    bool verbose = false;
};

// Where a click on a button lands, in its window's client area: the middle of
// its box, read from the window's layout so that a moved button moves the click.
struct Point {
    int x = 0, y = 0;
};

Point centreOf(const bremora::FormLayout& layout, const std::string& name) {
    for (const bremora::LayoutRow& row : layout.controls)
        if (row.name == name) {
            const bremora::PixelBox box = bremora::pixelBoxOf(row.left, row.top, row.width, row.height);
            return {box.x + box.width / 2, box.y + box.height / 2};
        }
    fail("no control " + name + " in " + layout.name);
}

const Point Command1Centre = centreOf(bremora::Form3::Layout(), "Command1");
const Point Command2Centre = centreOf(bremora::Form3::Layout(), "Command2");
const Point CommencerCentre = centreOf(bremora::Form2::Layout(), "cmdGO");

std::optional<double> openDocument(Watch& screen, Program& program, const Frame& menu, const Point& centre,
                                   bool closeAfter, Frame* opened = nullptr) {
    const double clickedAt = screen.click(menu.box.x + centre.x, menu.box.y + centre.y);
    const auto frame = screen.firstFrame(program, 10000);
    if (!frame)
        return std::nullopt;
    screen.settle();
    if (opened)
        *opened = *frame;
    if (closeAfter) {
        if (!screen.close(frame->window))
            fail("a document window did not close");
        screen.settle();
    }
    return frame->paintedAt - clickedAt;
}

void measureReference(Watch& screen, const Options& options, Series& series, bool print) {
    Program program(options.reference);
    const auto frame = screen.firstFrame(program);
    if (!frame)
        fail("the reference showed no window");
    screen.settle();
    const double startup = frame->paintedAt - program.startedAt();
    const long peak = program.peakKiB();
    program.stop();
    if (!print)
        return;
    series.add("reference: exec to first frame ms", startup);
    series.add("reference: peak RSS KiB", static_cast<double>(peak));
    std::printf("  reference  exec->frame %7.2f ms   peak %6ld KiB\n", startup, peak);
}

void measureBremora(Watch& screen, const Options& options, Series& series, bool print) {
    Program program(options.bremora);
    const auto menu = screen.firstFrame(program);
    if (!menu)
        fail("bremora showed no menu");
    screen.settle();
    const double startup = menu->paintedAt - program.startedAt();
    const long menuPeak = program.peakKiB();
    const auto document2 = openDocument(screen, program, *menu, Command2Centre, true);
    const auto document1 = openDocument(screen, program, *menu, Command1Centre, true);
    const auto document2Again = openDocument(screen, program, *menu, Command2Centre, true);
    const auto document1Again = openDocument(screen, program, *menu, Command1Centre, true);
    if (!document2 || !document1 || !document2Again || !document1Again)
        fail("bremora did not show a document window");
    const long sessionPeak = program.peakKiB();
    program.stop();
    if (!print)
        return;
    series.add("bremora: exec to menu frame ms", startup);
    series.add("bremora: click doc 2 to frame ms", *document2);
    series.add("bremora: click doc 1 to frame ms", *document1);
    series.add("bremora: reopen doc 2 to frame ms", *document2Again);
    series.add("bremora: reopen doc 1 to frame ms", *document1Again);
    series.add("bremora: peak RSS, menu KiB", static_cast<double>(menuPeak));
    series.add("bremora: peak RSS, both docs KiB", static_cast<double>(sessionPeak));
    std::printf("  bremora    exec->frame %7.2f ms   peak %6ld KiB (menu) %6ld KiB (both documents)   "
                "doc2 %6.2f ms  doc1 %6.2f ms  reopened: doc2 %6.2f ms  doc1 %6.2f ms\n",
                startup, menuPeak, sessionPeak, *document2, *document1, *document2Again, *document1Again);
}

void measureCadence(Watch& screen, const Options& options, Series& series, int run) {
    Program program(options.bremora);
    const auto menu = screen.firstFrame(program);
    if (!menu)
        fail("bremora showed no menu");
    screen.settle();
    Frame form2;
    if (!openDocument(screen, program, *menu, Command2Centre, false, &form2))
        fail("bremora did not show document 2");
    const double clickedAt = screen.click(form2.box.x + CommencerCentre.x, form2.box.y + CommencerCentre.y);
    double firstDrawing = 0;
    const std::vector<double> bars = screen.bars(form2.box, 15000, firstDrawing);
    program.stop();
    if (bars.size() != 39)
        fail("saw " + std::to_string(bars.size()) + " bars of 39");
    // The click's own latency (X server, toolkit, handler, repaint) shifts every
    // bar alike; the shift between bars is the timer's own doing.
    std::printf("cadence run %d: lateness of each bar on screen (ms), against click + 250 x (day + 1):\n ",
                run);
    double worst = 0;
    double worstAgainstFirst = 0;
    for (std::size_t day = 0; day < bars.size(); ++day) {
        const double late = bars[day] - (clickedAt + 250.0 * static_cast<double>(day + 1));
        worst = std::max(worst, late);
        worstAgainstFirst =
            std::max(worstAgainstFirst, bars[day] - (bars[0] + 250.0 * static_cast<double>(day)));
        std::printf(" %5.2f", late);
        if (day % 13 == 12)
            std::printf("\n ");
    }
    const double drift = (bars[38] - bars[0]) - 38 * 250.0;
    std::printf(" click to its repaint %.2f ms; worst %.2f ms; worst against bar 0's schedule %.2f ms; "
                "drift day 0 -> day 38 %.2f ms\n",
                firstDrawing - clickedAt, worst, worstAgainstFirst, drift);
    series.add("cadence: click to its repaint ms", firstDrawing - clickedAt);
    series.add("cadence: first bar lateness ms", bars[0] - (clickedAt + 250.0));
    series.add("cadence: worst lateness ms", worst);
    series.add("cadence: worst vs bar 0 schedule ms", worstAgainstFirst);
    series.add("cadence: drift over 39 ticks ms", drift);
}

Options parse(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                fail("missing value after " + arg);
            return argv[++i];
        };
        if (arg == "--bremora")
            options.bremora = value();
        else if (arg == "--reference")
            options.reference = value();
        else if (arg == "--runs")
            options.runs = std::atoi(value().c_str());
        else if (arg == "--warmups")
            options.warmups = std::atoi(value().c_str());
        else if (arg == "--cadence")
            options.cadenceRuns = std::atoi(value().c_str());
        else if (arg == "--verbose")
            options.verbose = true;
        else
            fail("usage: frame_bench --bremora PATH --reference PATH [--runs N] [--warmups N] [--cadence N] "
                 "[--verbose]");
    }
    if (options.bremora.empty() || options.reference.empty())
        fail("usage: frame_bench --bremora PATH --reference PATH [--runs N] [--warmups N] [--cadence N] "
             "[--verbose]");
    return options;
}

} // namespace

int main(int argc, char* argv[]) {
    const Options options = parse(argc, argv);
    Watch screen;
    screen.setVerbose(options.verbose);
    Series series;

    // Alternating, and swapping which goes first, so that neither program
    // always finds the machine in the same state.
    for (int run = -options.warmups; run < options.runs; ++run) {
        const bool counted = run >= 0;
        std::printf(counted ? "run %d\n" : "warm-up %d\n", counted ? run + 1 : run + options.warmups + 1);
        if (run % 2 == 0) {
            measureReference(screen, options, series, counted);
            measureBremora(screen, options, series, counted);
        } else {
            measureBremora(screen, options, series, counted);
            measureReference(screen, options, series, counted);
        }
        std::fflush(stdout);
    }
    for (int run = 1; run <= options.cadenceRuns; ++run) {
        measureCadence(screen, options, series, run);
        std::fflush(stdout);
    }

    series.print();
    if (options.runs > 0) {
        std::printf("\nratio exec to first frame, bremora menu / reference: %.3f\n",
                    series.median("bremora: exec to menu frame ms") /
                        series.median("reference: exec to first frame ms"));
        std::printf("ratio peak RSS, bremora menu / reference:            %.3f\n",
                    series.median("bremora: peak RSS, menu KiB") / series.median("reference: peak RSS KiB"));
        std::printf("ratio peak RSS, bremora both documents / reference:  %.3f\n",
                    series.median("bremora: peak RSS, both docs KiB") /
                        series.median("reference: peak RSS KiB"));
    }
    return 0;
}
