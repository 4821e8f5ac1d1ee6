#include "platform/http/form.h"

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
    if (!encoded.empty()) encoded += '&';
    encoded += PercentEncode(field.name) + '=' + PercentEncode(field.value);
  }
  return encoded;
}

}  // namespace platform
