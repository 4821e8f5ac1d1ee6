/*
 * Lets the ad tests write a table as a braced list of rows.
 */
#pragma once

#include <initializer_list>

#include "ads/ad_manager.h"

inline ZolvFramework::Ad::AdInfoesMpo AdTable(
    std::initializer_list<ZolvFramework::Api::Shared::Master::AdInfoMpo> rows) {
  return {ZolvFramework::Ad::AdInfoesMpo::Rows(rows.begin(), rows.end())};
}
