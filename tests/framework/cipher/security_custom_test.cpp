/*
 * Compares the cipher with texts made by a separate tool, then checks that unreadable input ends
 * in a CipherError.
 */
#include "framework/cipher/security_custom.h"

#include <gtest/gtest.h>

#include "support/fake_services.h"

namespace {

using Zolv::SecurityCustom;

// Made by "openssl kdf ... PBKDF2" and "openssl enc -aes-256-cbc -a" from the shipped password.
TEST(SecurityCustom, AgreesWithTheOpensslCommand) {
  const FakeServices services;
  // Padding always adds at least one byte: the empty text fills one block of 16 bytes, and a text
  // of exactly 16 needs two.
  const std::pair<const char*, const char*> vectors[] = {
      {"", "gWo3r7WCL9JrFf9k+9eEGg=="},
      {"五目並べ Tessik", "6YiE7C9AZxunzmmeIQ6AzQhKvYQ7pb6+tI1tmvF45qg="},
      {"0123456789abcdef", "XCcNNzCirrM9vsiF2KEfm5wDuv9UOOibZSjKdJlXjJo="},
  };
  for (const auto& [plain, enciphered] : vectors) {
    EXPECT_EQ(SecurityCustom::EncryptString(plain), enciphered);
    EXPECT_EQ(SecurityCustom::DecryptString(enciphered), plain);
  }
}

TEST(SecurityCustom, RefusesAWrongPasswordAndDamagedTexts) {
  const std::string good = SecurityCustom::EncryptString("five", "right");
  EXPECT_THROW(SecurityCustom::DecryptString(good, "wrong"), Zolv::CipherError);
  // In order: a group of four characters left incomplete, three bytes missing from a block, a
  // character outside the Base64 alphabet, padding without data, and nothing at all.
  for (const std::string& text :
       {good.substr(1), good.substr(4), '!' + good.substr(1), std::string("=="), std::string()}) {
    EXPECT_THROW(SecurityCustom::DecryptString(text, "right"), Zolv::CipherError) << text;
  }
}

}  // namespace
