/*
 * Copies a map record between its 456 file bytes and its cells, keeping the file's order.
 */
#include "data/map_file.h"

#include "data/bytes.h"

namespace halfstep {

void MapRecord::Encode(std::span<std::uint8_t, kSize> out) const {
  ByteWriter w(out);
  w.I16s(cells);
}

MapRecord MapRecord::Decode(std::span<const std::uint8_t, kSize> in) {
  ByteReader r(in);
  MapRecord m;
  r.I16s(m.cells);
  return m;
}

}  // namespace halfstep
