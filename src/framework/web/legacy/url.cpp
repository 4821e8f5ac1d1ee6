#include "framework/web/legacy/url.h"

#include "framework/web/json/numbered.h"
#include "platform/services.h"

namespace Zolv::Url {

Endpoint::operator std::string() const {
  const std::string& base = platform::GetConfiguration().servers.game;
  return base.empty() ? base : base + std::string(path);
}

std::string UpdateInt(int number) { return Endpoint{NumberedName("/Tessik/user/updateInt", number)}; }

}  // namespace Zolv::Url
