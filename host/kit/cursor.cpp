// The current-cursor record: which cursor shows, by object and by name, and who hears of changes.
#include "host/kit/cursor.h"

#include <atomic>
#include <charconv>
#include <mutex>
#include <string_view>
#include <utility>

namespace kit {
namespace {

struct CurrentCursor {
  std::mutex mutex;
  const Cursor* cursor = nullptr;
  std::string name;
};

// Never destroyed, so that cursors held in statics of other libraries may still be set or
// destroyed while the process exits.
CurrentCursor& current() {
  static CurrentCursor* record = new CurrentCursor;
  return *record;
}

std::atomic<CursorObserver*> observer{nullptr};

// Records `cursor` under `name`; tells the observer, outside the lock, when the name changed. The
// name is copied only when it changes: setting the current cursor again builds no string.
void makeCurrent(const Cursor* cursor, std::string_view name) {
  bool changed = false;
  {
    CurrentCursor& record = current();
    std::lock_guard<std::mutex> lock(record.mutex);
    changed = record.cursor != cursor || record.name != name;
    record.cursor = cursor;
    if (changed) {
      record.name = name;
    }
  }
  if (changed) {
    if (CursorObserver* listener = observer.load()) {
      listener->cursorChanged(std::string(name));
    }
  }
}

}  // namespace

Cursor::Cursor(Image image, HotSpot hotSpot)
    : image_(std::move(image)), hotSpot_(hotSpot), name_(image_.name()) {}

Cursor::~Cursor() {
  CurrentCursor& record = current();
  std::lock_guard<std::mutex> lock(record.mutex);
  if (record.cursor == this) {
    record.cursor = nullptr;
  }
}

void Cursor::set() const {
  makeCurrent(this, name());
}

const Cursor* currentCursor() {
  CurrentCursor& record = current();
  std::lock_guard<std::mutex> lock(record.mutex);
  return record.cursor;
}

std::string currentCursorName() {
  CurrentCursor& record = current();
  std::lock_guard<std::mutex> lock(record.mutex);
  return record.name;
}

void setHostCursor(long number) {
  char name[32] = "host:";
  const char* end = std::to_chars(name + 5, name + sizeof name, number).ptr;
  makeCurrent(nullptr, std::string_view(name, static_cast<std::size_t>(end - name)));
}

CursorObserver* setCursorObserver(CursorObserver* newObserver) {
  return observer.exchange(newObserver);
}

}  // namespace kit
