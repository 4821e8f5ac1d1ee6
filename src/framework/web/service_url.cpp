#include "framework/web/service_url.h"

#include "platform/services.h"

namespace ZV {

const platform::Configuration::Servers& Url::Instance() { return platform::GetConfiguration().servers; }

std::string Url::At(const Environment& service, std::string_view folder, std::string_view add) {
  std::string address = service.Url();
  return address.empty() ? address : address.append(folder).append(add);
}

}  // namespace ZV
