/*
 * Sets up a fake Java side and asks Utility for the country, version and device id, so that every
 * answer comes from results the tests chose. FakeServices belongs to the fixture and is made anew
 * for each test, so nothing set here reaches the next one. Results and failures are set on the
 * fake first, and the question is asked after that.
 */
#include "framework/android/utility.h"

#include <gtest/gtest.h>

#include "support/fake_services.h"

namespace {

using Zolv::Android::UserData;

class UtilityTest : public testing::Test {
 protected:
  FakeServices services;
};

TEST_F(UtilityTest, LanguageFlagsMatchTheWholeCountryCodeInAnyCase) {
  // Each expected text has one place per question in the order J, C, T, K, R, so one comparison
  // checks five answers. "JPN" gives no flag, which rules out matching by prefix.
  const std::pair<const char*, const char*> cases[] = {{"JP", "J...."},  {"Jp", "J...."}, {"cn", ".C..."},
                                                       {"TW", "..T.."},  {"KR", "...K."}, {"RU", "....R"},
                                                       {"JPN", "....."}, {"", "....."}};
  for (const auto& [country, expected] : cases) {
    services.SetCountry(country);
    const std::string flags = {Utility::Japanese() ? 'J' : '.', Utility::Chinese() ? 'C' : '.',
                               Utility::Taiwan() ? 'T' : '.', Utility::Korean() ? 'K' : '.',
                               Utility::Russian() ? 'R' : '.'};
    EXPECT_EQ(flags, expected) << country;
  }
}

TEST_F(UtilityTest, AFailedCallAndAMissingClassGiveDifferentAnswers) {
  services.userData.failing = {"getCountryCode", "getVersionCode"};
  EXPECT_EQ(Utility::CountryCode(), std::nullopt);
  EXPECT_EQ(Utility::VersionCode(), 0);
  EXPECT_FALSE(Utility::Japanese());

  // A null registration makes the class itself missing, which is a different case from a call that
  // fails: the country turns from nullopt to an empty text and the version from 0 to -1.
  platform::GetJava().Register(UserData::ClassName, nullptr);
  EXPECT_EQ(Utility::CountryCode(), "");
  EXPECT_EQ(Utility::VersionCode(), -1);
  EXPECT_NO_THROW(UserData::CallStatic("anything"));

  // Registered again after the misses above, the class answers at once, so a miss is not
  // remembered.
  services.AddJavaClass(UserData::ClassName).results["getVersionCode"] = 7;
  EXPECT_EQ(Utility::VersionCode(), 7);
}

TEST_F(UtilityTest, TheSimCardsCountryComesFirst) {
  services.SetCountry("jp");
  EXPECT_EQ(Utility::CountryCodeSimOrLanguage(), "jp");
  services.userData.results["getCountryCodeSim"] = "us";
  EXPECT_EQ(Utility::CountryCodeSimOrLanguage(), "us");
}

TEST_F(UtilityTest, TheDeviceIdComesFromTheFirstSourceThatHasOne) {
  Utility::SetDeviceId("stored");
  // Nothing is left to flush, so SetDeviceId has already written the id out.
  EXPECT_FALSE(services.store.HasUnflushedChanges());
  services.userData.results["getMacAddress"] = "address";
  EXPECT_EQ(Utility::DeviceId(), "test-device");
  // An empty id counts as none, and the search moves on to the address. Once that call fails too,
  // the stored id is the last resort.
  services.userData.results["getDeviceId"] = "";
  EXPECT_EQ(Utility::DeviceId(), "address");
  services.userData.failing = {"getMacAddress"};
  EXPECT_EQ(Utility::DeviceId(), "stored");
}

}  // namespace
