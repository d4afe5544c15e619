// Starts a program and measures how long its window takes to appear: from just before the process
// is created to the moment the X server maps a top-level window with the given title (on a display
// without a window manager such a window is a child of the root window, and mapped means viewable).
// Prints the seconds, to the microsecond, on standard output; then ends the program and reaps it.
//
//   startup_probe TITLE TIMEOUT_SECONDS PROGRAM [ARGUMENTS...]
//
// Exit status 0 with a time, 1 when the window did not appear in time or the program ended first
// (said on standard error), 2 for a wrong call or no display.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

double Now() {
  timespec time{};
  clock_gettime(CLOCK_MONOTONIC, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

struct FreeDeleter {
  void operator()(void* pointer) const { std::free(pointer); }
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window's title: _NET_WM_NAME if it has one, else WM_NAME.
std::string Title(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t netWmName, xcb_atom_t utf8) {
  for (const auto& [property, type] : {std::pair{netWmName, utf8}, std::pair{xcb_atom_t{XCB_ATOM_WM_NAME},
                                                                             xcb_atom_t{XCB_ATOM_STRING}}}) {
    if (property == XCB_ATOM_NONE) continue;
    std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 256), nullptr));
    if (reply && xcb_get_property_value_length(reply.get()) > 0) {
      return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                         static_cast<size_t>(xcb_get_property_value_length(reply.get())));
    }
  }
  return {};
}

void EndProgram(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: startup_probe TITLE TIMEOUT_SECONDS PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const std::string title = argv[1];
  const double timeout = std::strtod(argv[2], nullptr);
  if (!(timeout > 0)) {
    std::fprintf(stderr, "startup_probe: the timeout must be a positive number of seconds, not '%s'\n", argv[2]);
    return 2;
  }

  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "startup_probe: cannot connect to the display '%s'\n",
                 std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const xcb_atom_t netWmName = Atom(connection, "_NET_WM_NAME");
  const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
  // Every window that a client maps on the root window is reported to us from now on.
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  std::unique_ptr<xcb_generic_error_t, FreeDeleter> error(
      xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)));
  if (error) {
    std::fprintf(stderr, "startup_probe: cannot watch the root window (error %d)\n", error->error_code);
    return 2;
  }

  const double start = Now();
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("startup_probe: fork");
    return 2;
  }
  if (pid == 0) {
    execvp(argv[3], argv + 3);
    std::fprintf(stderr, "startup_probe: cannot start %s: %s\n", argv[3], std::strerror(errno));
    _exit(127);
  }

  pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
  while (Now() - start < timeout) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "startup_probe: %s ended (status %d) before its window appeared\n", argv[3],
                   WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
      return 1;
    }
    poll(&watched, 1, 20);
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      const double now = Now();
      const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
      const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
      std::free(event);
      if (mapped && Title(connection, window, netWmName, utf8) == title) {
        std::printf("%.6f\n", now - start);
        EndProgram(pid);
        return 0;
      }
    }
    if (xcb_connection_has_error(connection)) {
      std::fprintf(stderr, "startup_probe: the connection to the display broke\n");
      EndProgram(pid);
      return 1;
    }
  }
  std::fprintf(stderr, "startup_probe: no window titled '%s' appeared within %g s\n", title.c_str(), timeout);
  EndProgram(pid);
  return 1;
}
