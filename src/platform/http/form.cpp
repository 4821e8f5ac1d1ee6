/*
 * Turns lists of named fields into form text and back, a byte at a time, so UTF-8 passes through
 * unchanged. Encoding writes a space as %20 and a plus as %2B; decoding also reads a bare "+" as a
 * space.
 */
#include "platform/http/form.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace platform {
namespace {

constexpr std::string_view Unreserved = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";

}  // namespace

std::string PercentEncode(std::string_view text, std::string_view kept) {
  std::string encoded;
  for (const char byte : text) {
    if (Unreserved.find(byte) != std::string_view::npos || kept.find(byte) != std::string_view::npos) {
      encoded += byte;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

std::string EncodeForm(const Form& form) {
  std::string encoded;
  for (const FormField& field : form) {
    // The "=" is written even for an empty field, so only before the first one is this text empty.
    if (!encoded.empty()) encoded += '&';
    encoded += PercentEncode(field.name) + '=' + PercentEncode(field.value);
  }
  return encoded;
}

Form DecodeForm(std::string_view text) {
  Form form;
  while (!text.empty()) {
    const std::string_view field = text.substr(0, text.find('&'));
    // The last field has no "&" after it, hence the limit. "a=1&b" gives a with "1", then b with
    // an empty value; "a&&b" has a nameless field between.
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    const std::size_t sign = std::min(field.find('='), field.size());
    form.push_back(
        {DecodeFormText(field.substr(0, sign)), DecodeFormText(field.substr(std::min(sign + 1, field.size())))});
  }
  return form;
}

std::string DecodeFormText(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

}  // namespace platform
