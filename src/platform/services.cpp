/*
 * Keeps a pointer to the Services in force, through which the free functions reach each piece.
 * Instances nest like a stack: each remembers the one before it and puts it back when destroyed,
 * so they must go in the reverse order of their making.
 */
#include "platform/services.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace platform {
namespace {

Services* current = nullptr;

// Takes plain and shared pointers alike. It checks at every call, since a piece may be replaced or
// emptied meanwhile.
template <typename Pointer>
auto& Installed(const Pointer& piece, std::string_view name) {
  if (!piece) throw std::logic_error(fmt::format("no platform::{} is installed", name));
  return *piece;
}

}  // namespace

Services::Services() : previous_(std::exchange(current, this)) {}

// This runs before the members are destroyed, so their destructors no longer reach this instance
// through the functions below.
Services::~Services() { current = previous_; }

bool HasServices() { return current != nullptr; }

Services& GetServices() { return Installed(current, "Services"); }
const Configuration& GetConfiguration() { return GetServices().configuration; }
Store& GetStore() { return Installed(GetServices().store, "Store"); }
Http& GetHttp() { return Installed(GetServices().http, "Http"); }
Device& GetDevice() { return Installed(GetServices().device, "Device"); }
LinkOpener& GetLinkOpener() { return Installed(GetServices().linkOpener, "LinkOpener"); }
AdSdk& GetAds() { return Installed(GetServices().ads, "AdSdk"); }
AnalyticsSdk& GetAnalytics() { return Installed(GetServices().analytics, "AnalyticsSdk"); }
AttributionSdk& GetAttribution() { return Installed(GetServices().attribution, "AttributionSdk"); }
JavaBridge& GetJava() { return GetServices().java; }

}  // namespace platform
