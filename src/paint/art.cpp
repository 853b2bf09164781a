// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint/art.h"

#include <charconv>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace korvalo {

namespace {

// The pictures are compiled in as the XPM sources themselves (an XPM file is a C array), so
// neither host reads a file or needs an image library for them.
#include "../../data/art/croc_0.xpm"
#include "../../data/art/croc_1.xpm"
#include "../../data/art/extra_life.xpm"
#include "../../data/art/player.xpm"
#include "../../data/art/snake_0.xpm"
#include "../../data/art/snake_1.xpm"
#include "../../data/art/snake_2.xpm"
#include "../../data/art/teleporter.xpm"
#include "../../data/art/ufo.xpm"

bool ReadInts(std::string_view text, int* values, int count) {
  const char* p = text.data();
  const char* end = p + text.size();
  for (int i = 0; i < count; ++i) {
    while (p < end && *p == ' ') ++p;
    const auto [next, error] = std::from_chars(p, end, values[i]);
    if (error != std::errc()) return false;
    p = next;
  }
  return true;
}

// "#RRGGBB" as an opaque pixel, "None" as a see-through one.
bool ReadColour(std::string_view colour, Argb& pixel) {
  if (colour == "None" || colour == "none") {
    pixel = 0;
    return true;
  }
  if (colour.size() != 7 || colour[0] != '#') return false;
  unsigned value = 0;
  const auto [next, error] = std::from_chars(colour.data() + 1, colour.data() + 7, value, 16);
  if (error != std::errc() || next != colour.data() + 7) return false;
  pixel = kOpaque | value;
  return true;
}

// A picture drawn "transparent" leaves its black pixels out: they become the mask.
PixelImage BlackAsMask(PixelImage image) {
  for (Argb& p : image.pixels) {
    if ((p & 0x00FFFFFFu) == 0) p = 0;
  }
  return image;
}

}  // namespace

PixelImage DecodeXpm(const char* const xpm[]) {
  int head[4];  // width, height, colours, characters per pixel
  if (xpm == nullptr || xpm[0] == nullptr || !ReadInts(xpm[0], head, 4)) return {};
  const int width = head[0], height = head[1], colours = head[2], cpp = head[3];
  if (width <= 0 || height <= 0 || colours <= 0 || cpp <= 0) return {};
  std::unordered_map<std::string_view, Argb> table;
  for (int i = 1; i <= colours; ++i) {
    const std::string_view line = xpm[i];
    if (line.size() < static_cast<std::size_t>(cpp)) return {};
    const std::size_t c = line.find(" c ", static_cast<std::size_t>(cpp) - 1);
    Argb pixel = 0;
    if (c == std::string_view::npos || !ReadColour(line.substr(c + 3), pixel)) return {};
    table[line.substr(0, static_cast<std::size_t>(cpp))] = pixel;
  }
  PixelImage image(width, height);
  for (int y = 0; y < height; ++y) {
    const std::string_view row = xpm[1 + colours + y];
    if (row.size() < static_cast<std::size_t>(width * cpp)) return {};
    for (int x = 0; x < width; ++x) {
      const auto it =
          table.find(row.substr(static_cast<std::size_t>(x * cpp), static_cast<std::size_t>(cpp)));
      if (it == table.end()) return {};
      image.At(x, y) = it->second;
    }
  }
  return image;
}

Art::Art()
    : set_{{DecodeXpm(player_xpm), DecodeXpm(ufo_xpm)},
           {DecodeXpm(croc_0_xpm), DecodeXpm(croc_1_xpm)},
           {DecodeXpm(snake_0_xpm), DecodeXpm(snake_1_xpm), DecodeXpm(snake_2_xpm)},
           BlackAsMask(DecodeXpm(extra_life_xpm)),
           DecodeXpm(teleporter_xpm),
           {}} {}

int Art::FrameCount(ImageList list) {
  switch (list) {
    case ImageList::Figures:
    case ImageList::Crocodile:
      return 2;
    case ImageList::Snake:
      return 3;
  }
  return 0;
}

}  // namespace korvalo
