/*
 * Records that travel as MessagePack. Each hands its fields to the serializer through Keys, as a
 * tuple of references, so the same list serves for reading and writing; a field's place in it is
 * its position in the record, whatever the order of declaration.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/message_pack/message_pack.h"

namespace ZolvFramework::Api::Shared::Base {

struct BaseParamMpo {
  engine::DateTime server_datetime;
  std::optional<std::string> error;

  bool operator==(const BaseParamMpo&) const = default;
  // The tuple refers to the members and must not outlive the record.
  auto Keys() { return std::tie(server_datetime, error); }
};

struct MpoBase {
  MpoBase() = default;
  // The dereference relies on the default initializer below, which has filled baseParam before
  // this body runs.
  explicit MpoBase(std::string error) { baseParam->error = std::move(error); }

  std::optional<BaseParamMpo> baseParam = BaseParamMpo();

  bool operator==(const MpoBase&) const = default;
  auto Keys() { return std::tie(baseParam); }
};

}  // namespace ZolvFramework::Api::Shared::Base

namespace ZolvFramework::Api::Shared::Master {

// The share in percent that one ad network has of one ad spot, from some version of the app on.
struct AdInfoMpo {
  std::optional<std::string> app_ver;
  int spot = 0;
  int publisher = 0;
  int percent = 0;
  int span = 0;
  std::optional<std::string> language;
  bool active = false;
  int platform = 0;

  bool operator==(const AdInfoMpo&) const = default;
  auto Keys() { return std::tie(app_ver, spot, publisher, percent, span, language, active, platform); }
};

struct GeneralMpo {
  int id = 0;
  int int1 = 0, int2 = 0, int3 = 0, int4 = 0, int5 = 0;
  std::optional<std::string> string1, string2, string3, string4, string5;
  engine::DateTime start;
  engine::DateTime end;

  bool operator==(const GeneralMpo&) const = default;
  auto Keys() {
    return std::tie(id, int1, int2, int3, int4, int5, string1, string2, string3, string4, string5, start, end);
  }
};

struct MasterMpo : Base::MpoBase {
  using MpoBase::MpoBase;

  std::optional<std::vector<AdInfoMpo>> adinfoMpoes;
  std::optional<std::vector<GeneralMpo>> generalMpoes;

  // Compares the MpoBase part too, so baseParam counts.
  bool operator==(const MasterMpo&) const = default;
  // Replaces the base's Keys and so names baseParam itself. Unused holds position 1, which keeps
  // adinfoMpoes at 2.
  auto Keys() { return std::tie(baseParam, MessagePack::Unused, adinfoMpoes, generalMpoes); }
};

}  // namespace ZolvFramework::Api::Shared::Master
