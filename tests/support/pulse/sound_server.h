// A PulseAudio server of the test's own: started in a private folder with one null sink, which
// plays into nothing at the pace of a real device, and a socket that only this test knows. As
// root too (a CI machine), where the server runs in user mode with a warning.
#pragma once

#include <sys/types.h>

#include <string>

#include "tests/support/temp_dir.h"

namespace pdtest {

class SoundServer {
 public:
  // The null sink: mono 16-bit samples at 44100 Hz.
  static constexpr const char* kSink = "cues";
  static constexpr int kRate = 44100;

  // Starts the server and waits (10 s at most) until it answers on its socket.
  SoundServer();
  // Stops the server.
  ~SoundServer();
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  bool running() const { return problem_.empty(); }
  // Why the server did not start, with its own log.
  const std::string& problem() const { return problem_; }
  // The server's address for PULSE_SERVER and libpulse's calls.
  const std::string& address() const { return address_; }

 private:
  void stop();

  TempDir folder_;
  std::string address_;
  pid_t pid_ = -1;
  std::string problem_;
};

}  // namespace pdtest
