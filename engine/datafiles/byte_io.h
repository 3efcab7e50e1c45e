#pragma once
// Little-endian words at any offset and String[k] fields (a length byte and k bytes), read and
// written byte by byte so no record layout depends on the host's alignment or byte order.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

inline uint16_t GetWord(std::span<const uint8_t> bytes, size_t offset) {
  return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

inline void PutWord(std::span<uint8_t> bytes, size_t offset, uint16_t value) {
  bytes[offset] = static_cast<uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

// A length byte above k is read as k: only the field's own bytes are ever looked at.
inline std::string GetShortString(std::span<const uint8_t> bytes, size_t offset, size_t k) {
  size_t length = bytes[offset];
  if (length > k) length = k;
  return std::string(reinterpret_cast<const char*>(bytes.data() + offset + 1), length);
}

// Writes the length byte and the text, cut to k characters; the rest of the field is zeroed.
inline void PutShortString(std::span<uint8_t> bytes, size_t offset, size_t k, std::string_view text) {
  size_t length = text.size() < k ? text.size() : k;
  bytes[offset] = static_cast<uint8_t>(length);
  for (size_t i = 0; i < k; ++i) bytes[offset + 1 + i] = i < length ? static_cast<uint8_t>(text[i]) : 0;
}
