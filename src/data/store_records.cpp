/*
 * Converts store greetings and stocks to and from their fixed byte layouts, field by field, so
 * Encode and Decode must keep the same order.
 */
#include "data/store_records.h"

namespace halfstep {

void StoreGreeting::Encode(std::span<std::uint8_t, kSize> out) const {
  ByteWriter w(out);
  w.Text(Heading);
  for (const auto& line : Greeting) w.Text(line);
}

StoreGreeting StoreGreeting::Decode(std::span<const std::uint8_t, kSize> in) {
  ByteReader r(in);
  StoreGreeting g;
  g.Heading = r.Text<19>();
  for (auto& line : g.Greeting) line = r.Text<18>();
  return g;
}

void StoreStock::Encode(std::span<std::uint8_t, kSize> out) const {
  ByteWriter w(out);
  w.Text(Title);
  w.I16(FrameColour);
  w.I16(FrameStep);
  // All seven entries are written whatever StockCount says, which keeps StockCount itself at
  // offset 46 (28 + 2 + 2 + 14).
  w.I16s(Items);
  w.I16(StockCount);
}

StoreStock StoreStock::Decode(std::span<const std::uint8_t, kSize> in) {
  ByteReader r(in);
  StoreStock s;
  s.Title = r.Text<28>();
  s.FrameColour = r.I16();
  s.FrameStep = r.I16();
  r.I16s(s.Items);
  s.StockCount = r.I16();
  return s;
}

}  // namespace halfstep
