/*
 * Converts between the Value tree and MessagePack bytes with msgpack. Encode sends a Writer
 * through the tree; Decode unpacks under limits and rebuilds the tree with FromObject. Well-formed
 * data that Value can't hold becomes Foreign, while malformed data throws FormatError. Dates take
 * the timestamp extension in both directions.
 */
#include "framework/message_pack/message_pack.h"

#include <utility>

#include <msgpack.hpp>

namespace MessagePack::detail {
namespace {

using engine::DateTime;

// Also bounds the recursion of FromObject, which runs on what the unpacker has let through.
constexpr std::size_t MaxDepth = 32;

// A timestamp is the seconds since 1970 in 32 bits, or 30 bits of nanoseconds and 34 of seconds, or 32 and 64.
constexpr std::int8_t TimestampType = -1;
constexpr int MiddleFormSecondBits = 34;
constexpr std::int64_t NanosecondsPerTick = 1'000'000'000 / DateTime::TicksPerSecond;

std::int64_t WholeSeconds(DateTime date) { return date.Ticks() / DateTime::TicksPerSecond; }
std::int64_t EpochSeconds() { return WholeSeconds(DateTime(1970, 1, 1)); }

// Highest byte first: 0x0102 in 2 bytes gives 01 02.
std::string BigEndian(std::uint64_t number, int size) {
  std::string bytes;
  while (size-- > 0) bytes += static_cast<char>(number >> (8 * size));
  return bytes;
}

std::uint64_t FromBigEndian(std::string_view bytes) {
  std::uint64_t number = 0;
  for (const unsigned char byte : bytes) number = number << 8 | byte;
  return number;
}

std::string TimestampOf(DateTime date) {
  // A date before 1970 wraps to a huge number, whose high bits lead to the 12-byte form below;
  // FromTimestamp casts it back to a negative.
  const std::uint64_t seconds = WholeSeconds(date) - EpochSeconds();
  const std::uint64_t nanoseconds = date.Ticks() % DateTime::TicksPerSecond * NanosecondsPerTick;
  if (seconds >> MiddleFormSecondBits != 0) return BigEndian(nanoseconds, 4) + BigEndian(seconds, 8);
  const std::uint64_t both = nanoseconds << MiddleFormSecondBits | seconds;
  // Four bytes do only for a whole second below 2^32, since a single nanosecond already sets bit
  // 34.
  return BigEndian(both, std::in_range<std::uint32_t>(both) ? 4 : 8);
}

Value FromTimestamp(std::string_view bytes) {
  std::int64_t seconds = 0;
  std::uint64_t nanoseconds = 0;
  if (bytes.size() == 12) {
    nanoseconds = FromBigEndian(bytes.substr(0, 4));
    seconds = static_cast<std::int64_t>(FromBigEndian(bytes.substr(4)));
  } else if (bytes.size() == 4 || bytes.size() == 8) {
    const std::uint64_t both = FromBigEndian(bytes);
    // For the 4-byte form this is 0, so both sizes share the path.
    nanoseconds = both >> MiddleFormSecondBits;
    seconds = static_cast<std::int64_t>(both - (nanoseconds << MiddleFormSecondBits));
  } else {
    return {Foreign()};
  }
  // What is finer than a tick is dropped.
  const auto ticks = static_cast<std::int64_t>(nanoseconds) / NanosecondsPerTick;
  const std::int64_t lastSecond = WholeSeconds(DateTime(9999, 12, 31, 23, 59, 59)) - EpochSeconds();
  // Checked before the multiplication, so the sum stays within the years 1 to 9999 and can't
  // overflow.
  if (seconds < -EpochSeconds() || seconds > lastSecond || ticks >= DateTime::TicksPerSecond) return {Foreign()};
  return {DateTime::FromTicks((EpochSeconds() + seconds) * DateTime::TicksPerSecond + ticks)};
}

struct Writer {
  msgpack::packer<msgpack::sbuffer>& packer;

  void operator()(std::monostate) const { packer.pack_nil(); }
  // Written as nil, so a foreign value doesn't survive a round trip.
  void operator()(Foreign) const { packer.pack_nil(); }
  void operator()(bool value) const { value ? packer.pack_true() : packer.pack_false(); }
  void operator()(int value) const { packer.pack_int32(value); }
  void operator()(const std::string& text) const {
    packer.pack_str(text.size()).pack_str_body(text.data(), text.size());
  }
  void operator()(DateTime date) const {
    const std::string bytes = TimestampOf(date);
    packer.pack_ext(bytes.size(), TimestampType).pack_ext_body(bytes.data(), bytes.size());
  }
  void operator()(const Array& array) const {
    packer.pack_array(array.size());
    // The visitor calls itself, so nested arrays are written depth first.
    for (const Value& element : array) std::visit(*this, element.held);
  }
};

Value FromInteger(auto number) {
  // Checked before the cast: 3000000000 becomes Foreign rather than a negative int.
  return std::in_range<int>(number) ? Value{static_cast<int>(number)} : Value{Foreign()};
}

Value FromObject(const msgpack::object& object) {
  const auto& via = object.via;
  switch (object.type) {
    case msgpack::type::NIL: return {};
    case msgpack::type::BOOLEAN: return {via.boolean};
    case msgpack::type::POSITIVE_INTEGER: return FromInteger(via.u64);
    case msgpack::type::NEGATIVE_INTEGER: return FromInteger(via.i64);
    case msgpack::type::STR: return {std::string(via.str.ptr, via.str.size)};
    case msgpack::type::EXT:
      return via.ext.type() == TimestampType ? FromTimestamp({via.ext.data(), via.ext.size}) : Value{Foreign()};
    case msgpack::type::ARRAY: {
      Array array;
      for (const msgpack::object& element : std::span(via.array.ptr, via.array.size)) {
        array.push_back(FromObject(element));
      }
      return {std::move(array)};
    }
    // Floating-point numbers, maps and binary data end here.
    default: return {Foreign()};
  }
}

}  // namespace

Bytes Encode(const Value& value) {
  msgpack::sbuffer buffer;
  msgpack::packer packer(buffer);
  std::visit(Writer{packer}, value.held);
  // Copied out, as the buffer is gone after the return.
  return {buffer.data(), buffer.data() + buffer.size()};
}

Value Decode(std::span<const std::uint8_t> bytes) {
  // Nothing has more elements than the whole has bytes, so a damaged length can't claim much memory.
  const std::size_t most = bytes.size();
  const msgpack::unpack_limit limit(most, most, most, most, most, MaxDepth);
  try {
    // The unpacked handle lives until the end of this statement, and FromObject copies texts out
    // of it before then.
    return FromObject(
        msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), nullptr, nullptr, limit).get());
  } catch (const msgpack::unpack_error& error) {
    throw FormatError(error.what());
  }
}

}  // namespace MessagePack::detail
