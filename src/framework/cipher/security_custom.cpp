/*
 * Enciphering derives a key and an initialisation vector from the password, runs the text through
 * AES and writes the bytes as Base64; deciphering takes these steps from the other end. Both share
 * Transform, where only the direction differs, so key, mode and padding agree on the two sides.
 * Failed checks throw CipherError through Require.
 */
#include "framework/cipher/security_custom.h"

#include <climits>
#include <memory>

#include <openssl/evp.h>

#include "platform/services.h"

namespace Zolv {
namespace {

// Another salt or iteration count would derive other secrets, and texts enciphered before could no
// longer be read.
constexpr std::string_view Salt = "wxyzを常に5ワード未満";
constexpr int Iterations = 1000;
constexpr int KeyBits = 256;
constexpr int BlockBits = 128;

// The values are those OpenSSL takes for its direction argument: 0 deciphers and 1 enciphers.
enum class Direction { Decipher, Encipher };

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* BytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

void Require(bool condition, const char* reason) {
  if (!condition) throw CipherError(reason);
}

// OpenSSL counts in ints, and Base64 makes a text a third longer.
int SizeOf(std::string_view text) {
  Require(text.size() <= INT_MAX / 2, "the text is too long");
  return static_cast<int>(text.size());
}

std::string Transform(std::string_view input, std::string_view password, Direction direction) {
  const auto secrets = SecurityCustom::GenerateKeyFromPassword(password, KeyBits, BlockBits);
  // The pointer frees the context on every way out, including a throw from Require.
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  Require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, secrets.key.data(),
                                      secrets.initialisationVector.data(), static_cast<int>(direction)),
          "the cipher can't be set up");
  // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes become 16, and 16 become 32.
  std::string output(input.size() + BlockBits / CHAR_BIT, '\0');
  int body = 0;
  int tail = 0;
  // The && guarantees that body is set before the last block is written behind it. When
  // deciphering, that last step fails on an incomplete block or malformed padding.
  Require(EVP_CipherUpdate(cipher.get(), BytesOf(output), &body, BytesOf(input), SizeOf(input)) &&
              EVP_CipherFinal_ex(cipher.get(), BytesOf(output) + body, &tail),
          "the text is damaged or the password is wrong");
  output.resize(body + tail);
  return output;
}

std::string ToBase64(std::string_view bytes) {
  // Every 3 bytes begun become 4 characters, and one more holds the zero that OpenSSL writes at
  // the end: 5 bytes need 8 + 1. The resize drops that zero.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(BytesOf(text), BytesOf(bytes), SizeOf(bytes)));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  // OpenSSL counts padding as decoded zero bytes: "QQ==" yields 3, of which 2 are padding and 1 is
  // real. Its failure value, -1, is below any padding, so the check below catches that as well.
  const int decoded = EVP_DecodeBlock(BytesOf(bytes), BytesOf(text), SizeOf(text));
  const int padding = text.ends_with("==") + text.ends_with('=');
  Require(decoded >= padding, "the text is not Base64");
  bytes.resize(decoded - padding);
  // OpenSSL lets padding in the middle pass.
  Require(ToBase64(bytes) == text, "the text is not Base64");
  return bytes;
}

}  // namespace

std::string SecurityCustom::Password() { return platform::GetConfiguration().cipherPassword; }

std::string SecurityCustom::EncryptString(std::string_view source, std::string_view password) {
  return ToBase64(Transform(source, password, Direction::Encipher));
}

std::string SecurityCustom::DecryptString(std::string_view base64, std::string_view password) {
  return Transform(FromBase64(base64), password, Direction::Decipher);
}

SecurityCustom::Secrets SecurityCustom::GenerateKeyFromPassword(std::string_view password, int keySize, int blockSize) {
  const int keyBytes = keySize / CHAR_BIT;
  const int allBytes = keyBytes + blockSize / CHAR_BIT;
  // This has to come before the vector is made, where a negative size would turn into a huge one.
  Require(0 <= keyBytes && keyBytes <= allBytes, "a size is negative");
  std::vector<std::uint8_t> stream(allBytes);
  Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), SizeOf(password), BytesOf(Salt), SizeOf(Salt), Iterations, allBytes,
                                 stream.data()),
          "no key can be derived");
  // Key and vector are neighbouring stretches of one stream: for 256 and 128 bits, bytes 0 to 31
  // and 32 to 47.
  return {{stream.begin(), stream.begin() + keyBytes}, {stream.begin() + keyBytes, stream.end()}};
}

}  // namespace Zolv
