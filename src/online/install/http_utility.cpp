#include "online/install/http_utility.h"

#include "core/text/fields.h"
#include "platform/http/form.h"

using platform::DecodeFormText;

NameValueCollection HttpUtility::ParseQueryString(std::string_view query) {
  NameValueCollection pairs;
  for (const std::string_view part : SplitFields(query, '&')) {
    const std::vector<std::string_view> pieces = SplitFields(part, '=');
    const bool named = pieces.size() > 1;
    const auto name = named ? std::optional(DecodeFormText(pieces[0])) : std::nullopt;
    const std::string values = DecodeFormText(named ? pieces[1] : part);
    for (const std::string_view value : SplitFields(values, ',')) pairs.push_back({name, std::string(value)});
  }
  return pairs;
}

std::string HttpUtility::ToQueryString(const NameValueCollection& pairs) {
  std::string query;
  for (const NameValue& pair : pairs) {
    if (&pair != &pairs.front()) query += '&';
    if (pair.name) query += platform::PercentEncode(*pair.name) + '=';
    query += platform::PercentEncode(pair.value);
  }
  return query;
}
