#pragma once

#include <string>

/// One mid-grey block, whose header claims `size`: two bytes of height, then two of width.
inline std::string GreyJpeg(const std::string& size) {
  using namespace std::string_literals;
  const std::string oneCodeForZero = "\x01"s + std::string(16, '\0');
  return "\xff\xd8\xff\xdb\x00\x43\x00"s + std::string(64, '\x01') + "\xff\xc0\x00\x0b\x08"s +
         size + "\x01\x01\x11\x00\xff\xc4\x00\x14\x00"s + oneCodeForZero + "\xff\xc4\x00\x14\x10"s +
         oneCodeForZero + "\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\x3f\xff\xd9"s;
}
