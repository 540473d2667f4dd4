// The session's connection to the stand-in's observation seams.
#include "host/app/session_hooks.h"

#include "host/app/session.h"
#include "host/kit/log.h"

namespace pdhost {

// Installing this object as the audio sink and cursor observer returns what was installed before;
// both are kept so the destructor can put them back and calls can be passed on.
SessionHooks::SessionHooks(const Session& session)
    : session_(session),
      previousSink_(kit::setAudioSink(this)),
      previousObserver_(kit::setCursorObserver(this)) {}

SessionHooks::~SessionHooks() {
  kit::setAudioSink(previousSink_);
  kit::setCursorObserver(previousObserver_);
}

// Logged only with tracing on; the sound then reaches the previous sink, or the recording sink
// when none was installed before.
void SessionHooks::play(const kit::PlayedSound& sound) {
  if (session_.trace()) {
    kit::log("pdhost: sound " + sound.name);
  }
  (previousSink_ != nullptr ? *previousSink_ : kit::recordingAudioSink()).play(sound);
}

void SessionHooks::cursorChanged(const std::string& name) {
  if (session_.trace()) {
    kit::log("pdhost: cursor " + name);
  }
  if (previousObserver_ != nullptr) {
    previousObserver_->cursorChanged(name);
  }
}

}  // namespace pdhost
