/*
 * Reduces the server's list of ad rows to those that apply to this app version and language. Each
 * row is first checked for completeness, then filtered by version and language, then compared with
 * the row already kept for the same spot and publisher. One malformed row rejects the whole list
 * instead of being dropped.
 */
#include "app/start/ad_placements.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/text/fields.h"

namespace app {
namespace {

using Zolv::WebService::Master;
using ZolvFramework::Ad::AdInfoesMpo;
using ZolvFramework::Api::Shared::Master::AdInfoMpo;

// Compares part by part, and 1.0 comes before 1.0.0.
using Version = std::vector<unsigned>;

std::optional<Version> ParseVersion(std::string_view text) {
  Version version;
  for (const std::string_view part : SplitFields(text, '.')) {
    const char* const end = part.data() + part.size();
    // Numbers are compared as numbers, so 1.10 is later than 1.9. An empty part, a sign, an
    // overflow or trailing letters as in "1.2b" fail.
    const auto [next, error] = std::from_chars(part.data(), end, version.emplace_back());
    if (error != std::errc() || next != end) return std::nullopt;
  }
  return version.size() >= 2 && version.size() <= 4 ? std::optional(version) : std::nullopt;
}

std::optional<AdInfoMpo> ToRecord(const std::optional<Master::Data>& row) {
  if (!row || !row->platform || !row->spot || !row->publisher || !row->percent || !row->span) return std::nullopt;
  return AdInfoMpo{.app_ver = row->app_ver,
                   .spot = *row->spot,
                   .publisher = *row->publisher,
                   .percent = *row->percent,
                   .span = *row->span,
                   .language = row->language,
                   .active = row->active == 1,
                   .platform = *row->platform};
}

}  // namespace

std::optional<AdInfoesMpo> ChooseAdPlacements(const Master& master, std::string_view appVersion,
                                              const std::function<bool(const std::string&)>& languagePasses) {
  if (!master.data) return std::nullopt;
  const std::optional<Version> ours = ParseVersion(appVersion);
  AdInfoesMpo::Rows chosen;
  for (const std::optional<Master::Data>& row : *master.data) {
    const std::optional<AdInfoMpo> record = ToRecord(row);
    if (!record) return std::nullopt;
    // A row without a version is passed over, but only after the check above, so it must still be
    // complete.
    if (record->app_ver.value_or("").empty()) continue;
    const std::optional<Version> since = ParseVersion(*record->app_ver);
    if (!ours || !since) return std::nullopt;
    // The language is tested before rivals are compared, so a newer row for another language
    // cannot displace an older one that fits.
    if (*ours < *since || !languagePasses(record->language.value_or(""))) continue;

    const auto rival = std::ranges::find_if(chosen, [&](const std::optional<AdInfoMpo>& other) {
      return other->spot == record->spot && other->publisher == record->publisher;
    });
    if (rival == chosen.end()) {
      // For app 1.2.0 and rows since 1.0, 1.1 and 1.3, the third is skipped above and 1.1 replaces
      // 1.0. On equal versions the earlier row stays. `active` plays no part, so an inactive row
      // can displace an active one.
      chosen.push_back(record);
    } else if (ParseVersion(*(*rival)->app_ver) < since) {
      *rival = record;
    }
  }
  return AdInfoesMpo{std::move(chosen)};
}

}  // namespace app
