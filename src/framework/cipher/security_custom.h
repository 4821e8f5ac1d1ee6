#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Zolv {

// A text that isn't Base64 or whole blocks, or a password that doesn't fit it.
struct CipherError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Turns a text into Base64 of its AES-256-CBC encipherment, and back. The initialisation vector comes from the
// password alone, so equal texts look equal, and nothing guards a text against tampering.
class SecurityCustom {
 public:
  struct Secrets {
    std::vector<std::uint8_t> key;
    std::vector<std::uint8_t> initialisationVector;
  };

  // The configuration's.
  static std::string Password();

  static std::string EncryptString(std::string_view source, std::string_view password = Password());
  // Throws CipherError.
  static std::string DecryptString(std::string_view base64, std::string_view password = Password());

  // Sizes are in bits.
  static Secrets GenerateKeyFromPassword(std::string_view password, int keySize, int blockSize);
};

}  // namespace Zolv
