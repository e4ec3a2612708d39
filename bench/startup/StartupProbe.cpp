// Start-up and rest figures of a windowed program, measured from outside as a user would see
// them: starts the command on the display of $DISPLAY and reports
//   first map      ms until a new top-level window is viewable
//   first paint    ms until that window shows a pixel that is not black (a flat background
//                  colour counts)
//   first content  ms until the window first shows its first screen: the first picture of it
//                  that matches the settled picture (the one seen 5 s after the start) in all
//                  but kContentTolerance of its sampled pixels, so a blank or half-drawn frame
//                  does not count while an animation on the screen does not hold it back
//   memory         resident MiB 5 s after the start
//   threads        threads 5 s after the start
//   idle CPU       share of one core used from 5 s to 15 s (the program left at rest)
// as one line of key=value pairs, then ends the program. Meant for a private Xvfb display
// (bench/startup.sh), where nothing else opens windows.
//   learnapp_startup_probe COMMAND [ARGUMENTS...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::set<Window> TopLevelWindows(Display* display) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::set<Window> windows;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        windows.insert(children, children + count);
        XFree(children);
    }
    return windows;
}

std::optional<Window> NewViewableWindow(Display* display, const std::set<Window>& before) {
    for (const Window window : TopLevelWindows(display)) {
        if (before.contains(window)) continue;
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
            attributes.width > 1 && attributes.height > 1)
            return window;
    }
    return std::nullopt;
}

// Every 8th pixel of every 8th row of the window, as 0xRRGGBB; empty when it cannot be read.
std::vector<unsigned> Sample(Display* display, Window window) {
    std::vector<unsigned> pixels;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return pixels;
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes,
                              ZPixmap);
    if (!image) return pixels;
    for (int y = 0; y < attributes.height; y += 8)
        for (int x = 0; x < attributes.width; x += 8) pixels.push_back(unsigned(XGetPixel(image, x, y) & 0xFFFFFF));
    XDestroyImage(image);
    return pixels;
}

bool ShowsSomething(const std::vector<unsigned>& pixels) {
    for (const unsigned pixel : pixels)
        if (pixel != 0) return true;
    return false;
}

constexpr double kContentTolerance = 0.10;

// The share of sampled pixels that differ clearly (a channel by more than 24) between two pictures.
double Difference(const std::vector<unsigned>& a, const std::vector<unsigned>& b) {
    if (a.size() != b.size() || a.empty()) return 1;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF)) > 24) {
                ++differing;
                break;
            }
    return double(differing) / double(a.size());
}

// A picture the window showed, from when it was first seen.
struct Seen {
    double ms = 0;
    std::vector<unsigned> pixels;
};

struct ProcessFigures {
    double residentMiB = 0;
    int threads = 0;
    double cpuSeconds = 0;
};

ProcessFigures Read(pid_t pid) {
    ProcessFigures figures;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "VmRSS:") {
            double kib = 0;
            words >> kib;
            figures.residentMiB = kib / 1024;
        } else if (key == "Threads:") {
            words >> figures.threads;
        }
    }
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const auto close = text.rfind(')');  // the name may hold blanks
    if (close != std::string::npos) {
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        long ticks = 0;
        for (int i = 3; fields >> field; ++i) {
            if (i == 14 || i == 15) ticks += std::stol(field);  // utime, stime
            if (i == 15) break;
        }
        figures.cpuSeconds = double(ticks) / double(sysconf(_SC_CLK_TCK));
    }
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: learnapp_startup_probe COMMAND [ARGUMENTS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup probe: no display (set DISPLAY; bench/startup.sh starts Xvfb)\n");
        return 1;
    }
    const auto before = TopLevelWindows(display);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        std::perror("startup probe: exec");
        _exit(127);
    }

    std::optional<double> firstMap, firstPaint;
    std::optional<Window> window;
    std::vector<Seen> seen;  // each change of picture until the settled one, 5 s after the start
    while (MillisecondsSince(start) < 5000) {
        if (!window) {
            window = NewViewableWindow(display, before);
            if (window) firstMap = MillisecondsSince(start);
        }
        if (window) {
            const double ms = MillisecondsSince(start);
            auto pixels = Sample(display, *window);
            if (!firstPaint && ShowsSomething(pixels)) firstPaint = ms;
            if (!pixels.empty() && (seen.empty() || seen.back().pixels != pixels)) seen.push_back({ms, std::move(pixels)});
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::optional<double> firstContent;
    if (!seen.empty() && ShowsSomething(seen.back().pixels))
        for (const auto& picture : seen)
            if (Difference(picture.pixels, seen.back().pixels) <= kContentTolerance) {
                firstContent = picture.ms;
                break;
            }
    const ProcessFigures atFive = Read(pid);
    std::this_thread::sleep_until(start + std::chrono::seconds(15));
    const ProcessFigures atFifteen = Read(pid);
    kill(pid, SIGTERM);
    for (int i = 0; i < 100 && waitpid(pid, nullptr, WNOHANG) != pid; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);

    std::printf(
        "first_map_ms=%.0f first_paint_ms=%.0f first_content_ms=%.0f memory_mib=%.1f threads=%d "
        "idle_cpu_percent=%.2f\n",
        firstMap.value_or(-1), firstPaint.value_or(-1), firstContent.value_or(-1), atFive.residentMiB, atFive.threads,
                (atFifteen.cpuSeconds - atFive.cpuSeconds) / 10 * 100);
    return firstContent ? 0 : 1;
}
