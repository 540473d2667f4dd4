// Message lookup, placeholder filling and the outcome alert of the update check.
#include "orvanehub/update/update_messages.h"

#include <vector>

#include "host/kit/alert.h"
#include "host/kit/bundle.h"
#include "host/kit/main_queue.h"
#include "orvanehub/update/update_bundle.h"

namespace {

constexpr std::string_view kMessagesTable = "OVUpdateMessages";

// The place at the start of `text` ("%@" or "%N$@") and its length; `index` is the value it names
// (`next` for "%@"). Zero when `text` starts with no place.
std::size_t PlaceAt(std::string_view text, std::size_t next, std::size_t& index) {
  if (text.starts_with("%@")) {
    index = next;
    return 2;
  }
  if (text.size() >= 4 && text[0] == '%' && text[1] >= '1' && text[1] <= '9' && text[2] == '$' &&
      text[3] == '@') {
    index = static_cast<std::size_t>(text[1] - '1');
    return 4;
  }
  return 0;
}

}  // namespace

std::string Localizza(std::string_view key) {
  const kit::Bundle* bundle = OVUpdateBundle();
  if (bundle == nullptr) {
    return std::string(key);
  }
  return bundle->localizedString(key, key, kMessagesTable);
}

std::string FillPlaceholders(std::string_view format,
                             std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> given(values);
  std::string filled;
  std::size_t next = 0;
  while (!format.empty()) {
    std::size_t index = 0;
    if (const std::size_t length = PlaceAt(format, next, index); length > 0) {
      if (length == 2) {
        ++next;
      }
      if (index < given.size()) {
        filled += given[index];
      } else {
        filled += format.substr(0, length);
      }
      format.remove_prefix(length);
    } else if (format.starts_with("%%")) {
      filled += '%';
      format.remove_prefix(2);
    } else {
      filled += format.front();
      format.remove_prefix(1);
    }
  }
  return filled;
}

void MostraEsito(std::string message) {
  kit::MainQueue::async([message = std::move(message)] {
    kit::Alert alert;
    alert.setMessageText(Localizza(ovmessage::kTitle));
    alert.setInformativeText(Localizza(message));
    alert.addButtonWithTitle(Localizza(ovmessage::kOK));
    alert.runModal();
  });
}
