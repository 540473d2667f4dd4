// Connects a session to the stand-in's observation seams for as long as it plays: with --trace,
// every sound cue that plays and every cursor that becomes current is written to the system log
// ("pdhost: sound Drop Sound", "pdhost: cursor host:608"). Plays still reach the recording sink
// that dump reads.
#pragma once

#include "host/kit/cursor.h"
#include "host/kit/sound.h"

namespace pdhost {

class Session;

class SessionHooks final : public kit::AudioSink, public kit::CursorObserver {
 public:
  explicit SessionHooks(const Session& session);
  ~SessionHooks() override;
  SessionHooks(const SessionHooks&) = delete;
  SessionHooks& operator=(const SessionHooks&) = delete;

  void play(const kit::PlayedSound& sound) override;
  void cursorChanged(const std::string& name) override;

 private:
  const Session& session_;
  kit::AudioSink* previousSink_;
  kit::CursorObserver* previousObserver_;
};

}  // namespace pdhost
