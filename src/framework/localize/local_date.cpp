#include "framework/localize/local_date.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/core.h>

#include "framework/android/user_data.h"

namespace {

// Of the year, the month and the day.
constexpr std::string_view YearFirst = "{0:04}/{1:02}/{2:02}";
constexpr std::string_view YearFirstDashed = "{0:04}-{1:02}-{2:02}";
constexpr std::string_view MonthFirst = "{1:02}/{2:02}/{0:04}";
constexpr std::string_view DayFirst = "{2:02}/{1:02}/{0:04}";
constexpr std::string_view DayFirstDotted = "{2:02}.{1:02}.{0:04}";

struct Custom {
  std::string_view country;
  std::string_view form;
};

// The rest of the world mostly puts the day first.
constexpr std::array<Custom, 9> Customs{{{"jp", YearFirst},
                                         {"cn", YearFirst},
                                         {"tw", YearFirst},
                                         {"kr", YearFirstDashed},
                                         {"ca", YearFirstDashed},
                                         {"us", MonthFirst},
                                         {"ph", MonthFirst},
                                         {"ru", DayFirstDotted},
                                         {"de", DayFirstDotted}}};

}  // namespace

std::string LocalDateText(engine::DateTime moment) {
  const auto* const custom = std::ranges::find_if(Customs, Zolv::Android::UserData::IsCountry, &Custom::country);
  const std::string_view form = custom != Customs.end() ? custom->form : DayFirst;
  return fmt::format(fmt::runtime(form), moment.Year(), moment.Month(), moment.Day()) +
         fmt::format(" {:02}:{:02}:{:02}", moment.Hour(), moment.Minute(), moment.Second());
}
