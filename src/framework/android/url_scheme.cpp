#include "framework/android/url_scheme.h"

#include "platform/http/form.h"

namespace Zolv::Android {
namespace {

// A URI's reserved characters, but for the '#' that would turn the rest into a fragment.
constexpr std::string_view Reserved = ":/?[]@!$&'()*+,;=";

}  // namespace

void UrlScheme::Open(const std::string& url, const std::string& add, const engine::Object* sceneObject,
                     const std::string& methodName) {
  if (!url.empty()) CallStatic("open", {url + platform::PercentEncode(add, Reserved), NameOf(sceneObject), methodName});
}

}  // namespace Zolv::Android
