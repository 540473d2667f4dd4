// Starting and stopping the test's own PulseAudio server.
#include "tests/support/pulse/sound_server.h"

#include <pulse/simple.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <thread>
#include <vector>

namespace pdtest {
namespace {

// Whether a client can record the null sink's monitor: the server is up and its sink is there.
bool answers(const std::string& address) {
  // Opening a record stream on the monitor succeeds only when the server answers and the null sink
  // module has loaded, so one probe tests both.
  const pa_sample_spec format{PA_SAMPLE_S16LE, SoundServer::kRate, 1};
  const std::string monitor = std::string(SoundServer::kSink) + ".monitor";
  pa_simple* probe = pa_simple_new(address.c_str(), "pdtest", PA_STREAM_RECORD, monitor.c_str(),
                                   "probe", &format, nullptr, nullptr, nullptr);
  if (probe == nullptr) {
    return false;
  }
  pa_simple_free(probe);
  return true;
}

}  // namespace

// Starts pulseaudio as a child with a private environment and a socket in folder_, then polls for
// up to 10 s until it answers, recording any failure in problem_ instead of throwing.
SoundServer::SoundServer() {
  const std::string folder = folder_.str();
  address_ = "unix:" + folder + "/native";
  // Everything the server reads or writes stays in the folder: no user's settings, no cookie,
  // no autospawn lock, no realtime scheduling asked of a session bus that is not there.
  std::vector<std::string> environment = {
      "HOME=" + folder,
      "XDG_RUNTIME_DIR=" + folder,
      "XDG_CONFIG_HOME=" + folder,
      "PULSE_RUNTIME_PATH=" + folder,
      "PULSE_STATE_PATH=" + folder,
      "PATH=" + std::string(getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin")};
  std::vector<std::string> arguments = {
      "pulseaudio",
      "--daemonize=no",
      "--exit-idle-time=-1",
      "-n",
      "--use-pid-file=no",
      "--realtime=no",
      "--high-priority=no",
      "--log-target=stderr",
      std::string("--load=module-null-sink sink_name=") + kSink + " rate=" + std::to_string(kRate) +
          " channels=1 format=s16le",
      "--load=module-native-protocol-unix auth-anonymous=1 socket=" + folder + "/native"};
  // argv and envp point into the strings above, so those strings must stay alive until execvpe;
  // the child works on its own copy after fork.
  std::vector<char*> argv;
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& variable : environment) {
    envp.push_back(variable.data());
  }
  envp.push_back(nullptr);
  const std::string log = folder + "/server.log";

  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlives a test that dies
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (output >= 0) {
      dup2(output, STDOUT_FILENO);
      dup2(output, STDERR_FILENO);
    }
    // execvpe searches the PATH given in envp; if it returns, exit code 127 tells the waiting loop
    // that pulseaudio could not be run.
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  if (pid_ < 0) {
    problem_ = "cannot start a process for pulseaudio";
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    if (answers(address_)) {
      return;
    }
    int status = 0;
    // WNOHANG reaps the child only if it has already exited, which ends the wait at once instead
    // of after 10 s.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      problem_ = WIFEXITED(status) && WEXITSTATUS(status) == 127
                     ? "pulseaudio is not installed (scripts/setup installs it)"
                     : "pulseaudio stopped at once: " + fileText(log);
      return;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      // Ends the silent child so that it is not left running.
      stop();
      problem_ = "pulseaudio did not answer within 10 s: " + fileText(log);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

SoundServer::~SoundServer() {
  stop();
}

// SIGTERM first, polled every 10 ms for 5 s, then SIGKILL with a blocking wait so the child is
// reaped; setting pid_ to -1 makes a second call, such as the destructor's after a timed-out
// start, do nothing.
void SoundServer::stop() {
  if (pid_ <= 0) {
    return;
  }
  kill(pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (waitpid(pid_, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  pid_ = -1;
}

}  // namespace pdtest
