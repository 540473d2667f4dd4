// The update check's flow and state: the throttle, the request, and the outcome on completion.
#include "orvanehub/update/update_check.h"

#include <memory>
#include <optional>

#include "host/kit/main_queue.h"
#include "host/kit/timer.h"
#include "host/kit/url_session.h"
#include "host/kit/user_defaults.h"
#include "orvanehub/hub_settings.h"
#include "orvanehub/update/text_trim.h"
#include "orvanehub/update/update_bundle.h"
#include "orvanehub/update/update_messages.h"
#include "orvanehub/update/update_window.h"
#include "orvanehub/update/version.h"

namespace {

constexpr double kThrottleSeconds = 604800.0;  // a week between successful automatic checks
constexpr double kTimerSeconds = 3600.0;       // an automatic check every hour
constexpr double kRequestTimeoutSeconds = 10.0;
constexpr long kStatusOK = 200;  // the only status whose body is read

// Main queue only, so plain statics.
bool richiestaInCorso = false;    // a request is in flight
bool mostraEsitoManuale = false;  // the request in flight must show its outcome
std::shared_ptr<kit::Timer> timer;

// What a check keeps for its completion.
struct Installed {
  std::string text;
  OVVersion version;
};

// Whether the last successful check is less than a week old. A missing value, one that is no
// date, a date in the future and one a week old or older all let the check go on.
bool CheckedRecently(const kit::UserDefaults& defaults) {
  const std::optional<kit::Value> stored = defaults.objectForKey(LastSuccessfulUpdateCheckKey());
  const std::optional<kit::Date> last = stored ? stored->date() : std::nullopt;
  if (!last) {
    return false;
  }
  const double elapsed = kit::Date::now().timeIntervalSince(*last);
  return elapsed >= 0 && elapsed < kThrottleSeconds;
}

// The text of a version file's body: what is not UTF-8 is no text at all.
kit::Value BodyText(const std::optional<kit::URLData>& data) {
  const std::string body = data ? std::string(data->begin(), data->end()) : std::string();
  return IsValidUTF8(body) ? kit::Value(body) : kit::Value();
}

// The outcome when the published version is not newer; reported only when asked to.
void ReportNotNewer(const Installed& installed, const OVVersion& online,
                    const std::string& onlineText) {
  const std::string shownInstalled = RipulisciVersione(installed.text);
  if (online == installed.version) {
    MostraEsito(FillPlaceholders(Localizza(ovmessage::kSameVersion), {shownInstalled}));
  } else {
    MostraEsito(FillPlaceholders(Localizza(ovmessage::kNewerInstalled),
                                 {shownInstalled, RipulisciVersione(onlineText)}));
  }
}

// The main-queue part of a finished request: the flags first, then the outcome.
void RequestFinished(const Installed& installed, const std::optional<kit::URLData>& data,
                     const std::optional<kit::URLResponse>& response,
                     const std::optional<kit::URLError>& error) {
  richiestaInCorso = false;
  const bool report = mostraEsitoManuale;
  mostraEsitoManuale = false;

  if (error || !response || !response->isHTTP || response->statusCode != kStatusOK) {
    if (report) {
      MostraEsito(std::string(ovmessage::kReadFailed));
    }
    return;
  }
  const kit::Value body = BodyText(data);
  OVVersion online;
  if (!LeggiVersione(body, online)) {
    if (report) {
      MostraEsito(std::string(ovmessage::kOnlineInvalid));
    }
    return;
  }
  // Before the comparison: every readable version file is a successful check, newer or not.
  kit::UserDefaults::standard().setObject(kit::Date::now(), LastSuccessfulUpdateCheckKey());
  if (online > installed.version) {
    MostraAggiornamento(installed.text, *body.string());
  } else if (report) {
    ReportNotNewer(installed, online, *body.string());
  }
}

void StartRequest(bool manual, Installed installed) {
  kit::URLRequest request;
  request.url = HubSettingValue(HubSetting::VersionFile, OVUpdateBundle());
  request.cachePolicy = kit::URLRequestCachePolicy::reloadIgnoringLocalCacheData;
  request.timeoutInterval = kRequestTimeoutSeconds;
  richiestaInCorso = true;
  mostraEsitoManuale = manual;
  // The session delivers every outcome, failures to start included, once on the main queue.
  std::shared_ptr<kit::URLSessionDataTask> task = kit::URLSession::shared().dataTask(
      std::move(request), [installed = std::move(installed)](const auto& data, const auto& response,
                                                             const auto& error) {
        RequestFinished(installed, data, response, error);
      });
  task->resume();
}

}  // namespace

std::string LastSuccessfulUpdateCheckKey() {
  return HubSettingValue(HubSetting::ReverseDomain, OVUpdateBundle()) +
         ".Orvane.LastSuccessfulUpdateCheck";
}

void ControllaAggiornamenti(bool manual) {
  if (richiestaInCorso) {
    if (manual) {
      mostraEsitoManuale = true;
    }
    return;
  }
  if (!manual && CheckedRecently(kit::UserDefaults::standard())) {
    return;
  }
  const std::optional<kit::Value> installedValue = OVInstalledVersion();
  Installed installed;
  if (!installedValue || !LeggiVersione(*installedValue, installed.version)) {
    if (manual) {
      MostraEsito(std::string(ovmessage::kVersionMissing));
    }
    return;
  }
  installed.text = *installedValue->string();
  StartRequest(manual, std::move(installed));
}

void OVControllaAggiornamenti() {
  kit::MainQueue::async([] { ControllaAggiornamenti(/*manual=*/true); });
}

void OVAvviaControlloAggiornamentiAutomatico() {
  kit::MainQueue::async([] {
    if (timer) {
      return;
    }
    ControllaAggiornamenti(/*manual=*/false);
    timer = kit::Timer::scheduledRepeating(kTimerSeconds,
                                           [] { ControllaAggiornamenti(/*manual=*/false); });
  });
}
